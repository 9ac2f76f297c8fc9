#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// Shows and sets the interface language of the whole process. Every instance reads and writes
// one shared state: the current language code and one QTranslator, loaded from the file
// "lang_" + code (".qm") of the translation directory. GUI thread only; the shared state is not
// locked.
class VQLanguageSelector : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentLanguage READ currentLanguage WRITE setCurrentLanguage NOTIFY
                   currentLanguageChanged)
    Q_PROPERTY(QVariantMap languages READ languages CONSTANT)

public:
    explicit VQLanguageSelector(QObject* parent = nullptr);
    ~VQLanguageSelector() override;

    // Stores the default language, the directory of the translation files and the map of
    // language codes to display names, then switches to defaultLanguage. The application calls
    // it once, after the QML types are registered.
    static void initialize(const QString& defaultLanguage, const QString& translationDirectory,
                           const QVariantMap& languages);

    // The current language code; empty until the first switch.
    QString currentLanguage() const;
    // Switches to code, or to the default language when code is not a key of languages().
    // Loads that language's translation file and installs it (a missing file leaves the
    // untranslated texts), retranslates every QML engine that holds a selector, then emits
    // currentLanguageChanged on every selector in creation order. Switching to the current
    // language reloads nothing and emits nothing.
    void setCurrentLanguage(const QString& code);
    // Language code -> display name.
    QVariantMap languages() const;

signals:
    void currentLanguageChanged();

private:
    struct SharedState;
    static SharedState& sharedState();
};
