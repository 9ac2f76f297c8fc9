/*
 * Creates, reads, renames and deletes pad set files: MBDF files of model KZ16 holding a file info
 * block with the title and creation date, an SMD chunk block with the device's SPLib pad
 * parameters, and one pad-wave block per sound. A file's name is the text of a uuid hashed from
 * its parameters, title, date and sounds, so identical content maps to the same name and a new
 * title moves the file. The object keeps only the folder, file name, title, date and uuid; reads
 * of parameters and waves reopen the file at path() each time, and the span overloads do the same
 * work on bytes in memory.
 */
#include "Data/SoundPadFileData.h"

#include "AudioKit/WaveIO.h"
#include "Data/KZ16DeviceLookup.h"
#include "FILECACHE/DataFileFunctions.h"
#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFFileInfoBlock.h"
#include "FILECACHE/MBDFPadWavBlock.h"
#include "FILECACHE/MBDFSmdChunkDataBlock.h"
#include "FILECACHE/MBDFStatus.h"
#include "KZ16/KZ16AbstractDevice.h"
#include "SoundPadIO/SoundData.h"
#include "Tavo/ChangeSource.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace {

using FILECACHE::MBDF;
using FILECACHE::MBDFAbstractBlock;

constexpr Tavo::Status kFailure = FILECACHE::MBDFStatus::Failure;
constexpr char kFileType[] = "Pad";
constexpr char kModel[] = "KZ16";
constexpr char kPadParamsArea[] = "SPLib";
constexpr char kPadParamsChunk[] = "PadParams";

QString joinPath(const QString& folder, const QString& name) {
    // An empty folder leaves the name as is: ("", "x.kz16pad") gives "x.kz16pad", not
    // "/x.kz16pad".
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

std::string nativePath(const QString& path) {
    // QFile::encodeName gives the path in the local file system encoding for the MBDF reader and
    // writer.
    return QFile::encodeName(path).toStdString();
}

QString fileNameFor(const QUuid& uuid) {
    std::string text;
    FILECACHE::uuidText(uuid, text);
    return QString::fromStdString(text) + QStringLiteral(".kz16pad");
}

std::array<std::uint8_t, MBDF::uuidLength()> uuidBytes(const QUuid& uuid) {
    std::array<std::uint8_t, MBDF::uuidLength()> bytes{};
    FILECACHE::uuidToBytes(uuid, bytes.data(), MBDF::uuidLength());
    return bytes;
}

// The bytes of a QByteArray or a char array.
template <typename Bytes>
std::span<const std::uint8_t> bytesOf(const Bytes& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(std::data(bytes)), std::size_t(std::size(bytes))};
}

// The uuid of a pad set: it covers the parameters, the title, the creation date and the sounds.
QUuid padSetUuid(const QByteArray& params, const QString& title, const QDateTime& created,
                 const std::vector<QByteArrayView>& waves) {
    // QUuid::createUuidV5(QUuid(), params + title + date + waves), hashed piece by piece: the
    // sounds are megabytes.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QUuid().toRfc4122());
    hash.addData(params);
    hash.addData(title.toLocal8Bit());
    hash.addData(created.toString(Qt::TextDate).toLocal8Bit());
    for (const QByteArrayView wave : waves)
        hash.addData(wave);
    // Only the first 16 of SHA-1's 20 bytes are used; the next two lines set the version field to
    // 5 and the RFC 4122 variant bits.
    QUuid uuid = QUuid::fromRfc4122(hash.result().left(16));
    uuid.data3 = (uuid.data3 & 0x0FFF) | (5 << 12);
    uuid.data4[0] = (uuid.data4[0] & 0x3F) | 0x80;
    return uuid;
}

