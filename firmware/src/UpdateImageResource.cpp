/*
 * Reads a whole file into bytes, returning an empty vector if it cannot be opened, its size is not
 * a multiple of four, or the read comes up short.
 */
#include "FIRMWAREUPDATE/UpdateImageResource.h"

#include <QFile>

namespace FIRMWAREUPDATE {

std::vector<std::uint8_t> readUpdateImage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() % 4 != 0) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) {
        return {};
    }
    return {bytes.begin(), bytes.end()};
}

} // namespace FIRMWAREUPDATE
