#include "core/foundation/enginemain.h"

#include "core/foundation/engine.h"
#include "core/foundation/event.h"
#include "core/foundation/settings.h"
#include "core/platform/system.h"
#include "core/script/windows/windowmanager.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace TF50 {
namespace {

bool RouteEvent(const TEvent& event)
{
    if (event.type == EventType::Close) {
        return false;
    }
    TWindowManager::Instance()->HandleEvent(event);
    return true;
}

TFolders GetPlayerFolders()
{
    const std::filesystem::path publisher = GetDataHome() / GetSetting("publisher", "Corvane").Str();
    const std::string game = GetSetting("gamename", "Game").Str();
    return {
        .user = publisher / game, .common = publisher / (game + " Common"), .desktop = GetDesktopFolder()};
}

bool EnterWorkingFolder(const TString& folder, TString& error)
{
    std::error_code failure;
    if (!folder.IsEmpty()) {
        std::filesystem::current_path(folder.Str(), failure);
    }
    if (failure) {
        error = TString::Format("Cannot work in the folder \"%s\": %s", folder, failure.message());
    }
    return !failure;
}

int RunEngine(const TCommandLine& commandLine, const TEngineCallbacks& callbacks)
{
    TEngine engine(callbacks);
    if (!engine.Start({.commandLine = commandLine, .folders = GetPlayerFolders()})) {
        return EXIT_FAILURE;
    }
    return engine.Run();
}

} // namespace

TEngineCallbacks::TEngineCallbacks()
    : init([](TPlatform&) { return true; }), event(RouteEvent),
      draw([] { TWindowManager::Instance()->Draw(); }),
      update([](float elapsed) { TWindowManager::Instance()->Update(elapsed); }), shutdown([] {})
{
}

int EngineMain(int argc, const char* const* argv, const TEngineCallbacks& callbacks)
{
    const std::vector<TString> arguments(argv + std::min(argc, 1), argv + argc);
    TString error;
    const std::optional<TCommandLine> commandLine = TCommandLine::Parse(arguments, error);
    if (!commandLine || !EnterWorkingFolder(commandLine->workingFolder, error)) {
        std::fprintf(stderr, "%s\n", error.CStr());
        return EXIT_FAILURE;
    }
    SetSetting("version", NUVRA_VERSION);

    const int exitCode = RunEngine(*commandLine, callbacks);
    google::protobuf::ShutdownProtobufLibrary();
    return exitCode;
}

} // namespace TF50
