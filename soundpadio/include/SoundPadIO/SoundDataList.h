#pragma once

#include "SoundPadIO/SoundData.h"

#include <QAudioFormat>
#include <QObject>
#include <QString>

#include <array>
#include <mutex>

namespace SoundPadIO {

// QStandardPaths' AppDataLocation + "/soundpad": the folder of the application's pads.
QString soundPadDirPath();

// The sounds of the device's six sound pads on disk. Pad i (0 to 5) is the WAV file
// directory + "/sound-i.wav" (filePath); every read and write of it happens while holding its
// QLockFile, the file's path + ".lock" (lockFilePath), so that no reader, in this process or
// another, sees a half-written file. A pad file is written whole or not at all.
//
// Threads: the object lives on the GUI thread (the QML singleton PadSoundDataList); fetch,
// read, apply and the path functions may be called on any thread at once. A read or write of
// pad i holds, in this order, the pad's mutex (m_padMutexes[i], which hands the pad from one
// thread of this process to the next) and the pad's lock file (which keeps other processes,
// and other lists on the same folder, out). Both are held only for the one file operation and
// waited for as long as needed, so these calls block the calling thread meanwhile; calls on
// different pads do not wait for each other. Nothing else is guarded: the directory is
// constant.
//
// The list calls nothing of its caller's while it holds a pad: listChanged(index) is emitted
// by a successful apply after the pad's mutex and lock are released, on the thread that
// called apply, so a receiver connected directly may fetch or apply again, and receivers that
// live on another thread (QML, on the GUI thread) get it queued. A failed apply emits nothing,
// and nothing else emits it: the list does not watch the folder, so a change made by another
// process or another list is not reported.
//
// SoundData objects: fetch makes a new one on the calling thread and hands it over; read and
// apply only use the one they are given, which must not be used by another thread meanwhile.
class SoundDataList : public QObject {
    Q_OBJECT

public:
    static constexpr int kPadCount = 6;

    // What read found.
    enum class PadFile {
        Missing,    // no file (or index not a pad): the data are cleared
        Read,       // the data hold the file's sound
        Unreadable, // a file that cannot be locked, opened or read as WAV: the data are cleared
    };

    // An empty directory names no folder: every pad is then missing and apply refuses.
    explicit SoundDataList(const QString& directory = soundPadDirPath(), QObject* parent = nullptr);

    const QString& directory() const { return m_directory; }
    // directory + "/sound-" + index + ".wav", for any index.
    QString filePath(int index) const;
    QString lockFilePath(int index) const;

    // A new SoundData without parent, belonging to the caller (QML takes it), made on the
    // calling thread: the pad's sound, or cleared (see SoundData::clear) when read does not
    // find a readable file. Never fails otherwise.
    Q_INVOKABLE SoundPadIO::SoundData* fetch(int index) const;
    // Reads the pad into data under the pad's lock (waiting as long as it is held).
    PadFile read(int index, SoundData& data) const;

    // Replaces the pad's file with data's sound, creating the directory when missing; data is
    // only read and stays the caller's. False, leaving the pad's file as it was, for null data,
    // an index that is not a pad, data whose format a pad file cannot hold (see canHold), a
    // directory or lock that cannot be made, or a file that cannot be written whole. True,
    // then listChanged(index), when the new file is in place.
    Q_INVOKABLE bool apply(int index, SoundPadIO::SoundData* data);

    // True for the formats that a pad file stores and reads back: integer PCM (UInt8, Int16 or
    // Int32) with at least one channel and a sample rate above 0.
    static bool canHold(const QAudioFormat& format);

signals:
    void listChanged(int index);

private:
    bool isPad(int index) const;

    const QString m_directory;
    mutable std::array<std::mutex, kPadCount> m_padMutexes;
};

} // namespace SoundPadIO
