#pragma once

#include "core/foundation/tstring.h"

#include <utility>

namespace TF50 {

class TMetricsStore;

/// One column of a line in the usage report, worked out when the line is written.
class TGameStateValue {
public:
    virtual ~TGameStateValue() = default;
    virtual TString GetValue(const TMetricsStore& store) const = 0;
};

/// A fixed text.
class TConstValue final : public TGameStateValue {
public:
    explicit TConstValue(TString text) : m_text(std::move(text)) {}
    TString GetValue(const TMetricsStore& store) const override;

private:
    TString m_text;
};

/// The last value of a game-state key.
class TStatusValue final : public TGameStateValue {
public:
    explicit TStatusValue(TString key) : m_key(std::move(key)) {}
    TString GetValue(const TMetricsStore& store) const override;

private:
    TString m_key;
};

/// The whole seconds on a timer.
class TElapsedTimeValue final : public TGameStateValue {
public:
    explicit TElapsedTimeValue(TString timer) : m_timer(std::move(timer)) {}
    TString GetValue(const TMetricsStore& store) const override;

private:
    TString m_timer;
};

} // namespace TF50
