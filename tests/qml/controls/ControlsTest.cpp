// The control set in Qt Quick Test. The controls name the framework's enums, so the stand-in
// com.quorin.vqframework is registered before the tests' QML is loaded.
#include "standin/StandInVQFramework.h"

#include <QObject>
#include <QtQuickTest>

class ControlsSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { StandIn::registerTypes(); }
};

QUICK_TEST_MAIN_WITH_SETUP(controls, ControlsSetup)
#include "ControlsTest.moc"
