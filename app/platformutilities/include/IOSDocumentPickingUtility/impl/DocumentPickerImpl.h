/*
 * The abstract back end behind IOSDocumentPicker. A platform subclass implements the eight pure
 * virtual calls and emits the six signals, and IOSDocumentPicker relays each one under the same
 * name.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace IOSDocumentPickingUtility::impl {

// A platform's document picker, behind IOSDocumentPicker. GUI thread.
class DocumentPickerImpl : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void open() = 0;
    virtual void close() = 0;
    virtual QStringList nameFilters() const = 0;
    // A back end emits nameFiltersChanged from here when the list really changes, as the dummy
    // back end does.
    virtual void setNameFilters(const QStringList& nameFilters) = 0;
    virtual QUrl selectedFile() const = 0;
    virtual QList<QUrl> selectedFiles() const = 0;
    virtual QUrl currentFolder() const = 0;
    virtual void setCurrentFolder(const QUrl& currentFolder) = 0;

signals:
    void accepted();
    void rejected();
    void nameFiltersChanged();
    void selectedFileChanged();
    void selectedFilesChanged();
    void currentFolderChanged();
};

} // namespace IOSDocumentPickingUtility::impl
