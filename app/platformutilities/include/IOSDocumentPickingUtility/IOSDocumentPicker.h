#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace IOSDocumentPickingUtility {

namespace impl {
class DocumentPickerImpl;
}

// QML type IOSDocumentPicker of module IOSDocumentPickingUtility 1.0: a document picker whose
// every read, write and call goes to the platform's back end, created as its child; the back
// end's six signals are re-emitted under the same names. GUI thread.
class IOSDocumentPicker : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(QUrl selectedFile READ selectedFile NOTIFY selectedFileChanged)
    Q_PROPERTY(QList<QUrl> selectedFiles READ selectedFiles NOTIFY selectedFilesChanged)
    Q_PROPERTY(
        QUrl currentFolder READ currentFolder WRITE setCurrentFolder NOTIFY currentFolderChanged)

public:
    explicit IOSDocumentPicker(QObject* parent = nullptr);

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

    QStringList nameFilters() const;
    void setNameFilters(const QStringList& nameFilters);
    QUrl selectedFile() const;
    QList<QUrl> selectedFiles() const;
    QUrl currentFolder() const;
    void setCurrentFolder(const QUrl& currentFolder);

signals:
    void accepted();
    void rejected();
    void nameFiltersChanged();
    void selectedFileChanged();
    void selectedFilesChanged();
    void currentFolderChanged();

private:
    impl::DocumentPickerImpl* m_backEnd; // child of this object
};

} // namespace IOSDocumentPickingUtility
