// The sound-pad view and the trim editor on the real device framework with a simulated KZ16 on
// the stand-in USB driver: Ctrl+3 opens the pads on the plugged unit, a pad's level moved by
// keyboard reaches the unit's memory, a change made on the unit moves the knob; a WAV file
// imported into pad 3, trimmed by keyboard and applied is uploaded to the unit with the bar at
// 100 % and the pad's thumbnail drawn; a file that is no sound, one of 31 minutes and a cancelled
// import are refused as the user expects; Listen plays, or says there is no audio output; a pad
// the unit reports empty shows no sound, whatever this computer's copy holds; the editor wears
// the pad's colour. The first cases leave screenshots in the build folder.
#include "AudioKit/AudioClip.h"
#include "AudioKit/WaveIO.h"
#include "KZ16/AudioSampleSynchronizerAPI.h"
#include "KZ16/ParameterIndex.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "support/FindItem.h"
#include "support/ProgramWindow.h"

#include "SoundPadIO/SoundDataList.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// deviceID the pads screen shows while no unit is plugged; each case that plugs a unit waits for
// it again after unplugging, so the next case starts offline.
const QString kVirtual = QStringLiteral("kz16-virtual-device");
// Name given to the simulated unit through ProgramWindow::kz16; the screen's deviceID equals it
// once that unit is connected.
const QString kUnit = QStringLiteral("kz16-simulated-1");

// frames of a 440 Hz tone at half scale, 48 kHz mono 16-bit.
QByteArray tone(int frames) {
    // Two bytes per frame, since samples are 16-bit mono; 10000 frames give 20000 bytes.
    // Uninitialized is fine because the loop writes every sample.
    QByteArray pcm(frames * 2, Qt::Uninitialized);
    // The bytes are read as native-order qint16, and the upload test later compares the unit's
    // bytes against this same buffer.
    auto* samples = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < frames; ++i) {
        // 16384 is half of the 32768 full scale; dividing i by 48000 turns the frame into seconds,
        // so 48000 frames hold 440 cycles.
        samples[i] = static_cast<qint16>(16384 * std::sin(2 * M_PI * 440 * i / 48000.0));
    }
    return pcm;
}

// Always mono, matching tone's layout; callers choose 48 kHz Int16 for tones and 8 kHz UInt8 for
// the over-long file.
QAudioFormat format(int rate, QAudioFormat::SampleFormat sampleFormat) {
    QAudioFormat audio;
    audio.setSampleRate(rate);
    audio.setChannelCount(1);
    audio.setSampleFormat(sampleFormat);
    return audio;
}

// False if the file cannot be opened or writeWave fails; && skips writeWave on an unopened file,
// and the file closes when it goes out of scope.
bool writeWaveFile(const QString& path, const QByteArray& pcm, const QAudioFormat& audio) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           AudioKit::writeWave(file, AudioKit::AudioClip(pcm, audio));
}

// Presses a button (or steps a handle) by keyboard: focus, then the key.
void press(QQuickWindow* window, QQuickItem* item, Qt::Key key = Qt::Key_Space) {
    // keyClick targets the window, so the key reaches the item only while it holds active focus.
    item->forceActiveFocus();
    QTest::keyClick(window, key);
}

} // namespace

// One program window, opened in initTestCase, serves every case, which QtTest runs in the declared
// order. Cases that plug a unit unplug it before returning, and aPadTheUnitHasEmptyShowsNoSound
// relies on starting offline.
class SoundPadsDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void padLevelsFollowASimulatedKZ16();
    void aWavImportedTrimmedAndAppliedReachesTheUnit();
    void aTextFileNamedMp3GivesTheInvalidFormatAlert();
    void aFileOf31MinutesIsRefusedBeforeDecoding();
    void aCancelledImportShowsNoAlert();
    void listenPlaysOrSaysThereIsNoOutput();
    void aPadTheUnitHasEmptyShowsNoSound();
    void theTrimEditorWearsThePadsColour();

