#include "app/StopSignals.h"

#include <csignal>

namespace App {

namespace {
volatile std::sig_atomic_t received = 0;

extern "C" void OnStopSignal(int signal) {
    received = signal;
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Once: a second signal finds the default action and ends a run that hangs while finishing.
    action.sa_flags = handler == SIG_DFL ? 0 : SA_RESETHAND;
    sigaction(signal, &action, nullptr);
}
}  // namespace

StopSignals::StopSignals() {
    received = 0;
    Handle(SIGTERM, OnStopSignal);
    Handle(SIGINT, OnStopSignal);
}

StopSignals::~StopSignals() {
    Handle(SIGTERM, SIG_DFL);
    Handle(SIGINT, SIG_DFL);
}

int StopSignals::Received() {
    return received;
}

}  // namespace App
