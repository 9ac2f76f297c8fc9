#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// Points the settings store at a temporary folder for as long as it lives, so a test never
// reads or writes the user's own settings. Create it before anything opens the store; the
// organisation is the program's, the application name the test executable's.
class IsolatedSettings {
public:
    IsolatedSettings() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Quorin"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }

    bool isValid() const { return m_folder.isValid(); }

    // Empties the store.
    static void clear() { QSettings().clear(); }

    // Stores the document versions as the agreement dialog does when the user accepts them.
    static void acceptAgreements(const QString& privacyPolicy, const QString& eula) {
        QSettings store;
        store.setValue(QStringLiteral("firstLaunch"), false);
        store.setValue(QStringLiteral("acceptedPrivacyPolicy"), privacyPolicy);
        store.setValue(QStringLiteral("acceptedEula"), eula);
    }

private:
    QTemporaryDir m_folder;
};