private:
    // The trim editor on pad, opened from the pad's strip.
    QQuickItem* openTrimEditor(int pad);
    // Invokes a QML function by name, with one QVariant argument or none, and returns its result;
    // the result stays an invalid QVariant if the call does not happen.
    QVariant call(QQuickItem* item, const char* function, const QVariant& argument = {});

    // Holds the pad store and every file the cases write; it is removed with the test object.
    QTemporaryDir m_folder;
    // Pad store rooted in the temporary folder; the window gets a raw pointer to it, so it must
    // outlive the window.
    std::unique_ptr<SoundPadIO::SoundDataList> m_pads;
    ProgramWindow m_program;
    // Owned by m_program; stays null until initTestCase opens it.
    QQuickWindow* m_window = nullptr;
};

void SoundPadsDeviceTest::initTestCase() {
    // As the program registers it.
    KZ16::AudioSampleSynchronizerAPI* api = KZ16::AudioSampleSynchronizerAPI::instance();
    // Keeps the QML engine from deleting the singleton, which stays owned by C++.
    QQmlEngine::setObjectOwnership(api, QQmlEngine::CppOwnership);
    // Registered before the window opens, so QML importing this module can resolve the singleton.
    qmlRegisterSingletonInstance("com.quorin.kz16", 1, 0, "AudioSampleSynchronizerAPI", api);
    QVERIFY(m_folder.isValid());
    m_pads = std::make_unique<SoundPadIO::SoundDataList>(m_folder.filePath(QStringLiteral("pads")));
    // A failure here stops the run before any case, since every case uses this window.
    m_window = m_program.open(m_pads.get());
    QVERIFY(m_window);
}

void SoundPadsDeviceTest::cleanupTestCase() {
    // The window is closed first, then the devices are stopped.
    m_program.closeWindow();
    m_program.stopDevices();
}

void SoundPadsDeviceTest::padLevelsFollowASimulatedKZ16() {
    const UsbBulkStandIn::DeviceDescription description = ProgramWindow::kz16(kUnit);
    // Building the simulated unit on the program's endpoint plugs it in; resetting the pointer
    // unplugs it.
    auto unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(m_program.endpoint(), description);

    m_window->requestActivate();
    // Ctrl+3 opens the sound-pad screen; the window is activated first so the key reaches it.
    QTest::keyClick(m_window, Qt::Key_3, Qt::ControlModifier);
    QQuickItem* screen = nullptr;
    // The double parentheses mark the assignment as an intended truth test; QTRY retries until the
    // item exists.
    QTRY_VERIFY((screen = findItem(m_window->contentItem(), QStringLiteral("soundPadsScreen"))));
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kUnit, 10000);

    // The unit's pad state by name.
    QQuickItem* state = findItem(screen, QStringLiteral("padState"));
    QVERIFY(state);
    // The test waits for Idle before reading levels, so the knob shows values read from the unit.
    QTRY_COMPARE_WITH_TIMEOUT(state->property("text").toString(), QStringLiteral("Idle"), 10000);

    QQuickItem* level = findItem(findItem(screen, QStringLiteral("pad1")), QStringLiteral("level"));
    QVERIFY(level);
    auto& kz16 = unit->kz16();
    constexpr std::uint16_t padLevel = KZ16::ParameterIndex::SoundpadLevel;
    // Index 0 on the unit is the strip named pad1, just as padSample(2) later is pad3.
    const std::optional<std::int32_t> start = kz16.value(padLevel, 0);
    QVERIFY(start.has_value());
    QTRY_COMPARE_WITH_TIMEOUT(level->property("index").toInt(), *start, 10000);

    level->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Down);
    // The knob moves at once, so a plain compare is enough; the unit's memory follows later, hence
    // the retrying compare below.
    QCOMPARE(level->property("index").toInt(), *start - 1);
    QTRY_COMPARE_WITH_TIMEOUT(kz16.value(padLevel, 0).value_or(-1), *start - 1, 10000);

    // The change is made on the unit itself, to check the knob follows the unit and not only the
    // reverse.
    QVERIFY(!Tavo::failed(kz16.changeParameter(padLevel, 0, *start - 10)));
    QTRY_COMPARE_WITH_TIMEOUT(level->property("index").toInt(), *start - 10, 10000);

    const QImage shot = m_window->grabWindow();
    // KZ16_SCREENSHOT_DIR is joined to the literal at compile time, so the path is fixed per
    // build.
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/sound-pads-device.png")));

    unit.reset();
    // After the unplug the screen falls back to the virtual device, which leaves the next case
    // offline.
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kVirtual, 10000);
}

