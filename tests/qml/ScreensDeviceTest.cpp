// Every screen of the main window on the device framework with a simulated KZ16 plugged in
// through the in-process endpoint, as a user meets it: at 1280×800 in English, Japanese and
// Chinese no text is cut short or runs out of its box or the screen, every selector offers all
// the settings of its parameter and no control leaves its panel, nor at the window's smallest
// size, where everything on a screen is in view or can be scrolled to; a file dialog speaks the
// interface language in the program's colours. Each screen leaves a screenshot in the build folder.
#include "AudioKit/AudioClip.h"
#include "AudioKit/WaveIO.h"
#include "Data/SoundPadFileDataList.h"
#include "KZ16/AudioSampleSynchronizerAPI.h"
#include "KZ16/Simulator/InProcessKZ16.h"
#include "SoundPadIO/SoundDataList.h"
#include "UsbBulkStandIn/InProcessEndpoint.h"
#include "VQ/KZ16ParamIDTable.h"
#include "VQ/VQParamID.h"
#include "support/FindItem.h"
#include "support/ProgramWindow.h"
#include "support/ScreenLayout.h"
#include "support/ScreenList.h"

#include <QAudioFormat>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QString kUnit = QStringLiteral("kz16-simulated-1");

// The languages of the walk: one under the sanitizers, whose runs are slow.
QStringList walkLanguages() {
#ifdef KZ16_SANITIZED
    return {QStringLiteral("zh_CN")};
#else
    return {QStringLiteral("en_US"), QStringLiteral("ja_JP"), QStringLiteral("zh_CN")};
#endif
}

// Fails with every finding, each on a line of its own.
void report(const QStringList& problems) {
    for (const QString& problem : problems)
        qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 findings").arg(problems.size())));
}

} // namespace

class ScreensDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyScreenShowsWholeInEveryLanguage_data();
    void everyScreenShowsWholeInEveryLanguage();
    void everyScreenFitsOrScrollsAtTheSmallestWindow_data();
    void everyScreenFitsOrScrollsAtTheSmallestWindow();
    void aFileDialogSpeaksTheInterfaceLanguage_data();
    void aFileDialogSpeaksTheInterfaceLanguage();

private:
    QObject* singleton(const char* name) const;
    // Makes the screen's setting on the unit and waits until the window has it.
    bool applySetting(const Screen& screen);
    // Shows the screen with its setting, a sound in the trim editor.
    QQuickItem* show(const Screen& screen);
    // Puts a sound of a second and a half into the trim editor, so that its shots show one.
    bool loadSound(QQuickItem* editor);
    void setLanguage(const QString& language);
    // What is wrong with the status bar over every screen.
    QStringList statusBarProblems() const;
    // Resizes the window and waits until it is laid out at its new size.
    void resize(const QSize& size);
    void save(const QString& name);

    QTemporaryDir m_folders;
    std::unique_ptr<SoundPadIO::SoundDataList> m_pads;
    ProgramWindow m_program;
    std::unique_ptr<KZ16::Simulator::InProcessKZ16> m_unit;
    QQuickWindow* m_window = nullptr;
    std::unique_ptr<QObject> m_reading;
};

QObject* ScreensDeviceTest::singleton(const char* name) const {
    QQmlExpression expression(qmlContext(m_window), m_window, QLatin1String(name));
    return expression.evaluate().value<QObject*>();
}

void ScreensDeviceTest::initTestCase() {
    // As the program registers them.
    KZ16::AudioSampleSynchronizerAPI* api = KZ16::AudioSampleSynchronizerAPI::instance();
    QQmlEngine::setObjectOwnership(api, QQmlEngine::CppOwnership);
    qmlRegisterSingletonInstance("com.quorin.kz16", 1, 0, "AudioSampleSynchronizerAPI", api);
    qmlRegisterType<SoundPadFileDataList>("com.quorin.kz16", 1, 0, "SoundPadFileDataList");
    QVERIFY(m_folders.isValid());
    m_pads =
        std::make_unique<SoundPadIO::SoundDataList>(m_folders.filePath(QStringLiteral("pads")));
    m_window = m_program.open(m_pads.get());
    QVERIFY(m_window);

    m_unit = std::make_unique<KZ16::Simulator::InProcessKZ16>(m_program.endpoint(),
                                                              ProgramWindow::kz16(kUnit));
    QObject* current = singleton("CurrentDevice");
    QVERIFY(current);
    QTRY_COMPARE_WITH_TIMEOUT(current->property("deviceID").toString(), kUnit, 10000);

    QQmlComponent component(qmlEngine(m_window));
    component.setData("import com.quorin.vqframework 1.0\nVQParameterAccessor {}", QUrl());
    m_reading.reset(component.create());
    QVERIFY2(m_reading, qPrintable(component.errorString()));
    m_reading->setProperty("deviceID", kUnit);
}

