/*
 * Maps pad indexes to WAV files in one directory and moves sounds between those files and
 * SoundData objects. read and apply both take the pad's mutex first and then its QLockFile before
 * touching the file, and drop both when their scope ends. apply checks its input, copies the clip
 * and makes the directory before locking, so the lock covers only the write itself. read clears
 * its data first, so every early return leaves the data cleared.
 */
#include "SoundPadIO/SoundDataList.h"

#include "AudioKit/WaveIO.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace SoundPadIO {

QString soundPadDirPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/soundpad");
}

SoundDataList::SoundDataList(const QString& directory, QObject* parent)
    : QObject(parent)
    , m_directory(directory) {}

QString SoundDataList::filePath(int index) const {
    return m_directory + QStringLiteral("/sound-") + QString::number(index) +
           QStringLiteral(".wav");
}

QString SoundDataList::lockFilePath(int index) const {
    return filePath(index) + QStringLiteral(".lock");
}

bool SoundDataList::isPad(int index) const {
    // An empty directory makes no index a pad, so both read and apply stop before building any
    // path.
    return !m_directory.isEmpty() && index >= 0 && index < kPadCount;
}

bool SoundDataList::canHold(const QAudioFormat& format) {
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8:
    case QAudioFormat::Int16:
    case QAudioFormat::Int32:
        return format.channelCount() > 0 && format.sampleRate() > 0;
    default:
        return false;
    }
}

SoundData* SoundDataList::fetch(int index) const {
    auto* data = new SoundData;
    read(index, *data);
    return data;
}

SoundDataList::PadFile SoundDataList::read(int index, SoundData& data) const {
    data.clear();
    // The existence check runs before any locking, so a missing pad costs no waiting; a file
    // removed after this check shows up when open fails, and the second exists test below then
    // answers Missing.
    if (!isPad(index) || !QFile::exists(filePath(index)))
        return PadFile::Missing;
    // isPad has already bounded index to 0–5, so the size_t cast and the array index stay in
    // range.
    const std::lock_guard padGuard(m_padMutexes[std::size_t(index)]);
    QLockFile lock(lockFilePath(index));
    if (!lock.lock())
        return PadFile::Unreadable;
    QFile file(filePath(index));
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? PadFile::Unreadable : PadFile::Missing;
    const std::unique_ptr<AudioKit::AudioClip> clip = AudioKit::readWave(file);
    if (!clip)
        return PadFile::Unreadable;
    data.setClip(*clip);
    return PadFile::Read;
}

bool SoundDataList::apply(int index, SoundData* data) {
    // These checks run before the directory is made or anything is locked, so a refused call
    // changes nothing on disk.
    if (!data || !isPad(index) || !canHold(data->format()))
        return false;
    const std::unique_ptr<AudioKit::AudioClip> clip = data->toClip();
    if (!QDir().mkpath(m_directory))
        return false;
    bool written = false;
    {
        const std::lock_guard padGuard(m_padMutexes[std::size_t(index)]);
        QLockFile lock(lockFilePath(index));
        if (!lock.lock())
            return false;
        // Written beside the pad file and renamed over it, so a failed write keeps the old one.
        QSaveFile file(filePath(index));
        // && stops at the first step that fails, so commit, which puts the new file in place, runs
        // only after a whole successful write.
        written =
            file.open(QIODevice::WriteOnly) && AudioKit::writeWave(file, *clip) && file.commit();
    }
    // The block above has ended, so padGuard and lock are already released when the signal is
    // emitted.
    if (written)
        emit listChanged(index);
    return written;
}

} // namespace SoundPadIO
