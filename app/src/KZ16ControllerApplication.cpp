/*
 * Builds and tears down the whole program inside the application object. The constructor starts Qt
 * and the device environment and restores the virtual device's scene. It then builds the data
 * lists, registers the QML types and singletons, and loads main.qml while the CJK fonts load on a
 * side thread. The destructor works in reverse dependency order: the engine goes first, then the
 * lists; the scene is stored, the devices are stopped, and the Qt application goes last. The
 * helpers pick the first registered device, wrap QML registration and swallow exceptions during
 * teardown.
 */
#include "KZ16ControllerApplication.h"

#include "AgreementVersions.h"

#include "ApplicationSettings.h"
#include "AudioKit/AudioKitTypes.h"
#include "ConsoleFileManagement/ConsoleFileListImpl.h"
#include "Data/ConsoleDataList.h"
#include "Data/ConsoleFiles.h"
#include "Data/CurrentSceneFile.h"
#include "Data/PresetDataList.h"
#include "Data/SoundPadFileDataList.h"
#include "FIRMWAREUPDATE/FirmwareUpdaterAPI.h"
#include "FactoryPresetResources.h"
#include "FirebaseAnalyticsService.h"
#include "IOSDocumentPickingUtility/IOSDocumentPicker.h"
#include "KZ16/AudioSampleSynchronizerAPI.h"
#include "KZ16/DeviceEnvironment.h"
#include "KZ16/DeviceHost.h"
#include "KZ16/KZ16AbstractDevice.h"
#include "KZ16/KZ16ParameterDB.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "KZ16GuiApplication.h"
#include "PermissionUtility/PermissionAccessor.h"
#include "PresetManagement/PresetCategoryID.h"
#include "PresetManagement/PresetCategoryMask.h"
#include "PresetManagement/PresetListImpl.h"
#include "PresetManagement/PresetListOperation.h"
#include "QuickGadget/QuickGadgetTypes.h"
#include "QuickGraphicsBackend.h"
#include "QuickToolkit/QuickToolkitTypes.h"
#include "SceneManagement/SceneListImpl.h"
#include "SceneManagement/SceneListOperation.h"
#include "ShareUtility/ShareActivity.h"
#include "SoundPadIO/SoundDataList.h"
#include "SoundPadIO/SoundPadIOTypes.h"
#include "VBUSBDriverAccessor.h"
#include "VQ/VQDeviceList.h"
#include "VQ/VQFrameworkTypes.h"
#include "VQ/VQLanguageSelector.h"

#include <QDir>
#include <QFontDatabase>
#include <QJSEngine>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QResource>
#include <QStandardPaths>
#include <QUrl>

#include <thread>

