// The application object's QML vocabulary and root-context properties, read through the
// engine that loaded the (stand-in) main.qml.

#include "FIRMWAREUPDATE/FirmwareUpdaterAPI.h"
#include "KZ16/AudioSampleSynchronizerAPI.h"
#include "KZ16/DeviceEnvironment.h"
#include "KZ16/KZ16VirtualDevice.h"
#include "KZ16ControllerApplication.h"
#include "SoundPadIO/SoundDataList.h"
#include "TestUserFolders.h"
#include "VQ/VQLanguageSelector.h"

#include "Eventually.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QRegularExpression>
#include <QResource>
#include <QUuid>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// How a registered name must behave in QML: Creatable builds an object from Name {}, Singleton
// yields one instance when named as a value, and Uncreatable refuses Name {} with the enum-type
// error.
enum class Kind { Creatable, Singleton, Uncreatable };

// One QML name the application registers, the module it is imported from, and the behaviour
// expected of it.
struct RegisteredName {
    const char* module;
    const char* name;
    Kind kind;
};

// Every entry is imported at version 1.0 by EveryRegisteredNameResolvesUnderItsModuleVersion1_0,
// and the qmltypes test also uses this list to find names missing from a module's description.
constexpr RegisteredName kRegisteredNames[] = {
    {"AudioKit", "AudioDecoder", Kind::Creatable},
    {"AudioKit", "AudioRecorder", Kind::Creatable},
    {"AudioKit", "NewSampleView", Kind::Singleton},
    {"AudioKit", "PeakExtractor", Kind::Singleton},
    {"AudioKit", "WaveLoader", Kind::Singleton},
    {"AudioKit", "WaveWriter", Kind::Singleton},
    {"AudioKit", "Trimmer", Kind::Singleton},
    {"SoundPadIO", "SoundData", Kind::Creatable},
    {"SoundPadIO", "Utils", Kind::Singleton},
    {"PermissionUtility", "PermissionAccessor", Kind::Creatable},
    {"IOSDocumentPickingUtility", "IOSDocumentPicker", Kind::Creatable},
    {"ShareUtility", "ShareActivity", Kind::Creatable},
    {"com.quorin.kz16", "FirmwareUpdaterAPI", Kind::Singleton},
    {"com.quorin.kz16", "AudioSampleSynchronizerAPI", Kind::Singleton},
    {"com.quorin.kz16", "PadSoundDataList", Kind::Singleton},
    {"com.quorin.kz16", "FirebaseAnalytics", Kind::Singleton},
    {"com.quorin.kz16", "SoundPadFileDataList", Kind::Creatable},
    {"com.quorin.kz16", "VBUSBDriverAccessor", Kind::Creatable},
    {"com.quorin.vqframework", "VQDeviceList", Kind::Creatable},
    {"com.quorin.vqframework", "VQDevice", Kind::Creatable},
    {"com.quorin.vqframework", "VQDeviceEventID", Kind::Creatable},
    {"com.quorin.vqframework", "VQFirmwareUpdater", Kind::Creatable},
    {"com.quorin.vqframework", "VQMeterDataAccessor", Kind::Creatable},
    {"com.quorin.vqframework", "VQMeterID", Kind::Creatable},
    {"com.quorin.vqframework", "VQParameterAccessor", Kind::Creatable},
    {"com.quorin.vqframework", "VQParamID", Kind::Creatable},
    {"com.quorin.vqframework", "VQSystem", Kind::Creatable},
    {"com.quorin.vqframework", "VQSystemStatus", Kind::Creatable},
    {"com.quorin.vqframework", "VQSystemEventID", Kind::Creatable},
    {"com.quorin.vqframework", "VQLanguageSelector", Kind::Creatable},
    {"com.quorin.vqframework", "VQScreen", Kind::Singleton},
    {"QuickToolkit", "QuickConcurrent", Kind::Singleton},
    {"QuickToolkit", "NewPackedRealArray", Kind::Singleton},
    {"QuickToolkit", "NewPath", Kind::Singleton},
    {"QuickToolkit", "QuickApplication", Kind::Singleton},
    {"QuickToolkit", "PackedRealArray", Kind::Creatable},
    {"QuickToolkit", "QuickProcess", Kind::Creatable},
    {"QuickToolkit", "QuickWindowProperties", Kind::Creatable},
    {"QuickGadget", "WaveformGeometry", Kind::Creatable},
    {"QuickGadget", "WaveformPainted", Kind::Creatable},
    {"QuickGadget", "Ruler", Kind::Creatable},
    {"SceneManagement", "SceneListOperation", Kind::Uncreatable},
    {"PresetManagement", "PresetListOperation", Kind::Uncreatable},
    {"com.quorin.kz16", "SceneList", Kind::Singleton},
    {"com.quorin.kz16", "ConsoleFileList", Kind::Singleton},
    {"com.quorin.kz16", "PresetList", Kind::Singleton},
    {"com.quorin.kz16", "PresetCategoryID", Kind::Uncreatable},
    {"com.quorin.kz16", "PresetCategoryMask", Kind::Uncreatable},
};

