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

} // namespace PresetManagement
