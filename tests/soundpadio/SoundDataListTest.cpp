/*
 * Exercises SoundDataList, which keeps each pad's sound as a wave file named sound-N.wav in one
 * folder, with a lock file beside it. Before every test, init gives a fresh temporary root and a
 * list on its "pads" subfolder, and cleanup drops both, so no test sees another's files. Tests
 * drive the list through apply, read and fetch. They compare the bytes on disk with images made by
 * AudioKit::writeWave, and watch listChanged through spies or connections. In the failure cases, a
 * refused or failed apply must leave the pad's previous file, its fetched sound and the folder
 * listing as they were, and must emit nothing.
 */
#include "SoundPadIO/SoundDataList.h"
#include "SoundPadIO/Utils.h"

#include "AudioKit/WaveIO.h"
#include "PadSounds.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using SoundPadIO::SoundData;
using SoundPadIO::SoundDataList;
using PadFile = SoundDataList::PadFile;

namespace {

// Puts the sound on the heap so a test can pass a raw pointer to apply while still owning it.
std::unique_ptr<SoundData> soundOf(const AudioKit::AudioClip& clip) {
    auto data = std::make_unique<SoundData>();
    data->setClip(clip);
    return data;
}

// Yields an empty array when the file cannot be opened, so a missing pad file compares equal to
// empty bytes.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, so a file can be planted at a pad path before the list has
// created its folder. A failed QVERIFY or QCOMPARE here returns from this helper only, not from
// the calling test.
void store(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Serialises the clip in memory with the same wave writer, giving the exact bytes a pad file
// holding this clip must contain.
QByteArray waveImage(const AudioKit::AudioClip& clip) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    AudioKit::writeWave(buffer, clip);
    return buffer.data();
}

// The cleared state that read and fetch leave when a pad has no usable file: no sample bytes, and
// a 1-channel, 48000 Hz, Int16 format.
bool isCleared(const SoundData& data) {
    return data.pcm()->data().isEmpty() &&
           data.format() == PadSounds::format(1, 48000, QAudioFormat::Int16);
}

// Compares sample bytes and format only; the hash is checked separately where it matters.
bool holds(const SoundData& data, const AudioKit::AudioClip& clip) {
    return data.pcm()->data() == clip.data() && data.format() == clip.format();
}

// While it lives, this process can open no file: every descriptor is taken.
class NoFreeDescriptors {
public:
    // Saves the current limit first so the destructor can restore it, then lowers the soft limit
    // to 64 so the loop below only needs a few dozen opens to exhaust every descriptor. Any later
    // open, such as creating a lock file, then fails.
    NoFreeDescriptors() {
        ::getrlimit(RLIMIT_NOFILE, &m_limit);
        rlimit low = m_limit;
        low.rlim_cur = 64;
        ::setrlimit(RLIMIT_NOFILE, &low);
        // Opens /dev/null until open returns -1, keeping each descriptor so it can be closed
        // later.
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) != -1;)
            m_taken.push_back(fd);
    }
    // Closes every taken descriptor before putting the original limit back.
    ~NoFreeDescriptors() {
        for (int fd : m_taken)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &m_limit);
    }

private:
    // The limit as it was before construction.
    rlimit m_limit{};
    // Descriptors held open by this object.
    std::vector<int> m_taken;
};

} // namespace

// QtTest fixture; init and cleanup run around every test function, including each data row.
class SoundDataListTest : public QObject {
    Q_OBJECT

private slots:
    // The "pads" folder does not exist yet when a test starts;
    // applyMakesTheFolderWritesThePadThenSignals relies on that.
    void init() {
        m_root = std::make_unique<QTemporaryDir>();
        m_list = std::make_unique<SoundDataList>(m_root->filePath(QStringLiteral("pads")));
    }
    // The list is destroyed before the temporary root, so it is gone before its folder is deleted.
    void cleanup() {
        m_list.reset();
        m_root.reset();
    }

