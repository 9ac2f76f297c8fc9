#pragma once

#include "SceneManagement/SceneMetaData.h"

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <future>

namespace SceneManagement {

// The scenes of the current console as QML sees them (the singleton "SceneList" of
// com.quorin.kz16): whole-console snapshots of a device's "Scene" area, which holds no
// levels, mutes, phantom power, input selects, preset buttons or pads. Each change is
// reported once through scenesChanged with a SceneListOperation: Add {"index", "metaData"},
// Remove {"index"}, Modify {"index", "metaData"}, Refresh {} (the whole list changed); QML
// then reads scenes again. Every change is stored in the current console file at once.
// GUI thread only.
class SceneList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<SceneManagement::SceneMetaData> scenes READ scenes NOTIFY scenesChanged)

public:
    using QObject::QObject;

    // One entry per scene, in list order.
    virtual QList<SceneMetaData> scenes() const = 0;
    // Sets the title ("name") and the comment ("comment") that the map holds; false for an
    // index outside the list or when the scenes could not be stored (the change stays).
    Q_INVOKABLE virtual bool setMetaData(int index, QVariantMap metaData) = 0;
    // False for an index outside the list or when the scenes could not be stored (the scene
    // is gone all the same).
    Q_INVOKABLE virtual bool remove(int index) = 0;
    // Writes the scene into the device; false for an index outside the list, an unknown
    // device or a scene the device refuses.
    virtual std::future<bool> recall(const QString& deviceID, int index) = 0;
    // Takes a new scene from the device, titled metaData["name"] with metaData["comment"].
    // False when nothing was added: an unknown device, or the same scene (same settings,
    // title, comment and second) taken before. An error when the scene was added but the
    // scenes could not be stored.
    virtual std::future<bool> save(const QString& deviceID, const QVariantMap& metaData) = 0;

    // The asynchronous forms for QML: callback(error, result) as the result bridge delivers it.
    Q_INVOKABLE void recall(const QString& deviceID, int index, const QJSValue& callback);
    Q_INVOKABLE void save(const QString& deviceID, const QVariantMap& metaData,
                          const QJSValue& callback);

signals:
    void scenesChanged(int operation, const QVariantMap& args);
};

} // namespace SceneManagement
