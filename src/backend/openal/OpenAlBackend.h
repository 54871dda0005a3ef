#pragma once

// The sound backend of the window build, the only place that sees OpenAL. A program that wires
// it includes this header.
//  - OpenAlAudioBackend (Engine::AudioBackend): a pool of voices on the default device; a full
//    pool gives way to the more important sound.
//  - OpenAlBufferCache: each clip's samples uploaded once.
//  - OpenAlDevice: the device and its context, closed with the backend.

#include "backend/openal/OpenAlAudioBackend.h"
