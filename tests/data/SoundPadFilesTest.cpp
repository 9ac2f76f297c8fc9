// Sound-pad files and their list, over the virtual device of a stand-in device environment.

#include "Data/SoundPadFileData.h"
#include "Data/SoundPadFileDataList.h"

#include "../vqframework/StandInEnvironment.h"
#include "AudioKit/WaveIO.h"
#include "FILECACHE/DataFileFunctions.h"
#include "FILECACHE/MBDF.h"
#include "FILECACHE/MBDFFileBlock.h"
#include "FILECACHE/MBDFFileInfoBlock.h"
#include "FILECACHE/MBDFPadWavBlock.h"
#include "FILECACHE/MBDFSmdChunkDataBlock.h"
#include "KZ16/KZ16AbstractDevice.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "KZ16/ParameterIndex.h"
#include "ParameterChangeLog.h"
#include "SoundPadIO/SoundData.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

using SoundPadIO::SoundData;

namespace {

// Latin-1 form of the virtual device's id, the string add and recall take to name the device.
const QString virtualID = QString::fromLatin1(KZ16::KZ16VirtualDevice::DeviceId);

KZ16::KZ16ParameterDB& virtualDB() {
    return std::dynamic_pointer_cast<KZ16::KZ16AbstractDevice>(
               StandInEnvironment::registry().findDevice(KZ16::KZ16VirtualDevice::DeviceId))
        ->db();
}

// Copies the current "SPLib" chunk into a QByteArray; tests use it as the expected PadParams chunk
// and to see whether parameters changed.
QByteArray padParams() {
    const std::vector<char> chunk = virtualDB().getChunkData("SPLib");
    return QByteArray(chunk.data(), qsizetype(chunk.size()));
}

// Writes a clip as wave bytes into an in-memory buffer; these bytes are what a pad's wave block is
// expected to hold.
QByteArray waveImage(const AudioKit::AudioClip& clip) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    AudioKit::writeWave(buffer, clip);
    return buffer.data();
}

// A 16-bit integer format with the given channel count and sample rate.
QAudioFormat format(int channels, int rate) {
    QAudioFormat result;
    result.setChannelCount(channels);
    result.setSampleRate(rate);
    result.setSampleFormat(QAudioFormat::Int16);
    return result;
}

// Six pads with sounds of their own (pad 5 has none, as a cleared pad).
struct SixPads {
    // Owns the sounds; list holds plain QObject pointers to the same objects, so list entries stay
    // valid only while pads keeps them.
    std::vector<std::unique_ptr<SoundData>> pads;
    QVariantList list;

    // For each pad p other than 5: 100*(p+1) bytes of the letter 'a'+p, mono for even p and stereo
    // for odd, at 44100+p Hz; pad 3, for example, gets 400 bytes of 'd', two channels, 44103 Hz. A
    // count of 5 stops before the cleared pad, and 7 adds pad 6 with 700 bytes of 'g'.
    explicit SixPads(int count = 6) {
        for (int pad = 0; pad < count; ++pad) {
            auto data = std::make_unique<SoundData>();
            if (pad == 5) {
                data->clear();
            } else {
                QByteArray bytes(100 * (pad + 1), char('a' + pad));
                data->setClip(AudioKit::AudioClip(bytes, format(pad % 2 + 1, 44100 + pad)));
            }
            list.append(QVariant::fromValue<QObject*>(data.get()));
            pads.push_back(std::move(data));
        }
    }
    // The wave bytes of pad's clip as toClip gives it, used both as the expected block content and
    // as part of the uuid seed.
    QByteArray wave(int pad) const { return waveImage(*pads[std::size_t(pad)]->toClip()); }
};

// Names matching the pad-file pattern, with QDir's default filter and sort; unlike padContents
// this does not restrict the result to files.
QStringList padFiles(const QString& folder) {
    return QDir(folder).entryList(QStringList{QStringLiteral("*.kz16pad")});
}

