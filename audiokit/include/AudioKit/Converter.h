#pragma once

#include <QAudioFormat>

namespace AudioKit {

// Turns the bytes of one stored sample (the machine's byte order) into a real:
// UInt8 (x - 128) / 127.0, Int16 x / 32767.0, Float the value itself.
using Converter = double (*)(const char* sample);

// The converter of the format's sample format; null for Int32 and Unknown, and for a format
// whose sample rate or channel count is not above 0.
Converter converterFor(const QAudioFormat& format);

} // namespace AudioKit