    void namesEachPadAndItsLockInTheApplicationsFolder();
    void padWithoutFileFetchesAsTheClearedSound();
    void unreadablePadFileFetchesAsTheClearedSound_data();
    void unreadablePadFileFetchesAsTheClearedSound();
    void applyMakesTheFolderWritesThePadThenSignals();
    void appliedSoundFetchesBackTheSame();
    void refusedApplyKeepsThePadsSound_data();
    void refusedApplyKeepsThePadsSound();
    void padFileThatCannotBeReplacedKeepsItsSound();
    void lockThatCannotBeTakenRefusesBothWays();
    void listChangedComesOnceTheLockIsReleased();
    void applyOnAnotherThreadSignalsGuiReceiversQueued();
    void readersOnOtherThreadsSeeOneWholeSoundOrTheOther();

private:
    // Shorthand for the list's own path for a pad.
    QString padPath(int index) const { return m_list->filePath(index); }
    // Pad 2 holds m_old; the spy starts afterwards.
    void givePad2ItsOldSound() {
        // Applied before any spy is created, so this signal is not counted by the tests that call
        // it.
        const auto old = soundOf(m_old);
        QVERIFY(m_list->apply(2, old.get()));
        // Keeps the exact bytes so later checks can demand that the file is unchanged byte for
        // byte.
        m_oldFile = contents(padPath(2));
        QVERIFY(!m_oldFile.isEmpty());
    }

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<SoundDataList> m_list;
    // 400 bytes, mono, 48000 Hz, Int16, counting up from 7, so it differs from the 64-byte sounds
    // used as replacements.
    const AudioKit::AudioClip m_old = PadSounds::clip(400, QAudioFormat::Int16, 48000, 1, 7);
    QByteArray m_oldFile;
};

// Checks the naming scheme (folder/sound-N.wav, with the lock at the same path plus ".lock") and
// that a default-constructed list uses soundPadDirPath, the writable AppDataLocation plus
// "/soundpad".
void SoundDataListTest::namesEachPadAndItsLockInTheApplicationsFolder() {
    const QString folder = m_root->filePath(QStringLiteral("pads"));
    QCOMPARE(m_list->directory(), folder);
    QCOMPARE(m_list->filePath(3), folder + QStringLiteral("/sound-3.wav"));
    QCOMPARE(m_list->lockFilePath(3), folder + QStringLiteral("/sound-3.wav.lock"));

    QCOMPARE(SoundPadIO::soundPadDirPath(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                 QStringLiteral("/soundpad"));
    QCOMPARE(SoundDataList().directory(), SoundPadIO::soundPadDirPath());
}

// fetch returns a new, unparented object that the caller owns, so it is wrapped in unique_ptr.
void SoundDataListTest::padWithoutFileFetchesAsTheClearedSound() {
    const std::unique_ptr<SoundData> fetched(m_list->fetch(0));
    QVERIFY(fetched);
    QCOMPARE(fetched->parent(), nullptr);
    QVERIFY(isCleared(*fetched));

    // Only the six pads are read, whatever files lie beside them.
    store(padPath(6), waveImage(m_old));
    store(padPath(-1), waveImage(m_old));
    SoundData data;
    // Indices outside the six pads report Missing and clear the data even though a file exists at
    // their path.
    for (int index : {6, -1}) {
        QCOMPARE(m_list->read(index, data), PadFile::Missing);
        QVERIFY(isCleared(data));
    }
    // A list on no folder has no pads: nothing is read from the working directory.
    const SoundDataList nowhere(QString{});
    // An empty folder path must not resolve to files in the working directory.
    QCOMPARE(nowhere.read(0, data), PadFile::Missing);
}

// Each row is a file read cannot accept: a float wave, bytes that are not a wave, the first 30
// bytes of a valid file, and a valid file missing its last byte.
void SoundDataListTest::unreadablePadFileFetchesAsTheClearedSound_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("float samples (format tag 3)")
        << waveImage(PadSounds::clip(16, QAudioFormat::Float));
    QTest::newRow("not a sound") << QByteArray("not a sound");
    QTest::newRow("cut inside the header") << waveImage(m_old).left(30);
    QTest::newRow("cut inside the samples") << waveImage(m_old).chopped(1);
}