// A type as the QML tools read it from a module's qmltypes file: one name it is exported under.
struct DescribedType {
    // The C++ class named on the component's name line, checked later with QObject::inherits.
    QString className;
    QString module;
    QString name;
    // Taken from the export string, so one component exported at two versions gives two entries.
    int majorVersion = 0;
    int minorVersion = 0;
    Kind kind = Kind::Creatable;
};

// The exported types of a qmltypes file: the name, exports and kind of each component.
std::vector<DescribedType> describedTypes(const QString& text) {
    // Each quoted export reads module/name major.minor; for "AudioKit/Trimmer 1.0" the captures
    // are AudioKit, Trimmer, 1 and 0.
    static const QRegularExpression exported(
        QStringLiteral(R"re("([\w.]+)/(\w+) (\d+)\.(\d+)")re"));
    // Anchored at the start of the trimmed line, so only a line that begins with name: sets the
    // class, not one that merely contains it.
    static const QRegularExpression className(QStringLiteral(R"re(^name: "([^"]+)")re"));
    std::vector<DescribedType> types;
    // Brace nesting outside quotes: 1 inside Module, 2 inside a Component, 3 or more inside blocks
    // nested in a component.
    int depth = 0;
    QString name;
    QString exports;
    // Set while an exports list runs over several lines, until the line holding its closing
    // bracket.
    bool inExports = false;
    bool singleton = false;
    bool uncreatable = false;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        // The lines of a component's own (depth 2: Module, then Component).
        if (depth == 2) {
            if (inExports || line.startsWith(QLatin1String("exports:"))) {
                // The lines are joined without separators; the global match at the component's end
                // picks the quoted exports out of this text.
                exports += line;
                inExports = !line.contains(QLatin1Char(']'));
            } else if (const QRegularExpressionMatch match = className.match(line);
                       match.hasMatch()) {
                name = match.captured(1);
            } else if (line == QLatin1String("isSingleton: true")) {
                singleton = true;
            } else if (line == QLatin1String("isCreatable: false") ||
                       line == QLatin1String("accessSemantics: \"none\"") ||
                       line == QLatin1String("accessSemantics: \"value\"")) {
                // Namespaces and value types are not created as objects either.
                uncreatable = true;
            }
        }
        // Braces inside quoted strings must not change the depth; the flag resets on each line, so
        // a string is taken not to span lines.
        bool quoted = false;
        for (const QChar c : line) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (!quoted && c == QLatin1Char('{'))
                ++depth;
            else if (!quoted && c == QLatin1Char('}') && --depth == 1) {
                for (const QRegularExpressionMatch& match : exported.globalMatch(exports)) {
                    // Each export becomes its own entry sharing the class and kind, and singleton
                    // wins when both flags are set.
                    types.push_back({name, match.captured(1), match.captured(2),
                                     match.captured(3).toInt(), match.captured(4).toInt(),
                                     singleton     ? Kind::Singleton
                                     : uncreatable ? Kind::Uncreatable
                                                   : Kind::Creatable});
                }
                // Cleared only when a component ends, so the next component never inherits this
                // one's name, exports or flags.
                name.clear();
                exports.clear();
                singleton = uncreatable = false;
            }
        }
    }
    return types;
}

class ApplicationRegistrationTest : public testing::Test {
protected:
    // One application serves the whole suite, and every test shares whatever state it builds. The
    // test folders are applied to the process first, so the folders the application creates on
    // start are the ones folders->appData reports.
    static void SetUpTestSuite() {
        folders = std::make_unique<TestUserFolders>();
        folders->applyToThisProcess();
        application = std::make_unique<KZ16ControllerApplication>(argc, argv);
    }

    static void TearDownTestSuite() {
        // Destroyed in reverse order of creation: the application before the folders it was
        // started with.
        application.reset();
        folders.reset();
    }

    // The engine of the application: the one that made main.qml's window.
    static QQmlEngine* engine() {
        // Only a single top-level window counts; with none or several the result is null, and
        // LoadsMainQmlIntoOneEngine fails.
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return windows.size() == 1 ? qmlEngine(windows.first()) : nullptr;
    }

    // Builds source in the application's engine; the object, or null with the errors.
    static std::unique_ptr<QObject> create(const QByteArray& source, QString& errors) {
        // Compiling in the application's engine makes its imports, singletons and context
        // properties visible to the probe. The qrc URL gives the source a name for relative
        // resolution and error messages.
        QQmlComponent component(engine());
        component.setData(source, QUrl(QStringLiteral("qrc:/test/Probe.qml")));
        std::unique_ptr<QObject> object(component.create());
        // errors is empty after a success; the caller owns the object, which is deleted when the
        // pointer goes out of scope.
        errors = component.errorString();
        return object;
    }

    // Static so that argc and argv stay valid for the whole life of the suite's application;
    // programName also picks the app data folder read in the tests.
    static inline int argc = 1;
    static inline char programName[] = "app_registration_test";
    static inline char* argv[] = {programName, nullptr};
    static inline std::unique_ptr<TestUserFolders> folders;
    static inline std::unique_ptr<KZ16ControllerApplication> application;
};

TEST_F(ApplicationRegistrationTest, LoadsMainQmlIntoOneEngine) {
    // Every test that calls create relies on this engine.
    ASSERT_NE(engine(), nullptr);
}

TEST_F(ApplicationRegistrationTest, FirstStartCreatesTheAppDataFolders) {
    // The folders must exist as soon as the suite's application has started, without any test
    // having asked for them.
    const QString appData = folders->appData(QString::fromLatin1(programName));
    for (const char* folder : {"/consoles", "/presets/user", "/current"})
        EXPECT_TRUE(QFileInfo(appData + QLatin1String(folder)).isDir()) << folder;
}

TEST_F(ApplicationRegistrationTest, AddsTheFourCjkFontsInOrder) {
    const struct {
        const char* resource;
        const char* family;
        const char* style;
    } fonts[] = {
        {":/Common/NotoSansCJKjp-Regular.otf", "Noto Sans CJK JP", "Regular"},
        {":/Common/NotoSansCJKjp-Bold.otf", "Noto Sans CJK JP", "Bold"},
        {":/Common/NotoSansCJKsc-Regular.otf", "Noto Sans CJK SC", "Regular"},
        {":/Common/NotoSansCJKsc-Bold.otf", "Noto Sans CJK SC", "Bold"},
    };
    // The loop index doubles as the application font id, so the fonts must have been added in
    // exactly this order, starting from id 0.
    for (int id = 0; id < int(std::size(fonts)); ++id) {
        SCOPED_TRACE(fonts[id].resource);
        // The resource's font data is loaded directly at pixel size 12 to read its own family and
        // style names.
        const QRawFont font(QResource(QString::fromLatin1(fonts[id].resource)).uncompressedData(),
                            12);
        ASSERT_TRUE(font.isValid());
        EXPECT_EQ(font.familyName(), QLatin1String(fonts[id].family));
        EXPECT_EQ(font.styleName(), QLatin1String(fonts[id].style));
        EXPECT_EQ(QFontDatabase::applicationFontFamilies(id),
                  QStringList{QString::fromLatin1(fonts[id].family)});
    }
}

TEST_F(ApplicationRegistrationTest, InstallsTheThreeLanguagesFromTheTranslations) {
    const VQLanguageSelector selector;
    EXPECT_EQ(selector.currentLanguage(), QStringLiteral("en_US"));
    const QVariantMap languages{{QStringLiteral("en_US"), QStringLiteral("English")},
                                {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
                                {QStringLiteral("zh_CN"), QStringLiteral("簡体字")}};
    // The map goes from language code to display name, and each code must also have its compiled
    // translation in the resource tree.
    EXPECT_EQ(selector.languages(), languages);
    for (const QString& code : languages.keys())
        EXPECT_TRUE(
            QFile::exists(QStringLiteral(":/Language/lang_") + code + QStringLiteral(".qm")))
            << code.toStdString();
}

TEST_F(ApplicationRegistrationTest, ContextPropertiesReadAsSpecifiedInQml) {
    QString errors;
    const std::unique_ptr<QObject> probe = create("import QtQml\n"
                                                  "QtObject {\n"
                                                  "    property var debug: QML_DEBUG\n"
                                                  "    property var privacyPolicy: PRIVACY_POLICY\n"
                                                  "    property var eula: EULA\n"
                                                  "}\n",
                                                  errors);
    ASSERT_NE(probe, nullptr) << errors.toStdString();

    const QVariant debug = probe->property("debug");
    // QML_DEBUG must arrive as a real bool set to false, not as a string or number that merely
    // converts to false.
    EXPECT_EQ(debug.metaType(), QMetaType::fromType<bool>());
    EXPECT_FALSE(debug.toBool());
    for (const char* name : {"privacyPolicy", "eula"}) {
        SCOPED_TRACE(name);
        const QVariant version = probe->property(name);
        EXPECT_EQ(version.metaType(), QMetaType::fromType<QString>());
        // Each version string must parse as a UUID, since a string that is not a UUID makes
        // QUuid::fromString return the null UUID.
        EXPECT_FALSE(QUuid::fromString(version.toString()).isNull())
            << version.toString().toStdString();
    }
    EXPECT_NE(probe->property("privacyPolicy"), probe->property("eula"));
}

TEST_F(ApplicationRegistrationTest, EveryRegisteredNameResolvesUnderItsModuleVersion1_0) {
    for (const RegisteredName& registered : kRegisteredNames) {
        SCOPED_TRACE(std::string(registered.module) + " " + registered.name);
        const QByteArray import =
            QByteArray("import QtQml\nimport ") + registered.module + " 1.0\n";
        QString errors;
        if (registered.kind == Kind::Creatable) {
            EXPECT_NE(create(import + registered.name + " {}\n", errors), nullptr)
                << errors.toStdString();
            continue;
        }
        // An uncreatable name must fail with the engine's enum-type message, not with some other
        // error such as an unknown type.
        if (registered.kind == Kind::Uncreatable) {
            EXPECT_EQ(create(import + registered.name + " {}\n", errors), nullptr);
            EXPECT_TRUE(errors.contains(QStringLiteral("Not creatable as it is an enum type.")))
                << errors.toStdString();
            continue;
        }
        // Referencing the singleton as a value makes the engine produce its instance.
        const std::unique_ptr<QObject> probe = create(
            import + "QtObject { property QtObject instance: " + registered.name + " }\n", errors);
        // ASSERT stops the whole loop at the first singleton that fails to compile.
        ASSERT_NE(probe, nullptr) << errors.toStdString();
        EXPECT_NE(probe->property("instance").value<QObject*>(), nullptr);
    }
}

// The QML tools read each module's types from a qmltypes file: those of qml/tooling, written by
// hand for the modules registered by hand, and those the QML modules make of their own
// declarations. Each type described there is registered under the same module, version and
// name, of the same kind and class. A module's description names all it registers, but
// com.quorin.kz16's, which names only what the interface uses.
TEST_F(ApplicationRegistrationTest, TheQmlToolsTypeDescriptionsMatchTheRegistrations) {
    std::vector<DescribedType> described;
    // KZ16_QMLTYPES_FILES is one string of paths separated by '|'; each file must open and
    // describe at least one type.
    for (const QString& path : QStringLiteral(KZ16_QMLTYPES_FILES).split(QLatin1Char('|'))) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const std::vector<DescribedType> types = describedTypes(QString::fromUtf8(file.readAll()));
        EXPECT_FALSE(types.empty()) << path.toStdString();
        described.insert(described.end(), types.begin(), types.end());
    }
    for (const DescribedType& type : described) {
        const QString qmlName = type.module + QLatin1Char('/') + type.name;
        SCOPED_TRACE(qmlName.toStdString());
        // The lookup uses the described version, so a type registered only at another version
        // fails here.
        const int id = qmlTypeId(qPrintable(type.module), type.majorVersion, type.minorVersion,
                                 qPrintable(type.name));
        EXPECT_GE(id, 0);
        if (id < 0)
            continue;
        // singletonInstance gives null for an id that is not a singleton, so the comparison checks
        // the described kind both ways.
        QObject* const singleton = engine()->singletonInstance<QObject*>(id);
        EXPECT_EQ(singleton != nullptr, type.kind == Kind::Singleton);
        if (singleton) {
            // className is the C++ class from the description; inherits walks the meta-object
            // chain, so a subclass also passes.
            EXPECT_TRUE(singleton->inherits(qPrintable(type.className)))
                << singleton->metaObject()->className();
            continue;
        }
        // Non-singletons are built under the exact described version, for example import AudioKit
        // 1.0 for a 1.0 export.
        const QByteArray import = "import QtQml\nimport " + type.module.toUtf8() + ' ' +
                                  QByteArray::number(type.majorVersion) + '.' +
                                  QByteArray::number(type.minorVersion) + '\n';
        QString errors;
        const std::unique_ptr<QObject> object =
            create(import + type.name.toUtf8() + " {}\n", errors);
        // An uncreatable type only has to fail here; its error text is checked for the listed
        // names in the registration test.
        if (type.kind == Kind::Uncreatable) {
            EXPECT_EQ(object, nullptr);
            continue;
        }
        ASSERT_NE(object, nullptr) << errors.toStdString();
        EXPECT_TRUE(object->inherits(qPrintable(type.className)))
            << object->metaObject()->className();
    }

    // The second half requires that a description name every registration of its module, keyed by
    // module and name only, so versions play no part.
    std::set<std::pair<std::string, std::string>> describedNames;
    for (const DescribedType& type : described)
        describedNames.emplace(type.module.toStdString(), type.name.toStdString());
    for (const RegisteredName& registered : kRegisteredNames) {
        const bool describedModule =
            std::any_of(described.begin(), described.end(), [&](const DescribedType& type) {
                return type.module == QLatin1String(registered.module);
            });
        // Modules with no described types at all are skipped, since there is no description to
        // compare against.
        if (!describedModule || std::string_view(registered.module) == "com.quorin.kz16")
            continue;
        EXPECT_TRUE(describedNames.count({registered.module, registered.name}))
            << registered.module << " " << registered.name << " is not described";
    }
}

TEST_F(ApplicationRegistrationTest, TheFirmwareUpdaterSingletonIsTheProgramsOwnObject) {
    QString errors;
    const QByteArray source =
        "import QtQml\nimport com.quorin.kz16 1.0\n"
        "QtObject {\n"
        "    property QtObject instance: FirmwareUpdaterAPI\n"
        "    property int ready: FirmwareUpdaterAPI.UpdaterStatus_WaitForAction\n"
        "}\n";
    const std::unique_ptr<QObject> probe = create(source, errors);
    ASSERT_NE(probe, nullptr) << errors.toStdString();
    // instance() is the program's own object, and the probe must see that very pointer.
    QObject* const api = FIRMWAREUPDATE::FirmwareUpdaterAPI::instance();
    EXPECT_EQ(probe->property("instance").value<QObject*>(), api);
    // Enum values are reachable through the singleton's QML name and keep their C++ numbers.
    EXPECT_EQ(probe->property("ready").toInt(), 6);
    // CppOwnership keeps the engine from deleting the object when JavaScript drops its last
    // reference.
    EXPECT_EQ(QJSEngine::objectOwnership(api), QJSEngine::CppOwnership);
    // The cast answers with the observer base.
    EXPECT_NE(api->qt_metacast("IFirmwareUpdaterObserver"), nullptr);
    // The meta-cast must land on the same address as a C++ upcast of the instance, so code holding
    // the observer pointer sees the same subobject.
    EXPECT_EQ(static_cast<FIRMWAREUPDATE::IFirmwareUpdaterObserver*>(
                  api->qt_metacast("IFirmwareUpdaterObserver")),
              static_cast<FIRMWAREUPDATE::IFirmwareUpdaterObserver*>(
                  FIRMWAREUPDATE::FirmwareUpdaterAPI::instance()));
}

TEST_F(ApplicationRegistrationTest, AudioFormatEnumReadsAsQAudioFormatsNumbers) {
    QString errors;
    const std::unique_ptr<QObject> probe = create("import QtQml\n"
                                                  "import AudioKit 1.0\n"
                                                  "QtObject {\n"
                                                  "    property int int16: AudioFormat.Int16\n"
                                                  "    property int float32: AudioFormat.Float\n"
                                                  "}\n",
                                                  errors);
    ASSERT_NE(probe, nullptr) << errors.toStdString();
    // AudioFormat mirrors QAudioFormat::SampleFormat, where Int16 is 2 and Float is 4.
    EXPECT_EQ(probe->property("int16").toInt(), 2);
    EXPECT_EQ(probe->property("float32").toInt(), 4);
}

TEST_F(ApplicationRegistrationTest,
       PadSoundsAreTheDevicesOnesInTheSoundPadFolderAndStayTheProgramsOwn) {
    QString errors;
    const std::unique_ptr<QObject> probe =
        create("import QtQml\n"
               "import com.quorin.kz16 1.0\n"
               "QtObject {\n"
               "    property QtObject pads: PadSoundDataList\n"
               "    property int rate: PadSoundDataList.fetch(0).format.sampleRate\n"
               "}\n",
               errors);
    ASSERT_NE(probe, nullptr) << errors.toStdString();
    auto* pads =
        qobject_cast<SoundPadIO::SoundDataList*>(probe->property("pads").value<QObject*>());
    ASSERT_NE(pads, nullptr);
    // The pad list lives in the soundpad folder under the suite's app data folder.
    EXPECT_EQ(pads->directory(),
              folders->appData(QString::fromLatin1(programName)) + QStringLiteral("/soundpad"));
    EXPECT_EQ(probe->property("rate").toInt(), 48000); // no pad file yet: the cleared sound
    EXPECT_EQ(QJSEngine::objectOwnership(pads), QJSEngine::CppOwnership);

    // The virtual device is looked up by its id in the device registry, and its pad list must be
    // the same object QML sees.
    const auto device = Tavo::device_pointer_cast<KZ16::KZ16VirtualDevice>(
        KZ16::DeviceEnvironment::instance().registry()->findDevice(
            KZ16::KZ16VirtualDevice::DeviceId));
    ASSERT_TRUE(device);
    EXPECT_EQ(device->pads(), pads);
}

TEST_F(ApplicationRegistrationTest, EnumHoldersReadTheirValuesInQml) {
    QString errors;
    const std::unique_ptr<QObject> probe =
        create("import QtQml\n"
               "import com.quorin.kz16 1.0\n"
               "import SceneManagement 1.0\n"
               "import PresetManagement 1.0\n"
               "QtObject {\n"
               "    property int refresh: SceneListOperation.Refresh\n"
               "    property int modify: PresetListOperation.Modify\n"
               "    property int padReverb: PresetCategoryID.SNDPD_FX\n"
               "    property int invalid: PresetCategoryID.Invalid\n"
               "    property int masks: PresetCategoryMask.CH1Simple | PresetCategoryMask.FX1\n"
               "    property int all: PresetCategoryMask.All\n"
               "}\n",
               errors);
    ASSERT_NE(probe, nullptr) << errors.toStdString();
    EXPECT_EQ(probe->property("refresh").toInt(), 3);
    EXPECT_EQ(probe->property("modify").toInt(), 2);
    EXPECT_EQ(probe->property("padReverb").toInt(), 9);
    EXPECT_EQ(probe->property("invalid").toInt(), -1);
    // QML evaluates the OR as integers: 0x100 | 0x8000 gives 0x8100, which is 33024.
    EXPECT_EQ(probe->property("masks").toInt(), 0x100 | 0x8000);
    // All reads as -1 in an int, with every bit set.
    EXPECT_EQ(probe->property("all").toInt(), -1);
}

TEST_F(ApplicationRegistrationTest, TheFileListSingletonsAreSharedAndOutliveAnEngine) {
    const QByteArray source = "import QtQml\n"
                              "import com.quorin.kz16 1.0\n"
                              "QtObject {\n"
                              "    property QtObject scenes: SceneList\n"
                              "    property QtObject consoleFiles: ConsoleFileList\n"
                              "    property QtObject presets: PresetList\n"
                              "}\n";
    QString errors;
    const std::unique_ptr<QObject> probe = create(source, errors);
    ASSERT_NE(probe, nullptr) << errors.toStdString();

    // QPointer clears itself when its object is deleted, so it can watch the singletons after the
    // second engine is gone.
    std::vector<QPointer<QObject>> provided;
    {
        // A second engine in its own scope; its probe, component and engine are destroyed in
        // reverse order when the block ends.
        QQmlEngine other;
        QQmlComponent component(&other);
        component.setData(source, QUrl(QStringLiteral("qrc:/test/Other.qml")));
        const std::unique_ptr<QObject> otherProbe(component.create());
        ASSERT_NE(otherProbe, nullptr) << component.errorString().toStdString();
        for (const char* name : {"scenes", "consoleFiles", "presets"}) {
            SCOPED_TRACE(name);
            QObject* object = probe->property(name).value<QObject*>();
            ASSERT_NE(object, nullptr);
            // Both engines must hand out the very same object, not one instance per engine.
            EXPECT_EQ(otherProbe->property(name).value<QObject*>(), object);
            provided.emplace_back(object);
        }
    }
    // Lets queued events run after the second engine is destroyed, before the pointers are
    // checked.
    QCoreApplication::processEvents();
    for (const QPointer<QObject>& object : provided)
        EXPECT_FALSE(object.isNull());
}

TEST_F(ApplicationRegistrationTest, TheFactoryPresetsAreListedInQml) {
    QString errors;
    const std::unique_ptr<QObject> probe =
        create("import QtQml\n"
               "import com.quorin.kz16 1.0\n"
               "QtObject {\n"
               "    property var ids: PresetList.getPresetIDs(PresetCategoryMask.All)\n"
               "    property var presets: PresetList.getPresets(ids)\n"
               "    property int factory: presets.filter(p => p.isFactory).length\n"
               "    property bool named: presets.every(p => /^[0-9]+:/.test(p.name))\n"
               "}\n",
               errors);
    ASSERT_NE(probe, nullptr) << errors.toStdString();
    const int count = probe->property("ids").toStringList().size();
    EXPECT_GE(count, 10 * 5);
    // Equal counts mean no listed preset is a user one.
    EXPECT_EQ(probe->property("factory").toInt(), count);
    EXPECT_TRUE(probe->property("named").toBool());
}

TEST_F(ApplicationRegistrationTest,
       TheVirtualDeviceGrantsEditAuthorityAtOnceThroughTheProgramsSynchronizerSingleton) {
    QString errors;
    const std::unique_ptr<QObject> probe = create(
        "import QtQml\n"
        "import com.quorin.kz16 1.0\n"
        "QtObject {\n"
        "    property QtObject api: AudioSampleSynchronizerAPI\n"
        "    property int editing: AudioSampleSynchronizerAPI.DeviceStatus_Editing\n"
        "    property int updating: AudioSampleSynchronizerAPI.DeviceStatus_UpdateingCache\n"
        "    property real progress: AudioSampleSynchronizerAPI.progress()\n"
        "    property var answers: []\n"
        "    Component.onCompleted: {\n"
        "        AudioSampleSynchronizerAPI.getEditAuthorityRequest(function(error, granted) {\n"
        "            answers.push([error, granted]) })\n"
        "        AudioSampleSynchronizerAPI.releaseEditAuthorityRequest(null)\n"
        "    }\n"
        "}\n",
        errors);
    ASSERT_NE(probe, nullptr) << errors.toStdString();
    QObject* api = probe->property("api").value<QObject*>();
    // The QML singleton must be the program's own instance, kept in C++ ownership like the others.
    EXPECT_EQ(api, KZ16::AudioSampleSynchronizerAPI::instance());
    EXPECT_EQ(QJSEngine::objectOwnership(api), QJSEngine::CppOwnership);
    EXPECT_EQ(probe->property("editing").toInt(), 12);
    EXPECT_EQ(probe->property("updating").toInt(), 11);
    // progress() is called once while the probe is built, and it must read 0.0.
    EXPECT_EQ(probe->property("progress").toDouble(), 0.0);
    // No unit is connected: the virtual device has no synchroniser to ask. The answer comes
    // from the event loop.
    EXPECT_EQ(KZ16::AudioSampleSynchronizerAPI::instance()->synchronizer(), nullptr);
    // The request's callback does not run during Component.onCompleted: the list is still empty
    // after create returns.
    EXPECT_TRUE(probe->property("answers").toList().isEmpty());
    // KZ16Testing::eventually gets a check that pumps events before each look at answers, and the
    // test stops if it reports failure.
    ASSERT_TRUE(KZ16Testing::eventually([&] {
        QCoreApplication::processEvents();
        return !probe->property("answers").toList().isEmpty();
    }));
    const QVariantList answers = probe->property("answers").toList();
    // Exactly one answer arrives, so the release call with a null callback adds none.
    ASSERT_EQ(answers.size(), 1);
    // [null, true] means no error and the authority granted.
    EXPECT_EQ(answers[0].toList(), (QVariantList{QVariant::fromValue(nullptr), true}));
}

} // namespace
