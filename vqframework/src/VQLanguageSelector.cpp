/*
 * Any number of selector objects share one process-wide language state: the current code, one
 * translator, the default language, the translation directory and the map of offered languages.
 * initialize stores the settings and applies the default language, and setCurrentLanguage applies
 * a code through the same path. Applying a language reloads the translator, retranslates each QML
 * engine that owns a living selector, and signals every selector.
 */
#include "VQ/VQLanguageSelector.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>

#include <utility>

// The selectors list is kept by the constructor and destructor. It lets a language change reach
// every living selector and find their engines.
struct VQLanguageSelector::SharedState {
    QString current;
    QList<VQLanguageSelector*> selectors; // the living selectors, in creation order
    QTranslator translator;
    QString defaultLanguage;
    QString directory;
    QVariantMap languages;

    void setLanguage(const QString& code);
};

VQLanguageSelector::SharedState& VQLanguageSelector::sharedState() {
    // A function-local static, created on first use and shared by every selector.
    static SharedState state;
    return state;
}

void VQLanguageSelector::SharedState::setLanguage(const QString& code) {
    // The codes are the keys of the languages map. An unknown code, such as one that is not a key,
    // falls back to the default language.
    const QString language = languages.contains(code) ? code : defaultLanguage;
    if (language == current)
        return;

    // Unconditionally: a file without messages leaves the translator empty yet installed, and
    // removing a translator that is not installed does nothing.
    QCoreApplication::removeTranslator(&translator);
    // The translator loads lang_ followed by the code from the directory. If loading fails, it
    // stays uninstalled and the texts appear untranslated.
    if (translator.load(QStringLiteral("lang_") + language, directory))
        QCoreApplication::installTranslator(&translator);

    // Engines are collected without duplicates, so each retranslates once. Selectors that were not
    // created by QML have no context and are skipped.
    QList<QQmlEngine*> engines;
    for (VQLanguageSelector* selector : std::as_const(selectors)) {
        const QQmlContext* context = QQmlEngine::contextForObject(selector);
        QQmlEngine* engine = context ? context->engine() : nullptr;
        if (engine && !engines.contains(engine))
            engines.append(engine);
    }
    for (QQmlEngine* engine : std::as_const(engines))
        engine->retranslate();

    current = language;

    // A change handler may create or destroy selectors: signal the ones living now, while they
    // live.
    const QList<QPointer<VQLanguageSelector>> receivers(selectors.cbegin(), selectors.cend());
    for (const QPointer<VQLanguageSelector>& selector : std::as_const(receivers)) {
        if (selector)
            emit selector->currentLanguageChanged();
    }
}

VQLanguageSelector::VQLanguageSelector(QObject* parent)
    : QObject(parent) {
    sharedState().selectors.append(this);
}

VQLanguageSelector::~VQLanguageSelector() {
    sharedState().selectors.removeOne(this);
}

void VQLanguageSelector::initialize(const QString& defaultLanguage,
                                    const QString& translationDirectory,
                                    const QVariantMap& languages) {
    SharedState& state = sharedState();
    state.defaultLanguage = defaultLanguage;
    state.directory = translationDirectory;
    state.languages = languages;
    // The languages map is stored before the default is applied, so the default is checked against
    // the new keys.
    state.setLanguage(defaultLanguage);
}

QString VQLanguageSelector::currentLanguage() const {
    return sharedState().current;
}

void VQLanguageSelector::setCurrentLanguage(const QString& code) {
    sharedState().setLanguage(code);
}

QVariantMap VQLanguageSelector::languages() const {
    return sharedState().languages;
}
