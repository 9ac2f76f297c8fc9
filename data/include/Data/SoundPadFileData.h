#pragma once

#include "FILECACHE/MBDFStatus.h"
#include "Tavo/Status.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include <cstdint>
#include <span>

namespace FILECACHE {
class MBDF;
}

// One sound-pad file: a whole pad set (the "SPLib" area of the parameter memory and the six
// pads' sounds as WAV images) under a title, kept as the MBDF file folder/fileName, named by
// its uuid without braces + ".kz16pad". Blocks: top ("Pad", model "KZ16", version 0, the
// uuid), "#FILE INFO" (date and time of writing, comment = title), "#SMD CHUNK" ("PadParams",
// the "SPLib" chunk image), one "#PADWAV" per sound (pad index 0, 1, ...), end.
//
// The uuid is the version-5 uuid (null namespace) of the "SPLib" bytes, the title and the
// creation date-time (Qt::TextDate), both in the local 8-bit encoding, and the WAV images in
// pad order; it changes with the title, so a rename renames the file.
//
// Results: 0, or 0x80000000 for every failure this class detects, or the code of the MBDF
// operation that failed. GUI thread; owned by its SoundPadFileDataList.
class SoundPadFileData : public QObject {
    Q_OBJECT

public:
    static constexpr int kPadCount = 6;
    // The most a pad-set file can hold: its file info, its pad parameters and six sounds, each
    // block at most FILECACHE::kMaxBlockPayload, and one block more as a margin.
    static constexpr std::uint64_t kMaxFileSize = (kPadCount + 3) * FILECACHE::kMaxBlockPayload;

    SoundPadFileData() = default;

    const QString& folder() const { return m_folder; }
    const QString& fileName() const { return m_fileName; }
    const QString& title() const { return m_title; }
    // The moment of creation, kept on renames.
    const QDateTime& created() const { return m_created; }
    const QUuid& uuid() const { return m_uuid; }

    // Writes a new file into folder from the device's "SPLib" area and the sounds in
    // dataList, which must hold exactly six elements (SoundPadIO::SoundData objects, left to
    // the caller; an element that holds none adds no sound). Nothing is written when a step
    // before the write fails. On success the entry names the new file.
    Tavo::Status createFromDevice(const QString& folder, const QString& deviceID,
                                  const QString& title, const QVariantList& dataList);
    // Takes uuid, title, creation date, folder and file name from a readable, valid MBDF file
    // of model "KZ16"; on failure nothing changes.
    Tavo::Status load(const QString& folder, const QString& fileName);
    // Imports the file's pad parameters into the device's "SPLib" area, then reports the
    // changes with the origin {this, ChangeSource::Bulk}. The pads' sounds are not touched.
    Tavo::Status recall(const QString& deviceID);
    // Gives the entry a new title, hence a new uuid and file name. The new file is in place
    // before the old one goes, so a failed write keeps the old file and the entry as they
    // were; a rename that keeps the uuid replaces the one file.
    Tavo::Status rename(const QString& newTitle);
    // Deletes the file and clears every field.
    Tavo::Status removeFile();

    // The first "#SMD CHUNK" block: its chunk bytes and chunk name.
    Tavo::Status readPadParams(QByteArray& bytes, QString& chunkName) const;
    // Six WAV images, one per pad, empty where the file has none.
    Tavo::Status readPadWaves(QList<QByteArray>& waves) const;
    // New SoundPadIO::SoundData objects without parent (as QObject*), belonging to the caller,
    // one per readable WAV image in pad order.
    QVariantList soundDataList() const;

    // The same from the bytes of a pad-set file instead of the file: load takes its uuid,
    // title and creation date and empties folder and file name.
    Tavo::Status load(std::span<const std::uint8_t> file);
    static Tavo::Status readPadParams(std::span<const std::uint8_t> file, QByteArray& bytes,
                                      QString& chunkName);
    static Tavo::Status readPadWaves(std::span<const std::uint8_t> file, QList<QByteArray>& waves);
    // One SoundData per readable WAV image of waves, as soundDataList.
    static QVariantList soundDataList(const QList<QByteArray>& waves);

private:
    // Takes uuid, title and creation date from a file that read.
    void takeFileInfo(FILECACHE::MBDF& file);
    QString path() const;
    void clearFields();

    QString m_folder;
    QString m_fileName;
    QString m_title;
    QDateTime m_created;
    QUuid m_uuid;
};
