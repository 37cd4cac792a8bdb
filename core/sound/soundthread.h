#pragma once

#include "core/foundation/thread.h"

namespace TF50 {

class TSoundManager;

/// Services the playing sounds for as long as it lives. Without a device it also keeps their time running.
class TSoundThread final : public TThread {
    TF50_CLASS(TSoundThread, TThread);

public:
    explicit TSoundThread(TSoundManager& manager);
    ~TSoundThread() override;

private:
    void Run(std::stop_token stop) override;

    TSoundManager& m_manager;
};

} // namespace TF50
