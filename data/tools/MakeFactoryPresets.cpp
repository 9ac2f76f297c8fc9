// Writes the factory presets into a folder, with the resource collection file
// factorypresets.qrc that carries them under /KZController/presets:
//
//     make-factory-presets <folder>
//
// Each preset starts from a parameter database in its initial state; its settings are written
// through the device framework's accessor, exactly as the interface writes them, and must all
// read back as given (no value out of range or off its scale, none undone by a later one) and
// belong to the category's library area. The preset is then taken from the database and
// written with the program's own preset writer. Exits non-zero, naming the fault, otherwise.

#include "Data/PresetData.h"
#include "Data/PresetDataList.h"
#include "FactoryPresetSet.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/MemoryArea.h"
#include "PresetManagement/PresetCategoryID.h"
#include "PresetManagement/PresetSlots.h"
#include "VQ/KZ16ParamIDTable.h"
#include "VQ/VQParameterAccessorImpl_KZ16.h"

#include <QDate>
#include <QDir>
#include <QMetaEnum>
#include <QSaveFile>
#include <QSet>
#include <QTime>
#include <QUuid>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The moment every factory preset file records, so that a build writes the same bytes.
const QDateTime kWritten(QDate(2024, 4, 1), QTime(0, 0));

QString keyOf(VQParamID::ID parameter) {
    return QString::fromLatin1(QMetaEnum::fromType<VQParamID::ID>().valueToKey(parameter));
}

void fail(const QString& preset, const QString& what) {
    std::fprintf(stderr, "make-factory-presets: %s: %s\n", qUtf8Printable(preset),
                 qUtf8Printable(what));
}

bool areaHolds(const KZ16::MemoryArea& area, const KZ16ParamIDEntry& row) {
    std::uint16_t first = 0, count = 1;
    for (const KZ16::MemoryAreaEntry& entry : area.entries) {
        if (entry.isMarker()) {
            first = entry.firstChannel;
            count = entry.channelCount;
        } else if (entry.index == row.parameterNumber && row.instance >= first &&
                   row.instance < first + count) {
            return true;
        }
    }
    return false;
}

bool readsBack(const VQParameterAccessorImpl_KZ16& accessor, const FactoryPresetSetting& setting) {
    const QVariant current = accessor.current(setting.form, 0);
    if (setting.value.typeId() == QMetaType::QString)
        return current.toString() == setting.value.toString();
    const double wanted = setting.value.toDouble();
    return std::abs(current.toDouble() - wanted) <= std::max(0.051, 0.03 * std::abs(wanted));
}

bool apply(const FactoryPreset& preset, const std::shared_ptr<KZ16::KZ16ParameterDB>& db) {
    const KZ16::MemoryArea* area = KZ16::findMemoryArea(
        PresetManagement::libraryAreaName(PresetManagement::presetSlotName(preset.categoryID)));
    if (!area) {
        fail(preset.name, QStringLiteral("no library area for its category"));
        return false;
    }
    std::vector<std::unique_ptr<VQParameterAccessorImpl_KZ16>> accessors;
    for (const FactoryPresetSetting& setting : preset.settings) {
        if (!areaHolds(*area, KZ16ParamIDTable[std::size_t(setting.parameter)])) {
            fail(preset.name, keyOf(setting.parameter) + QStringLiteral(" is not held by ") +
                                  QString::fromLatin1(area->name));
            return false;
        }
        accessors.push_back(std::make_unique<VQParameterAccessorImpl_KZ16>(
            QStringLiteral("factory-presets"), setting.parameter, db));
        accessors.back()->setCurrent(setting.value, setting.form, 0, true);
    }
    for (std::size_t i = 0; i < accessors.size(); ++i) {
        const FactoryPresetSetting& setting = preset.settings[i];
        if (!readsBack(*accessors[i], setting)) {
            fail(preset.name, keyOf(setting.parameter) + QStringLiteral(" reads ") +
                                  accessors[i]->current(setting.form, 0).toString() +
                                  QStringLiteral(", not ") + setting.value.toString());
            return false;
        }
    }
    return true;
}

bool writeCollection(const QString& folder, const QStringList& files) {
    QSaveFile qrc(folder + QStringLiteral("/factorypresets.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QByteArray text = "<RCC>\n  <qresource prefix=\"/KZController/presets\">\n";
    for (const QString& file : files)
        text += "    <file>" + file.toUtf8() + "</file>\n";
    text += "  </qresource>\n</RCC>\n";
    return qrc.write(text) == text.size() && qrc.commit();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-factory-presets <folder>\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    PresetDataList writer(QString(), folder);
    writer.setClock([] { return kWritten; });

    QStringList files;
    for (const FactoryPreset& preset : factoryPresetSet()) {
        const QUuid uuid = QUuid::fromString(preset.presetID);
        if (uuid.isNull() || uuid.toString() != preset.presetID) {
            fail(preset.name, QStringLiteral("the preset ID is not a lowercase uuid in braces"));
            return 1;
        }
        const QString file = preset.presetID + QLatin1String(PresetDataList::kExtension);
        if (files.contains(file)) {
            fail(preset.name, QStringLiteral("the preset ID is used twice"));
            return 1;
        }
        if (!PresetManagement::PresetCategoryID::isValid(preset.categoryID) ||
            !preset.name.contains(QLatin1Char(':'))) {
            fail(preset.name, QStringLiteral("no category, or a name without ordering key"));
            return 1;
        }
        const auto db = std::make_shared<KZ16::KZ16ParameterDB>();
        if (!apply(preset, db))
            return 1;
        PresetData data;
        if (data.createFrom(uuid, *db, preset.categoryID, preset.name, true) != 0 ||
            writer.savePreset(folder, &data, false) != 0) {
            fail(preset.name, QStringLiteral("could not be written"));
            return 1;
        }
        files.append(file);
    }

    // Presets of earlier builds that the set no longer has.
    const QStringList written = QDir(folder).entryList(
        {QLatin1Char('*') + QLatin1String(PresetDataList::kExtension)}, QDir::Files);
    for (const QString& stale : written) {
        if (!files.contains(stale))
            QDir(folder).remove(stale);
    }
    if (!writeCollection(folder, files)) {
        fail(folder, QStringLiteral("could not write factorypresets.qrc"));
        return 1;
    }
    return 0;
}
