#pragma once

class QCoreApplication;

// Turns SIGTERM and SIGINT into an exit of the event loop with 0, which no window can veto,
// so that the application object tears down normally and stores the current scene.
// The handlers, installed by the constructor, only write to a socket; a signal that comes
// before the application exists is held until the loop runs. One at a time, on the GUI
// thread.
class QuitOnTerminationSignal {
public:
    QuitOnTerminationSignal();
    // Puts back the previous handlers.
    ~QuitOnTerminationSignal();

    QuitOnTerminationSignal(const QuitOnTerminationSignal&) = delete;
    QuitOnTerminationSignal& operator=(const QuitOnTerminationSignal&) = delete;

    // Makes application's event loop exit for the signals caught so far and from now on.
    // The watch is application's child and ends with it.
    void watch(QCoreApplication& application);

private:
    static void handleSignal(int signal);

    int m_sockets[2] = {-1, -1}; // [0] read on the GUI thread, [1] written by the handler
};