void SoundDataListTest::unreadablePadFileFetchesAsTheClearedSound() {
    QFETCH(QByteArray, file);
    store(padPath(4), file);
    SoundData data;
    // Loaded with m_old first, so a read that left the data untouched would fail isCleared.
    data.setClip(m_old);
    QCOMPARE(m_list->read(4, data), PadFile::Unreadable);
    QVERIFY(isCleared(data));
    const std::unique_ptr<SoundData> fetched(m_list->fetch(4));
    QVERIFY(isCleared(*fetched));
    // A failed read must not leave its lock file behind.
    QVERIFY(!QFile::exists(m_list->lockFilePath(4)));
}

// Checks the order of effects: the folder does not exist before apply, the file afterwards equals
// the writer's image, and listChanged fires once with the pad index.
void SoundDataListTest::applyMakesTheFolderWritesThePadThenSignals() {
    QSignalSpy changed(m_list.get(), &SoundDataList::listChanged);
    const auto data = soundOf(m_old);
    QVERIFY(!QFileInfo::exists(m_list->directory()));

    QVERIFY(m_list->apply(3, data.get()));
    QVERIFY(padPath(3).endsWith(QStringLiteral("/sound-3.wav")));
    QCOMPARE(contents(padPath(3)), waveImage(m_old));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toInt(), 3);
    // Neither the lock nor a temporary file stays behind.
    QCOMPARE(QDir(m_list->directory()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("sound-3.wav")});
}

// Round trip for the three integer sample formats, reusing pad 5 so each apply replaces the
// previous file. The hash must match the one Utils gave the original sound.
void SoundDataListTest::appliedSoundFetchesBackTheSame() {
    const SoundPadIO::Utils utils;
    for (const auto sampleFormat :
         {QAudioFormat::UInt8, QAudioFormat::Int16, QAudioFormat::Int32}) {
        AudioKit::AudioClip clip = PadSounds::clip(96, sampleFormat, 44100, 2, 3);
        const std::unique_ptr<SoundData> made(utils.toSoundData(&clip));
        QVERIFY(m_list->apply(5, made.get()));
        const std::unique_ptr<SoundData> fetched(m_list->fetch(5));
        QVERIFY(holds(*fetched, clip));
        QCOMPARE(fetched->pcm()->hash(), made->pcm()->hash());
    }
}

namespace {
// One row per way apply must refuse a sound or an index.
enum class Refused {
    NullData,
    FloatSamples,
    UnknownFormat,
    NoChannels,
    NoRate,
    IndexSix,
    IndexMinusOne
};
}

void SoundDataListTest::refusedApplyKeepsThePadsSound_data() {
    QTest::addColumn<Refused>("refused");
    QTest::newRow("null data") << Refused::NullData;
    QTest::newRow("float samples, which a pad file cannot read back") << Refused::FloatSamples;
    QTest::newRow("a new sound's unknown format") << Refused::UnknownFormat;
    QTest::newRow("no channels") << Refused::NoChannels;
    QTest::newRow("no sample rate") << Refused::NoRate;
    QTest::newRow("index 6") << Refused::IndexSix;
    QTest::newRow("index -1") << Refused::IndexMinusOne;
}

