/*
 * Callback forms of scene recall and save for QML: each runs the future-returning overload and
 * hands that future, with the JavaScript callback, to Data::callWhenReady.
 */
#include "SceneManagement/SceneList.h"

#include "Data/CallWhenReady.h"

namespace SceneManagement {

void SceneList::recall(const QString& deviceID, int index, const QJSValue& callback) {
    Data::callWhenReady(this, recall(deviceID, index), callback);
}

void SceneList::save(const QString& deviceID, const QVariantMap& metaData,
                     const QJSValue& callback) {
    Data::callWhenReady(this, save(deviceID, metaData), callback);
}

} // namespace SceneManagement
