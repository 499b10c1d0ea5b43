/*
 * Finds the computation library beside the running executable, whatever the working directory, and
 * resolves its entry; a failing step fills the error text and yields null.
 */
#include "host/engine_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace fyrel::host {

namespace {

// The folder of the running program, with its trailing "/"; empty when it cannot be read.
std::string OwnFolder(std::string& error)
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink cuts a long path silently, so a completely filled buffer counts as failure.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) {
        error = std::string("cannot find the folder of Server: ") + std::strerror(errno);
        return {};
    }
    std::string path(buffer, static_cast<std::size_t>(n));
    // "/opt/x/Server" gives "/opt/x/": the slash at 6 keeps 7 characters.
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace

ZoneFunction LoadZone(std::string& error)
{
    const std::string folder = OwnFolder(error);
    if (folder.empty()) {
        return nullptr;
    }
    const std::string path = folder + kEngineLibraryName;
    // RTLD_NOW makes unresolved symbols fail here rather than during a run.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = ::dlerror();
        error = "cannot load " + path + ": " + (reason != nullptr ? reason : "unknown reason");
        return nullptr;
    }
    void* entry = ::dlsym(library, "Zone");
    if (entry == nullptr) {
        error = path + " holds no entry Zone";
        return nullptr;
    }
    // Nothing checks the signature; ZoneFunction must match the exported Zone exactly.
    return reinterpret_cast<ZoneFunction>(entry);
}

} // namespace fyrel::host
