#include "SoundFileReader.h"

#include "AudioKit/WaveIO.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>

namespace AudioKit::internal {
namespace {

using VirtualFile = SoundFileReader::VirtualFile;

VirtualFile& fileOf(void* userData) {
    return *static_cast<VirtualFile*>(userData);
}

sf_count_t fileLength(void* userData) {
    return fileOf(userData).device->size();
}

sf_count_t seekFile(sf_count_t offset, int whence, void* userData) {
    QIODevice& file = *fileOf(userData).device;
    qint64 base = 0;
    if (whence == SEEK_CUR) {
        base = file.pos();
    } else if (whence == SEEK_END) {
        base = file.size();
    } else if (whence != SEEK_SET) {
        return -1;
    }
    if ((offset > 0 && base > std::numeric_limits<qint64>::max() - offset) || base + offset < 0) {
        return -1;
    }
    return file.seek(base + offset) ? base + offset : -1;
}

sf_count_t readFile(void* ptr, sf_count_t count, void* userData) {
    const VirtualFile& file = fileOf(userData);
    const qint64 at = file.device->pos();
    const qint64 got = file.device->read(static_cast<char*>(ptr), count);
    if (got <= 0) {
        return 0;
    }
    if (file.unendedSizeAt >= 0) {
        const qint64 from = std::max(at, file.unendedSizeAt);
        const qint64 to = std::min(at + got, file.unendedSizeAt + 4);
        if (from < to) {
            std::memset(static_cast<char*>(ptr) + (from - at), 0xFF, size_t(to - from));
        }
    }
    return got;
}

sf_count_t writeNothing(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t tellFile(void* userData) {
    return fileOf(userData).device->pos();
}

SF_VIRTUAL_IO virtualIo{&fileLength, &seekFile, &readFile, &writeNothing, &tellFile};

// The data chunk of a RIFF/WAVE file: where its size field lies, and the size it declares.
struct DataChunk {
    qint64 sizeAt = 0;
    quint32 size = 0;
};

// The first data chunk of the file, found by walking the chunks from the start; none when the
// file is no RIFF/WAVE file or holds none. Moves the file's position.
std::optional<DataChunk> findDataChunk(QIODevice& file) {
    std::array<char, 12> riff{};
    if (!file.seek(0) || file.read(riff.data(), riff.size()) != qint64(riff.size()) ||
        std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    const qint64 size = file.size();
    qint64 chunk = qint64(riff.size());
    std::array<char, 8> header{};
    while (chunk + qint64(header.size()) <= size) {
        if (!file.seek(chunk) || file.read(header.data(), header.size()) != qint64(header.size())) {
            return std::nullopt;
        }
        const quint32 chunkSize = qFromLittleEndian<quint32>(header.data() + 4);
        if (std::memcmp(header.data(), "data", 4) == 0) {
            return DataChunk{chunk + 4, chunkSize};
        }
        chunk += qint64(header.size()) + chunkSize + (chunkSize & 1u);
    }
    return std::nullopt;
}

} // namespace

SoundFileReader::~SoundFileReader() {
    close();
}

bool SoundFileReader::open(const QString& fileName) {
    close();
    m_file.setFileName(fileName);
    // Buffered: libsndfile's small reads then copy from QFile's buffer instead of each
    // being a system call into the caller's (often not yet touched) memory.
    return m_file.open(QIODevice::ReadOnly) && openDevice(m_file);
}

bool SoundFileReader::open(QIODevice& device) {
    close();
    return device.isReadable() && !device.isSequential() && device.seek(0) && openDevice(device);
}

bool SoundFileReader::openDevice(QIODevice& device) {
    // The library takes a data size of 0 for an empty file, yet 0xFFFFFFFF for data up to the
    // end: both mean the end here (a recording that was never closed), so it is shown the
    // latter. Only other sizes can overrun the file (a file cut short).
    const std::optional<DataChunk> data = findDataChunk(device);
    const qint64 dataEnd = data ? data->sizeAt + 4 + qint64(data->size) : 0;
    const bool runsToEnd = data && dataRunsToEnd(data->size);
    if ((data && !runsToEnd && dataEnd > device.size()) || !device.seek(0)) {
        close();
        return false;
    }
    m_source = VirtualFile{&device, data && data->size == 0 ? data->sizeAt : -1};
    m_sndfile = sf_open_virtual(&virtualIo, SFM_READ, &m_info, &m_source);
    if (!m_sndfile || m_info.channels <= 0 || m_info.samplerate <= 0) {
        close();
        return false;
    }
    // Float data read as integers is clipped rather than wrapped around.
    sf_command(m_sndfile, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return true;
}

void SoundFileReader::close() {
    if (m_sndfile) {
        sf_close(m_sndfile);
        m_sndfile = nullptr;
    }
    m_info = {};
    m_source = {};
    m_file.close();
}

qint64 SoundFileReader::frames() const {
    return m_sndfile && m_info.frames >= 0 && m_info.frames != SF_COUNT_MAX ? m_info.frames : -1;
}

bool SoundFileReader::lengthIsEstimate() const {
    return (m_info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
}

bool SoundFileReader::samplesAreIntegers() const {
    switch (m_info.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
        return true;
    default:
        return false;
    }
}

qint64 SoundFileReader::readFloat(float* out, qint64 frames) {
    return m_sndfile ? sf_readf_float(m_sndfile, out, frames) : 0;
}

qint64 SoundFileReader::readShort(short* out, qint64 frames) {
    return m_sndfile ? sf_readf_short(m_sndfile, out, frames) : 0;
}

qint64 SoundFileReader::readInt(int* out, qint64 frames) {
    return m_sndfile ? sf_readf_int(m_sndfile, out, frames) : 0;
}

bool SoundFileReader::hasError() const {
    return m_sndfile && sf_error(m_sndfile) != SF_ERR_NO_ERROR;
}

} // namespace AudioKit::internal