// Every entry, hidden and system ones included, without "." and ".."; an absent folder also gives
// an empty list.
QStringList everything(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// An unreadable or missing file reads as empty, so it compares equal to an empty file.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder's "*.kz16pad" files (files only) by name, with their contents.
QMap<QString, QByteArray> padContents(const QString& folder) {
    // Lets a test compare both the names and the bytes of the folder's pad files before and after
    // an operation.
    QMap<QString, QByteArray> files;
    for (const QString& name :
         QDir(folder).entryList(QStringList{QStringLiteral("*.kz16pad")}, QDir::Files))
        files.insert(name, contents(folder + '/' + name));
    return files;
}

// The path in the local 8-bit file-name encoding, as the MBDF C-string API takes it.
std::string native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The file name the list gives a set: uuid without braces plus the pad-file extension.
QString fileNameWithoutBraces(const QUuid& uuid) {
    return uuid.toString(QUuid::WithoutBraces) + QStringLiteral(".kz16pad");
}

// Sixteen fresh bytes from newUuidBytes for a file header's id.
std::array<std::uint8_t, 16> randomUuid() {
    std::array<std::uint8_t, 16> uuid{};
    FILECACHE::newUuidBytes(uuid.data(), 16);
    return uuid;
}

// A sound-pad file written here, with the given creation date and time.
void writePadFile(const QString& path, const std::string& title, const std::string& date,
                  const std::string& time, const char* fileType = "Pad",
                  const char* model = "KZ16") {
    FILECACHE::MBDF file;
    const auto uuid = randomUuid();
    // fileType and model are parameters so a test can write a file of another type or model that
    // the list must refuse.
    QCOMPARE(file.create(fileType, model, 0, uuid.data(), 16), 0);
    FILECACHE::MBDFFileInfoBlock info;
    QCOMPARE(info.setInfo(date, time, title, false, false), 0);
    QCOMPARE(file.addBlock(info), 0);
    const QByteArray params = padParams();
    FILECACHE::MBDFSmdChunkDataBlock chunk;
    QCOMPARE(chunk.setChunk("PadParams", reinterpret_cast<const std::uint8_t*>(params.data()),
                            std::uint32_t(params.size())),
             0);
    QCOMPARE(file.addBlock(chunk), 0);
    // One short mono clip, 8 bytes at 48000 Hz, shared by all six pads.
    const QByteArray wave = waveImage(AudioKit::AudioClip(QByteArray(8, 'w'), format(1, 48000)));
    for (int pad = 0; pad < 6; ++pad) {
        FILECACHE::MBDFPadWavBlock block;
        QCOMPARE(block.setPadWave(pad, std::vector<std::uint8_t>(wave.begin(), wave.end())), 0);
        QCOMPARE(file.addBlock(block), 0);
    }
    QCOMPARE(file.write(native(path).c_str()), 0);
}

// An exported file whose "#FILE" blocks store exactly these names (zero bytes included) with
// these contents, written as they stand (compressed says whether the content is taken as a
// zlib stream).
struct StoredFile {
    std::string name;
    QByteArray content;
    bool compressed = false;
};
// Writes a "Pad" header, an info block with an empty title, then one raw "#FILE" block per entry
// in order, so names and contents a real export would never produce can be stored.
void writeExport(const QString& path, const std::vector<StoredFile>& stored,
                 const char* fileType = "Pad") {
    FILECACHE::MBDF file;
    const auto uuid = randomUuid();
    QCOMPARE(file.create(fileType, "KZ16", 0, uuid.data(), 16), 0);
    FILECACHE::MBDFFileInfoBlock info;
    QCOMPARE(info.setInfo("20240101", "120000", "", false, false), 0);
    QCOMPARE(file.addBlock(info), 0);
    for (const StoredFile& entry : stored) {
        // part1 is 8 header bytes followed by the name: bytes 0 and 1 hold the name length
        // big-endian, byte 7 the compression flag, the rest stay zero; "good.kz16pad" (12 bytes)
        // gives a 20-byte part1 starting 0x00 0x0C.
        std::vector<std::uint8_t> part1(8 + entry.name.size(), 0);
        part1[0] = std::uint8_t(entry.name.size() >> 8);
        part1[1] = std::uint8_t(entry.name.size());
        part1[7] = entry.compressed ? 0x08 : 0;
        std::copy(entry.name.begin(), entry.name.end(), part1.begin() + 8);
        // Built from raw parts rather than through a file block's storeFile, so any name or byte
        // sequence is stored as it stands.
        FILECACHE::MBDFAbstractBlock block;
        QCOMPARE(block.setTag("#FILE"), 0);
        QCOMPARE(block.setPart1(part1.data(), std::uint32_t(part1.size())), 0);
        QCOMPARE(block.setPart2(entry.content.data(), std::uint32_t(entry.content.size())), 0);
        QCOMPARE(file.addBlock(block), 0);
    }
    QCOMPARE(file.write(native(path).c_str()), 0);
}

// A zlib stream of size zero bytes, as the file block compresses them (from a sparse file).
QByteArray deflatedZeros(std::uint64_t size) {
    QTemporaryDir folder;
    QFile zeros(folder.filePath(QStringLiteral("zeros")));
    if (!zeros.open(QIODevice::WriteOnly) || !zeros.resize(qint64(size)))
        return {};
    zeros.close();
    FILECACHE::MBDFFileBlock block;
    // A nonzero status from storeFile means no stream was produced, reported as an empty result.
    if (block.storeFile("z", false, native(folder.path()).c_str(), "zeros", true, 6, 0) != 0)
        return {};
    return QByteArray(reinterpret_cast<const char*>(block.part2Data()),
                      qsizetype(block.part2Size()));
}

} // namespace

class SoundPadFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // A new environment per test, so the virtual device's parameters start over each time.
        m_environment.emplace();
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(folder()));
        m_list = std::make_unique<SoundPadFileDataList>();
        m_list->setSoundPadFileDir(folder());
        // The spy is made after setSoundPadFileDir, so the Refresh that setting the folder emits
        // is not counted by the tests.
        m_updates.emplace(m_list.get(), &SoundPadFileDataList::soundPadFileDataListUpdated);
    }
    void cleanup() {
        // Torn down in reverse: the spy before the list it watches, the list before its folder is
        // deleted, and posted events delivered before the environment goes.
        m_updates.reset();
        m_list.reset();
        m_root.reset();
        QCoreApplication::sendPostedEvents();
        m_environment.reset();
    }

    void addWritesAFileNamedByTheUuidOfItsContent();
    void addThatCannotMakeAFileWritesNothing_data();
    void addThatCannotMakeAFileWritesNothing();
    void atMostNineAreAddedButAReloadListsEveryFile();
    void listIsOrderedByCreationDateOldestFirst();
    void aFileThatDoesNotLoadIsSkippedAndTheListReported();
    void aFolderThatDoesNotExistListsNothing();
    void renameGivesANewFileAndKeepsDateAndPosition();
    void recallPutsTheParametersBackAsABulkChange();
    void soundsComeBackInPadOrder();
    void theBytesOfAPadSetFileReadAsTheFile();
    void indexOutsideTheListIsRefusedEverywhere();
    void exportThenImportReplacesTheListedFiles();
    void emptyExportIsValidAndEmptiesTheList();
    void refusedImportExtractsNothingAndDeletesNothing_data();
    void refusedImportExtractsNothingAndDeletesNothing();
    void importThatCannotMoveAListedFileAsideKeepsTheFolder();
    void importThatCannotMoveANewFileInPutsTheOldOnesBack();
    void emptyFolderSettingNeverMeansTheWorkingDirectory();
    void qmlCallbacksGetNullAndTheOutcome();
    void qmlOwnsTheSoundsItIsGiven();

