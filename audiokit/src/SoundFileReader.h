#pragma once

#include <QFile>
#include <QString>

#include <sndfile.h>

namespace AudioKit::internal {

// An audio file read through libsndfile's virtual I/O over a QFile, so resource paths
// (":/...") and paths in any script work, or over any other readable random-access device
// (the bytes of a file in memory). Reads WAV, FLAC, MP3 and whatever else the library knows.
// One thread at a time.
class SoundFileReader {
public:
    SoundFileReader() = default;
    ~SoundFileReader();
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    // False when the file cannot be opened, is not audio that the library reads, declares no
    // channels or no sample rate, or is a RIFF file whose data chunk runs past its end (a file
    // cut short). The reader stays closed then. A RIFF data size of 0 or 0xFFFFFFFF reads the
    // data up to the end of the file (a recording that was never closed).
    bool open(const QString& fileName);
    // The same for a file that device holds from its start: device is open for reading, not
    // sequential, and outlives the reader's use of it (until close, the next open or the
    // reader's end); the reader moves its position but never closes it.
    bool open(QIODevice& device);

    // The frames the file declares; -1 when it does not say. For MPEG streams without an
    // Info tag the count is an estimate from the file size (see lengthIsEstimate).
    qint64 frames() const;
    int channels() const { return m_info.channels; }
    int sampleRate() const { return m_info.samplerate; }
    // MPEG streams carry no reliable length, so one that ends earlier than frames() says has
    // simply ended.
    bool lengthIsEstimate() const;
    qint64 fileSize() const { return m_source.device ? m_source.device->size() : 0; }
    // Whether the file stores integer PCM, which reads as integers exactly. Other files (float,
    // MP3, ...) are read as float: libsndfile reads float data as integers without scaling.
    bool samplesAreIntegers() const;

    // Interleaved frames into out (frames x channels values); the number of frames read, 0 at
    // the end or on an error. Integer samples read as float are scaled to [-1, 1); integer
    // reads are meant for files whose samplesAreIntegers().
    qint64 readFloat(float* out, qint64 frames);
    qint64 readShort(short* out, qint64 frames);
    qint64 readInt(int* out, qint64 frames);

    // Whether the library reported a decoding error since the file was opened.
    bool hasError() const;

    // What the library reads: the device, with the 4 bytes at unendedSizeAt (a RIFF data size
    // of 0, unless -1) read as 0xFFFFFFFF.
    struct VirtualFile {
        QIODevice* device = nullptr;
        qint64 unendedSizeAt = -1;
    };

private:
    // Opens the library on device, which is at its start; false, and closed, when open
    // refuses the file.
    bool openDevice(QIODevice& device);
    void close();

    QFile m_file;         // what open(fileName) reads
    VirtualFile m_source; // what the library reads while open: m_file or the caller's device
    SNDFILE* m_sndfile = nullptr;
    SF_INFO m_info{};
};

} // namespace AudioKit::internal