// Every case first gives pad 2 the old sound, then attempts a write that must fail and leave no
// trace.
void SoundDataListTest::refusedApplyKeepsThePadsSound() {
    QFETCH(Refused, refused);
    givePad2ItsOldSound();
    QSignalSpy changed(m_list.get(), &SoundDataList::listChanged);

    const auto valid = soundOf(PadSounds::clip(64, QAudioFormat::Int16));
    std::unique_ptr<SoundData> data;
    // Defaults to pad 2, the pad holding m_old, so a refused write would have overwritten it.
    int index = 2;
    switch (refused) {
    // data stays null, so apply receives nullptr.
    case Refused::NullData:
        break;
    case Refused::FloatSamples:
        data = soundOf(PadSounds::clip(64, QAudioFormat::Float));
        break;
    case Refused::UnknownFormat:
        // A default SoundData has the all-zero format (Unknown, 0 channels, 0 Hz); bytes are added
        // without giving it a format.
        data = std::make_unique<SoundData>();
        data->pcm()->setData(QByteArray(64, 'x'));
        break;
    case Refused::NoChannels:
        // Fourth argument is the channel count: 0.
        data = soundOf(PadSounds::clip(64, QAudioFormat::Int16, 44100, 0));
        break;
    case Refused::NoRate:
        // Third argument is the sample rate: 0.
        data = soundOf(PadSounds::clip(64, QAudioFormat::Int16, 0));
        break;
    case Refused::IndexSix:
        data = soundOf(PadSounds::clip(64, QAudioFormat::Int16));
        // A valid sound aimed one past the last pad.
        index = 6;
        break;
    case Refused::IndexMinusOne:
        data = soundOf(PadSounds::clip(64, QAudioFormat::Int16));
        index = -1;
        break;
    }

    // Afterwards: file bytes unchanged, fetch still yields m_old, no signal, and only sound-2.wav
    // in the folder, with no lock or temporary file left.
    QVERIFY(!m_list->apply(index, data.get()));
    QCOMPARE(contents(padPath(2)), m_oldFile);
    QVERIFY(holds(*std::unique_ptr<SoundData>(m_list->fetch(2)), m_old));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(QDir(m_list->directory()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("sound-2.wav")});
}

// Three targets that cannot be written: a directory sitting at the pad path, a plain file where
// the folder should be, and an empty folder path.
void SoundDataListTest::padFileThatCannotBeReplacedKeepsItsSound() {
    QSignalSpy changed(m_list.get(), &SoundDataList::listChanged);
    const auto data = soundOf(m_old);
    // A folder in the pad file's place.
    QVERIFY(QDir().mkpath(padPath(1)));
    QVERIFY(!m_list->apply(1, data.get()));
    QVERIFY(QFileInfo(padPath(1)).isDir());

    // A file in the folder's place.
    const QString blocked = m_root->filePath(QStringLiteral("blocked"));
    store(blocked, "a file");
    SoundDataList underAFile(blocked);
    QVERIFY(!underAFile.apply(0, data.get()));
    QCOMPARE(contents(blocked), QByteArray("a file"));
    // A list on no folder writes nowhere, least of all in the working directory.
    SoundDataList nowhere{QString{}};
    QVERIFY(!nowhere.apply(0, data.get()));
    QCOMPARE(changed.size(), 0);
}

// While every descriptor is taken, neither the lock nor anything else can be opened. The block
// closes before the checks so QtTest can open files again when reporting.
void SoundDataListTest::lockThatCannotBeTakenRefusesBothWays() {
    givePad2ItsOldSound();
    QSignalSpy changed(m_list.get(), &SoundDataList::listChanged);
    const auto data = soundOf(PadSounds::clip(64, QAudioFormat::Int16));
    SoundData read;
    bool applied = true;
    PadFile found = PadFile::Read;
    {
        // The lock file cannot be created.
        const NoFreeDescriptors none;
        applied = m_list->apply(2, data.get());
        found = m_list->read(2, read);
    }
    QVERIFY(!applied);
    // An existing file that cannot be locked reads as Unreadable, not Missing, and the data is
    // still cleared.
    QCOMPARE(found, PadFile::Unreadable);
    QVERIFY(isCleared(read));
    QCOMPARE(contents(padPath(2)), m_oldFile);
    QCOMPARE(changed.size(), 0);
}

