#include "core/services/metrics/metricsgamestatehandler.h"

namespace TF50 {
namespace {

constexpr std::string_view kBeginElapsed = "begin-elapsed";
constexpr std::string_view kElapsedTime = "elapsed-time";

int32_t ToMinutes(uint32_t milliseconds)
{
    constexpr uint32_t kMillisecondsPerMinute = 60'000;
    return static_cast<int32_t>(milliseconds / kMillisecondsPerMinute);
}

/// What follows the keyword at the start of a name and one separator; empty when the name ends before that.
TString ArgumentOf(const TString& name, std::string_view keyword)
{
    return name.Substr(static_cast<int>(keyword.size()) + 1);
}

} // namespace

bool TMetricsGameStateHandler::SetState(const char* name, const char* value)
{
    FlushDueBlocks();
    const TString key = name;
    if (m_blockState != BlockState::Idle) {
        ProcessBlock(key, value);
        return true;
    }
    if (key.IsEmpty() || BeginBlock(key, value)) {
        return true;
    }
    Record(key, value);
    return false;
}

const char* TMetricsGameStateHandler::GetState(const char* name, const char* current)
{
    FlushDueBlocks();
    if (!std::string_view(name).starts_with(kElapsedTime)) {
        return current;
    }
    m_answer = TString::Format("%12d", m_store.GetTimerMilliseconds(ArgumentOf(name, kElapsedTime)));
    return m_answer.CStr();
}

void TMetricsGameStateHandler::Finish()
{
    for (const auto& [name, block] : m_sessionBlocks) {
        WriteBlock(block, m_store);
    }
    TGameStateHandler::Finish();
}

void TMetricsGameStateHandler::EndRun()
{
    EndBlock();
    FlushDueBlocks();
    m_store.WriteTimeFile();
}

bool TMetricsGameStateHandler::BeginBlock(const TString& command, const TString& blockName)
{
    if (command == "begin-status") {
        m_statusBlock = {};
        Define(BlockState::Status, m_statusBlock, blockName);
    } else if (command == "begin-session") {
        Define(BlockState::Session, m_sessionBlocks[blockName], blockName);
    } else if (command.StartsWith(kBeginElapsed)) {
        BeginElapsedBlock(command, blockName);
    }
    return m_blockState != BlockState::Idle;
}

void TMetricsGameStateHandler::BeginElapsedBlock(const TString& command, const TString& blockName)
{
    const int32_t minutes = ArgumentOf(command, kBeginElapsed).ToInt();
    if (minutes > ToMinutes(m_store.GetPreviousPlayTime())) {
        Define(BlockState::Elapsed, m_elapsedBlocks[minutes], blockName);
        return;
    }
    if (minutes == 0) {
        ReportError("Incorrect time value in: " + command);
    }
    m_blockState = BlockState::Skipping;
}

void TMetricsGameStateHandler::Define(BlockState state, TStatusBlock& block, const TString& blockName)
{
    block.SetName(blockName);
    m_currentBlock = &block;
    m_blockState = state;
}

void TMetricsGameStateHandler::ProcessBlock(const TString& command, const TString& argument)
{
    if (command.StartsWith("end-")) {
        if (m_blockState == BlockState::Status) {
            WriteBlock(m_statusBlock, m_store);
        }
        EndBlock();
    } else if (m_blockState == BlockState::Skipping) {
        return;
    } else if (command == "add-state") {
        m_currentBlock->AddValue(std::make_unique<TStatusValue>(argument));
    } else if (command == "add-timer") {
        m_currentBlock->AddValue(std::make_unique<TElapsedTimeValue>(argument));
    } else if (command == "add-value") {
        m_currentBlock->AddValue(std::make_unique<TConstValue>(argument));
    }
}

void TMetricsGameStateHandler::EndBlock()
{
    m_blockState = BlockState::Idle;
    m_currentBlock = nullptr;
}

void TMetricsGameStateHandler::Record(const TString& name, const TString& value)
{
    if (name == "userdatadir") {
        m_store.SetOutputFolder(value);
        OpenOutput();
    } else if (name == "outputfile") {
        m_store.SetOutputFile(value);
        OpenOutput();
    } else if (name != "commondatadir") {
        ApplyTimerCommand(name, value);
        m_store.SetStatus(name, value);
    }
}

void TMetricsGameStateHandler::OpenOutput()
{
    m_store.ReadTimeFile();
    m_outputReady = true;
}

void TMetricsGameStateHandler::ApplyTimerCommand(const TString& name, const TString& value)
{
    if (name.StartsWith(kElapsedTime)) {
        m_store.GetTimer(ArgumentOf(name, kElapsedTime)).Set(value.ToInt());
    } else if (value == "0") {
        m_store.GetTimer(name).Stop();
    } else if (value.StartsWith("restart")) {
        m_store.GetTimer(name).Restart();
    } else {
        m_store.GetTimer(name).Start();
    }
}

void TMetricsGameStateHandler::FlushDueBlocks()
{
    const int32_t played = ToMinutes(m_store.GetTotalPlayTime());
    while (m_outputReady && !m_elapsedBlocks.empty()) {
        const auto& [minutes, block] = *m_elapsedBlocks.begin();
        // A block that is due while it is being defined waits for the rest of its values.
        if (played < minutes || &block == m_currentBlock) {
            return;
        }
        WriteBlock(block, m_store);
        m_elapsedBlocks.erase(m_elapsedBlocks.begin());
    }
}

/// The collector has no timer of its own, so every call is an occasion to write what has fallen due.
bool TMetricsGameStateHandler::DeclineQuery()
{
    FlushDueBlocks();
    return false;
}

void TMetricsGameStateHandler::ReportError(const TString& message)
{
    m_store.WriteLine("TVistrelHandlerError", {message});
}

} // namespace TF50
