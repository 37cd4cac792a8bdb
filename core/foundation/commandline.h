#pragma once

#include "core/foundation/tstring.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace TF50 {

/// The engine's switches. Those it does not know are left to whoever searches the text.
struct TCommandLine {
    /// `arguments` leave out the program's own path. Gives nothing, and says why in `error`, when a switch
    /// has a value that it cannot take.
    static std::optional<TCommandLine> Parse(std::span<const TString> arguments, TString& error);

    /// All arguments, separated by blanks.
    TString text;
    /// "--multiple": run although another instance does.
    bool allowMultiple = false;
    /// "-wd=FOLDER": the folder to make current.
    TString workingFolder;
    /// "-wnd=HEX": the handle of a portal host.
    std::optional<uint32_t> hostWindow;
    /// "--axtest": host-window mode with no host, in a window of the game's own; what the host would be told
    /// goes to the log.
    bool hostTest = false;
    /// "-host=PROGRAM": what opens web addresses in host-window mode, in place of the desktop's opener.
    TString hostBrowser;
    /// The pairs of "options=KEY=VALUE&KEY=VALUE", and the settings that other switches stand for.
    std::vector<std::pair<TString, TString>> settings;
    /// "-quitafterframe:N"
    std::optional<uint32_t> quitAfterFrame;
    /// "-constantframetime:SECONDS": each frame moves the time on by exactly this much.
    std::optional<double> constantFrameTime;
    /// False with "-noerrormsgboxes".
    bool showErrorBoxes = true;

    /// Whether the game runs for a portal host, or tries out doing so.
    bool IsHostWindowMode() const { return hostWindow || hostTest; }
};

} // namespace TF50
