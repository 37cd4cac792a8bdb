#pragma once

#include "core/foundation/tstring.h"
#include "core/services/metrics/metricstimer.h"

#include <cstdint>
#include <map>
#include <vector>

namespace TF50 {

/// What the metrics collector knows (status values, timers and the installation's play time) and the files
/// that it keeps: the report and the time file. Folders and files are named by real paths.
class TMetricsStore {
public:
    TMetricsStore();
    TMetricsStore(const TMetricsStore&) = delete;
    TMetricsStore& operator=(const TMetricsStore&) = delete;
    /// Ends the run's lines with the computer's specifications.
    ~TMetricsStore();

    void SetStatus(const TString& key, const TString& value);
    /// Empty for a key that was never set.
    TString GetStatus(const TString& key) const;

    /// Creates the timer if need be.
    TMetricsTimer& GetTimer(const TString& name);
    /// 0 for a timer that was never used.
    int32_t GetTimerMilliseconds(const TString& name) const;

    /// Milliseconds of play in earlier runs, and including this one.
    uint32_t GetPreviousPlayTime() const { return m_previousTotal; }
    uint32_t GetTotalPlayTime() const;

    /// Nothing is read or written before there is a folder.
    void SetOutputFolder(const TString& folder);
    void SetOutputFile(const TString& name);

    void ReadTimeFile();
    void WriteTimeFile() const;
    /// Appends a comma-separated line to the report: the name, the time stamp and the values.
    void WriteLine(const TString& name, const std::vector<TString>& values) const;

private:
    std::string GetPath(const TString& file) const;
    TString FormatTimestamp() const;
    void WriteComputerSpecs() const;

    std::map<TString, TString> m_status;
    std::map<TString, TMetricsTimer> m_timers;
    uint32_t m_startTime;
    uint32_t m_previousTotal = 0;
    TString m_outputFolder;
    TString m_outputFile = "/metrics.txt";
};

} // namespace TF50
