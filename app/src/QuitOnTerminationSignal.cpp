/*
 * Turns signals into an event-loop exit: the constructor makes a nonblocking socket pair and
 * installs SIGTERM and SIGINT handlers that write one byte to its second end. watch() puts a
 * QSocketNotifier on the first end, whose slot drains the bytes and exits with 0. The global
 * signalSocket is the handler's only link, so one instance at a time.
 */
#include "QuitOnTerminationSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <iterator>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// A value of -1 makes the handler write nothing.
volatile std::sig_atomic_t signalSocket = -1;
struct sigaction previousActions[std::size(kSignals)];

} // namespace

QuitOnTerminationSignal::QuitOnTerminationSignal() {
    // On failure the sockets stay -1 and no handler is installed, so watch() and the destructor do
    // nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, m_sockets) != 0)
        return;
    signalSocket = m_sockets[1];
    struct sigaction action = {};
    action.sa_handler = &QuitOnTerminationSignal::handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &previousActions[i]);
}

QuitOnTerminationSignal::~QuitOnTerminationSignal() {
    if (m_sockets[0] < 0)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &previousActions[i], nullptr);
    signalSocket = -1;
    ::close(m_sockets[0]);
    ::close(m_sockets[1]);
}

void QuitOnTerminationSignal::watch(QCoreApplication& application) {
    if (m_sockets[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(m_sockets[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [socket = m_sockets[0]] {
        char drained[16];
        // Reads until the nonblocking socket is empty, so several signals lead to one exit.
        while (::read(socket, drained, sizeof drained) > 0) {
        }
        QCoreApplication::exit(0);
    });
}

void QuitOnTerminationSignal::handleSignal(int) {
    // write may change errno in the interrupted code; restoring it keeps that code's error checks
    // valid.
    const int savedErrno = errno;
    const char byte = 1;
    if (signalSocket >= 0) {
        const ssize_t written = ::write(signalSocket, &byte, 1);
        static_cast<void>(written); // when the socket is full, a quit is pending already
    }
    errno = savedErrno;
}
