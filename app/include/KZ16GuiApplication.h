#pragma once

#include <QGuiApplication>

// The program's QGuiApplication. It adds no handling of its own: every event goes to
// QGuiApplication unchanged (application state changes, for instance, are not passed on to
// the devices).
class KZ16GuiApplication : public QGuiApplication {
    Q_OBJECT

public:
    // argc must outlive the application, as for every QGuiApplication.
    KZ16GuiApplication(int& argc, char** argv);

    bool event(QEvent* event) override;
};