private:
    QString folder() const { return m_root->filePath(QStringLiteral("pads")); }
    // Waits for the add to finish and returns whether it succeeded.
    bool add(SoundPadFileDataList& list, const QString& title, const SixPads& pads = SixPads()) {
        return list.addSoundPadFileData(virtualID, title, pads.list).get();
    }
    // Entries of another list in folder name, made by adding titles.
    std::unique_ptr<SoundPadFileDataList> listWith(const QString& name, const QStringList& titles) {
        const QString other = m_root->filePath(name);
        QDir().mkpath(other);
        auto list = std::make_unique<SoundPadFileDataList>();
        list->setSoundPadFileDir(other);
        for (const QString& title : titles)
            if (!add(*list, title))
                return nullptr;
        return list;
    }
    QList<QVariantMap> updates() const {
        QList<QVariantMap> maps;
        for (const QList<QVariant>& update : *m_updates)
            maps.append(QVariantMap{{QStringLiteral("op"), update.at(0).toInt()},
                                    {QStringLiteral("data"), update.at(1)}});
        return maps;
    }
    // Titles from the list's map form, in list order.
    QStringList titles(const SoundPadFileDataList& list) const {
        QStringList result;
        for (const QVariant& entry : list.soundPadFileDataList())
            result.append(entry.toMap().value(QStringLiteral("name")).toString());
        return result;
    }

    // Held as optionals and pointers so init and cleanup can build and destroy them for each test.
    std::optional<StandInEnvironment> m_environment;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<SoundPadFileDataList> m_list;
    std::optional<QSignalSpy> m_updates;
};

// Adds one set and checks the folder gains one file named by its uuid, that the uuid is a
// version-5 uuid over its contents, the list's map form and signal, and the file's blocks in
// order.
void SoundPadFilesTest::addWritesAFileNamedByTheUuidOfItsContent() {
    m_updates->clear();
    const SixPads pads;
    QVERIFY(add(*m_list, QStringLiteral("Show A"), pads));

    QCOMPARE(m_list->count(), 1);
    const SoundPadFileData& entry = *m_list->entry(0);
    QCOMPARE(padFiles(folder()), QStringList{fileNameWithoutBraces(entry.uuid())});
    QCOMPARE(entry.fileName(), fileNameWithoutBraces(entry.uuid()));
    QCOMPARE(entry.title(), QStringLiteral("Show A"));
    // The uuid seed: pad parameters, then the title, then the creation time as TextDate in the
    // local 8-bit encoding, then the six wave images in pad order.
    QByteArray seed =
        padParams() + QByteArray("Show A") + entry.created().toString(Qt::TextDate).toLocal8Bit();
    for (int pad = 0; pad < 6; ++pad)
        seed += pads.wave(pad);
    QCOMPARE(entry.uuid(), QUuid::createUuidV5(QUuid(), seed));

    const QVariantMap shown = m_list->soundPadFileDataList().at(0).toMap();
    QCOMPARE(shown.value("name").toString(), QStringLiteral("Show A"));
    QCOMPARE(shown.value("uuid").toString(), entry.uuid().toString());
    // The map form shows the uuid with braces, unlike the file name.
    QVERIFY(shown.value("uuid").toString().startsWith('{'));
    QCOMPARE(shown.value("date").toString(), entry.created().toString(Qt::TextDate));
    QCOMPARE(m_updates->size(), 1);
    QCOMPARE(m_updates->at(0).at(0).value<SoundPadFileDataList::Operation>(),
             SoundPadFileDataList::Add);
    QCOMPARE(m_updates->at(0).at(1).toMap(),
             (QVariantMap{{"index", 0}, {"name", QStringLiteral("Show A")}}));

    // The blocks, in order.
    FILECACHE::MBDF file;
    QCOMPARE(file.read(native(folder() + '/' + entry.fileName()).c_str()), 0);
    QCOMPARE(file.topBlock().name(), std::string("Pad"));
    QCOMPARE(file.topBlock().modelName(), std::string("KZ16"));
    QCOMPARE(file.topBlock().version(), 0u);
    // Eight blocks: the info block, the parameter chunk and one wave block per pad.
    QCOMPARE(file.blockCount(), std::size_t(8));
    auto it = file.blocksBegin();
    FILECACHE::MBDFFileInfoBlock info;
    QCOMPARE(info.assign(**it++), 0);
    QCOMPARE(info.comment(), std::string("Show A"));
    FILECACHE::MBDFSmdChunkDataBlock chunk;
    QCOMPARE(chunk.assign(**it++), 0);
    QCOMPARE(chunk.chunkName(), std::string("PadParams"));
    QByteArray params;
    QString chunkName;
    QCOMPARE(entry.readPadParams(params, chunkName), 0);
    QCOMPARE(params, padParams());
    QCOMPARE(chunkName, QStringLiteral("PadParams"));
    // Wave blocks follow in pad order, each holding exactly the wave bytes of its sound.
    for (int pad = 0; pad < 6; ++pad, ++it) {
        FILECACHE::MBDFPadWavBlock wave;
        QCOMPARE(wave.assign(**it), 0);
        QCOMPARE(wave.padIndex(), pad);
        std::vector<std::uint8_t> bytes;
        QCOMPARE(wave.waveData(bytes), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
                 pads.wave(pad));
    }
}

namespace {
enum class NoFile { FiveSounds, SevenSounds, UnknownDevice, SoundWithoutFormat, FolderGone };
}

void SoundPadFilesTest::addThatCannotMakeAFileWritesNothing_data() {
    QTest::addColumn<NoFile>("cause");
    QTest::newRow("five sounds") << NoFile::FiveSounds;
    QTest::newRow("seven sounds") << NoFile::SevenSounds;
    QTest::newRow("unknown device") << NoFile::UnknownDevice;
    QTest::newRow("a sound without format") << NoFile::SoundWithoutFormat;
    QTest::newRow("folder removed") << NoFile::FolderGone;
}

void SoundPadFilesTest::addThatCannotMakeAFileWritesNothing() {
    QFETCH(NoFile, cause);
    m_updates->clear();
    // Five or seven sounds instead of the six a set needs; every other cause keeps six.
    SixPads pads(cause == NoFile::FiveSounds ? 5 : cause == NoFile::SevenSounds ? 7 : 6);
    QString device = virtualID;
    if (cause == NoFile::UnknownDevice)
        device = QStringLiteral("no such device");
    // Pad 2 becomes a default SoundData with no clip, and the list entry is pointed at it; the
    // comma operator keeps both assignments under the if.
    if (cause == NoFile::SoundWithoutFormat)
        pads.pads[2] = std::make_unique<SoundData>(),
        pads.list[2] = QVariant::fromValue<QObject*>(pads.pads[2].get());
    // The folder is deleted before the add, so there is nowhere to write.
    if (cause == NoFile::FolderGone)
        QVERIFY(QDir(folder()).removeRecursively());

    // Each cause must fail the add with nothing listed, nothing in the folder and no signal; a
    // removed folder also lists as empty.
    QVERIFY(!m_list->addSoundPadFileData(device, QStringLiteral("Show"), pads.list).get());
    QCOMPARE(m_list->count(), 0);
    QVERIFY(everything(folder()).isEmpty());
    QCOMPARE(m_updates->size(), 0);
}

