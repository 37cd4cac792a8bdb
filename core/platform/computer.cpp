#include "core/platform/computer.h"

#include "core/platform/display.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/utsname.h>

#include <fstream>
#include <string_view>

namespace TF50 {
namespace {

/// The rest of the first line that begins with `key`, without the separators and quotes around it.
std::string ReadField(const char* path, std::string_view key)
{
    constexpr const char* kPadding = " \t:=\"";
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(key)) {
            line.erase(0, line.find_first_not_of(kPadding, key.size()));
            return line.erase(line.find_last_not_of(kPadding) + 1);
        }
    }
    return {};
}

std::string GetDriverText(GLenum name)
{
    const GLubyte* const text = glGetString(name);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

std::vector<ComputerFact> DescribeComputer()
{
    utsname system{};
    uname(&system);
    const PixelSize desktop = GetDesktopSize().value_or(PixelSize{});
    return {
        {"OperatingSystem", ReadField("/etc/os-release", "PRETTY_NAME")},
        {"Kernel", std::string(system.sysname) + " " + system.release},
        {"Architecture", system.machine},
        {"Processor", ReadField("/proc/cpuinfo", "model name")},
        {"ProcessorCount", std::to_string(SDL_GetCPUCount())},
        {"MemoryMB", std::to_string(SDL_GetSystemRAM())},
        {"Display", std::to_string(desktop.width) + "x" + std::to_string(desktop.height)},
        {"OpenGLVendor", GetDriverText(GL_VENDOR)},
        {"OpenGLRenderer", GetDriverText(GL_RENDERER)},
        {"OpenGLVersion", GetDriverText(GL_VERSION)},
    };
}

std::string ReadSystemMachineId()
{
    for (const char* const path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (std::string id; std::ifstream(path) >> id) {
            return id;
        }
    }
    return {};
}

} // namespace TF50
