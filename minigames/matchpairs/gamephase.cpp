#include "minigames/matchpairs/gamephase.h"

#include "minigames/matchpairs/card.h"
#include "minigames/matchpairs/matchpairscontroller.h"
#include "minigames/matchpairs/mgmatchpairs.h"

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

namespace {

constexpr uint32_t kFirstDealDelayMs = 200;
constexpr uint32_t kDealStepMs = 120;
constexpr uint32_t kAfterDealMs = 400;
constexpr int64_t kWinTestPeriodMs = 1000;

} // namespace

GamePhasePrepare::GamePhasePrepare(MatchPairsController& controller) : GamePhase(controller) {}

GamePhasePrepare::~GamePhasePrepare() = default;

void GamePhasePrepare::Enter()
{
    m_toDeal = m_controller.NewDeal();
    if (m_toDeal.empty()) {
        // Nothing can be played; the player may still skip or leave.
        m_controller.m_current = nullptr;
        return;
    }
    m_lastDeal = m_controller.GetDealTime();
    m_nextDeal = m_lastDeal + kFirstDealDelayMs;
}

void GamePhasePrepare::Update()
{
    const uint32_t now = m_controller.GetDealTime();
    if (now < m_nextDeal) {
        return;
    }
    if (m_toDeal.empty()) {
        m_controller.SetPhase(&m_controller.m_memorize);
        return;
    }
    if (now - m_lastDeal < kDealStepMs || !m_controller.m_cards) {
        return;
    }
    m_lastDeal = now;
    std::unique_ptr<Card> card = std::move(m_toDeal.back());
    m_toDeal.pop_back();
    card->TurnFaceDown();
    m_controller.m_cards->AddChild(std::move(card));
    if (m_toDeal.empty()) {
        m_nextDeal = m_lastDeal + kAfterDealMs;
    }
}

void GamePhaseMemorize::Enter()
{
    m_controller.ShowForMemory();
}

void GamePhasePlay::Enter()
{
    m_lastCheck = m_controller.GetElapsedMs();
}

void GamePhasePlay::Update()
{
    const int64_t elapsed = m_controller.GetElapsedMs();
    if (elapsed - m_lastCheck < kWinTestPeriodMs) {
        return;
    }
    m_lastCheck = elapsed;
    if (m_controller.m_owner.IsPlayPhaseRunning()) {
        m_controller.CheckSolved();
    }
}

bool GamePhasePlay::OnMouseDown(const TPoint& point)
{
    Core::DisplayObjectContainer* const cards = m_controller.m_cards.Get();
    if (!cards) {
        return false;
    }
    for (Card* const card : cards->GetChildrenOfKind<Card>()) {
        if (card->HitTestPoint(point, cards->GetDrawInfo(), Core::kHitAnyPixel)) {
            return m_controller.Turn(*card);
        }
    }
    return false;
}

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs
