/*
 * The desktop back end only stores the name filters and the current folder. It emits a change
 * signal only when a new value differs from the held one, so repeated writes from QML bindings
 * emit nothing.
 */
#include "IOSDocumentPickingUtility/impl/DummyDocumentPickerImpl.h"

namespace IOSDocumentPickingUtility::impl {

void DummyDocumentPickerImpl::open() {}

void DummyDocumentPickerImpl::close() {}

QStringList DummyDocumentPickerImpl::nameFilters() const {
    return m_nameFilters;
}

void DummyDocumentPickerImpl::setNameFilters(const QStringList& nameFilters) {
    if (nameFilters == m_nameFilters)
        return;
    m_nameFilters = nameFilters;
    emit nameFiltersChanged();
}

// Nothing is ever chosen, so this is always an empty URL.
QUrl DummyDocumentPickerImpl::selectedFile() const {
    return {};
}

QList<QUrl> DummyDocumentPickerImpl::selectedFiles() const {
    return {};
}

QUrl DummyDocumentPickerImpl::currentFolder() const {
    return m_currentFolder;
}

void DummyDocumentPickerImpl::setCurrentFolder(const QUrl& currentFolder) {
    if (currentFolder == m_currentFolder)
        return;
    m_currentFolder = currentFolder;
    emit currentFolderChanged();
}

} // namespace IOSDocumentPickingUtility::impl
