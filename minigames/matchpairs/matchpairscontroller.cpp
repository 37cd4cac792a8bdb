#include "minigames/matchpairs/matchpairscontroller.h"

#include "core/foundation/animtask.h"
#include "core/foundation/clock.h"
#include "core/foundation/random.h"
#include "core/render/textures/texture.h"
#include "core/script/luatable.h"
#include "core/script/script.h"
#include "core/script/windows/modalwindow.h"
#include "core/script/windows/screen.h"
#include "core/script/windows/windowmanager.h"
#include "core/sound/sound.h"
#include "framework/display/stage.h"
#include "game/hud/clocks/stoneclock.h"
#include "game/hud/statusbar.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/lookup.h"
#include "minigames/matchpairs/card.h"
#include "minigames/matchpairs/mgmatchpairs.h"

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

using namespace TF50;

namespace {

constexpr TRect kClockTextBox{0, 0, 100, 100};

} // namespace

/// Ends a phase after a time, once.
class PhaseOver : public TAnimTask {
public:
    PhaseOver(MatchPairsController& controller, uint32_t delayMs) : m_controller(controller)
    {
        SetPeriod(delayMs);
    }

    bool Animate() override
    {
        Finish();
        return false;
    }

protected:
    virtual void Finish() = 0;

    MatchPairsController& m_controller;
};

class MemorizePhaseOver : public PhaseOver {
public:
    using PhaseOver::PhaseOver;

protected:
    void Finish() override { m_controller.StartPlay(); }
};

class WrongCardPhaseOver : public PhaseOver {
public:
    using PhaseOver::PhaseOver;

protected:
    void Finish() override { m_controller.EndWrongPair(); }
};

MatchPairsController::MatchPairsController(MGMatchPairs& owner) : m_owner(owner) {}

MatchPairsController::~MatchPairsController() = default;

void MatchPairsController::LoadConfig(const TString& file)
{
    TScript* const script = GetWindowScript();
    if (!script || file.IsEmpty()) {
        MiniGames::ReportLevelFault(m_owner, "it has no configuration file");
        return;
    }
    m_bindings.Bind("Settings", [this](const TLuaTable& table) { ReadSettings(m_settings, table); });
    m_bindings.Bind("DefineCard", [this](const TString& picture) { m_definitions.push_back(picture); });
    script->RunScript(file);
}

void MatchPairsController::AttachBoard(Core::DisplayObjectContainer& container)
{
    m_board = container.EmplaceChild<Core::DisplayObjectContainer>();
    m_board->SetPosition(0, 0);
}

void MatchPairsController::CreateClock(Core::DisplayObjectContainer& container)
{
    StatusBar* const bar = m_owner.GetStatusBar();
    if (!bar) {
        return;
    }
    StoneClock& clock = bar->CreateStoneClock();
    if (clock.GetParent() == bar) {
        clock.CreateVisuals(kClockTextBox);
    } else {
        // The game that this one replaces (a Restart or a Play Again) still shows the clock, and leaves only
        // once this one is built: take the clock over, away from its rounds.
        clock.SetAction(nullptr);
    }
    // The game hides the status bar, but the player must see the time that is left.
    container.Adopt(clock);
    clock.SetPosition(m_settings.clockPosition);
    m_clock = clock;
    m_clockHolder = container;
}

void MatchPairsController::RemoveClock()
{
    if (StoneClock* const clock = GetClock()) {
        clock->SetAction(nullptr);
        clock->RemoveFromParent();
    }
}

StoneClock* MatchPairsController::GetClock() const
{
    StoneClock* const clock = m_clock.Get();
    // Once another game has taken the clock over, it is no longer this game's.
    return clock && m_clockHolder && clock->GetParent() == m_clockHolder.Get() ? clock : nullptr;
}

void MatchPairsController::StartGame()
{
    m_roundsWon = 0;
    SetPhase(&m_prepare);
}

void MatchPairsController::Update()
{
    if (m_current) {
        m_current->Update();
    }
}

bool MatchPairsController::OnMouseDown(const TPoint& point)
{
    if (!m_board || !m_current) {
        return false;
    }
    const TVec2 local = m_board->GlobalToLocal(ToVec2(point));
    return m_current->OnMouseDown({Truncate<int>(local.x), Truncate<int>(local.y)});
}

void MatchPairsController::SetPhase(GamePhase* phase)
{
    m_current = phase;
    if (phase) {
        phase->Enter();
    }
}

