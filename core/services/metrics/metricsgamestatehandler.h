#pragma once

#include "core/services/gamestatehandler.h"
#include "core/services/metrics/metricsstore.h"
#include "core/services/metrics/statusblock.h"

#include <map>

namespace TF50 {

/// Collects usage metrics from the game state. The game defines blocks of values by setting these keys:
///
///     begin-status      NAME    a block that is written as soon as its definition ends
///     begin-session     NAME    one that is written at shutdown
///     begin-elapsed(M)  NAME    one that is written once, after M minutes of play over all runs
///     add-state         KEY     the key's last value
///     add-timer         KEY     the seconds on the key's timer
///     add-value         TEXT    the text itself
///     end-...                   ends the definition, which until then consumes every key
///
/// Every other key is remembered and drives a timer of its name: "0" stops it, "restart" starts it from zero,
/// and any other value lets it run. The key "elapsed-time NAME" reads and sets a timer's milliseconds.
class TMetricsGameStateHandler : public TGameStateHandler {
public:
    bool SetState(const char* name, const char* value) override;
    const char* GetState(const char* name, const char* current) override;
    bool QueryRestartMode() override { return DeclineQuery(); }
    bool QueryJumpToMenu() override { return DeclineQuery(); }
    bool QueryMuteGame() override { return DeclineQuery(); }
    bool QueryPaused() override { return DeclineQuery(); }
    /// Writes the session blocks.
    void Finish() override;

protected:
    virtual void WriteBlock(const TStatusBlock& block, const TMetricsStore& store) = 0;

    /// Writes what is due and saves the play time. It is for the subclass's destructor to call, since
    /// `WriteBlock` is gone by the time this class's runs.
    void EndRun();

private:
    enum class BlockState { Idle, Session, Status, Elapsed, Skipping };

    bool BeginBlock(const TString& command, const TString& blockName);
    void BeginElapsedBlock(const TString& command, const TString& blockName);
    void Define(BlockState state, TStatusBlock& block, const TString& blockName);
    void ProcessBlock(const TString& command, const TString& argument);
    void EndBlock();

    void Record(const TString& name, const TString& value);
    void OpenOutput();
    void ApplyTimerCommand(const TString& name, const TString& value);
    void FlushDueBlocks();
    bool DeclineQuery();
    void ReportError(const TString& message);

    TMetricsStore m_store;
    bool m_outputReady = false;

    BlockState m_blockState = BlockState::Idle;
    /// Null while idle or skipping.
    TStatusBlock* m_currentBlock = nullptr;
    TStatusBlock m_statusBlock;
    std::map<TString, TStatusBlock> m_sessionBlocks;
    /// By the minute at which they fall due.
    std::map<int32_t, TStatusBlock> m_elapsedBlocks;

    TString m_answer;
};

} // namespace TF50