// The tenth add is refused with no file and no signal, but files made directly with
// createFromDevice bypass the list, and a reload lists all twelve with one Refresh and an empty
// map.
void SoundPadFilesTest::atMostNineAreAddedButAReloadListsEveryFile() {
    for (int n = 1; n <= 9; ++n)
        QVERIFY(add(*m_list, QStringLiteral("Set %1").arg(n)));
    m_updates->clear();
    QVERIFY(!add(*m_list, QStringLiteral("Set 10")));
    QCOMPARE(m_list->count(), 9);
    QCOMPARE(padFiles(folder()).size(), 9);
    QCOMPARE(m_updates->size(), 0);

    const SixPads pads;
    for (int n = 10; n <= 12; ++n) {
        SoundPadFileData extra;
        QCOMPARE(
            extra.createFromDevice(folder(), virtualID, QStringLiteral("Set %1").arg(n), pads.list),
            0);
    }
    m_list->reloadCurrentSoundPadFilesDir();
    QCOMPARE(m_list->count(), 12);
    QCOMPARE(m_updates->size(), 1);
    QCOMPARE(m_updates->at(0).at(0).toInt(), int(SoundPadFileDataList::Refresh));
    QCOMPARE(m_updates->at(0).at(1).toMap(), QVariantMap());
}

// b is the oldest and comes first; a and c share one creation second and come out as a then c.
void SoundPadFilesTest::listIsOrderedByCreationDateOldestFirst() {
    writePadFile(folder() + "/a.kz16pad", "ten past", "20240301", "100005");
    writePadFile(folder() + "/b.kz16pad", "before ten", "20240301", "095959");
    writePadFile(folder() + "/c.kz16pad", "ten past too", "20240301", "100005");
    m_updates->clear();
    m_list->setSoundPadFileDir(folder());
    QCOMPARE(titles(*m_list), (QStringList{"before ten", "ten past", "ten past too"}));
    QCOMPARE(m_list->entry(0)->created(), QDateTime(QDate(2024, 3, 1), QTime(9, 59, 59)));
    // Setting the same folder again reloads it.
    m_list->setSoundPadFileDir(folder());
    QCOMPARE(m_updates->size(), 2);
}

// The unreadable file is skipped with a warning, and the other two are listed by creation time,
// the one at nine before the one at ten.
void SoundPadFilesTest::aFileThatDoesNotLoadIsSkippedAndTheListReported() {
    writePadFile(folder() + "/1.kz16pad", "first", "20240301", "100000");
    QFile damaged(folder() + "/2.kz16pad");
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not an MBDF file");
    damaged.close();
    writePadFile(folder() + "/3.kz16pad", "third", "20240301", "090000");
    m_updates->clear();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Skipping the sound-pad file .*/2.kz16pad"));
    m_list->reloadCurrentSoundPadFilesDir();
    QCOMPARE(titles(*m_list), (QStringList{"third", "first"}));
    QCOMPARE(m_updates->size(), 1);
    QCOMPARE(m_updates->at(0).at(0).toInt(), int(SoundPadFileDataList::Refresh));
}

// Pointing the list at a folder that does not exist empties it with one Refresh.
void SoundPadFilesTest::aFolderThatDoesNotExistListsNothing() {
    QVERIFY(add(*m_list, QStringLiteral("A")));
    QVERIFY(add(*m_list, QStringLiteral("B")));
    const QStringList files = padFiles(folder());
    m_updates->clear();

    m_list->setSoundPadFileDir(m_root->filePath(QStringLiteral("missing")));
    QCOMPARE(m_list->count(), 0);
    QVERIFY(m_list->soundPadFileDataList().isEmpty());
    QCOMPARE(m_updates->size(), 1);
    QCOMPARE(m_updates->at(0).at(0).toInt(), int(SoundPadFileDataList::Refresh));
    // Nothing of the earlier folder is reached.
    QVERIFY(!m_list->removeSoundPadFileData(0).get());
    QVERIFY(!m_list->recall(0, virtualID).get());
    QCOMPARE(padFiles(folder()), files);
    QCOMPARE(m_updates->size(), 1);
}

// A rename writes a file under a new uuid, removes the old file, keeps the creation time and the
// entry's position, and reports Modify with the index and new title.
void SoundPadFilesTest::renameGivesANewFileAndKeepsDateAndPosition() {
    QVERIFY(add(*m_list, QStringLiteral("A")));
    QVERIFY(add(*m_list, QStringLiteral("B")));
    const QString oldName = m_list->entry(1)->fileName();
    const QString otherName = m_list->entry(0)->fileName();
    const QDateTime created = m_list->entry(1)->created();
    m_updates->clear();

    m_list->renameTitle(1, QStringLiteral("Renamed"));
    const SoundPadFileData& renamed = *m_list->entry(1);
    QCOMPARE(renamed.title(), QStringLiteral("Renamed"));
    QVERIFY(renamed.fileName() != oldName);
    QCOMPARE(renamed.fileName(), fileNameWithoutBraces(renamed.uuid()));
    // Compared as TextDate strings, so only to the second.
    QCOMPARE(renamed.created().toString(Qt::TextDate), created.toString(Qt::TextDate));
    QCOMPARE(m_list->entry(0)->fileName(), otherName);
    QCOMPARE(padFiles(folder()).size(), 2);
    QVERIFY(padFiles(folder()).contains(renamed.fileName()));
    QVERIFY(!QFile::exists(folder() + '/' + oldName));
    QCOMPARE(m_updates->size(), 1);
    QCOMPARE(m_updates->at(0).at(0).toInt(), int(SoundPadFileDataList::Modify));
    QCOMPARE(m_updates->at(0).at(1).toMap(),
             (QVariantMap{{"index", 1}, {"name", QStringLiteral("Renamed")}}));

    // The same title again: the same uuid, and still one file for the entry.
    const QString renamedName = renamed.fileName();
    m_list->renameTitle(1, QStringLiteral("Renamed"));
    QCOMPARE(m_list->entry(1)->fileName(), renamedName);
    QCOMPARE(padFiles(folder()).size(), 2);

    // After a reload the files read back the same (both made in the same second or not, so
    // in either order).
    m_list->reloadCurrentSoundPadFilesDir();
    QStringList reloaded = titles(*m_list);
    reloaded.sort();
    QCOMPARE(reloaded, (QStringList{"A", "Renamed"}));
}

