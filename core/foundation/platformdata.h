#pragma once

#include "core/foundation/commandline.h"
#include "core/foundation/event.h"
#include "core/foundation/mousecursor.h"
#include "core/foundation/platform.h"
#include "core/foundation/random.h"
#include "core/foundation/stringtable.h"
#include "core/foundation/tasklist.h"

#include <atomic>
#include <deque>
#include <optional>

namespace TF50 {

/// The state behind `TPlatform`, shared with the engine that drives it and kept out of that much-included
/// header.
struct TPlatformData {
    DisplayWindow& window;
    TCommandLine commandLine;

    TStringTable strings;
    TRandom random;
    TTaskList tasks;
    TTaskList resetTasks;

    TDisplayMode displayMode;
    std::atomic<bool> hasScreen = false;
    TMouseCursor cursor{window};

    std::deque<TEvent> events;
    TPoint pointer{};
    bool isActive = true;
    std::optional<int> exitCode;
};

} // namespace TF50
