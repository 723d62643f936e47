/*
 * Passes a signal into the event loop through an event descriptor: the handler only writes to it,
 * and the notifier then calls back in ordinary code, where anything may be done.
 */
#include "runtime/host/TerminationWatch.h"

#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace rt {

namespace {

/// A signal handler can be handed nothing, so this one descriptor has to be global.
volatile std::sig_atomic_t wakeUpDescriptor = -1;

void handleWith(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
}

} // namespace

TerminationWatch::TerminationWatch(std::function<void()> asked)
    : notifier_(eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this, asked = std::move(asked)] {
        // The descriptor is never read and stays readable, so an enabled notifier would fire again
        // and again.
        notifier_.setEnabled(false);
        asked();
    });
    wakeUpDescriptor = static_cast<int>(notifier_.socket());
    handleWith([](int) { eventfd_write(wakeUpDescriptor, 1); });
}

TerminationWatch::~TerminationWatch() {
    // Handlers go first, so that no signal writes to the closed descriptor. The notifier does not
    // close it itself.
    handleWith(SIG_DFL);
    notifier_.setEnabled(false);
    close(wakeUpDescriptor);
}

} // namespace rt
