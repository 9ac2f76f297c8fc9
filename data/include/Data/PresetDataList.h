#pragma once

#include "Tavo/Status.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

class PresetData;

// The presets of a factory folder (read-only; a resource folder serves) and of the user
// folder, by preset ID. A preset file is an MBDF file of model "KZ16" named by its preset ID
// and ".kz16preset": a file-info block, a preset info block and one SMD chunk block per chunk.
// A factory preset wins over a user file of the same uuid; factory presets are never changed,
// renamed or removed. Files that cannot be read are skipped with a log line.
//
// Status codes: 0 success, 0x80000000 for a failure found here, else the MBDF code.
// GUI thread only.
class PresetDataList : public QObject {
    Q_OBJECT

public:
    static constexpr char kExtension[] = ".kz16preset";
    static constexpr char kFileType[] = "Preset";
    static constexpr char kModel[] = "KZ16";

    // The moment written into a preset file.
    using Clock = std::function<QDateTime()>;

    // Creates userDir (and its parents); loads nothing.
    PresetDataList(QString factoryDir, QString userDir, QObject* parent = nullptr);
    ~PresetDataList() override;

    // Loads both folders afresh, then presetDataListUpdated.
    void reload();
    // Reads the bytes of a preset file into preset as reload reads each file: 0x80000000 or
    // the MBDF code for bytes that are not a readable KZ16 preset file.
    static Tavo::Status readPreset(std::span<const std::uint8_t> bytes, PresetData& preset);

    // Saves a new user preset (random uuid) of the device's settings of a category. On
    // failure nothing is added and no file is left.
    Tavo::Status createPreset(const QString& deviceID, int categoryID, const QString& name,
                              bool factoryOrigin);
    // Writes the preset's file into folder, atomically: a failed write keeps the previous file.
    // flagBit0 goes to bit 0 of the file-info flags.
    Tavo::Status savePreset(const QString& folder, const PresetData* preset, bool flagBit0);
    // Writes the preset's file to path, atomically. 0x80000000 for an ID that names no preset.
    Tavo::Status exportPreset(const QString& presetID, const QString& path);
    // Adds the preset of the file at path to the user presets and sets *presetID (when given)
    // to its ID. A file whose preset is already listed (an export of a listed preset) comes in
    // as a copy with a new uuid. 0x80000000, adding nothing, for a file that does not read
    // whole, is not a KZ16 preset file, or whose category is none of the ten.
    Tavo::Status importPreset(const QString& path, QString* presetID = nullptr);

    // The IDs of the presets whose category name is one of the categories in the mask
    // (PresetCategoryMask bits), in no particular order.
    QStringList presetIDs(int categoryMask) const;
    // Null for an ID that names no preset.
    PresetData* preset(const QString& presetID) const;
    bool isFactoryPreset(const QString& presetID) const;
    // Deletes a user preset and its file. 0x80000000, changing nothing, for a factory preset,
    // an unknown ID or a file that cannot be removed.
    Tavo::Status removePreset(const QString& presetID);

    const QString& factoryDir() const { return m_factoryDir; }
    const QString& userDir() const { return m_userDir; }

    // Replaces the clock (QDateTime::currentDateTime) that savePreset reads once per file.
    void setClock(Clock clock) { m_clock = std::move(clock); }

signals:
    void presetDataListUpdated();

private:
    struct Entry {
        std::unique_ptr<PresetData> preset;
        bool isFactory = false;
    };

    void loadFolder(const QString& folder, bool isFactory);
    // The file-info comment is fileName.
    Tavo::Status writePresetFile(const std::string& path, const QString& fileName,
                                 const PresetData& preset, bool flagBit0);

    const QString m_factoryDir;
    const QString m_userDir;
    std::unordered_map<QString, Entry> m_presets;
    Clock m_clock = [] {
        return QDateTime::currentDateTime();
    };
};
