#include "AudioKit/WaveIO.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (const auto clip = AudioKit::readWave(buffer)) {
        // Whatever was read must fit in what was given and say its frames.
        if (clip->data().size() > bytes.size() || clip->frameCount() < 0) {
            __builtin_trap();
        }
        clip->duration();
    }
    return 0;
}
