#pragma once

// The headless backend: what the engine needs to run without a display, a sound device or a
// clock that drifts, so that tests, benchmarks and headless runs repeat exactly. A program that
// wires it includes this header.
//  - FixedStepClock (Engine::Clock): every frame is one fixed step later, whatever the wall time.
//  - NullAudioBackend (Engine::AudioBackend): silent output that keeps what the sources asked for.
//  - NullScreenCapture (Engine::ScreenCaptureSource): one black pixel, so screenshot uploads run
//    their whole path.

#include "backend/null/FixedStepClock.h"
#include "backend/null/NullAudioBackend.h"
#include "backend/null/NullScreenCapture.h"