// A readable (status), valid MBDF file of model "KZ16".
Tavo::Status checkKZ16File(const MBDF& file, Tavo::Status status) {
    // Every reason for rejection collapses into kFailure, dropping the reader's own status.
    if (Tavo::failed(status) || !file.isModel(kModel) || !file.validate())
        return kFailure;
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status readKZ16File(const QString& path, MBDF& file) {
    return checkKZ16File(file, file.read(nativePath(path).c_str()));
}

Tavo::Status readKZ16File(std::span<const std::uint8_t> bytes, MBDF& file) {
    return checkKZ16File(file, file.readFromMemory(bytes));
}

// The blocks of file tagged Block::kTag, taken out of it as Block.
template <typename Block, typename Visit>
void forEachBlock(MBDF& file, Visit visit) {
    for (auto it = file.blocksBegin(); it != file.blocksEnd(); ++it) {
        // Blocks that fail to assign or aren't valid are skipped without error; the rest are
        // visited in file order, so in a visitor that stores fields a later block overrides an
        // earlier one.
        if ((*it)->identifierText() != Block::kTag)
            continue;
        Block block;
        if (Tavo::succeeded(block.assign(std::move(**it))) && block.isValid())
            visit(block);
    }
}

// The first "#SMD CHUNK" block: its chunk bytes and chunk name.
Tavo::Status readPadParamsOf(const MBDF& file, QByteArray& bytes, QString& chunkName) {
    // Only the first chunk block counts: if it is bad the function fails without looking at later
    // ones.
    for (auto it = file.blocksBegin(); it != file.blocksEnd(); ++it) {
        if ((*it)->identifierText() != FILECACHE::MBDFSmdChunkDataBlock::kTag)
            continue;
        FILECACHE::MBDFSmdChunkDataBlock chunk;
        // A failed assign counts as size 0 and is refused like an empty chunk; the check adds in
        // 64 bits so a size near the 32-bit limit cannot wrap past part2Size.
        const std::uint32_t size = chunk.assign(**it) == 0 ? chunk.chunkSize() : 0;
        // A chunk shorter than its size is refused before anything is allocated for it.
        if (size == 0 || std::uint64_t{size} + FILECACHE::MBDFSmdChunkDataBlock::kChunkHeaderSize >
                             chunk.part2Size())
            return kFailure;
        QByteArray data(qsizetype(size), '\0');
        if (Tavo::failed(chunk.chunkData(reinterpret_cast<std::uint8_t*>(data.data()), size)))
            return kFailure;
        bytes = data;
        chunkName = QString::fromStdString(chunk.chunkName());
        return FILECACHE::MBDFStatus::Ok;
    }
    return kFailure;
}

QList<QByteArray> padWavesOf(MBDF& file) {
    // Starts with kPadCount empty arrays so the list is indexed by pad; out-of-range pads and
    // empty waves are ignored, and a later block for the same pad replaces an earlier one.
    QList<QByteArray> waves(SoundPadFileData::kPadCount);
    forEachBlock<FILECACHE::MBDFPadWavBlock>(file, [&waves](const auto& block) {
        const std::int32_t pad = block.padIndex();
        const std::span<const std::uint8_t> wave = block.wave();
        if (pad >= 0 && pad < SoundPadFileData::kPadCount && !wave.empty())
            waves[pad] =
                QByteArray(reinterpret_cast<const char*>(wave.data()), qsizetype(wave.size()));
    });
    return waves;
}

} // namespace

QString SoundPadFileData::path() const {
    return joinPath(m_folder, m_fileName);
}

void SoundPadFileData::clearFields() {
    m_folder.clear();
    m_fileName.clear();
    m_title.clear();
    m_created = QDateTime();
    m_uuid = QUuid();
}

