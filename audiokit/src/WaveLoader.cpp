/*
 * Returns the clip readWave parses from a local file named by a URL, released to the caller, or
 * null when the file cannot be opened or parsed.
 */
#include "AudioKit/WaveLoader.h"

#include "AudioKit/WaveIO.h"

#include <QFile>

namespace AudioKit {

WaveLoader::WaveLoader(QObject* parent)
    : QObject(parent) {}

QObject* WaveLoader::loadFile(const QUrl& source) const {
    if (!source.isLocalFile()) {
        return nullptr;
    }
    QFile file(source.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    return readWave(file).release();
}

} // namespace AudioKit
