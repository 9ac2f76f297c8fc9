/*
 * Exercises VQLanguageSelector, whose language state is shared by every instance. The static
 * initialize sets the default code, the resource directory and the map of codes to display names.
 * Setting currentLanguage on any selector installs the matching translator, so
 * QCoreApplication::translate and qsTranslate bindings return the new text. Each live selector
 * then emits currentLanguageChanged, and each QML engine tied to a selector re-evaluates its
 * bindings once. init re-initializes to en_US before every test function and data row, so a test
 * may leave any language behind.
 */
#include "VQ/VQLanguageSelector.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Resource directory of the compiled translations; translationsAreResources expects each as
// lang_<code>.qm, for example ":/Language/lang_ja_JP.qm".
const QString kDirectory = QStringLiteral(":/Language");
// Code that unknown or empty requests resolve to, and the language after every init.
const QString kDefault = QStringLiteral("en_US");

// Keys are the codes a selector accepts and values their display names; the languages property
// must hand this map back unchanged.
QVariantMap interfaceLanguages() {
    return {{QStringLiteral("en_US"), QStringLiteral("English")},
            {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
            {QStringLiteral("zh_CN"), QStringLiteral("簡体字")}};
}

// Uses the same context and source text as the QML binding in TranslatedScene; when no installed
// translator holds the entry, the source "Language" comes back, as it does for English.
QString translatedWord() {
    return QCoreApplication::translate("VQLanguageSelector", "Language");
}

// Counts the LanguageChange events the application receives: one per installed or removed
// translator, so none means the translator was not touched.
class LanguageChangeCounter : public QObject {
public:
    LanguageChangeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // LanguageChange also goes to other objects, so only events delivered to the application
        // itself are counted; returning false lets every event reach its receiver.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

// Counts how often a QML binding that calls it is evaluated.
class EvaluationProbe : public QObject {
    Q_OBJECT

public:
    // Returns its argument unchanged, so the binding's value is the translated text while each
    // evaluation adds one to evaluations.
    Q_INVOKABLE QString note(const QString& text) {
        ++evaluations;
        return text;
    }
    int evaluations = 0;
};

// A QML engine with a translated binding and the selectors placed in its root context.
struct TranslatedScene {
    explicit TranslatedScene(const QList<VQLanguageSelector*>& selectors) {
        // Set before the component is created so the binding can resolve probe on its first
        // evaluation.
        engine.rootContext()->setContextProperty(QStringLiteral("probe"), &probe);
        QQmlComponent component(&engine);
        // qsTranslate here uses the context and source of translatedWord, so label reads
        // "Language" in English and the translation otherwise.
        component.setData(
            "import QtQml\n"
            "QtObject {\n"
            "    property string label: probe.note(qsTranslate(\"VQLanguageSelector\", "
            "\"Language\"))\n"
            "}\n",
            QUrl());
        // create yields null if the QML fails, which the switch test checks before using root.
        root.reset(component.create());
        // Attaching each selector to this root context is what ties the engine to its selectors; a
        // scene given two selectors still has one engine to retranslate.
        for (VQLanguageSelector* selector : selectors)
            QQmlEngine::setContextForObject(selector, engine.rootContext());
    }
    QString label() const { return root->property("label").toString(); }

    // Members are destroyed in reverse order, so root goes before the probe and engine its binding
    // refers to.
    QQmlEngine engine;
    EvaluationProbe probe;
    std::unique_ptr<QObject> root;
};

// Records the order in which selectors report a change.
void recordChanges(VQLanguageSelector* selector, QList<QObject*>& order) {
    // With the selector as context object the connection ends when the selector is destroyed;
    // order only stores and compares addresses.
    QObject::connect(selector, &VQLanguageSelector::currentLanguageChanged, selector,
                     [selector, &order] { order.append(selector); });
}

} // namespace

class VQLanguageSelectorTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first, on the untouched shared state.
    void initTestCase() {
        VQLanguageSelector selector;
        QSignalSpy changed(&selector, &VQLanguageSelector::currentLanguageChanged);
        QVERIFY(selector.currentLanguage().isEmpty());

        // Initialize alone counts as one change for a selector already alive.
        VQLanguageSelector::initialize(kDefault, kDirectory, interfaceLanguages());

        QCOMPARE(changed.count(), 1);
        QCOMPARE(selector.currentLanguage(), kDefault);
        QCOMPARE(selector.property("languages").toMap(), interfaceLanguages());
        QCOMPARE(translatedWord(), QStringLiteral("Language"));
    }

    // Restores the default and the three-language map, which
    // missingTranslationFileLeavesTextsUntranslated widens with fr_FR.
    void init() { VQLanguageSelector::initialize(kDefault, kDirectory, interfaceLanguages()); }

    void translationsAreResources() {
        for (const QString& code : interfaceLanguages().keys())
            QVERIFY2(QFile::exists(kDirectory + QStringLiteral("/lang_") + code + ".qm"),
                     qPrintable(code));
    }

    // Each row starts at from, requests requested, and expects the resolved code, the translated
    // word and whether a switch happens; switches covers both the selector's signal and any
    // translator change.
    void switchesLanguage_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("switches");

        QTest::newRow("Japanese") << "en_US"
                                  << "ja_JP"
                                  << "ja_JP"
                                  << "言語" << true;
        QTest::newRow("Simplified Chinese") << "ja_JP"
                                            << "zh_CN"
                                            << "zh_CN"
                                            << "语言" << true;
        QTest::newRow("English") << "zh_CN"
                                 << "en_US"
                                 << "en_US"
                                 << "Language" << true;
        // de_DE is not in the map, so it resolves to en_US, which from ja_JP is still a switch.
        QTest::newRow("unknown code gives the default") << "ja_JP"
                                                        << "de_DE"
                                                        << "en_US"
                                                        << "Language" << true;
        QTest::newRow("empty code gives the default") << "ja_JP"
                                                      << ""
                                                      << "en_US"
                                                      << "Language" << true;
        QTest::newRow("current code") << "ja_JP"
                                      << "ja_JP"
                                      << "ja_JP"
                                      << "言語" << false;
        // Resolves to en_US, which is already current, so nothing is signalled or installed.
        QTest::newRow("unknown code on the default") << "en_US"
                                                     << "de_DE"
                                                     << "en_US"
                                                     << "Language" << false;
    }

    void switchesLanguage() {
        QFETCH(QString, from);
        QFETCH(QString, requested);
        QFETCH(QString, expected);
        QFETCH(QString, word);
        QFETCH(bool, switches);

        VQLanguageSelector selector;
        selector.setCurrentLanguage(from);
        // Delivers what is still queued from switching to from, so the spy and counter made next
        // see only the requested switch.
        QCoreApplication::processEvents();
        QSignalSpy changed(&selector, &VQLanguageSelector::currentLanguageChanged);
        LanguageChangeCounter translatorChanges;

        // Writes through the property system, as QML would; setProperty returns false if
        // currentLanguage were not a writable property.
        QVERIFY(selector.setProperty("currentLanguage", requested));
        QCoreApplication::processEvents();

        QCOMPARE(selector.currentLanguage(), expected);
        QCOMPARE(translatedWord(), word);
        QCOMPARE(changed.count(), switches ? 1 : 0);
        // Only presence is compared, since one switch may both remove a translator and install
        // another.
        QCOMPARE(translatorChanges.count > 0, switches);
    }

    // destroyed is attached to the first scene and deleted before the switch, withoutEngine has no
    // engine, and the write is made on second.
    void switchRetranslatesEachEngineOnceAndSignalsEverySelector() {
        VQLanguageSelector first;
        VQLanguageSelector second;
        auto destroyed = std::make_unique<VQLanguageSelector>();
        VQLanguageSelector third;
        VQLanguageSelector withoutEngine;
        TranslatedScene twoSelectors({&first, &second, destroyed.get()});
        TranslatedScene oneSelector({&third});
        destroyed.reset();
        QList<QObject*> order;
        for (VQLanguageSelector* selector : {&first, &second, &third, &withoutEngine})
            recordChanges(selector, order);
        QVERIFY(twoSelectors.root && oneSelector.root);
        const int evaluationsBefore = twoSelectors.probe.evaluations;
        QCOMPARE(oneSelector.probe.evaluations, evaluationsBefore);

        second.setCurrentLanguage(QStringLiteral("ja_JP"));

        // No events are processed, so retranslation runs inside setCurrentLanguage, and only once
        // for the scene that holds two selectors.
        QCOMPARE(twoSelectors.probe.evaluations, evaluationsBefore + 1);
        QCOMPARE(oneSelector.probe.evaluations, evaluationsBefore + 1);
        QCOMPARE(twoSelectors.label(), QStringLiteral("言語"));
        QCOMPARE(oneSelector.label(), QStringLiteral("言語"));
        // Signals follow creation order, not the writer: first is told before second, and the
        // deleted selector is skipped.
        QCOMPARE(order, (QList<QObject*>{&first, &second, &third, &withoutEngine}));
    }

    void changeHandlerMayDestroyAndCreateSelectors() {
        VQLanguageSelector first;
        auto second = std::make_unique<VQLanguageSelector>();
        VQLanguageSelector third;
        std::unique_ptr<VQLanguageSelector> created;
        QList<QObject*> order;
        recordChanges(&first, order);
        recordChanges(second.get(), order);
        recordChanges(&third, order);
        // Connected after first's recordChanges, so first is recorded before this handler runs.
        connect(&first, &VQLanguageSelector::currentLanguageChanged, this, [&] {
            second.reset();
            created = std::make_unique<VQLanguageSelector>();
            recordChanges(created.get(), order);
        });

        third.setCurrentLanguage(QStringLiteral("zh_CN"));

        // second is deleted before its turn and never recorded, and created does not hear the
        // change during which it was made.
        QCOMPARE(order, (QList<QObject*>{&first, &third}));
        // It still reads zh_CN, because the language is shared rather than held per selector.
        QCOMPARE(created->currentLanguage(), QStringLiteral("zh_CN"));
    }

    void missingTranslationFileLeavesTextsUntranslated() {
        QVariantMap languages = interfaceLanguages();
        languages.insert(QStringLiteral("fr_FR"), QStringLiteral("Français"));
        // fr_FR is an accepted code from here until the next init.
        VQLanguageSelector::initialize(kDefault, kDirectory, languages);
        VQLanguageSelector selector;
        selector.setCurrentLanguage(QStringLiteral("ja_JP"));
        QCOMPARE(translatedWord(), QStringLiteral("言語"));
        QSignalSpy changed(&selector, &VQLanguageSelector::currentLanguageChanged);

        selector.setCurrentLanguage(QStringLiteral("fr_FR"));

        QCOMPARE(changed.count(), 1);
        QCOMPARE(selector.currentLanguage(), QStringLiteral("fr_FR"));
        // The ja_JP translator is gone and nothing replaces its text, so the source comes back
        // while fr_FR is still reported and signalled.
        QCOMPARE(translatedWord(), QStringLiteral("Language"));
    }
};

QTEST_MAIN(VQLanguageSelectorTest)
#include "VQLanguageSelectorTest.moc"
