#pragma once

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// Runs the Qt Test object tests on the offscreen platform with the screens that screensJson
// describes (the offscreen plugin's configuration file, e.g.
// {"screens": [{"name": "main", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96}]}).
inline int runOnOffscreenScreens(const QByteArray& screensJson, QObject& tests, int argc,
                                 char** argv) {
    QTemporaryDir directory;
    QFile configuration(directory.filePath(QStringLiteral("screens.json")));
    if (!directory.isValid() || !configuration.open(QIODevice::WriteOnly) ||
        configuration.write(screensJson) != screensJson.size())
        return 1;
    configuration.close();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QFile::encodeName(configuration.fileName()));

    QGuiApplication application(argc, argv);
    return QTest::qExec(&tests, argc, argv);
}
