#pragma once

#include <QDateTime>
#include <QUuid>

#include <cstdint>
#include <string>

// Date, time and uuid forms that the MBDF data files store.
namespace FILECACHE {

// "yyyyMMdd" and "hhmmss".
void toDateTimeStrings(const QDateTime& dateTime, std::string& date, std::string& time);
// date + time read as "yyyyMMddhhmmss"; invalid when the texts do not fit.
QDateTime fromDateTimeStrings(const std::string& date, const std::string& time);

// A new random uuid in RFC 4122 byte order; bytes beyond 16 are zero.
void newUuidBytes(std::uint8_t* buffer, std::uint32_t length);
void uuidToBytes(const QUuid& uuid, std::uint8_t* buffer, std::uint32_t length);
// A null uuid unless length is 16.
void uuidFromBytes(QUuid& uuid, const std::uint8_t* bytes, std::uint32_t length);
// The uuid's 36-character text without braces.
void uuidText(const QUuid& uuid, std::string& text);

} // namespace FILECACHE