// With a direct connection, the slot runs inside apply's emit. Succeeding in taking the pad's lock
// there, and fetching the new sound, shows the signal comes after the lock is released and the new
// file is in place.
void SoundDataListTest::listChangedComesOnceTheLockIsReleased() {
    const auto data = soundOf(m_old);
    bool lockWasFree = false;
    bool newSoundWasThere = false;
    connect(
        m_list.get(), &SoundDataList::listChanged, this,
        [&](int index) {
            {
                // Scoped so this lock is unlocked again before fetch runs.
                QLockFile lock(m_list->lockFilePath(index));
                lockWasFree = lock.tryLock();
            }
            newSoundWasThere = holds(*std::unique_ptr<SoundData>(m_list->fetch(index)), m_old);
        },
        Qt::DirectConnection);
    QVERIFY(m_list->apply(0, data.get()));
    QVERIFY(lockWasFree);
    QVERIFY(newSoundWasThere);
}

// The receiver lives on the test thread while apply runs on a std::thread, so the automatic
// connection queues the call instead of running it on the writer.
void SoundDataListTest::applyOnAnotherThreadSignalsGuiReceiversQueued() {
    QObject receiver;
    std::vector<Qt::HANDLE> threads;
    QList<int> indices;
    connect(m_list.get(), &SoundDataList::listChanged, &receiver, [&](int index) {
        indices.append(index);
        threads.push_back(QThread::currentThreadId());
    });
    std::atomic_bool applied = false;
    std::thread writer([&] {
        SoundData data;
        data.setClip(m_old);
        applied = m_list->apply(4, &data);
    });
    writer.join();
    QVERIFY(applied);
    // After join the slot still has not run; it waits for the test thread's event loop.
    QVERIFY(indices.isEmpty()); // queued: nothing runs on the writer's thread
    // QTRY_COMPARE spins the event loop until the queued call delivers index 4.
    QTRY_COMPARE(indices, QList<int>{4});
    QCOMPARE(threads.front(), QThread::currentThreadId());
}

// The two sounds differ in size, sample format, rate and channels, so any read mixing parts of
// both matches neither.
void SoundDataListTest::readersOnOtherThreadsSeeOneWholeSoundOrTheOther() {
    const AudioKit::AudioClip first = PadSounds::clip(20000, QAudioFormat::Int16, 48000, 1, 1);
    const AudioKit::AudioClip second = PadSounds::clip(30000, QAudioFormat::Int32, 44100, 2, 9);
    {
        const auto data = soundOf(first);
        QVERIFY(m_list->apply(0, data.get()));
    }
    constexpr int rounds = 12;
    std::atomic_int torn = 0;
    std::atomic_int failedWrites = 0;
    std::vector<std::thread> threads;
    // Alternates pad 0 between the sounds; round 0 writes second, because 0 % 2 is 0.
    threads.emplace_back([&] {
        SoundData a, b;
        a.setClip(first);
        b.setClip(second);
        for (int round = 0; round < rounds; ++round)
            failedWrites += !m_list->apply(0, round % 2 ? &a : &b);
    });
    // A writer of another pad at the same time.
    threads.emplace_back([&] {
        SoundData other;
        other.setClip(second);
        for (int round = 0; round < rounds; ++round)
            failedWrites += !m_list->apply(1, &other);
    });
    // Two readers of pad 0 count every read that fails or matches neither whole sound.
    for (int reader = 0; reader < 2; ++reader)
        threads.emplace_back([&] {
            SoundData data;
            for (int round = 0; round < rounds; ++round)
                torn += m_list->read(0, data) != PadFile::Read ||
                        !(holds(data, first) || holds(data, second));
        });
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(failedWrites.load(), 0);
    QCOMPARE(torn.load(), 0);
    // Only the two pad files remain; no lock or temporary file outlives the concurrent writes.
    QCOMPARE(QDir(m_list->directory()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("sound-0.wav"), QStringLiteral("sound-1.wav")}));
}

// A GUI-less main still provides the QCoreApplication event loop that the queued-signal test
// needs.
QTEST_GUILESS_MAIN(SoundDataListTest)
#include "SoundDataListTest.moc"