// Changes one soundpad level after saving, then recalls the set and checks the parameter chunk and
// the level are back and every reported change is a Bulk change from the recalled entry.
void SoundPadFilesTest::recallPutsTheParametersBackAsABulkChange() {
    QVERIFY(add(*m_list, QStringLiteral("Saved")));
    const QByteArray saved = padParams();
    const Tavo::ParameterAddress level{KZ16::ParameterIndex::SoundpadLevel, 2};
    const VVariant before = virtualDB().getValue(&level);
    // A value sure to differ from the saved one: 0 becomes 1 and anything else becomes 0.
    const VVariant other(std::int32_t(before.toInt() == 0 ? 1 : 0));
    QVERIFY(virtualDB().setValue(&level, other, false, nullptr));
    QVERIFY(padParams() != saved);

    ParameterChangeLog log;
    virtualDB().addObserver(&log);
    const bool recalled = m_list->recall(0, virtualID).get();
    virtualDB().removeObserver(&log);
    QVERIFY(recalled);
    QCOMPARE(padParams(), saved);
    QCOMPARE(virtualDB().getValue(&level).toInt(), before.toInt());
    QVERIFY(log.reported(level));
    for (const ParameterChangeLog::Change& change : log.changes) {
        QVERIFY(change.source);
        QCOMPARE(change.source->origin, static_cast<const void*>(m_list->entry(0)));
        QCOMPARE(change.source->tag, std::int32_t(Tavo::ChangeSource::Bulk));
    }
    // Recall with an unknown device is refused.
    QVERIFY(!m_list->recall(0, QStringLiteral("no such device")).get());
}

// Loading from the file's bytes and from the file itself must give the same uuid, title, creation
// time, parameters and waves, while the bytes-loaded entry has no file name or folder.
void SoundPadFilesTest::theBytesOfAPadSetFileReadAsTheFile() {
    QVERIFY(add(*m_list, QStringLiteral("Bytes")));
    const SoundPadFileData& entry = *m_list->entry(0);
    QFile file(folder() + '/' + entry.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    const auto bytesOf = [](const QByteArray& content) {
        return std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(content.constData()),
            std::size_t(content.size()));
    };

    SoundPadFileData read, loaded;
    QCOMPARE(read.load(bytesOf(whole)), 0);
    QCOMPARE(loaded.load(folder(), entry.fileName()), 0);
    QCOMPARE(read.uuid(), loaded.uuid());
    QCOMPARE(read.title(), loaded.title());
    QCOMPARE(read.created(), loaded.created());
    QVERIFY(read.fileName().isEmpty() && read.folder().isEmpty());
    QByteArray params, fileParams;
    QString chunkName, fileChunkName;
    QCOMPARE(SoundPadFileData::readPadParams(bytesOf(whole), params, chunkName), 0);
    QCOMPARE(entry.readPadParams(fileParams, fileChunkName), 0);
    QCOMPARE(params, fileParams);
    QCOMPARE(chunkName, fileChunkName);
    QList<QByteArray> waves, fileWaves;
    QCOMPARE(SoundPadFileData::readPadWaves(bytesOf(whole), waves), 0);
    QCOMPARE(entry.readPadWaves(fileWaves), 0);
    QCOMPARE(waves, fileWaves);
    // soundDataList gives six new sound objects the caller owns, deleted here.
    const QVariantList sounds = SoundPadFileData::soundDataList(waves);
    QCOMPARE(sounds.size(), 6);
    for (const QVariant& sound : sounds)
        delete sound.value<QObject*>();

    // A cut file reads as nothing, and the entry keeps what it had.
    const QByteArray cut = whole.left(whole.size() - 9);
    QCOMPARE(read.load(bytesOf(cut)), FILECACHE::MBDFStatus::Failure);
    QCOMPARE(read.title(), loaded.title());
    QCOMPARE(SoundPadFileData::readPadParams(bytesOf(cut), params, chunkName),
             FILECACHE::MBDFStatus::Failure);
    QCOMPARE(SoundPadFileData::readPadWaves(bytesOf(cut), waves), FILECACHE::MBDFStatus::Failure);
}

// Each returned sound has no parent and belongs to the caller, so it is wrapped in a unique_ptr;
// its PCM and format must equal those of the pad it came from.
void SoundPadFilesTest::soundsComeBackInPadOrder() {
    const SixPads pads;
    QVERIFY(add(*m_list, QStringLiteral("Sounds"), pads));
    const QVariantList sounds = m_list->soundDataList(0);
    QCOMPARE(sounds.size(), 6);
    for (int pad = 0; pad < 6; ++pad) {
        std::unique_ptr<SoundData> sound(qobject_cast<SoundData*>(sounds[pad].value<QObject*>()));
        QVERIFY(sound);
        QCOMPARE(sound->parent(), nullptr);
        QCOMPARE(sound->pcm()->data(), pads.pads[std::size_t(pad)]->pcm()->data());
        QCOMPARE(sound->format(), pads.pads[std::size_t(pad)]->format());
    }
}

