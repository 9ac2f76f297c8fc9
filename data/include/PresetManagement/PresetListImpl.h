/*
 * Implements the QML preset list interface over a PresetDataList handed in at construction,
 * overriding its query, rename, recall, save and file operations while keeping the base class's
 * callback forms usable alongside the future-returning overrides.
 */
#pragma once

#include "PresetManagement/PresetList.h"

class PresetDataList;

namespace PresetManagement::Impl {

// The preset list over the application's one PresetDataList (not owned; it outlives this).
class PresetListImpl : public PresetList {
    Q_OBJECT

public:
    explicit PresetListImpl(PresetDataList* presets, QObject* parent = nullptr);

    Q_INVOKABLE QStringList getPresetIDs(int categoryMask) override;
    Q_INVOKABLE QList<PresetManagement::PresetMetaData> getPresets(QStringList ids) override;
    Q_INVOKABLE bool remove(QString presetID) override;
    Q_INVOKABLE bool setMetaData(QString presetID, QVariantMap metaData) override;
    std::future<bool> recall(const QString& deviceID, const QString& presetID) override;
    std::future<bool> save(const QString& deviceID, int categoryID,
                           const QVariantMap& metaData) override;
    std::future<bool> exportFile(const QString& presetID, const QString& localPath) override;
    // Overriding these future-returning functions hides PresetList's QJSValue callback overloads
    // of the same names, so the using declarations below bring those overloads back into this
    // class's scope.
    std::future<bool> importFile(const QString& localPath) override;
    using PresetList::exportFile;
    using PresetList::importFile;
    using PresetList::recall;
    using PresetList::save;

private:
    PresetMetaData metaDataOf(const QString& presetID) const;

    PresetDataList* const m_presets;
};

} // namespace PresetManagement::Impl
