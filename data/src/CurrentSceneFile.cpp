#include "Data/CurrentSceneFile.h"

#include "KZ16/KZ16ParameterDB.h"

#include <QFile>
#include <QSaveFile>

#include <vector>

namespace CurrentSceneFile {

bool restore(const QString& path, KZ16::KZ16ParameterDB& db) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(kMaxImageBytes);
    file.close();
    // Checking the image is the import's business. It runs on a copy of the memory, which
    // replaces the device's only when the whole image was taken, so that a file damaged in
    // its middle leaves the area as it was.
    KZ16::KZ16ParameterDB scratch;
    db.copyMemoryTo(scratch);
    if (!scratch.setChunkData(std::vector<char>(bytes.begin(), bytes.end()), kArea, nullptr))
        return false;
    scratch.copyMemoryTo(db);
    return true;
}

bool store(const QString& path, const KZ16::KZ16ParameterDB& db) {
    const std::vector<char> bytes = db.getChunkData(kArea);
    if (bytes.empty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.commit();
}

} // namespace CurrentSceneFile