// With one entry, -1 and 1 (one past the end) are refused by recall, soundDataList, renameTitle
// and remove, with no file change and no signal; removing index 0 then deletes the file and
// reports only the index.
void SoundPadFilesTest::indexOutsideTheListIsRefusedEverywhere() {
    QVERIFY(add(*m_list, QStringLiteral("Only")));
    const QStringList files = padFiles(folder());
    m_updates->clear();
    for (int index : {-1, 1}) {
        QVERIFY(!m_list->recall(index, virtualID).get());
        QVERIFY(m_list->soundDataList(index).isEmpty());
        m_list->renameTitle(index, QStringLiteral("Other"));
        QVERIFY(!m_list->removeSoundPadFileData(index).get());
    }
    QCOMPARE(titles(*m_list), QStringList{"Only"});
    QCOMPARE(padFiles(folder()), files);
    QCOMPARE(m_updates->size(), 0);

    QVERIFY(m_list->removeSoundPadFileData(0).get());
    QCOMPARE(m_list->count(), 0);
    QVERIFY(padFiles(folder()).isEmpty());
    QCOMPARE(m_updates->size(), 1);
    QCOMPARE(m_updates->at(0).at(1).toMap(), (QVariantMap{{"index", 0}}));
}

// An export of three sets holds an info block with an empty comment and one "PadFile" block per
// set, in list order, storing each set's file name.
void SoundPadFilesTest::exportThenImportReplacesTheListedFiles() {
    const auto source = listWith(QStringLiteral("source"), {"One", "Two", "Three"});
    QVERIFY(source);
    const QString exported = m_root->filePath(QStringLiteral("all.kz16pad"));
    QVERIFY(source->exportFile(exported).get());

    FILECACHE::MBDF file;
    QCOMPARE(file.read(native(exported).c_str()), 0);
    QCOMPARE(file.topBlock().name(), std::string("Pad"));
    QCOMPARE(file.blockCount(), std::size_t(4));
    auto it = file.blocksBegin();
    FILECACHE::MBDFFileInfoBlock info;
    QCOMPARE(info.assign(**it++), 0);
    QCOMPARE(info.comment(), std::string());
    for (int n = 0; n < 3; ++n, ++it) {
        FILECACHE::MBDFFileBlock stored;
        QCOMPARE(stored.assign(**it), 0);
        QCOMPARE(stored.name(), std::string("PadFile"));
        QCOMPARE(QString::fromStdString(stored.storedName()), source->entry(n)->fileName());
    }

    QVERIFY(add(*m_list, QStringLiteral("Old 1")));
    QVERIFY(add(*m_list, QStringLiteral("Old 2")));
    m_updates->clear();
    // The import replaces both old sets: the folder ends with exactly the source's files, byte for
    // byte, and one Refresh.
    QVERIFY(m_list->importFile(exported).get());
    // Ordered by creation date: the three were made within a second or two of each other.
    QStringList imported = titles(*m_list);
    imported.sort();
    QCOMPARE(imported, (QStringList{"One", "Three", "Two"}));
    QCOMPARE(padFiles(folder()), padFiles(source->soundPadFileDir()));
    // Nothing but the imported pad files is left in the folder.
    QCOMPARE(everything(folder()), padFiles(folder()));
    for (const QString& name : padFiles(folder()))
        QCOMPARE(contents(folder() + '/' + name), contents(source->soundPadFileDir() + '/' + name));
    QCOMPARE(m_updates->size(), 1);
    QCOMPARE(m_updates->at(0).at(0).toInt(), int(SoundPadFileDataList::Refresh));
}

// An export of an empty list is accepted, and importing it removes every listed file, leaving the
// folder empty.
void SoundPadFilesTest::emptyExportIsValidAndEmptiesTheList() {
    const auto empty = listWith(QStringLiteral("empty"), {});
    const QString exported = m_root->filePath(QStringLiteral("none.kz16pad"));
    QVERIFY(empty->exportFile(exported).get());
    QVERIFY(add(*m_list, QStringLiteral("Old 1")));
    QVERIFY(add(*m_list, QStringLiteral("Old 2")));
    m_updates->clear();
    QVERIFY(m_list->importFile(exported).get());
    QCOMPARE(m_list->count(), 0);
    QVERIFY(everything(folder()).isEmpty());
    QCOMPARE(m_updates->size(), 1);
}

namespace {
enum class BadExport {
    ParentPath,
    DotDot,
    Dot,
    EmptyName,
    Slash,
    Backslash,
    Colon,
    ZeroByte,
    BrokenStream,
    BeyondAPadSet,
    MoreSetsThanListed,
    NoPadSet,
    SinglePadFile,
    OtherFileType,
    OtherModel,
    NotMBDF,
    Missing,
};
}

void SoundPadFilesTest::refusedImportExtractsNothingAndDeletesNothing_data() {
    QTest::addColumn<BadExport>("bad");
    QTest::newRow("../x") << BadExport::ParentPath;
    QTest::newRow("..") << BadExport::DotDot;
    QTest::newRow(".") << BadExport::Dot;
    QTest::newRow("empty name") << BadExport::EmptyName;
    QTest::newRow("sub/x") << BadExport::Slash;
    QTest::newRow("sub\\x") << BadExport::Backslash;
    QTest::newRow("c:x") << BadExport::Colon;
    QTest::newRow("a zero byte in the name") << BadExport::ZeroByte;
    QTest::newRow("a broken zlib stream") << BadExport::BrokenStream;
    QTest::newRow("a stream beyond a pad set") << BadExport::BeyondAPadSet;
    QTest::newRow("more sets than the list keeps") << BadExport::MoreSetsThanListed;
    QTest::newRow("a file that is no pad set") << BadExport::NoPadSet;
    QTest::newRow("a single sound-pad file") << BadExport::SinglePadFile;
    QTest::newRow("another file type") << BadExport::OtherFileType;
    QTest::newRow("another model") << BadExport::OtherModel;
    QTest::newRow("not an MBDF file") << BadExport::NotMBDF;
    QTest::newRow("no file") << BadExport::Missing;
}

