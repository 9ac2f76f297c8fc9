#pragma once

#include "PresetManagement/PresetMetaData.h"

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <future>

namespace PresetManagement {

// The presets as QML sees them (the singleton "PresetList" of com.quorin.kz16): the factory
// presets from the resources and the user's own. A preset ID is the preset's uuid in lowercase
// with braces, exactly as listed. Every change is reported once through presetsChanged with a
// PresetListOperation (Remove and Modify carry "id", Modify also "metaData"; Refresh nothing),
// after which QML reads the list again. GUI thread only.
class PresetList : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The IDs of the presets whose category is in categoryMask (PresetCategoryMask bits), in
    // no particular order.
    Q_INVOKABLE virtual QStringList getPresetIDs(int categoryMask) = 0;
    // The metadata of each ID that names a preset, in the order given; others are left out.
    Q_INVOKABLE virtual QList<PresetManagement::PresetMetaData> getPresets(QStringList ids) = 0;
    // Deletes a user preset and its file; false for a factory preset or an unknown ID.
    Q_INVOKABLE virtual bool remove(QString presetID) = 0;
    // Renames a user preset ("name") and rewrites its file; false for a factory preset, an
    // unknown ID, a map without "name", or a file that could not be written (the name then
    // stays as it was).
    Q_INVOKABLE virtual bool setMetaData(QString presetID, QVariantMap metaData) = 0;
    // Writes the preset into the device; true when every part of it was written.
    virtual std::future<bool> recall(const QString& deviceID, const QString& presetID) = 0;
    // Saves the device's settings of one category as a new user preset named
    // metaData["name"]; true when its file was written.
    virtual std::future<bool> save(const QString& deviceID, int categoryID,
                                   const QVariantMap& metaData) = 0;
    // Writes the preset's file (".kz16preset") to localPath, replacing it atomically; false
    // for an unknown ID or a file that could not be written.
    virtual std::future<bool> exportFile(const QString& presetID, const QString& localPath) = 0;
    // Adds the preset of the file at localPath as a user preset (a copy with a new ID when its
    // preset is listed already), then presetsChanged(Refresh); false, adding nothing, for a
    // file that is no KZ16 preset of a known category.
    virtual std::future<bool> importFile(const QString& localPath) = 0;

    // The asynchronous forms for QML: callback(error, result) as the result bridge delivers it.
    Q_INVOKABLE void recall(const QString& deviceID, const QString& presetID,
                            const QJSValue& callback);
    Q_INVOKABLE void save(const QString& deviceID, int categoryID, const QVariantMap& metaData,
                          const QJSValue& callback);
    // The same on a local file URL.
    Q_INVOKABLE void exportFile(const QString& presetID, const QUrl& filePath,
                                const QJSValue& callback);
    Q_INVOKABLE void importFile(const QUrl& filePath, const QJSValue& callback);

signals:
    void presetsChanged(int operation, const QVariantMap& args);
};

} // namespace PresetManagement