Tavo::Status SoundPadFileData::createFromDevice(const QString& folder, const QString& deviceID,
                                                const QString& title,
                                                const QVariantList& dataList) {
    // dataList must have exactly kPadCount elements, even if some of them are not sounds.
    if (dataList.size() != kPadCount)
        return kFailure;
    const std::shared_ptr<KZ16::KZ16AbstractDevice> device = Data::findKZ16Device(deviceID);
    if (!device)
        return kFailure;
    const QDateTime created = QDateTime::currentDateTime();
    const std::vector<char> chunk = device->db().getChunkData(kPadParamsArea);
    if (chunk.empty())
        return kFailure;
    const QByteArray params(chunk.data(), qsizetype(chunk.size()));

    // Each image is put together in its block: the header and the samples, copied once.
    std::vector<std::unique_ptr<FILECACHE::MBDFPadWavBlock>> waveBlocks;
    for (const QVariant& element : dataList) {
        // Elements that are not SoundData are skipped; pad indices count only accepted elements,
        // so skipping element 2 gives element 3 pad index 2.
        const auto* data = qobject_cast<const SoundPadIO::SoundData*>(element.value<QObject*>());
        if (!data)
            continue;
        const std::unique_ptr<AudioKit::AudioClip> clip = data->toClip();
        const auto header = AudioKit::waveHeader(*clip);
        // A clip with no wave header fails the whole creation.
        if (!header)
            return kFailure;
        auto block = std::make_unique<FILECACHE::MBDFPadWavBlock>();
        if (const Tavo::Status status = block->setPadWave(
                std::int32_t(waveBlocks.size()), {bytesOf(*header), bytesOf(clip->data())});
            Tavo::failed(status))
            return status;
        waveBlocks.push_back(std::move(block));
    }
    std::vector<QByteArrayView> waves;
    // These views point into the blocks, so the uuid is computed before the blocks are moved into
    // the file.
    for (const auto& block : waveBlocks)
        waves.emplace_back(block->part2Data(), qsizetype(block->part2Size()));
    const QUuid uuid = padSetUuid(params, title, created, waves);

    MBDF file;
    const auto uuidField = uuidBytes(uuid);
    // result collects statuses by OR and is checked once every block has been added.
    Tavo::Status result = file.create(kFileType, kModel, 0, uuidField.data(), MBDF::uuidLength());
    // The written date is the creation date, so a rename to the same title keeps the uuid.
    std::string date, time;
    FILECACHE::toDateTimeStrings(created, date, time);
    FILECACHE::MBDFFileInfoBlock info;
    result |= info.setInfo(date, time, title.toStdString(), false, false);
    result |= file.addBlock(info);
    FILECACHE::MBDFSmdChunkDataBlock paramsBlock;
    result |= paramsBlock.setChunk(kPadParamsChunk,
                                   reinterpret_cast<const std::uint8_t*>(params.constData()),
                                   std::uint32_t(params.size()));
    result |= file.addBlock(paramsBlock);
    for (auto& waveBlock : waveBlocks)
        result |= file.addBlock(std::move(waveBlock));
    if (Tavo::failed(result))
        return result;

    const QString fileName = fileNameFor(uuid);
    result |= file.write(nativePath(joinPath(folder, fileName)).c_str());
    if (Tavo::failed(result))
        return result;
    // The fields change only after the write succeeds, so any failure leaves the object describing
    // its previous file.
    m_folder = folder;
    m_fileName = fileName;
    m_title = title;
    m_created = created;
    m_uuid = uuid;
    return result;
}

void SoundPadFileData::takeFileInfo(MBDF& file) {
    // The uuid comes from the file header; title and date are reset first so a file without an
    // info block leaves them empty and null.
    FILECACHE::uuidFromBytes(m_uuid, file.uuid(), MBDF::uuidLength());
    m_title.clear();
    m_created = QDateTime();
    forEachBlock<FILECACHE::MBDFFileInfoBlock>(file, [this](const auto& info) {
        m_title = QString::fromStdString(info.comment());
        m_created = FILECACHE::fromDateTimeStrings(info.date(), info.time());
    });
}