// Most crafted exports pair one valid set with one bad entry, so a partial extraction would show;
// after the refusal the list, the folder's names and bytes and the root (apart from the crafted
// file) must be unchanged, with no signal.
void SoundPadFilesTest::refusedImportExtractsNothingAndDeletesNothing() {
    QFETCH(BadExport, bad);
    QVERIFY(add(*m_list, QStringLiteral("Kept 1")));
    QVERIFY(add(*m_list, QStringLiteral("Kept 2")));
    const QMap<QString, QByteArray> before = padContents(folder());
    const QStringList rootBefore = everything(m_root->path());

    const QString crafted = m_root->filePath(QStringLiteral("crafted.kz16pad"));
    const QByteArray pad = contents(folder() + '/' + before.firstKey());
    // A valid set followed by an entry with the given name and the content "x".
    const auto plain = [&](std::string name) {
        writeExport(crafted, {{"good.kz16pad", pad}, {std::move(name), "x"}});
    };
    switch (bad) {
    case BadExport::ParentPath:
        plain("../x");
        break;
    case BadExport::DotDot:
        plain("..");
        break;
    case BadExport::Dot:
        plain(".");
        break;
    case BadExport::EmptyName:
        plain("");
        break;
    case BadExport::Slash:
        // "sub" is made first so "sub/x" has a folder to land in; the extra entry is then part of
        // padsBefore.
        QVERIFY(QDir(folder()).mkdir("sub"));
        plain("sub/x");
        break;
    case BadExport::Backslash:
        plain("sub\\x");
        break;
    case BadExport::Colon:
        plain("c:x");
        break;
    case BadExport::ZeroByte:
        // Fourteen bytes with the zero kept, so read as a C string the name would end at
        // ".kz16pad".
        plain(std::string("x.kz16pad\0.wav", 14));
        break;
    case BadExport::BrokenStream:
        writeExport(crafted, {{"good.kz16pad", pad}, {"broken.kz16pad", "not zlib", true}});
        break;
    case BadExport::BeyondAPadSet: {
        // A stream that inflates to one byte more than kMaxFileSize.
        const QByteArray bomb = deflatedZeros(SoundPadFileData::kMaxFileSize + 1);
        QVERIFY(!bomb.isEmpty());
        writeExport(crafted, {{"good.kz16pad", pad}, {"bomb.kz16pad", bomb, true}});
        break;
    }
    case BadExport::MoreSetsThanListed: {
        std::vector<StoredFile> files;
        // The <= bound gives kMaxAddedEntries + 1 sets, one more than the list takes.
        for (int i = 0; i <= SoundPadFileDataList::kMaxAddedEntries; ++i)
            files.push_back({"set-" + std::to_string(i) + ".kz16pad", pad});
        writeExport(crafted, files);
        break;
    }
    case BadExport::NoPadSet:
        writeExport(crafted, {{"good.kz16pad", pad}, {"notes.kz16pad", "not a pad set"}});
        break;
    case BadExport::SinglePadFile:
        // A single set file, not an export, offered for import.
        QVERIFY(QFile::copy(folder() + '/' + before.firstKey(), crafted));
        break;
    case BadExport::OtherFileType:
        writeExport(crafted, {{"good.kz16pad", pad}}, "Console");
        break;
    case BadExport::OtherModel:
        writePadFile(crafted, "other", "20240301", "100000", "Pad", "KZ8");
        break;
    case BadExport::NotMBDF: {
        QFile file(crafted);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'z'));
        break;
    }
    case BadExport::Missing:
        break;
    }
    const QStringList padsBefore = everything(folder());
    m_updates->clear();

    QVERIFY(!m_list->importFile(crafted).get());
    QCOMPARE(titles(*m_list), (QStringList{"Kept 1", "Kept 2"}));
    QCOMPARE(everything(folder()), padsBefore);
    QCOMPARE(padContents(folder()), before);
    QStringList rootAfter = everything(m_root->path());
    rootAfter.removeAll(QStringLiteral("crafted.kz16pad"));
    QCOMPARE(rootAfter, rootBefore);
    // For "../x" the pads folder's parent is the root, so an escaped entry would have become
    // root/x.
    QVERIFY(!QFile::exists(m_root->filePath(QStringLiteral("x"))));
    QCOMPARE(m_updates->size(), 0);
}

// Deletes the second listed file behind the list's back, so import fails; the list is reloaded to
// "Old 1" alone, with its file and bytes unchanged and one Refresh.
void SoundPadFilesTest::importThatCannotMoveAListedFileAsideKeepsTheFolder() {
    const auto source = listWith(QStringLiteral("source"), {"New"});
    const QString exported = m_root->filePath(QStringLiteral("new.kz16pad"));
    QVERIFY(source->exportFile(exported).get());
    QVERIFY(add(*m_list, QStringLiteral("Old 1")));
    QVERIFY(add(*m_list, QStringLiteral("Old 2")));
    const QString kept = m_list->entry(0)->fileName();
    const QByteArray keptContent = contents(folder() + '/' + kept);
    // The second listed file goes behind the list's back.
    QVERIFY(QFile::remove(folder() + '/' + m_list->entry(1)->fileName()));
    m_updates->clear();

    QVERIFY(!m_list->importFile(exported).get());
    QCOMPARE(titles(*m_list), QStringList{"Old 1"});
    QCOMPARE(everything(folder()), QStringList{kept});
    QCOMPARE(contents(folder() + '/' + kept), keptContent);
    QCOMPARE(m_updates->size(), 1);
    QCOMPARE(m_updates->at(0).at(0).toInt(), int(SoundPadFileDataList::Refresh));
}

// A directory named like the second incoming file blocks its move after the first has moved in;
// the import fails, the old files come back byte for byte, and the reload warns about the blocking
// directory.
void SoundPadFilesTest::importThatCannotMoveANewFileInPutsTheOldOnesBack() {
    const auto source = listWith(QStringLiteral("source"), {"New 1", "New 2"});
    QVERIFY(source);
    const QString exported = m_root->filePath(QStringLiteral("new.kz16pad"));
    QVERIFY(source->exportFile(exported).get());
    QVERIFY(add(*m_list, QStringLiteral("Old 1")));
    QVERIFY(add(*m_list, QStringLiteral("Old 2")));
    const QMap<QString, QByteArray> before = padContents(folder());
    // A folder in the way of the second new file, by name: the first is moved in before it.
    const QStringList incoming = padFiles(source->soundPadFileDir());
    QCOMPARE(incoming.size(), 2);
    const QString blocked = incoming.last();
    QVERIFY(QDir(folder()).mkdir(blocked));
    m_updates->clear();

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Skipping the sound-pad file .*" + blocked));
    QVERIFY(!m_list->importFile(exported).get());
    // Reloaded: made within the same second or not, so in either order.
    QStringList kept = titles(*m_list);
    kept.sort();
    QCOMPARE(kept, (QStringList{"Old 1", "Old 2"}));
    QStringList expected = before.keys() << blocked;
    // QDir sorts names ignoring case by default, so the expected list is sorted the same way.
    expected.sort(Qt::CaseInsensitive);
    QCOMPARE(everything(folder()), expected);
    QCOMPARE(padContents(folder()), before);
    QCOMPARE(m_updates->size(), 1);
}