void ScreensDeviceTest::cleanupTestCase() {
    m_reading.reset();
    m_program.closeWindow();
    m_unit.reset();
    m_program.stopDevices();
}

bool ScreensDeviceTest::applySetting(const Screen& screen) {
    if (screen.key == VQParamID::InvalidID)
        return true;
    const KZ16ParamIDEntry& entry = KZ16ParamIDTable[static_cast<std::size_t>(screen.key)];
    if (Tavo::failed(m_unit->kz16().changeParameter(
            static_cast<std::uint16_t>(entry.parameterNumber),
            static_cast<std::uint16_t>(entry.instance), screen.index)))
        return false;
    m_reading->setProperty("paramID", screen.key);
    return QTest::qWaitFor(
        [this, &screen] {
            QVariant index;
            QMetaObject::invokeMethod(m_reading.get(), "current", Q_RETURN_ARG(QVariant, index));
            return m_reading->property("available").toBool() && index.toInt() == screen.index;
        },
        10000);
}

QQuickItem* ScreensDeviceTest::show(const Screen& screen) {
    if (!applySetting(screen))
        return nullptr;
    QQuickItem* root = showScreen(m_window, screen);
    if (root != nullptr && qstrcmp(screen.name, "trim-editor") == 0) {
        QQuickItem* editor = findItem(root, QStringLiteral("trimEditor"));
        if (editor == nullptr ||
            (editor->property("frameCount").toInt() == 0 && !loadSound(editor)))
            return nullptr;
        if (!QQuickTest::qWaitForPolish(m_window))
            return nullptr;
    }
    return root;
}

bool ScreensDeviceTest::loadSound(QQuickItem* editor) {
    const QString path = m_folders.filePath(QStringLiteral("voice.wav"));
    QByteArray pcm(72000 * 2, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < 72000; ++i) {
        const double envelope = std::exp(-3.0 * i / 72000) * (1 + std::sin(i / 2400.0)) / 2;
        samples[i] = static_cast<qint16>(30000 * envelope * std::sin(i / 7.0));
    }
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        !AudioKit::writeWave(file, AudioKit::AudioClip(pcm, format)))
        return false;
    file.close();
    QVariant started;
    QMetaObject::invokeMethod(editor, "importFile", Q_RETURN_ARG(QVariant, started),
                              Q_ARG(QVariant, path));
    QQuickItem* waveform = findItem(editor, QStringLiteral("waveform"));
    return started.toBool() && waveform &&
           QTest::qWaitFor([&] { return waveform->property("sampleCount").toInt() > 0; }, 10000);
}

void ScreensDeviceTest::setLanguage(const QString& language) {
    QObject* settings = singleton("UserSettings");
    QVERIFY(settings);
    settings->setProperty("language", language);
    QTRY_COMPARE(singleton("Theme")->property("language").toString(), language);
}

QStringList ScreensDeviceTest::statusBarProblems() const {
    QQuickItem* bar = findItem(m_window->contentItem(), QStringLiteral("statusBar"));
    if (bar == nullptr)
        return {QStringLiteral("no status bar")};
    QStringList problems;
    for (const QString& problem : ScreenLayout::problems(bar))
        problems << QStringLiteral("status bar: ") + problem;
    return problems;
}

void ScreensDeviceTest::resize(const QSize& size) {
    m_window->resize(size);
    QTRY_COMPARE(m_window->contentItem()->size(), QSizeF(size));
    QVERIFY(QQuickTest::qWaitForPolish(m_window));
}

void ScreensDeviceTest::save(const QString& name) {
    const QString path = QStringLiteral(KZ16_SCREENSHOT_DIR "/%1.png").arg(name);
    QVERIFY2(m_window->grabWindow().save(path), qPrintable(path));
}

