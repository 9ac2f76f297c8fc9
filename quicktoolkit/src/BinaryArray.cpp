/*
 * Stores a byte array along with the sum of its bytes, each read as a value from 0 to 255, in
 * m_hash.
 */
#include "QuickToolkit/BinaryArray.h"

#include <numeric>

BinaryArray::BinaryArray(QObject* parent)
    : QObject(parent) {}

// Example: bytes 0xFF and 0x02 sum to 257; without the uchar cast, 0xFF would count as -1.
void BinaryArray::setData(const QByteArray& bytes) {
    m_data = bytes;
    // Unsigned arithmetic wraps modulo 2^32 as the checksum requires.
    m_hash = std::accumulate(m_data.cbegin(), m_data.cend(), uint{0},
                             [](uint sum, char byte) { return sum + static_cast<uchar>(byte); });
}

void BinaryArray::clear() {
    m_data.clear();
}
