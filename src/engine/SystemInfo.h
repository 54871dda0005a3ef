#pragma once

#include <string>

namespace Engine {

/// What the platform tells about the device; each is empty when the platform gives nothing.
class SystemInfo {
public:
    /// The name the device's owner gave it (the host name on a desktop).
    static std::string DeviceName();
    /// The maker's model name of the device.
    static std::string DeviceModel();
    /// The operating system's name and release ("Linux 6.1.0").
    static std::string OperatingSystem();
};

}  // namespace Engine
