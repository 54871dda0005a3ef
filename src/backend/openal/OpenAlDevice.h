#pragma once

#include <memory>
#include <string>

#include <AL/alc.h>

namespace OpenAlBackend {

/// The default sound device and its context, current for as long as this object lives.
class OpenAlDevice {
public:
    /// Opens the default device (ALSOFT_DRIVERS picks the driver) and makes its context current;
    /// null, with a warning logged, when there is no device.
    static std::unique_ptr<OpenAlDevice> Open();
    ~OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    /// The device's name as the driver reports it.
    std::string Name() const;

private:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

    ALCdevice* _device;
    ALCcontext* _context;
};

}  // namespace OpenAlBackend
