/*
 * Asks the Linux system for host name, model and kernel release, turning any failure into an empty
 * string.
 */
#include "engine/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace Engine {

namespace {
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " ab\n" first is 1 and last is 2, giving length 2 and "ab".
    return text.substr(first, last - first + 1);
}
}  // namespace

std::string SystemInfo::DeviceName() {
    std::array<char, 256> name{};
    // One byte is held back from the zero-filled buffer, so a cut-off name still ends in a
    // terminator.
    if (gethostname(name.data(), name.size() - 1) != 0) return {};
    return name.data();
}

std::string SystemInfo::DeviceModel() {
    // Desktops publish their model through the firmware tables; containers often have none.
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (!file || !std::getline(file, model)) return {};
    return Trimmed(model);
}

std::string SystemInfo::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return {};
    return std::string(system.sysname) + " " + system.release;
}

}  // namespace Engine