// With an empty folder setting, reload, add and import must all do nothing in the working
// directory: no entries, no signals, and the working folder keeping only its own file.
void SoundPadFilesTest::emptyFolderSettingNeverMeansTheWorkingDirectory() {
    const QString working = m_root->filePath(QStringLiteral("working"));
    QVERIFY(QDir().mkpath(working));
    writePadFile(working + "/there.kz16pad", "in the working directory", "20240301", "100000");
    const auto source = listWith(QStringLiteral("source"), {"New"});
    const QString exported = m_root->filePath(QStringLiteral("new.kz16pad"));
    QVERIFY(source->exportFile(exported).get());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working));

    SoundPadFileDataList list;
    QSignalSpy updates(&list, &SoundPadFileDataList::soundPadFileDataListUpdated);
    list.setSoundPadFileDir(QString());
    list.reloadCurrentSoundPadFilesDir();
    const bool added = add(list, QStringLiteral("Show"));
    const bool imported = list.importFile(exported).get();
    // Restored before any check, so a failing comparison does not leave the process in the other
    // directory.
    QDir::setCurrent(previous);

    QCOMPARE(list.count(), 0);
    QCOMPARE(updates.size(), 0);
    QVERIFY(!added);
    QVERIFY(!imported);
    QCOMPARE(everything(working), QStringList{"there.kz16pad"});
}

// Each call from QML gets its callback with a null error and the boolean outcome; only the full
// add and the recall of index 0 succeed, and the list shows just "From QML".
void SoundPadFilesTest::qmlCallbacksGetNullAndTheOutcome() {
    qmlRegisterType<SoundPadFileDataList>("com.quorin.kz16", 1, 0, "SoundPadFileDataList");
    const SixPads pads;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import com.quorin.kz16 1.0
        QtObject {
            required property string folder
            required property string deviceID
            required property var sounds
            property var calls: []
            property int updates: 0
            property var list: SoundPadFileDataList {
                soundPadFileDir: folder
                onSoundPadFileDataListUpdated: (operation, data) => updates++
            }
            function run() {
                const record = (what) => (error, result) => calls.push([what, error, result])
                list.addSoundPadFileData(deviceID, "From QML", sounds, record("add"))
                list.addSoundPadFileData(deviceID, "Too few", [sounds[0]], record("few"))
                list.recall(0, deviceID, record("recall"))
                list.recall(5, deviceID, record("recall 5"))
                list.removeSoundPadFileData(3, record("remove 3"))
                return list.soundPadFileDataList.map(entry => entry.name)
            }
        })",
                      QUrl("qrc:/SoundPadFilesTest.qml"));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    const std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{"folder", folder()}, {"deviceID", virtualID}, {"sounds", pads.list}}));
    QVERIFY2(object, qPrintable(component.errorString()));
    QVariant names;
    QVERIFY(QMetaObject::invokeMethod(object.get(), "run", Q_RETURN_ARG(QVariant, names)));
    QCOMPARE(names.toStringList(), QStringList{"From QML"});
    // calls is a JavaScript array, turned into a QVariantList through QJSValue for the comparison.
    const QVariantList calls = object->property("calls").value<QJSValue>().toVariant().toList();
    const QVariantList expected{
        QVariantList{"add", QVariant::fromValue(nullptr), true},
        QVariantList{"few", QVariant::fromValue(nullptr), false},
        QVariantList{"recall", QVariant::fromValue(nullptr), true},
        QVariantList{"recall 5", QVariant::fromValue(nullptr), false},
        QVariantList{"remove 3", QVariant::fromValue(nullptr), false},
    };
    QCOMPARE(calls, expected);
    QCOMPARE(object->property("updates").toInt(), 2); // the folder's Refresh, then Add
}

// Sounds handed to QML get JavaScript ownership, so once the object and engine are destroyed every
// one of them is deleted, which the guarded pointers show.
void SoundPadFilesTest::qmlOwnsTheSoundsItIsGiven() {
    qmlRegisterType<SoundPadFileDataList>("com.quorin.kz16", 1, 0, "SoundPadFileDataList");
    QVERIFY(add(*m_list, QStringLiteral("Sounds")));
    auto engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQml
        import com.quorin.kz16 1.0
        QtObject {
            required property string folder
            property var list: SoundPadFileDataList { soundPadFileDir: folder }
            property var sounds: list.soundDataList(0)
        })",
                      QUrl("qrc:/SoundPadFilesOwnershipTest.qml"));
    auto object =
        std::unique_ptr<QObject>(component.createWithInitialProperties({{"folder", folder()}}));
    QVERIFY2(object, qPrintable(component.errorString()));
    const QVariantList sounds = object->property("sounds").value<QJSValue>().toVariant().toList();
    QCOMPARE(sounds.size(), 6);
    QList<QPointer<QObject>> given;
    for (const QVariant& sound : sounds) {
        QObject* data = sound.value<QObject*>();
        QVERIFY(qobject_cast<SoundData*>(data));
        QCOMPARE(QQmlEngine::objectOwnership(data), QQmlEngine::JavaScriptOwnership);
        given.append(data);
    }
    // Nothing of QML's is left behind: the engine deletes what its collector has not.
    object.reset();
    engine.reset();
    for (const QPointer<QObject>& data : std::as_const(given))
        QVERIFY(data.isNull());
}

QTEST_GUILESS_MAIN(SoundPadFilesTest)
#include "SoundPadFilesTest.moc"