// Each QTRY sits in a lambda because its failure returns from the enclosing function, which must
// return void. The failure is still recorded, this method returns nullptr, and the caller's
// QVERIFY stops.
QQuickItem* SoundPadsDeviceTest::openTrimEditor(int pad) {
    m_window->requestActivate();
    // The same shortcut also brings the pads screen back from the editor, so it works whichever
    // screen is showing.
    QTest::keyClick(m_window, Qt::Key_3, Qt::ControlModifier);
    QQuickItem* strip = nullptr;
    [&] {
        QTRY_VERIFY((strip = findItem(m_window->contentItem(), QStringLiteral("pad%1").arg(pad))));
    }();
    QQuickItem* edit = strip ? findItem(strip, QStringLiteral("edit")) : nullptr;
    if (!edit) {
        return nullptr;
    }
    [&] {
        // A press on a disabled button does nothing, so the test waits until Edit is enabled.
        QTRY_VERIFY(edit->isEnabled());
    }();
    press(m_window, edit);
    QQuickItem* editor = nullptr;
    [&] {
        QTRY_VERIFY((editor = findItem(m_window->contentItem(), QStringLiteral("trimEditor"))));
    }();
    if (editor) {
        [&] {
            QTRY_VERIFY(editor->isVisible());
        }();
    }
    // The editor's pad is zero-based: opening strip pad3 must give pad 2, otherwise nullptr makes
    // the caller fail.
    return editor && editor->property("pad").toInt() == pad - 1 ? editor : nullptr;
}

QVariant SoundPadsDeviceTest::call(QQuickItem* item, const char* function,
                                   const QVariant& argument) {
    QVariant result;
    // The argument's validity picks the signature, so a one-argument function cannot be called
    // with an invalid QVariant.
    if (argument.isValid()) {
        QMetaObject::invokeMethod(item, function, Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, argument));
    } else {
        QMetaObject::invokeMethod(item, function, Q_RETURN_ARG(QVariant, result));
    }
    return result;
}

