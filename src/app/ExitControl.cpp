/*
 * Turns signals and close requests into flags, which afterFrame reads once per frame. A running
 * save holds both back, and a signal takes precedence over a pending close.
 */
#include "app/ExitControl.h"

#include "core/Application.h"
#include "core/Manager.h"
#include "platform/base/Log.h"

#include <SDL2/SDL_hints.h>

#include <csignal>
#include <utility>

namespace morvane {
namespace {

// The handler can interrupt the program at any point, so it only writes this type, which the
// language allows it to.
volatile std::sig_atomic_t signalled = 0;

extern "C" void onTerminate(int) { signalled = 1; }

void handleSignals(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace

ExitControl::ExitControl(std::function<bool()> saving) : saving_(std::move(saving)) {
    // Drops a signal left over from an earlier instance.
    signalled = 0;
    // SDL would turn the signals into a window close, which asks before quitting.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    handleSignals(onTerminate);
}

ExitControl::~ExitControl() { handleSignals(SIG_DFL); }

void ExitControl::afterFrame() {
    // A save that runs decides nothing yet: it finishes first.
    if (saving_()) {
        if ((signalled || closePending_) && !toldWaiting_) Log::info("a project is being saved: quitting waits for it");
        // Updated after the test above, so the message is logged once per wait, not each frame.
        toldWaiting_ = signalled || closePending_;
        return;
    }
    if (signalled && !terminating_) {
        terminating_ = true;
        Log::info("terminated: quitting");
    }
    if (terminating_) {
        Application::Quit();
        return;
    }
    if (!closePending_) return;
    // Cleared before acting, so one request leads to one closeWindow call.
    closePending_ = false;
    if (Manager::instance) Manager::instance->closeWindow();
    else Application::Quit();
}

}  // namespace morvane
