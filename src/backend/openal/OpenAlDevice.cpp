#include "backend/openal/OpenAlDevice.h"

#include "engine/io/Log.h"

namespace OpenAlBackend {

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        Engine::Log::Warning("No sound device could be opened; the game runs silent");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        Engine::Log::Warning("The sound device '" + std::string(alcGetString(device, ALC_DEVICE_SPECIFIER)) +
                             "' has no usable context; the game runs silent");
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::~OpenAlDevice() {
    if (alcGetCurrentContext() == _context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::string OpenAlDevice::Name() const {
    const ALCchar* name = alcGetString(_device, ALC_DEVICE_SPECIFIER);
    return name != nullptr ? name : "";
}

}  // namespace OpenAlBackend