void ScreensDeviceTest::everyScreenShowsWholeInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : walkLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void ScreensDeviceTest::everyScreenShowsWholeInEveryLanguage() {
    QFETCH(QString, language);
    setLanguage(language);
    QStringList problems;
    for (const Screen& screen : kScreens) {
        QQuickItem* root = show(screen);
        QVERIFY2(root, screen.name);
        save(QStringLiteral("screen-%1-%2").arg(QLatin1String(screen.name), language));
        for (const QString& problem : ScreenLayout::problems(root))
            problems << QLatin1String(screen.name) + QStringLiteral(": ") + problem;
    }
    problems << statusBarProblems();
    setLanguage(QStringLiteral("en_US"));
    report(problems);
}

void ScreensDeviceTest::everyScreenFitsOrScrollsAtTheSmallestWindow_data() {
    everyScreenShowsWholeInEveryLanguage_data();
}

void ScreensDeviceTest::everyScreenFitsOrScrollsAtTheSmallestWindow() {
    QFETCH(QString, language);
    setLanguage(language);
    const QSize full = m_window->size();
    resize(m_window->minimumSize());
    QStringList problems;
    for (const Screen& screen : kScreens) {
        QQuickItem* root = show(screen);
        QVERIFY2(root, screen.name);
        save(QStringLiteral("smallest-%1-%2").arg(QLatin1String(screen.name), language));
        for (const QString& problem : ScreenLayout::problems(root))
            problems << QLatin1String(screen.name) + QStringLiteral(": ") + problem;
    }
    problems << statusBarProblems();
    resize(full);
    setLanguage(QStringLiteral("en_US"));
    report(problems);
}

void ScreensDeviceTest::aFileDialogSpeaksTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("ja") << QStringLiteral("ja_JP") << QStringLiteral("キャンセル");
    QTest::newRow("zh") << QStringLiteral("zh_CN") << QStringLiteral("取消");
}

void ScreensDeviceTest::aFileDialogSpeaksTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, cancel);
#ifdef KZ16_LEAKS_CHECKED
    QSKIP("Qt Quick's own file dialog leaks the textures of its icons (Qt 6.4)");
#endif
    setLanguage(language);
    QQmlComponent component(qmlEngine(m_window));
    component.setData("import QtQuick.Dialogs\nFileDialog { fileMode: FileDialog.OpenFile }",
                      QUrl());
    // The window keeps it, as it keeps the program's own dialogs.
    QObject* dialog = component.create(qmlContext(m_window));
    QVERIFY2(dialog, qPrintable(component.errorString()));
    dialog->setParent(m_window);
    dialog->setProperty("parentWindow", QVariant::fromValue(m_window));
    // An empty folder, the same on every machine.
    QVERIFY(QDir(m_folders.path()).mkpath(QStringLiteral("empty")));
    dialog->setProperty("currentFolder",
                        QUrl::fromLocalFile(m_folders.filePath(QStringLiteral("empty"))));
    QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
    const auto buttonTexts = [this] {
        QStringList texts;
        ScreenLayout::forEachItem(m_window->contentItem(), [&texts](QQuickItem* item) {
            if (item->isVisible() && ScreenLayout::isOfType(item, "QQuickAbstractButton"))
                texts << item->property("text").toString();
        });
        return texts;
    };
    QTRY_VERIFY2(buttonTexts().contains(cancel), qPrintable(buttonTexts().join(u'|')));
    save(QStringLiteral("file-dialog-%1").arg(language));
    // In the program's dark colours, not Qt's light ones.
    QQuickItem* frame = ScreenLayout::descendantOfType(m_window->contentItem(), "QQuickPopupItem");
    QVERIFY(frame);
    const QPointF centre = frame->mapToScene(QPointF(frame->width() / 2, frame->height() / 2));
    const QColor shown = m_window->grabWindow().pixelColor(centre.toPoint());
    QVERIFY2(shown.lightness() < 64, qPrintable(shown.name()));
    QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
    setLanguage(QStringLiteral("en_US"));
}

QTEST_MAIN(ScreensDeviceTest)
#include "ScreensDeviceTest.moc"
