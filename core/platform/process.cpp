#include "core/platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace TF50 {
namespace {

/// A program that has ended stays in the process table until its parent asks how it ended.
void ReapWhenEnded(pid_t child)
{
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

bool StartProgram(const std::string& program, const std::string& argument, std::string& error)
{
    if (program.empty()) {
        error = "No program is named.";
        return false;
    }
    // The calling thread may block signals that the program relies on.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()),
                               nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (failure != 0) {
        error = std::error_code(failure, std::generic_category()).message();
        return false;
    }
    ReapWhenEnded(child);
    return true;
}

} // namespace TF50