namespace {

// Japanese and Simplified Chinese fonts, regular and bold, read from the cjkfonts resource that
// the constructor initialises.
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

// The QML module, at version 1.0, that holds the program's singletons and its own types such as
// SoundPadFileDataList.
constexpr char kKZ16Uri[] = "com.quorin.kz16";

// The first registered device, in the registry's order as VQDeviceList reports it; empty
// when there is none.
std::shared_ptr<Tavo::AbstractDevice> firstRegisteredDevice() {
    // A fresh VQDeviceList is made on each call. There is no device when it lists no ID or when
    // the environment has no registry.
    const QStringList ids = VQDeviceList().deviceIDs();
    Tavo::DeviceRegistry* registry = KZ16::DeviceEnvironment::instance().registry();
    if (ids.isEmpty() || !registry)
        return {};
    return registry->findDevice(ids.first().toStdString());
}

// Runs step and swallows anything it throws, so teardown steps can run in the destructor, where an
// escaping exception would terminate the program.
template <typename Step>
void runIgnoringExceptions(Step step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

// Offers object to every engine that asks as the singleton name of com.quorin.kz16, registered
// as its own type T; the object stays the caller's, and once it is gone engines get null.
template <typename T>
void registerProgramSingleton(const char* name, T* object) {
    qmlRegisterSingletonType<T>(kKZ16Uri, 1, 0, name,
                                [instance = QPointer<T>(object)](QQmlEngine*, QJSEngine*) {
                                    return static_cast<QObject*>(instance.data());
                                });
}

// The message QML reports when a script tries to create one of these enum holders.
const QString kEnumTypeReason = QStringLiteral("Not creatable as it is an enum type.");

// An enum holder QML reads as Name.Value and cannot create.
void registerEnumHolder(const QMetaObject& holder, const char* uri, const char* name) {
    qmlRegisterUncreatableMetaObject(holder, uri, 1, 0, name, kEnumTypeReason);
}

// Creates folder and returns it; a failure shows later, when the folder is used.
QString makeFolder(const QString& folder) {
    // mkpath also creates every missing parent, such as the AppData folder itself on a first run,
    // and it succeeds when the folder already exists.
    QDir::root().mkpath(folder);
    return folder;
}

} // namespace

KZ16ControllerApplication::KZ16ControllerApplication(int& argc, char** argv) {
    // Set before the QGuiApplication exists, so Qt's logging picks it up. It silences the qml
    // category, which carries the QML console output.
    qputenv("QT_LOGGING_RULES", "qml=false");
    guiApplication = std::make_unique<KZ16GuiApplication>(argc, argv);
    // Needs the QGuiApplication made just above, and must run before the engine creates the first
    // window.
    QuickGraphicsBackend::choose();
    QCoreApplication::setOrganizationName(QStringLiteral("Quorin"));
    QCoreApplication::setOrganizationDomain(
        QString::fromLatin1(ApplicationSettings::organizationDomain));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.0"));

    // Must come before the font thread, which reads these resources.
    Q_INIT_RESOURCE(cjkfonts); // linked from this static library
    // The font database is thread-safe: the fonts go in on a thread of their own while the
    // objects below are made and the interface is compiled, and are all in before it is
    // created. The thread is joined on every way out of this constructor.
    std::jthread fontLoader([] {
        for (const char* font : kFonts)
            addResourceFont(font);
    });

    // The sound store and the device host come before start, because the environment is started
    // with the store and runs over the host.
    soundDataList = std::make_unique<SoundPadIO::SoundDataList>(SoundPadIO::soundPadDirPath());
    deviceHost = std::make_unique<KZ16::DeviceHost>();
    KZ16::DeviceEnvironment::instance().start(guiApplication.get(), soundDataList.get());

    // AppDataLocation is built from the organization and application names, so it is read only
    // after they are set. The console file, for example, becomes AppData/consoles/current.kz16.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    consoleFile =
        makeFolder(appData + QStringLiteral("/consoles")) + QStringLiteral("/current.kz16");
    factoryPresetDir = QStringLiteral(":KZController/presets");
    userPresetDir = makeFolder(appData + QStringLiteral("/presets/user"));
    currentSceneFile =
        makeFolder(appData + QStringLiteral("/current")) + QStringLiteral("/current.scene");
    // Must follow start, because it looks the device up in the environment's registry. Its result
    // is ignored: on a failure the virtual device keeps what it held.
    restoreCurrentScene();

    consoleDataList = std::make_unique<ConsoleDataList>();
    consoleFiles = std::make_unique<ConsoleFiles>(consolesDirPath());
    // A missing or damaged file leaves no scene; it is rewritten when the scenes next change.
    consoleFiles->loadConsoleFile(QString(), consoleFile, consoleDataList.get());
    // The scene list and the console-file list share the one ConsoleDataList, the one ConsoleFiles
    // and the same console file path, so the destructor removes both lists before those two.
    sceneList = std::make_unique<SceneManagement::Impl::SceneListImpl>(
        consoleDataList.get(), consoleFiles.get(), consoleFile);
    consoleFileList = std::make_unique<ConsoleFileManagement::Impl::ConsoleFileListImpl>(
        sceneList.get(), consoleFiles.get(), consoleDataList.get(), consoleFile);
    soundPadFileList = std::make_unique<SoundPadFileDataList>();
    // The factory presets must be in the resource tree before reload() below reads
    // factoryPresetDir.
    initFactoryPresetResources(); // the resource folder factoryPresetDir
    presetDataList = std::make_unique<PresetDataList>(factoryPresetDir, userPresetDir);
    presetDataList->reload();
    presetList = std::make_unique<PresetManagement::Impl::PresetListImpl>(presetDataList.get());
    analytics = std::make_unique<FirebaseAnalyticsService>();

    engine = std::make_unique<QQmlApplicationEngine>();
    const QUrl mainUrl(QStringLiteral("qrc:/KZController/main.qml"), QUrl::TolerantMode);

    QQmlContext* context = engine->rootContext();
    // Set on the root context before load, so main.qml can read them from its first binding. The
    // interface compares PRIVACY_POLICY and EULA with the versions the user last accepted.
    context->setContextProperty(QStringLiteral("QML_DEBUG"), false);
    context->setContextProperty(QStringLiteral("PRIVACY_POLICY"),
                                QString::fromLatin1(AgreementVersions::privacyPolicy));
    context->setContextProperty(QStringLiteral("EULA"),
                                QString::fromLatin1(AgreementVersions::eula));

    AudioKit::registerTypes();
    SoundPadIO::registerTypes();
    QuickToolkit::registerTypes();
    QuickGadget::registerTypes();
    registerEnumHolder(SceneManagement::SceneListOperation::staticMetaObject, "SceneManagement",
                       "SceneListOperation");
    qRegisterMetaType<QList<PresetManagement::PresetMetaData>>();
    qRegisterMetaType<PresetManagement::PresetListOperation::Operation>();
    registerEnumHolder(PresetManagement::PresetListOperation::staticMetaObject, "PresetManagement",
                       "PresetListOperation");
    qmlRegisterType<PermissionUtility::PermissionAccessor>("PermissionUtility", 1, 0,
                                                           "PermissionAccessor");
    qmlRegisterType<IOSDocumentPickingUtility::IOSDocumentPicker>("IOSDocumentPickingUtility", 1, 0,
                                                                  "IOSDocumentPicker");
    qmlRegisterType<ShareUtility::ShareActivity>("ShareUtility", 1, 0, "ShareActivity");
    // What QML gets from the program stays the program's: no engine deletes it.
    QJSEngine::setObjectOwnership(soundDataList.get(), QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(sceneList.get(), QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(consoleFileList.get(), QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(presetList.get(), QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(soundPadFileList.get(), QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(analytics.get(), QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(FIRMWAREUPDATE::FirmwareUpdaterAPI::instance(),
                                  QJSEngine::CppOwnership);
    // The process-wide instances are offered under their own types. Their ownership is set to C++
    // first, so no engine deletes them.
    registerProgramSingleton("FirmwareUpdaterAPI", FIRMWAREUPDATE::FirmwareUpdaterAPI::instance());
    KZ16::AudioSampleSynchronizerAPI* sampleSynchronizerAPI =
        KZ16::AudioSampleSynchronizerAPI::instance();
    QJSEngine::setObjectOwnership(sampleSynchronizerAPI, QJSEngine::CppOwnership);
    registerProgramSingleton("AudioSampleSynchronizerAPI", sampleSynchronizerAPI);
    registerProgramSingleton("PadSoundDataList", soundDataList.get());
    // The type argument is given so that the singleton is registered as the SceneList interface
    // rather than as SceneListImpl; ConsoleFileList and PresetList follow the same pattern.
    registerProgramSingleton<SceneManagement::SceneList>("SceneList", sceneList.get());
    registerProgramSingleton<ConsoleFileManagement::ConsoleFileList>("ConsoleFileList",
                                                                     consoleFileList.get());
    registerProgramSingleton<PresetManagement::PresetList>("PresetList", presetList.get());
    registerProgramSingleton("FirebaseAnalytics", analytics.get());
    qRegisterMetaType<SoundPadFileDataList::Operation>();
    qmlRegisterType<SoundPadFileDataList>(kKZ16Uri, 1, 0, "SoundPadFileDataList");
    registerEnumHolder(PresetManagement::PresetCategoryID::staticMetaObject, kKZ16Uri,
                       "PresetCategoryID");
    registerEnumHolder(PresetManagement::PresetCategoryMask::staticMetaObject, kKZ16Uri,
                       "PresetCategoryMask");
    qmlRegisterType<VBUSBDriverAccessor>(kKZ16Uri, 1, 0, "VBUSBDriverAccessor");
    registerVQFrameworkTypes(guiApplication.get(), engine.get(), mainUrl);

    VQLanguageSelector::initialize(QStringLiteral("en_US"), QStringLiteral(":/Language"),
                                   {{QStringLiteral("en_US"), QStringLiteral("English")},
                                    {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
                                    {QStringLiteral("zh_CN"), QStringLiteral("簡体字")}});
    // The desktop service inherits the empty initialize, so initialized() stays false.
    analytics->initialize();

    // Queued, so onObjectCreated runs from the event loop: QCoreApplication::exit does nothing
    // before exec runs, and the -1 would otherwise be lost. With guiApplication as the context
    // object, the connection is dropped when the application is destroyed.
    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreated, guiApplication.get(),
        [mainUrl](QObject* object, const QUrl& url) { onObjectCreated(mainUrl, object, url); },
        Qt::QueuedConnection);
    {
        // Compiles main.qml and every type it uses into the engine's type cache, which
        // load() then takes them from; errors are reported by load().
        const QQmlComponent compiled(engine.get(), mainUrl);
        // Joining here, and not earlier, lets the font loading overlap the compilation above.
        fontLoader.join();
        engine->load(mainUrl);
    }
}

KZ16ControllerApplication::~KZ16ControllerApplication() {
    // The engine goes first, so no QML object still reads a list or a singleton while those are
    // destroyed below.
    engine.reset();
    // Delivers the events still queued, including any posted while the engine was torn down, while
    // the lists below still exist.
    QCoreApplication::processEvents();
    sceneList.reset();
    consoleFileList.reset();
    presetDataList.reset();
    presetList.reset();
    consoleDataList.reset();
    consoleFiles.reset();
    soundPadFileList.reset();
    analytics.reset();
    // Neither may throw out of the destructor; a scene not stored leaves the file as it was.
    runIgnoringExceptions([this] { storeCurrentScene(); });
    // Stopped only after the scene is stored, because storeCurrentScene finds its device through
    // the environment's registry.
    runIgnoringExceptions([] { KZ16::DeviceEnvironment::instance().stop(); });
    // The host goes before the sound store, which must outlive the devices. The GUI application is
    // destroyed last, after every object made under it.
    deviceHost.reset();
    soundDataList.reset();
    guiApplication.reset();
}

bool KZ16ControllerApplication::restoreCurrentScene() {
    // device_pointer_cast yields null unless the first device is the virtual device, so at start
    // only the virtual device ever receives the stored scene.
    const auto device = Tavo::device_pointer_cast<KZ16::KZ16VirtualDevice>(firstRegisteredDevice());
    return device && CurrentSceneFile::restore(currentSceneFile, device->db());
}

bool KZ16ControllerApplication::storeCurrentScene() {
    // asKZ16Device accepts either a connected or a virtual device, so the scene of whichever
    // device is first gets kept.
    const std::shared_ptr<KZ16::KZ16AbstractDevice> device =
        KZ16::asKZ16Device(firstRegisteredDevice());
    return device && CurrentSceneFile::store(currentSceneFile, device->db());
}

void KZ16ControllerApplication::onObjectCreated(const QUrl& mainUrl, QObject* object,
                                                const QUrl& url) {
    // Only a failed main.qml ends the program; objects created for other URLs, and a main.qml that
    // did produce a root object, are ignored.
    if (!object && url == mainUrl)
        QCoreApplication::exit(-1);
}