void SoundPadsDeviceTest::aWavImportedTrimmedAndAppliedReachesTheUnit() {
    auto unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(m_program.endpoint(),
                                                                 ProgramWindow::kz16(kUnit));
    m_window->requestActivate();
    QTest::keyClick(m_window, Qt::Key_3, Qt::ControlModifier);
    QQuickItem* screen = nullptr;
    QTRY_VERIFY((screen = findItem(m_window->contentItem(), QStringLiteral("soundPadsScreen"))));
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kUnit, 10000);
    QQuickItem* state = findItem(screen, QStringLiteral("padState"));
    QTRY_COMPARE_WITH_TIMEOUT(state->property("text").toString(), QStringLiteral("Idle"), 10000);
    QQuickItem* thumbnail =
        findItem(findItem(screen, QStringLiteral("pad3")), QStringLiteral("thumbnail"));
    QVERIFY(thumbnail);
    QCOMPARE(thumbnail->property("sampleCount").toInt(), 0); // no sound yet

    // 10000 frames at 48 kHz are about 0.21 seconds.
    constexpr int frames = 10000;
    const QByteArray pcm = tone(frames);
    const QString wav = m_folder.filePath(QStringLiteral("tone.wav"));
    QVERIFY(writeWaveFile(wav, pcm, format(48000, QAudioFormat::Int16)));

    QQuickItem* editor = openTrimEditor(3);
    QVERIFY(editor);
    // True means the import started; decoding runs later, hence the wait on the waveform.
    QVERIFY(call(editor, "importFile", wav).toBool());
    QQuickItem* waveform = findItem(editor, QStringLiteral("waveform"));
    QVERIFY(waveform);
    QTRY_VERIFY_WITH_TIMEOUT(waveform->property("sampleCount").toInt() > 0, 5000);
    QCOMPARE(editor->property("frameCount").toInt(), frames);
    // A fresh import selects the whole clip: end at frameCount, start at 0.
    QCOMPARE(editor->property("endFrame").toInt(), frames);

    // 10 ms a step at 48 kHz: two steps in from each end.
    QQuickItem* start = findItem(editor, QStringLiteral("startHandle"));
    QQuickItem* end = findItem(editor, QStringLiteral("endHandle"));
    QVERIFY(start && end);
    // Each arrow step is 10 ms, which is 480 frames at 48 kHz. Two steps move start from 0 to 960
    // and end from 10000 to 9040.
    press(m_window, start, Qt::Key_Right);
    press(m_window, start, Qt::Key_Right);
    press(m_window, end, Qt::Key_Left);
    press(m_window, end, Qt::Key_Left);
    QCOMPARE(editor->property("startFrame").toInt(), 960);
    QCOMPARE(editor->property("endFrame").toInt(), frames - 960);
    const QImage trimmed = m_window->grabWindow();
    QVERIFY(trimmed.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/trim-editor-device.png")));

    QQuickItem* apply = findItem(editor, QStringLiteral("applyButton"));
    QVERIFY(apply && apply->isEnabled());
    press(m_window, apply);
    QQuickItem* percent = findItem(editor, QStringLiteral("sendPercent"));
    QVERIFY(percent);
    // Uploads take longer than the other waits, hence 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(percent->property("text").toString(), QStringLiteral("100 %"), 20000);
    QCOMPARE(findItem(editor, QStringLiteral("sendBar"))->property("value").toDouble(), 1.0);
    QTRY_COMPARE_WITH_TIMEOUT(
        findItem(editor, QStringLiteral("sendStatus"))->property("text").toString(),
        QStringLiteral("Sent to pad 3."), 10000);
    const QImage sent = m_window->grabWindow();
    QVERIFY(sent.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/trim-editor-sent.png")));

    // The unit must hold the raw 16-bit bytes of frames 960 to 9039: 1920 bytes skipped, then 8080
    // frames, which is 16160 bytes.
    const QByteArray kept = pcm.mid(960 * 2, (frames - 2 * 960) * 2);
    const std::vector<std::uint8_t> onUnit = unit->kz16().padSample(2);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(onUnit.data()),
                        static_cast<qsizetype>(onUnit.size())),
             kept);
    // The pad's thumbnail fills once the unit holds the sound.
    QTRY_VERIFY(thumbnail->property("sampleCount").toInt() > 0);

    QTest::keyClick(m_window, Qt::Key_3, Qt::ControlModifier);
    QTRY_VERIFY(screen->isVisible());
    const QImage pads = m_window->grabWindow();
    QVERIFY(pads.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/sound-pads-thumbnail.png")));

    unit.reset();
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kVirtual, 10000);
}

void SoundPadsDeviceTest::aTextFileNamedMp3GivesTheInvalidFormatAlert() {
    // A text file whose name ends in .mp3.
    const QString path = m_folder.filePath(QStringLiteral("notes.mp3"));
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly));
    QVERIFY(text.write("These are my notes, not a sound.\n") > 0);
    text.close();

    QQuickItem* editor = openTrimEditor(2);
    QVERIFY(editor);
    // False means refused; the alert is already visible when the call returns.
    QVERIFY(!call(editor, "importFile", path).toBool());
    QQuickItem* alert = findItem(editor, QStringLiteral("soundAlert"));
    QVERIFY(alert);
    QVERIFY(alert->isVisible());
    QCOMPARE(alert->property("title").toString(), QStringLiteral("This file cannot be used"));
    // OK alone, with the keyboard on it.
    QVERIFY(!findItem(alert, QStringLiteral("askCancel"))->isVisible());
    QVERIFY(findItem(alert, QStringLiteral("askAccept"))->hasActiveFocus());
    const QImage shot = m_window->grabWindow();
    QVERIFY(shot.save(QStringLiteral(KZ16_SCREENSHOT_DIR "/trim-editor-invalid-format.png")));
    press(m_window, findItem(alert, QStringLiteral("askAccept")));
    QVERIFY(!alert->isVisible());
}