Tavo::Status SoundPadFileData::load(const QString& folder, const QString& fileName) {
    MBDF file;
    if (Tavo::failed(readKZ16File(joinPath(folder, fileName), file)))
        return kFailure;
    takeFileInfo(file);
    // Folder and name are recorded only after the file reads as a valid KZ16 file.
    m_folder = folder;
    m_fileName = fileName;
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status SoundPadFileData::load(std::span<const std::uint8_t> file) {
    MBDF content;
    if (Tavo::failed(readKZ16File(file, content)))
        return kFailure;
    takeFileInfo(content);
    // Loaded from memory there is no file, so path() becomes an empty string.
    m_folder.clear();
    m_fileName.clear();
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status SoundPadFileData::readPadParams(QByteArray& bytes, QString& chunkName) const {
    MBDF file;
    // Reopens the file at path() on every call rather than keeping its content.
    if (Tavo::failed(readKZ16File(path(), file)))
        return kFailure;
    return readPadParamsOf(file, bytes, chunkName);
}

Tavo::Status SoundPadFileData::readPadParams(std::span<const std::uint8_t> file, QByteArray& bytes,
                                             QString& chunkName) {
    MBDF content;
    if (Tavo::failed(readKZ16File(file, content)))
        return kFailure;
    return readPadParamsOf(content, bytes, chunkName);
}

Tavo::Status SoundPadFileData::readPadWaves(QList<QByteArray>& waves) const {
    MBDF file;
    if (Tavo::failed(readKZ16File(path(), file)))
        return kFailure;
    waves = padWavesOf(file);
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status SoundPadFileData::readPadWaves(std::span<const std::uint8_t> file,
                                            QList<QByteArray>& waves) {
    MBDF content;
    if (Tavo::failed(readKZ16File(file, content)))
        return kFailure;
    waves = padWavesOf(content);
    return FILECACHE::MBDFStatus::Ok;
}

Tavo::Status SoundPadFileData::recall(const QString& deviceID) {
    const std::shared_ptr<KZ16::KZ16AbstractDevice> device = Data::findKZ16Device(deviceID);
    QByteArray params;
    QString chunkName;
    // The device's SPLib area is replaced with the stored parameters; no device, an unreadable
    // file or a refused write each give kFailure.
    if (!device || Tavo::failed(readPadParams(params, chunkName)) ||
        !device->db().setChunkData(std::vector<char>(params.cbegin(), params.cend()),
                                   kPadParamsArea, nullptr))
        return kFailure;
    // Listeners are told of a bulk change with this object as its source.
    const Tavo::ChangeSource source{this, Tavo::ChangeSource::Bulk};
    device->db().notifyChanges(&source);
    return FILECACHE::MBDFStatus::Ok;
}

QVariantList SoundPadFileData::soundDataList() const {
    QList<QByteArray> waves;
    // An unreadable file gives an empty list.
    if (Tavo::failed(readPadWaves(waves)))
        return {};
    return soundDataList(waves);
}

QVariantList SoundPadFileData::soundDataList(const QList<QByteArray>& waves) {
    QVariantList sounds;
    // Waves that don't decode are skipped, so positions in the result need not match pad indices.
    for (const QByteArray& wave : waves) {
        QBuffer buffer;
        buffer.setData(wave);
        buffer.open(QIODevice::ReadOnly);
        const std::unique_ptr<AudioKit::AudioClip> clip = AudioKit::readWave(buffer);
        if (!clip)
            continue;
        auto* data = new SoundPadIO::SoundData;
        data->setClip(*clip);
        sounds.append(QVariant::fromValue<QObject*>(data));
    }
    return sounds;
}

Tavo::Status SoundPadFileData::rename(const QString& newTitle) {
    QByteArray params;
    QString chunkName;
    QList<QByteArray> waves;
    if (Tavo::failed(readPadParams(params, chunkName)) || Tavo::failed(readPadWaves(waves)))
        return kFailure;
    // Parameters, date and sounds are unchanged, so only the title moves the uuid; renaming to the
    // current title gives the same uuid and file name.
    const QUuid uuid = padSetUuid(params, newTitle, m_created,
                                  std::vector<QByteArrayView>(waves.begin(), waves.end()));

    MBDF file;
    if (Tavo::failed(readKZ16File(path(), file)))
        return kFailure;
    const auto uuidField = uuidBytes(uuid);
    // The header is rewritten with the new uuid; the loop below stops at the first failure.
    Tavo::Status result =
        file.topBlock().setup(kFileType, kModel, 0, uuidField.data(), MBDF::uuidLength());
    for (auto it = file.blocksBegin(); it != file.blocksEnd() && Tavo::succeeded(result); ++it) {
        MBDFAbstractBlock* block = *it;
        // The title lives in the comment of each info block, so every one of them is updated.
        if (block->identifierText() != FILECACHE::MBDFFileInfoBlock::kTag)
            continue;
        FILECACHE::MBDFFileInfoBlock info;
        result |= info.assign(*block);
        if (Tavo::succeeded(result))
            result |= info.setComment(newTitle.toStdString());
        if (Tavo::succeeded(result))
            result |= block->assign(info);
    }
    if (Tavo::failed(result))
        return result;

    // The new file first: a failed write leaves the old one, and the entry, as they were.
    const QString folder = m_folder;
    const QString newFileName = fileNameFor(uuid);
    result |= file.write(nativePath(joinPath(folder, newFileName)).c_str());
    if (Tavo::failed(result))
        return result;
    // With an unchanged name the write replaced the old file in place, and nothing is removed.
    if (newFileName != m_fileName)
        result |= removeFile();
    // Reloading refreshes uuid, title and date from the file just written.
    return result | load(folder, newFileName);
}

Tavo::Status SoundPadFileData::removeFile() {
    // Fails when there is no file name, no file at that path, or the removal fails; only a
    // successful removal clears the fields.
    if (m_fileName.isEmpty() || !QFileInfo::exists(path()) || !QFile::remove(path()))
        return kFailure;
    clearFields();
    return FILECACHE::MBDFStatus::Ok;
}
