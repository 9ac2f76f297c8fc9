/*
 * Swaps the application's translation of Qt's base module when the language changes, reusing one
 * QTranslator member for every language.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace KZController {

QtTranslation::QtTranslation(QObject* parent)
    : QObject(parent) {}

void QtTranslation::setLanguage(const QString& language) {
    if (language == m_language)
        return;
    m_language = language;
    // The translator is taken out before it is reloaded, and a failed load leaves it out, so Qt
    // shows its English texts.
    QCoreApplication::removeTranslator(&m_translator);
    if (m_translator.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_translator);
    emit languageChanged();
}

} // namespace KZController