std::vector<std::unique_ptr<Card>> MatchPairsController::NewDeal()
{
    m_turn = {};
    if (StoneClock* const clock = GetClock()) {
        // The player sees the time of the round while the cards are dealt and shown.
        clock->Start(RoundTimeMs(m_settings.startLevelTimeMs, m_roundsWon));
        clock->Pause();
    }
    if (m_cards) {
        m_cards->RemoveFromParent();
    }
    if (!m_board) {
        return {};
    }
    m_cards = m_board->EmplaceChild<Core::DisplayObjectContainer>();

    const TableShape& shape = m_settings.shape;
    if (const TString problem = FindDealProblem(shape, m_definitions.size()); !problem.IsEmpty()) {
        MiniGames::ReportLevelFault(m_owner, problem);
        return {};
    }
    TRandom random;
    random.Seed(static_cast<uint32_t>(GetElapsedMs()));
    const std::vector<CardSpec> specs = DealPairs(shape, m_definitions, random);

    const TVec2 cardSize = m_settings.cardBack ? TVec2{static_cast<float>(m_settings.cardBack->GetWidth()),
                                                       static_cast<float>(m_settings.cardBack->GetHeight())}
                                               : TVec2{};
    const TScreen* const screen = TWindowManager::Instance()->GetMainWindow();
    const TVec2 screenSize{static_cast<float>(screen->GetWidth()), static_cast<float>(screen->GetHeight())};
    const std::vector<TVec2> places = LayOutTable(shape, cardSize, screenSize);

    std::vector<std::unique_ptr<Card>> cards;
    for (size_t index = 0; index < specs.size(); ++index) {
        auto card = std::make_unique<Card>(m_settings, specs[index].pairId, specs[index].picture);
        card->SetPosition(places[specs.size() - 1 - index]);
        cards.push_back(std::move(card));
    }
    return cards;
}

void MatchPairsController::ShowForMemory()
{
    After<MemorizePhaseOver>(m_settings.memorizeTimeMs);
    ShowAll(true);
}

void MatchPairsController::StartPlay()
{
    if (StoneClock* const clock = GetClock()) {
        clock->Start(RoundTimeMs(m_settings.startLevelTimeMs, m_roundsWon));
        m_clockStart = m_owner.GetStatusBar() ? m_owner.GetStatusBar()->GetClock()->GetTime() : 0;
        clock->SetAction([this](Clock&, bool) { OnTimeUp(); });
    }
    SetPhase(&m_play);
    ShowAll(false);
}

bool MatchPairsController::Turn(Card& card)
{
    const PairsTurn::Result result = m_turn.Turn(m_cards->GetChildIndex(card), card.GetPairId());
    switch (result) {
    case PairsTurn::Result::Refused:
        return false;
    case PairsTurn::Result::FirstTurned:
        card.TurnFaceUp();
        PlayEffect(Effect::CardClick);
        break;
    case PairsTurn::Result::PairFound:
        card.TurnFaceUp();
        PlayEffect(Effect::CorrectPair);
        break;
    case PairsTurn::Result::WrongPair:
        card.TurnFaceUp();
        m_current = nullptr;
        After<WrongCardPhaseOver>(m_settings.showWrongPairTimeMs);
        PlayEffect(Effect::WrongPair);
        break;
    }
    return true;
}

void MatchPairsController::EndWrongPair()
{
    SetPhase(&m_play);
    for (const int index : m_turn.TurnBack()) {
        if (Card* const card = CardAt(index)) {
            card->TurnFaceDown();
        }
    }
}

bool MatchPairsController::IsTableCleared() const
{
    const int pairs = m_settings.shape.Pairs();
    return pairs > 0 && m_turn.CountFound() == pairs;
}

bool MatchPairsController::CheckSolved()
{
    if (!IsTableCleared()) {
        return false;
    }
    CancelTimers();
    PlayEffect(Effect::GameWon);
    ++m_roundsWon;
    if (!NuvraGame::Instance()->IsConditionLocked()) {
        m_current = nullptr;
        m_owner.OnTableCleared();
        return true;
    }
    if (StoneClock* const clock = GetClock()) {
        clock->Pause();
    }
    SetPhase(&m_prepare);
    return false;
}

void MatchPairsController::OnTimeUp()
{
    // The win test runs only once a second, so a table may have been cleared just before the end.
    if (m_current == &m_play && CheckSolved()) {
        return;
    }
    CancelTimers();
    m_current = nullptr;
    PlayEffect(Effect::GameLost);
    m_owner.OnTimeUp();
}

void MatchPairsController::ShowAll(bool faceUp)
{
    if (!m_cards) {
        return;
    }
    for (Card* const card : m_cards->GetChildrenOfKind<Card>()) {
        faceUp ? card->TurnFaceUp() : card->TurnFaceDown();
    }
}

Card* MatchPairsController::CardAt(int index) const
{
    return m_cards ? m_cards->GetChildAt<Card>(index) : nullptr;
}

uint32_t MatchPairsController::GetDealTime() const
{
    const TModalWindow* const layer = TWindowManager::Instance()->GetTopModal();
    return (layer ? layer->GetClock() : m_owner.GetClock())->GetTime();
}

int64_t MatchPairsController::GetElapsedMs() const
{
    const StatusBar* const bar = m_owner.GetStatusBar();
    if (GetClock() && bar) {
        return static_cast<int64_t>(bar->GetClock()->GetTime()) - m_clockStart;
    }
    return m_owner.GetClock()->GetTime();
}

template <class Timer>
void MatchPairsController::After(uint32_t delayMs)
{
    auto timer = std::make_shared<Timer>(*this, delayMs);
    m_timers.push_back(timer);
    m_owner.AddTask(std::move(timer));
}

void MatchPairsController::CancelTimers()
{
    for (const auto& timer : std::exchange(m_timers, {})) {
        if (const auto alive = timer.lock()) {
            m_owner.RemoveTask(alive.get());
        }
    }
}

void MatchPairsController::PlayEffect(Effect effect) const
{
    if (const auto& sound = m_settings.effects[static_cast<size_t>(effect)]) {
        sound->Play();
    }
}

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs
