// The yardstick of the start-up benchmark: a Qt Quick window with nothing in it, of the
// same size as the interface's, loaded the way the application loads its interface.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { visible: true; width: 1000; height: 760 }\n");
    return QGuiApplication::exec();
}
