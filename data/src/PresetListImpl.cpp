/*
 * Implements the preset list on top of a PresetDataList, turning its status codes into booleans,
 * where zero means success, and announcing changes through presetsChanged. Removal and renaming
 * send the affected ID, while saving and importing send a Refresh with no data, since the new
 * preset's ID is not passed back. Device operations resolve their futures at once.
 */
#include "PresetManagement/PresetListImpl.h"

#include "Data/PresetData.h"
#include "Data/PresetDataList.h"
#include "PresetManagement/PresetCategoryID.h"
#include "PresetManagement/PresetListOperation.h"
#include "ReadyFuture.h"

namespace PresetManagement::Impl {

namespace {

const QString kID = QStringLiteral("id");
const QString kMetaData = QStringLiteral("metaData");
const QString kName = QStringLiteral("name");

} // namespace

PresetListImpl::PresetListImpl(PresetDataList* presets, QObject* parent)
    : PresetList(parent)
    , m_presets(presets) {}

QStringList PresetListImpl::getPresetIDs(int categoryMask) {
    return m_presets->presetIDs(categoryMask);
}

QList<PresetMetaData> PresetListImpl::getPresets(QStringList ids) {
    QList<PresetMetaData> presets;
    for (const QString& presetID : ids) {
        // IDs with no preset are dropped, so the result can be shorter than ids.
        if (m_presets->preset(presetID))
            presets.append(metaDataOf(presetID));
    }
    return presets;
}

bool PresetListImpl::remove(QString presetID) {
    if (m_presets->removePreset(presetID) != 0)
        return false;
    emit presetsChanged(PresetListOperation::Remove, {{kID, presetID}});
    return true;
}

bool PresetListImpl::setMetaData(QString presetID, QVariantMap metaData) {
    PresetData* preset = m_presets->preset(presetID);
    // Factory presets and unknown IDs cannot be edited.
    if (!preset || m_presets->isFactoryPreset(presetID))
        return false;
    const QString oldName = preset->name();
    // Only the name key is used; renamed is set only when setName accepts the new name.
    const bool renamed =
        metaData.contains(kName) && preset->setName(metaData.value(kName).toString()) == 0;
    // The preset is written back to the user folder even when no name was changed.
    if (m_presets->savePreset(m_presets->userDir(), preset, false) != 0) {
        // The file keeps the old name, and so does the list.
        if (renamed)
            preset->setName(oldName);
        return false;
    }
    if (renamed)
        emit presetsChanged(
            PresetListOperation::Modify,
            {{kID, presetID}, {kMetaData, QVariant::fromValue(metaDataOf(presetID))}});
    // True only when the name changed and the file was written; a successful save without a usable
    // name still returns false.
    return renamed;
}

std::future<bool> PresetListImpl::recall(const QString& deviceID, const QString& presetID) {
    PresetData* preset = m_presets->preset(presetID);
    return Data::readyFuture(preset && preset->recall(deviceID) == 0);
}

std::future<bool> PresetListImpl::save(const QString& deviceID, int categoryID,
                                       const QVariantMap& metaData) {
    if (!PresetCategoryID::isValid(categoryID) ||
        m_presets->createPreset(deviceID, categoryID, metaData.value(kName).toString(), true) != 0)
        return Data::readyFuture(false);
    // Refresh, because createPreset does not report the new preset's ID.
    emit presetsChanged(PresetListOperation::Refresh, {});
    return Data::readyFuture(true);
}

std::future<bool> PresetListImpl::exportFile(const QString& presetID, const QString& localPath) {
    return Data::readyFuture(m_presets->exportPreset(presetID, localPath) == 0);
}

std::future<bool> PresetListImpl::importFile(const QString& localPath) {
    if (m_presets->importPreset(localPath) != 0)
        return Data::readyFuture(false);
    emit presetsChanged(PresetListOperation::Refresh, {});
    return Data::readyFuture(true);
}

PresetMetaData PresetListImpl::metaDataOf(const QString& presetID) const {
    const PresetData* preset = m_presets->preset(presetID);
    // Callers must pass an ID that has a preset: the pointer is used unchecked.
    return {preset->name(), preset->category(), preset->rating(),
            m_presets->isFactoryPreset(presetID)};
}

} // namespace PresetManagement::Impl
