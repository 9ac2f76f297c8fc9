/*
 * Holds one whole-console snapshot in a console data block. It captures a device's scene area
 * together with a title, a comment and a moment, and can write that area back into a device.
 * captureFromDevice and recall look the device up by id and hand over to captureFrom and
 * recallInto, which work on a parameter database directly. A snapshot's identity is a name-based
 * uuid over its bytes and texts, so equal inputs always give an equal identity. Title, comment and
 * recall changes emit consoleDataUpdated only when they succeed.
 */
#include "Data/ConsoleData.h"

#include "Data/KZ16DeviceLookup.h"
#include "FILECACHE/DataFileFunctions.h"
#include "FILECACHE/MBDFStatus.h"
#include "KZ16/KZ16AbstractDevice.h"
#include "Tavo/ChangeSource.h"

#include <QUuid>

#include <vector>

namespace {

// A uuid in text form without braces is 32 hex digits and 4 hyphens, which makes 36 characters.
constexpr std::size_t kIdentityLength = 36;

// The identity of a snapshot: a version-5 uuid in the null namespace over the scene bytes,
// title, comment and moment (texts in the local 8-bit encoding), without braces.
std::string identityOf(const std::vector<char>& scene, const QString& title, const QString& comment,
                       const QDateTime& now) {
    // The name joins the raw scene bytes, title, comment and moment with no separators.
    // Qt::TextDate carries whole seconds, so two captures of the same settings and texts within
    // one second get the same identity, and the list refuses the second one as a duplicate.
    QByteArray name(scene.data(), static_cast<qsizetype>(scene.size()));
    name += title.toLocal8Bit();
    name += comment.toLocal8Bit();
    name += now.toString(Qt::TextDate).toLocal8Bit();
    std::string text;
    FILECACHE::uuidText(QUuid::createUuidV5(QUuid(), name), text);
    return text;
}

} // namespace

ConsoleData::ConsoleData() {
    FILECACHE::MBDFConsoleDataBlock::registerFactory();
}

QString ConsoleData::title() const {
    return QString::fromStdString(m_block.title());
}

QString ConsoleData::comment() const {
    return QString::fromStdString(m_block.comment());
}

// Emits only when the block took the title, so listeners never see a change that was refused;
// setComment works the same way.
Tavo::Status ConsoleData::setTitle(const QString& title) {
    const Tavo::Status status = m_block.setTitle(title.toStdString());
    if (Tavo::succeeded(status))
        emit consoleDataUpdated();
    return status;
}

Tavo::Status ConsoleData::setComment(const QString& comment) {
    const Tavo::Status status = m_block.setComment(comment.toStdString());
    if (Tavo::succeeded(status))
        emit consoleDataUpdated();
    return status;
}

// The block keeps the date and the time as two separate strings, and this joins them back into one
// value.
QDateTime ConsoleData::dateCreated() const {
    return FILECACHE::fromDateTimeStrings(m_block.date(), m_block.time());
}

QString ConsoleData::uuid() const {
    return QString::fromStdString(m_block.uuid());
}

// The checks run on a scratch copy, so m_block stays untouched when the block is invalid, will not
// assign, or has no 36-character identity. Only a block that passes every check is assigned.
Tavo::Status ConsoleData::setBlock(const FILECACHE::MBDFAbstractBlock& block) {
    FILECACHE::MBDFConsoleDataBlock copy;
    if (!block.isValid() || Tavo::failed(copy.assign(block)) || !copy.isValid() ||
        copy.uuid().size() != kIdentityLength)
        return FILECACHE::MBDFStatus::Failure;
    return m_block.assign(copy);
}

Tavo::Status ConsoleData::captureFromDevice(const QString& deviceID, const QString& title,
                                            const QString& comment, const QDateTime& now) {
    const auto device = Data::findKZ16Device(deviceID);
    // Failure when no device is registered under this id.
    if (!device)
        return FILECACHE::MBDFStatus::Failure;
    return captureFrom(device->db(), title, comment, now);
}

Tavo::Status ConsoleData::captureFrom(const KZ16::KZ16ParameterDB& db, const QString& title,
                                      const QString& comment, const QDateTime& now) {
    // An empty result means the area gave no bytes; the block then keeps its previous contents.
    const std::vector<char> scene = db.getChunkData(kSceneArea);
    if (scene.empty())
        return FILECACHE::MBDFStatus::Failure;
    std::string date, time;
    FILECACHE::toDateTimeStrings(now, date, time);
    // The scene bytes go into the block's second part, with their size narrowed to 32 bits.
    return m_block.setConsoleData(title.toStdString(), comment.toStdString(), date, time,
                                  identityOf(scene, title, comment, now),
                                  reinterpret_cast<const std::uint8_t*>(scene.data()),
                                  static_cast<std::uint32_t>(scene.size()));
}

Tavo::Status ConsoleData::recall(const QString& deviceID) {
    const auto device = Data::findKZ16Device(deviceID);
    if (!device)
        return FILECACHE::MBDFStatus::Failure;
    return recallInto(device->db());
}

Tavo::Status ConsoleData::recallInto(KZ16::KZ16ParameterDB& db) {
    const auto* bytes = reinterpret_cast<const char*>(m_block.part2Data());
    // A null part2Data gives an empty range, so no pointer arithmetic is done on null.
    const std::vector<char> scene(bytes, bytes ? bytes + m_block.part2Size() : bytes);
    if (!db.setChunkData(scene, kSceneArea, nullptr))
        return FILECACHE::MBDFStatus::Failure;
    // Listeners are told once, after the whole area was written, with this snapshot as the bulk
    // source.
    const Tavo::ChangeSource source{this, Tavo::ChangeSource::Bulk};
    db.notifyChanges(&source);
    emit consoleDataUpdated();
    return FILECACHE::MBDFStatus::Ok;
}
