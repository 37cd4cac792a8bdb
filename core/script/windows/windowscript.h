#pragma once

#include "core/script/script.h"

#include <memory>
#include <vector>

namespace TF50 {

class TWindow;
class TWindowManager;
struct TMessage;

/// The script in which the game's content runs. Its main script stays suspended in a command loop, which
/// wakes for messages and for commands: functions that native code hands in, such as a button's callback.
/// "windowscript.lua" holds the script side.
class TWindowScript : public TScript {
    TF50_CLASS(TWindowScript, TScript);

public:
    explicit TWindowScript(TWindowManager& manager);

    /// Runs the function at once when the script is waiting for a message, else queues it as a command.
    bool InjectFunction(const TLuaFunction& function) override;

    /// Whether the script is suspended in "WaitForMessage" and may be woken now.
    bool IsWaitingForMessage() const;
    /// Whether the script is in the middle of something, so that messages should wait.
    bool IsBusy() const;
    /// Wakes the script with the message, if it is waiting for one.
    void DeliverMessage(const TMessage& message);

    /// Ends a pause, or wakes the command loop for commands that were queued.
    bool Animate() override;

protected:
    void OnYield(const TLuaObjectWrapper& value) override;

private:
    void DefineMessageTypes();
    void BindWindowFunctions();
    void BindUtilityFunctions();

    bool BeginWindow(const TLuaTable& description);
    void EndWindow(const TLuaTable& description);
    TLuaTable GetCommandQueue() const;

    TWindowManager& m_manager;
    bool m_yieldedForMessage = false;
    /// The windows whose children the script is building, innermost last.
    std::vector<std::shared_ptr<TWindow>> m_building;
};

} // namespace TF50
