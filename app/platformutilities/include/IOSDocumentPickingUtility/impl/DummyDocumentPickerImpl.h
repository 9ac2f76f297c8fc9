#pragma once

#include "IOSDocumentPickingUtility/impl/DocumentPickerImpl.h"

namespace IOSDocumentPickingUtility::impl {

// The desktop back end, where the interface uses the platform's file dialogs instead: it
// keeps the name filters and the current folder, opens nothing and never selects a file, so
// it never emits accepted, rejected, selectedFileChanged or selectedFilesChanged.
class DummyDocumentPickerImpl : public DocumentPickerImpl {
    Q_OBJECT

public:
    using DocumentPickerImpl::DocumentPickerImpl;

    void open() override;
    void close() override;
    QStringList nameFilters() const override;
    // Emits nameFiltersChanged unless the list equals the held one (case-sensitive).
    void setNameFilters(const QStringList& nameFilters) override;
    // An empty URL.
    QUrl selectedFile() const override;
    // An empty list.
    QList<QUrl> selectedFiles() const override;
    QUrl currentFolder() const override;
    // Emits currentFolderChanged unless the URL equals the held one.
    void setCurrentFolder(const QUrl& currentFolder) override;

private:
    QStringList m_nameFilters;
    QUrl m_currentFolder;
};

} // namespace IOSDocumentPickingUtility::impl
