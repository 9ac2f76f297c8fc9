/*
 * Converts between QDateTime and separate date and time strings, and between QUuid and raw byte
 * buffers or brace-free text.
 */
#include "FILECACHE/DataFileFunctions.h"

#include <algorithm>
#include <cstring>

namespace FILECACHE {

void toDateTimeStrings(const QDateTime& dateTime, std::string& date, std::string& time) {
    date = dateTime.toString(QStringLiteral("yyyyMMdd")).toStdString();
    time = dateTime.toString(QStringLiteral("hhmmss")).toStdString();
}

QDateTime fromDateTimeStrings(const std::string& date, const std::string& time) {
    // The two strings are joined and parsed as one; a pair that does not match the formats gives
    // an invalid QDateTime.
    return QDateTime::fromString(QString::fromStdString(date + time),
                                 QStringLiteral("yyyyMMddhhmmss"));
}

void newUuidBytes(std::uint8_t* buffer, std::uint32_t length) {
    uuidToBytes(QUuid::createUuid(), buffer, length);
}

void uuidToBytes(const QUuid& uuid, std::uint8_t* buffer, std::uint32_t length) {
    if (!buffer || length == 0)
        return;
    const QByteArray bytes = uuid.toRfc4122();
    // Longer buffers are zero-padded after the 16 UUID bytes and shorter ones keep only the
    // leading bytes; length 20 ends in 4 zeros.
    const auto count = std::min<std::uint32_t>(length, static_cast<std::uint32_t>(bytes.size()));
    std::memcpy(buffer, bytes.constData(), count);
    std::memset(buffer + count, 0, length - count);
}

void uuidFromBytes(QUuid& uuid, const std::uint8_t* bytes, std::uint32_t length) {
    // Any length but 16, or a null pointer, yields the null UUID.
    uuid = bytes && length == 16
               ? QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(bytes), 16))
               : QUuid();
}

void uuidText(const QUuid& uuid, std::string& text) {
    text = uuid.toString(QUuid::WithoutBraces).toStdString();
}

} // namespace FILECACHE
