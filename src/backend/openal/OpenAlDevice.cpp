/*
 * Brings up the sound output in three steps, library, device and context, and hands out an object
 * only when all three worked. A failed step logs a warning, closes the device if one was opened
 * and returns null, so the caller can go on without sound.
 */
#include "backend/openal/OpenAlDevice.h"

#include "backend/openal/OpenAlLibrary.h"
#include "engine/io/Log.h"

namespace OpenAlBackend {

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    std::string error;
    if (!OpenAlLibrary::Load(error)) {
        Engine::Log::Warning("No sound library (" + error + "); the game runs silent");
        return nullptr;
    }
    ALCdevice* device = Al().alcOpenDevice(nullptr);
    if (device == nullptr) {
        Engine::Log::Warning("No sound device could be opened; the game runs silent");
        return nullptr;
    }
    ALCcontext* context = Al().alcCreateContext(device, nullptr);
    if (context == nullptr || Al().alcMakeContextCurrent(context) == ALC_FALSE) {
        Engine::Log::Warning("The sound device '" +
                             std::string(Al().alcGetString(device, ALC_DEVICE_SPECIFIER)) +
                             "' has no usable context; the game runs silent");
        if (context != nullptr) Al().alcDestroyContext(context);
        Al().alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::~OpenAlDevice() {
    // The order matters: ALC does not destroy a context that is current, nor close a device that
    // still has one. A different current context is left alone.
    if (Al().alcGetCurrentContext() == _context) Al().alcMakeContextCurrent(nullptr);
    Al().alcDestroyContext(_context);
    Al().alcCloseDevice(_device);
}

std::string OpenAlDevice::Name() const {
    const ALCchar* name = Al().alcGetString(_device, ALC_DEVICE_SPECIFIER);
    return name != nullptr ? name : "";
}

}  // namespace OpenAlBackend
