#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// The data, configuration, cache and runtime folders of a pretend user, under a fresh
// temporary folder, so that a test neither sees nor changes the real user's files, settings
// or devices. The runtime folder exists and is closed to others, as Qt requires. Every
// process runs on the offscreen platform.
class TestUserFolders {
public:
    TestUserFolders() {
        QDir().mkdir(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString data() const { return m_root.filePath(QStringLiteral("data")); }
    QString config() const { return m_root.filePath(QStringLiteral("config")); }
    QString runtime() const { return m_root.filePath(QStringLiteral("runtime")); }

    // The program's AppData folder under these folders, for an executable of that name.
    QString appData(const QString& executableName) const {
        return data() + QStringLiteral("/Quorin/") + executableName;
    }

    // The environment of a process that runs as this user.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : variables())
            environment.insert(name, value);
        return environment;
    }

    // Makes this process run as this user; call it before the application object exists.
    void applyToThisProcess() const {
        for (const auto& [name, value] : variables())
            qputenv(name.toLatin1().constData(), QFile::encodeName(value));
    }

private:
    QList<QPair<QString, QString>> variables() const {
        return {
            {QStringLiteral("XDG_DATA_HOME"), data()},
            {QStringLiteral("XDG_CONFIG_HOME"), config()},
            {QStringLiteral("XDG_CACHE_HOME"), m_root.filePath(QStringLiteral("cache"))},
            {QStringLiteral("XDG_RUNTIME_DIR"), runtime()},
            {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
        };
    }

    QTemporaryDir m_root;
};
