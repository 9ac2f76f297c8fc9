/*
 * Wraps QGuiApplication, and event() hands every event unchanged to the base class.
 */
#include "KZ16GuiApplication.h"

KZ16GuiApplication::KZ16GuiApplication(int& argc, char** argv)
    : QGuiApplication(argc, argv) {}

bool KZ16GuiApplication::event(QEvent* event) {
    return QGuiApplication::event(event);
}
