#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

namespace KZController {

// Qt's own texts (a file dialog's buttons and labels) in the interface language: the QML type
// "QtTranslation" of KZController.controls. While it lives, it keeps installed the translation
// of Qt's base module for language (a code such as "ja_JP"), from Qt's translations folder; a
// language Qt has no translation for leaves Qt's English texts. Installing a translation makes
// the QML engines retranslate. GUI thread only.
class QtTranslation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    explicit QtTranslation(QObject* parent = nullptr);

    QString language() const { return m_language; }
    void setLanguage(const QString& language);

signals:
    void languageChanged();

private:
    QString m_language;
    QTranslator m_translator; // removes itself from the application when destroyed
};

} // namespace KZController
