#pragma once

namespace App {

/// While it lives, SIGTERM and SIGINT ask a headless or simulation run to stop after the frame it
/// is in, so that the run saves and reports as a quit would; a second signal ends the process at
/// once (the handlers reset themselves). The window leaves these signals to SDL, which turns them
/// into a quit.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal that asked the run to stop, or 0.
    static int Received();
};

}  // namespace App
