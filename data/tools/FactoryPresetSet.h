#pragma once

#include "VQ/VQParamID.h"
#include "VQ/VQParameterAccessor.h"

#include <QString>
#include <QVariant>

#include <vector>

// One setting of a factory preset: a value for a parameter, given as the interface gives it
// (a number in the parameter's unit, a display text such as "Hall", or for parameters without
// a scale the stored index), written through the device framework's accessor.
struct FactoryPresetSetting {
    VQParamID::ID parameter;
    QVariant value;
    VQParameterAccessor::ExpressionType form = VQParameterAccessor::Value;
};

// One factory preset: its fixed preset ID (lowercase, with braces; the interface names
// presets by it), its category (PresetCategoryID), its name "<ordering key>:<name>", and the
// settings that make it, applied in order to a database in its initial state (a later setting
// may rely on what an earlier one's rules changed).
struct FactoryPreset {
    QString presetID;
    int categoryID;
    QString name;
    std::vector<FactoryPresetSetting> settings;
};

// The factory presets, ordered by category and ordering key.
const std::vector<FactoryPreset>& factoryPresetSet();