void SoundPadsDeviceTest::aFileOf31MinutesIsRefusedBeforeDecoding() {
    // 31 minutes of 8 kHz 8-bit mono: the header tells the length, the file holds a hole.
    const QString path = m_folder.filePath(QStringLiteral("long.wav"));
    // An 8-byte wave is written first, then patched. The patches assume a 44-byte header, with the
    // RIFF size at offset 4 and the data size at offset 40.
    QVERIFY(writeWaveFile(path, QByteArray(8, '\x80'), format(8000, QAudioFormat::UInt8)));
    // 31 × 60 × 8000 = 14,880,000 bytes. At one byte per frame and 8000 frames a second, that is
    // 1860 seconds.
    constexpr qint64 bytes = 31LL * 60 * 8000;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const auto put = [&file](qint64 at, quint32 value) {
        const quint32 little = qToLittleEndian(value);
        return file.seek(at) && file.write(reinterpret_cast<const char*>(&little), 4) == 4;
    };
    // RIFF size is data + 36 (the 44-byte header minus the 8 bytes of RIFF id and size field):
    // 14,880,036.
    QVERIFY(put(4, static_cast<quint32>(bytes + 36)));
    QVERIFY(put(40, static_cast<quint32>(bytes)));
    // Grows the file to 14,880,044 bytes, so the file's own size agrees with the header.
    QVERIFY(file.resize(44 + bytes));
    file.close();

    QQuickItem* editor = openTrimEditor(2);
    QVERIFY(editor);
    QVERIFY(!call(editor, "importFile", path).toBool());
    // An empty activity shows no decode started: the length in the header alone refused the file.
    QCOMPARE(editor->property("activity").toString(), QString()); // nothing decodes
    QQuickItem* alert = findItem(editor, QStringLiteral("soundAlert"));
    QVERIFY(alert->isVisible());
    QCOMPARE(alert->property("title").toString(), QStringLiteral("This file is too long"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QVERIFY(!alert->isVisible());
}

void SoundPadsDeviceTest::aCancelledImportShowsNoAlert() {
    const QString wav = m_folder.filePath(QStringLiteral("cancelled.wav"));
    // 4800 frames is 0.1 seconds.
    QVERIFY(writeWaveFile(wav, tone(4800), format(48000, QAudioFormat::Int16)));
    QQuickItem* editor = openTrimEditor(2);
    QVERIFY(editor);
    // Taken before the import, to show that a cancel leaves the editor's earlier sound in place.
    const int before = editor->property("frameCount").toInt();
    QVERIFY(call(editor, "importFile", wav).toBool());
    // Right after a successful importFile the editor is already importing.
    QCOMPARE(editor->property("activity").toString(), QStringLiteral("importing"));
    QVERIFY(findItem(editor, QStringLiteral("cancelImport"))->isVisible());
    // Called at once, so the decode that runs later has not finished.
    call(editor, "cancelImport"); // before the decode can finish
    QTRY_COMPARE(editor->property("activity").toString(), QString());
    QVERIFY(!findItem(editor, QStringLiteral("soundAlert"))->isVisible());
    QCOMPARE(editor->property("frameCount").toInt(), before);
}

void SoundPadsDeviceTest::listenPlaysOrSaysThereIsNoOutput() {
    // Any warning of the interface's QML (a script error, a component refused) fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("\\.qml")));
    const QString wav = m_folder.filePath(QStringLiteral("listened.wav"));
    QVERIFY(writeWaveFile(wav, tone(4800), format(48000, QAudioFormat::Int16)));
    QQuickItem* editor = openTrimEditor(2);
    QVERIFY(editor);
    QVERIFY(call(editor, "importFile", wav).toBool());
    // Listen needs a decoded clip, so the test waits for all 4800 frames.
    QTRY_COMPARE_WITH_TIMEOUT(editor->property("frameCount").toInt(), 4800, 5000);

    QQuickItem* listen = findItem(editor, QStringLiteral("listenButton"));
    QVERIFY(listen && listen->isEnabled());
    // Item-local centre mapped to scene coordinates, which the window click expects.
    const QPointF centre = listen->mapToScene(QPointF(listen->width() / 2, listen->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    QQuickItem* alert = findItem(editor, QStringLiteral("soundAlert"));
    QVERIFY(alert);
    // Branches on this computer's audio outputs, so the case passes with or without a sound card.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        QVERIFY(alert->isVisible());
        QCOMPARE(alert->property("title").toString(), QStringLiteral("No audio output"));
        // Without an output no player is created.
        QVERIFY(!editor->property("player").value<QObject*>());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(!alert->isVisible());
    } else {
        QVERIFY(!alert->isVisible());
        QVERIFY(editor->property("player").value<QObject*>());
        // Playback starts later, so the test waits; the second click stops it at once.
        QTRY_VERIFY(editor->property("listening").toBool());
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
        QVERIFY(!editor->property("listening").toBool());
    }
}

void SoundPadsDeviceTest::aPadTheUnitHasEmptyShowsNoSound() {
    // This computer's copy of pad 3 holds a sound the unit no longer has.
    SoundPadIO::SoundData old;
    old.setClip(AudioKit::AudioClip(tone(4800), format(48000, QAudioFormat::Int16)));
    // Stores the sound as this computer's copy of pad 3 (index 2) while offline.
    QVERIFY(m_pads->apply(2, &old));
    m_window->requestActivate();
    QTest::keyClick(m_window, Qt::Key_3, Qt::ControlModifier);
    QQuickItem* screen = nullptr;
    QTRY_VERIFY((screen = findItem(m_window->contentItem(), QStringLiteral("soundPadsScreen"))));
    // A plain compare relies on the earlier cases having unplugged their units.
    QCOMPARE(screen->property("deviceID").toString(), kVirtual);
    QQuickItem* thumbnail =
        findItem(findItem(screen, QStringLiteral("pad3")), QStringLiteral("thumbnail"));
    QVERIFY(thumbnail);
    QTRY_VERIFY(thumbnail->property("sampleCount").toInt() > 0); // offline: this computer's copy

    auto unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(m_program.endpoint(),
                                                                 ProgramWindow::kz16(kUnit));
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kUnit, 10000);
    // The simulated unit starts with pad 3 empty, which the rest of the case depends on.
    QCOMPARE(unit->kz16().padSample(2).size(), std::size_t{0});
    // Once connected, the unit's empty pad replaces the thumbnail drawn from the local copy.
    QTRY_COMPARE_WITH_TIMEOUT(thumbnail->property("sampleCount").toInt(), 0, 10000);
    // The trim editor starts from the unit's pad too: no sound.
    QQuickItem* editor = openTrimEditor(3);
    QVERIFY(editor);
    QCOMPARE(editor->property("frameCount").toInt(), 0);

    unit.reset();
    QTRY_COMPARE_WITH_TIMEOUT(screen->property("deviceID").toString(), kVirtual, 10000);
}

void SoundPadsDeviceTest::theTrimEditorWearsThePadsColour() {
    m_window->requestActivate();
    QTest::keyClick(m_window, Qt::Key_3, Qt::ControlModifier);
    QQuickItem* strip = nullptr;
    QTRY_VERIFY((strip = findItem(m_window->contentItem(), QStringLiteral("pad4"))));
    QQuickItem* colour = findItem(strip, QStringLiteral("colour"));
    QVERIFY(colour);
    // Two rounds check that the editor follows each colour change, not only the first.
    for (int step = 0; step < 2; ++step) {
        press(m_window, colour, Qt::Key_Right); // another colour for pad 4
        // Read right after the key press: the colour changes at once.
        const QColor chosen = colour->property("colour").value<QColor>();
        QCOMPARE(strip->property("accent").value<QColor>(), chosen);
        QQuickItem* editor = openTrimEditor(4);
        QVERIFY(editor);
        QQuickItem* frame = findItem(editor, QStringLiteral("wavePanel"));
        QVERIFY(frame);
        QCOMPARE(frame->property("accent").value<QColor>(), chosen);
        // Back on the pads screen, where the next round presses the colour again.
        QTest::keyClick(m_window, Qt::Key_3, Qt::ControlModifier);
        QTRY_VERIFY(strip->isVisible());
    }
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because this
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SoundPadsDeviceTest)
#include "SoundPadsDeviceTest.moc"
