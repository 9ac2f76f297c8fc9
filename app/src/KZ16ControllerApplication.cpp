#include "KZ16ControllerApplication.h"

#include "ApplicationSettings.h"
#include "KZ16GuiApplication.h"
#include "VBUSBDriverAccessor.h"
#include "VQ/VQLanguageSelector.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QResource>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Document versions that main.qml compares with the ones the user last accepted.
constexpr char kPrivacyPolicyVersion[] = "9f197b2d-195f-43d4-969b-9b255686690e";
constexpr char kEulaVersion[] = "4fa2cd6f-191a-454f-9ed9-08a9f5233cf4";

constexpr const char* kFonts[] = {
    ":/Common/NotoSansCJKjp-Regular.otf",
    ":/Common/NotoSansCJKjp-Bold.otf",
    ":/Common/NotoSansCJKsc-Regular.otf",
    ":/Common/NotoSansCJKsc-Bold.otf",
};

// Hands Qt the resource's own bytes, so the font is neither copied to the heap nor read
// whole; a missing font is skipped.
void addResourceFont(const char* path) {
    QFontDatabase::addApplicationFontFromData(
        QResource(QString::fromLatin1(path)).uncompressedData());
}

// Creates folder and returns it; a failure shows later, when the folder is used.
QString makeFolder(const QString& folder) {
    QDir::root().mkpath(folder);
    return folder;
}

} // namespace

KZ16ControllerApplication::KZ16ControllerApplication(int& argc, char** argv) {
    qputenv("QT_LOGGING_RULES", "qml=false");
    guiApplication = std::make_unique<KZ16GuiApplication>(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorin"));
    QCoreApplication::setOrganizationDomain(
        QString::fromLatin1(ApplicationSettings::organizationDomain));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.0"));

    Q_INIT_RESOURCE(cjkfonts); // linked from this static library
    for (const char* font : kFonts)
        addResourceFont(font);

    // The pads' sound store (on soundPadDirPath()) is created here, with the pad audio.

    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    consoleFile =
        makeFolder(appData + QStringLiteral("/consoles")) + QStringLiteral("/current.kz16");
    factoryPresetDir = QStringLiteral(":KZController/presets");
    userPresetDir = makeFolder(appData + QStringLiteral("/presets/user"));
    currentSceneFile =
        makeFolder(appData + QStringLiteral("/current")) + QStringLiteral("/current.scene");

    // The console data list and console files (loading consoleFile), the scene list, the
    // console-file list, the sound-pad file list, the preset data list (reloaded), the preset
    // list and the analytics service are created here, in this order, with the file lists.

    engine = std::make_unique<QQmlApplicationEngine>();
    const QUrl mainUrl(QStringLiteral("qrc:/KZController/main.qml"), QUrl::TolerantMode);

    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("QML_DEBUG"), false);
    context->setContextProperty(QStringLiteral("PRIVACY_POLICY"),
                                QString::fromLatin1(kPrivacyPolicyVersion));
    context->setContextProperty(QStringLiteral("EULA"), QString::fromLatin1(kEulaVersion));

    // AudioKit, SoundPadIO, QuickToolkit and QuickGadget register here, then the enum holders
    // of SceneManagement and PresetManagement, the platform utilities, and the com.quorin.kz16
    // singletons and types of the firmware update, the pads, the file lists and analytics.
    qmlRegisterType<VBUSBDriverAccessor>("com.quorin.kz16", 1, 0, "VBUSBDriverAccessor");

    VQLanguageSelector::initialize(QStringLiteral("en_US"), QStringLiteral(":/Language"),
                                   {{QStringLiteral("en_US"), QStringLiteral("English")},
                                    {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
                                    {QStringLiteral("zh_CN"), QStringLiteral("簡体字")}});
    // The analytics service is initialised here.

    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreated, guiApplication.get(),
        [mainUrl](QObject* object, const QUrl& url) { onObjectCreated(mainUrl, object, url); },
        Qt::QueuedConnection);
    engine->load(mainUrl);
}

KZ16ControllerApplication::~KZ16ControllerApplication() {
    engine.reset();
    QCoreApplication::processEvents();
    // The file lists and the analytics service are deleted here.
    // The pads' sound store is deleted here.
    guiApplication.reset();
}

void KZ16ControllerApplication::onObjectCreated(const QUrl& mainUrl, QObject* object,
                                                const QUrl& url) {
    if (!object && url == mainUrl)
        QCoreApplication::exit(-1);
}
