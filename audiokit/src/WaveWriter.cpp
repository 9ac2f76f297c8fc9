#include "AudioKit/WaveWriter.h"

#include "AudioKit/WaveIO.h"

#include <QSaveFile>

namespace AudioKit {

WaveWriter::WaveWriter(QObject* parent)
    : QObject(parent) {}

bool WaveWriter::writeFile(const QUrl& target, AudioClip* clip) const {
    if (!clip || !target.isLocalFile()) {
        return false;
    }
    // Written beside the target and renamed over it on success.
    QSaveFile file(target.toLocalFile());
    if (!file.open(QIODevice::WriteOnly) || !writeWave(file, *clip)) {
        return false;
    }
    return file.commit();
}

} // namespace AudioKit
