/*
 * Callback forms of the preset list operations for QML: each runs the matching overload that
 * returns a future and passes that future, with the JavaScript callback, to Data::callWhenReady.
 * File URLs are turned into local file paths first.
 */
#include "PresetManagement/PresetList.h"

#include "Data/CallWhenReady.h"

namespace PresetManagement {

void PresetList::recall(const QString& deviceID, const QString& presetID,
                        const QJSValue& callback) {
    Data::callWhenReady(this, recall(deviceID, presetID), callback);
}

void PresetList::save(const QString& deviceID, int categoryID, const QVariantMap& metaData,
                      const QJSValue& callback) {
    Data::callWhenReady(this, save(deviceID, categoryID, metaData), callback);
}

void PresetList::exportFile(const QString& presetID, const QUrl& filePath,
                            const QJSValue& callback) {
    // toLocalFile gives an empty string for a URL that is not a local file.
    Data::callWhenReady(this, exportFile(presetID, filePath.toLocalFile()), callback);
}

void PresetList::importFile(const QUrl& filePath, const QJSValue& callback) {
    Data::callWhenReady(this, importFile(filePath.toLocalFile()), callback);
}

} // namespace PresetManagement
