#include "minigames/mass/statemgmass.h"

#include "core/script/windowstyle.h"
#include "framework/display/text.h"
#include "framework/states/game.h"
#include "minigames/mass/balance.h"
#include "minigames/mass/scale.h"

#include <algorithm>

namespace ZKT::Mass {

namespace {

constexpr int kCounterSize = 100;
constexpr TVec2 kCounterPosition{419, 47};
constexpr int kResultWidth = 400;
constexpr int kResultHeight = 100;
constexpr TVec2 kResultPosition{200, 400};
constexpr int kFontSize = 30;
constexpr const char* kFont = "fonts/default.mvec";
constexpr TColor kCandle{1, 0.914f, 0.69f, 1};

Core::Text& AddText(Core::DisplayObjectContainer& container, int width, int height, TVec2 position)
{
    auto& text = container.EmplaceChild<Core::Text>(width, height, 0);
    text.SetPosition(position);
    StateMGMass::StyleText(text);
    text.SetFontSize(kFontSize);
    return text;
}

} // namespace

void StateMGMass::StyleText(Core::Text& text)
{
    text.SetFont(kFont);
    text.SetColor(kCandle);
    text.SetDropShadow(true);
}

void StateMGMass::AddScale(Scale& scale)
{
    m_scales.emplace_back(scale);
}

std::unique_ptr<Weight> StateMGMass::CreateWeight()
{
    if (m_weightsMade >= m_allowance + m_startWeights) {
        return nullptr;
    }
    ++m_weightsMade;
    return std::make_unique<Weight>(m_motion);
}

Scale* StateMGMass::FindScaleUnder(const Weight& weight) const
{
    for (const auto& scale : m_scales) {
        const Core::DisplayObject* const tray = scale ? scale->GetTray() : nullptr;
        if (tray && tray->HitTestObject(weight)) {
            return scale.Get();
        }
    }
    return nullptr;
}

void StateMGMass::MoveOtherScales(float amount, const Scale& moved)
{
    for (const auto& scale : m_scales) {
        if (scale && scale.Get() != &moved) {
            scale->MoveBy(-amount);
        }
    }
}

const Core::Text* StateMGMass::GetCounterText() const
{
    return m_counterText.Get();
}

const Core::Text* StateMGMass::GetResultText() const
{
    return m_resultText.Get();
}

void StateMGMass::WithdrawWeight(Weight& weight)
{
    --m_weightsMade;
    Core::Game::Instance()->DeleteLater(weight);
    if (m_counterText) {
        m_counterText->SetLabel(TString::Format("%d", GetWeightsLeft()));
    }
}

int StateMGMass::GetWeightsLeft() const
{
    return m_startWeights + m_allowance - m_weightsMade;
}

void StateMGMass::InitFromLua(const TWindowStyle& style)
{
    StateMiniGame::InitFromLua(style);
    m_allowance = style.GetInt("maxWeightNumber");
    m_motion.gravitySpeed = style.GetFloat("gravitySpeed");
    m_motion.acceleration = style.GetFloat("aceleration"); // level scripts spell it so
    m_motion.growth = style.GetFloat("growfactor");
    m_motion.arrivalTolerance = style.GetFloat("offsetWeightCrash");
    m_conversionFactor = style.GetFloat("weightConversionFactor");
    m_acceptedDifference = style.GetFloat("acceptedDiference");
}

void StateMGMass::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    if (Core::DisplayObjectContainer* const main = GetMainContainer()) {
        m_counterText = AddText(*main, kCounterSize, kCounterSize, kCounterPosition);
        m_counterText->SetLabel(TString::Format("%d", m_allowance));
    }
}

bool StateMGMass::OnBoardPress(const TPoint& point)
{
    StateMiniGame::OnBoardPress(point);
    Core::DisplayObjectContainer* const main = GetMainContainer();
    auto created = main ? CreateWeight() : nullptr;
    if (!created) {
        ShowResult();
        return true;
    }
    Weight& weight = main->AddChild(std::move(created));
    if (m_counterText) {
        m_counterText->SetLabel(TString::Format("%d", GetWeightsLeft()));
    }
    weight.SetPosition(main->GetLocalMousePosition());
    return true;
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the main container owns the weight

void StateMGMass::ShowResult()
{
    Core::DisplayObjectContainer* const main = GetMainContainer();
    if (m_resultText || !main) {
        return;
    }
    std::vector<float> totals;
    for (const auto& scale : m_scales) {
        if (scale) {
            totals.push_back(scale->GetTotal());
        }
    }
    m_balanced = Spread(totals) < m_acceptedDifference;
    m_resultText = AddText(*main, kResultWidth, kResultHeight, kResultPosition);
    m_resultText->SetLabel(Verdict(totals, m_acceptedDifference));
}

} // namespace ZKT::Mass
