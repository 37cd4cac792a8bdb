#pragma once

#include "framework/states/state.h"

namespace ZKT::Nuvra::States {

/// A stage in the life of a `StateMiniGame`, which is its owner. One instance of each serves every game, so
/// a stage holds nothing.
class MiniGameStage : public Core::State {
public:
    using State::Update;

    void Update(Object&) override {}
    void Exit(Object&) override {}
};

/// The game has been entered and takes no input yet.
class StateMiniGameReady : public MiniGameStage {
    TF50_CLASS(StateMiniGameReady, State);

public:
    void Enter(Object& owner) override;
    bool OnMessage(Object& owner, const Core::Telegram& telegram) override;
};

/// The game is being played.
class StateMiniGameNormal : public MiniGameStage {
    TF50_CLASS(StateMiniGameNormal, State);

public:
    void Enter(Object& owner) override;
    bool OnMessage(Object& owner, const Core::Telegram& telegram) override;
};

/// A script has ended the game. The complete screen lies over it until that calls "OnCompleteButtonOk".
class StateMiniGameComplete : public MiniGameStage {
    TF50_CLASS(StateMiniGameComplete, State);

public:
    void Enter(Object& owner) override;
    bool OnMessage(Object& owner, const Core::Telegram& telegram) override;
};

} // namespace ZKT::Nuvra::States
