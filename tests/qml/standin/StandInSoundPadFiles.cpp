/*
 * Provides SoundPadFileDataList for QML: a list read from process-wide storage that setEntries
 * replaces for every instance at once. Changing the folder only emits a refresh; add, remove,
 * import, export and recall call their callback with null and false, and renaming does nothing.
 */
#include "StandInSoundPadFiles.h"

#include <QQmlEngine>

namespace StandIn {

namespace {

// Created on first use and kept for the whole process, shared by all instances.
QVariantList& entries() {
    static QVariantList list;
    return list;
}

} // namespace

SoundPadFiles::SoundPadFiles(QObject* parent)
    : QObject(parent) {}

void SoundPadFiles::setEntries(const QVariantList& list) {
    entries() = list;
}

QVariantList SoundPadFiles::soundPadFileDataList() const {
    return entries();
}

void SoundPadFiles::setSoundPadFileDir(const QString& folder) {
    m_folder = folder;
    reloadCurrentSoundPadFilesDir();
}

void SoundPadFiles::reloadCurrentSoundPadFilesDir() {
    emit soundPadFileDataListUpdated(3, {}); // Refresh
}

// Only a callable callback is called, so a missing or non-function argument is ignored.
void SoundPadFiles::refuse(const QJSValue& callback) {
    if (callback.isCallable())
        callback.call({QJSValue(QJSValue::NullValue), QJSValue(false)});
}

void SoundPadFiles::addSoundPadFileData(const QString&, const QString&, const QVariantList&,
                                        const QJSValue& callback) {
    refuse(callback);
}

void SoundPadFiles::removeSoundPadFileData(int, const QJSValue& callback) {
    refuse(callback);
}

void SoundPadFiles::importFile(const QUrl&, const QJSValue& callback) {
    refuse(callback);
}

void SoundPadFiles::exportFile(const QUrl&, const QJSValue& callback) {
    refuse(callback);
}

void SoundPadFiles::renameTitle(int, const QString&) {}

void SoundPadFiles::recall(int, const QString&, const QJSValue& callback) {
    refuse(callback);
}

QVariantList SoundPadFiles::soundDataList(int) const {
    return {};
}

// Registered as SoundPadFileDataList in com.quorin.kz16 1.0.
void registerSoundPadFiles() {
    qmlRegisterType<SoundPadFiles>("com.quorin.kz16", 1, 0, "SoundPadFileDataList");
}

} // namespace StandIn
