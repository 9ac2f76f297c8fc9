#pragma once

#include <QString>

namespace KZ16 {
class KZ16ParameterDB;
}

// The mixer's current scene kept across runs: the file holds the "CurScene" area's chunk image
// as the database exports it. Any thread that may use the database.
namespace CurrentSceneFile {

inline constexpr char kArea[] = "CurScene";

// Imports the file at path, read up to the size of the area's image, into db's "CurScene"
// area as a whole or not at all (no value is reported or marked changed). False when the file
// cannot be read or the import refuses the image: the area then keeps what it held.
bool restore(const QString& path, KZ16::KZ16ParameterDB& db);
// Writes db's "CurScene" area to path atomically: written aside and renamed over the file, so
// that a failed or cut-off write keeps the last scene. False, leaving the file as it was, when
// the area is empty or the file cannot be written.
bool store(const QString& path, const KZ16::KZ16ParameterDB& db);

} // namespace CurrentSceneFile
