/*
 * Forwards every property read, property write and invokable call of the QML document picker to a
 * back end that it creates as its child. It also relays that back end's six signals, so QML
 * bindings see the back end's changes. Here the back end is always DummyDocumentPickerImpl.
 */
#include "IOSDocumentPickingUtility/IOSDocumentPicker.h"

#include "IOSDocumentPickingUtility/impl/DummyDocumentPickerImpl.h"

namespace IOSDocumentPickingUtility {

using impl::DocumentPickerImpl;

// The back end is a QObject child, so it is deleted along with the picker.
IOSDocumentPicker::IOSDocumentPicker(QObject* parent)
    : QObject(parent)
    , m_backEnd(new impl::DummyDocumentPickerImpl(this)) {
    // Signal-to-signal connections re-emit each back end signal from the picker. Without them, the
    // properties' NOTIFY signals would never fire and QML bindings would go stale.
    connect(m_backEnd, &DocumentPickerImpl::accepted, this, &IOSDocumentPicker::accepted);
    connect(m_backEnd, &DocumentPickerImpl::rejected, this, &IOSDocumentPicker::rejected);
    connect(m_backEnd, &DocumentPickerImpl::nameFiltersChanged, this,
            &IOSDocumentPicker::nameFiltersChanged);
    connect(m_backEnd, &DocumentPickerImpl::selectedFileChanged, this,
            &IOSDocumentPicker::selectedFileChanged);
    connect(m_backEnd, &DocumentPickerImpl::selectedFilesChanged, this,
            &IOSDocumentPicker::selectedFilesChanged);
    connect(m_backEnd, &DocumentPickerImpl::currentFolderChanged, this,
            &IOSDocumentPicker::currentFolderChanged);
}

void IOSDocumentPicker::open() {
    m_backEnd->open();
}

void IOSDocumentPicker::close() {
    m_backEnd->close();
}

QStringList IOSDocumentPicker::nameFilters() const {
    return m_backEnd->nameFilters();
}

void IOSDocumentPicker::setNameFilters(const QStringList& nameFilters) {
    m_backEnd->setNameFilters(nameFilters);
}

QUrl IOSDocumentPicker::selectedFile() const {
    return m_backEnd->selectedFile();
}

QList<QUrl> IOSDocumentPicker::selectedFiles() const {
    return m_backEnd->selectedFiles();
}

QUrl IOSDocumentPicker::currentFolder() const {
    return m_backEnd->currentFolder();
}

void IOSDocumentPicker::setCurrentFolder(const QUrl& currentFolder) {
    m_backEnd->setCurrentFolder(currentFolder);
}

} // namespace IOSDocumentPickingUtility
