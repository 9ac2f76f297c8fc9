#pragma once

#include <QString>
#include <QtGlobal>

namespace KZ16 {
class KZ16ParameterDB;
}

// The mixer's current scene kept across runs: the file holds the "CurScene" area's chunk image
// as the database exports it. Any thread that may use the database.
namespace CurrentSceneFile {

inline constexpr char kArea[] = "CurScene";
// The most of the file that is read: the image lists its parameters and finds its chunks by
// walking them, so one from a build with more parameters or chunks is longer than this
// build's export, but never by this much.
inline constexpr qint64 kMaxImageBytes = 1 << 20;

// Imports the file at path, read up to kMaxImageBytes, into db's "CurScene" area as a whole
// or not at all (no value is reported or marked changed); values of parameters and chunks
// that this build does not know are passed over. False when the file cannot be read or the
// import refuses the image (a damaged file): the area then keeps what it held.
bool restore(const QString& path, KZ16::KZ16ParameterDB& db);
// Writes db's "CurScene" area to path atomically: written aside and renamed over the file, so
// that a failed or cut-off write keeps the last scene. False, leaving the file as it was, when
// the area is empty or the file cannot be written.
bool store(const QString& path, const KZ16::KZ16ParameterDB& db);

} // namespace CurrentSceneFile
