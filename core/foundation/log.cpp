#include "core/foundation/log.h"

#include "core/platform/localtime.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace TF50 {

namespace {

constexpr const char* kTimeFormat = "%a %b %e %H:%M:%S %Y";

// A long run overwrites the second half of the file, so the start-up lines always survive.
constexpr std::streamoff kWrapLimit = 102400;
constexpr std::streamoff kWrapPosition = 51200;
constexpr const char* kWrapNotice = "\n\n\n\n ****************** LOG WRAP AROUND ******************\n\n\n\n";

struct LogFile {
    std::mutex mutex;
    std::string path;
    std::streamoff position = 0;
};

LogFile& TheLog()
{
    static LogFile log;
    return log;
}

// The file is closed after every line, so that a crash loses nothing.
bool Append(LogFile& log, std::string line)
{
    if (log.position > kWrapLimit) {
        log.position = kWrapPosition;
        line.insert(0, kWrapNotice);
    }
    std::ofstream file(log.path, std::ios::in | std::ios::binary);
    if (!(file.seekp(log.position) << line << std::flush)) {
        return false;
    }
    log.position += std::ssize(line);
    return true;
}

} // namespace

void StartLog(const TString& path)
{
    LogFile& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    log.path = path.Str();
    log.position = 0;
    const std::ofstream emptied(log.path, std::ios::trunc);
}

void StopLog()
{
    LogFile& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    log.path.clear();
}

void WriteLog(std::string_view message)
{
    LogFile& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    const std::string line = FormatLocalTime(kTimeFormat).append(": ").append(message).append("\n");
    if (log.path.empty() || !Append(log, line)) {
        std::fputs(line.c_str(), stderr);
    }
}

void TFailure::Report(std::string_view message, int line, std::string_view fileName)
{
    Log("%s(%d): %s", fileName, line, message);
}

void TFailure::ReportMessage(std::string_view message)
{
    WriteLog(message);
}

} // namespace TF50
