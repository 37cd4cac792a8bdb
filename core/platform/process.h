#pragma once

#include <string>

namespace TF50 {

/// Starts a program with one argument, exactly as given: no shell reads it. A name without a "/" is looked
/// for along `PATH`. Nothing waits for the program, and it leaves nothing behind when it ends. False, with
/// the reason in `error`, when it cannot be started.
bool StartProgram(const std::string& program, const std::string& argument, std::string& error);

} // namespace TF50
