// The yardstick of the start-up benchmark: a Qt Quick window with nothing in it, of the
// same size as the interface's, on the renderer the application would choose, loaded the way
// the application loads its interface.
#include "QuickGraphicsBackend.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QuickGraphicsBackend::choose();
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { visible: true; width: 1280; height: 800 }\n");
    return QGuiApplication::exec();
}
