#include "KZ16ControllerApplication.h"
#include "QuitOnTerminationSignal.h"
#include "SingleInstanceLock.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    // Another instance runs, or the guard cannot be had: leave at once, touching nothing.
    if (!SingleInstanceLock::acquire(SingleInstanceLock::defaultPath()))
        return 0;
    QuitOnTerminationSignal quitOnTermination;
    KZ16ControllerApplication application(argc, argv);
    quitOnTermination.watch(*QCoreApplication::instance());
    return QGuiApplication::exec();
}
