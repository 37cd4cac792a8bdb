#include "minigames/mass/scale.h"

#include "core/foundation/random.h"
#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "game/shell/nuvragame.h"
#include "minigames/common/glide.h"
#include "minigames/common/lookup.h"
#include "minigames/mass/balance.h"
#include "minigames/mass/statemgmass.h"
#include "minigames/mass/weight.h"

#include <algorithm>

namespace ZKT::Mass {

namespace {

constexpr int kTextBoxSize = 100;
constexpr int kFontSize = 30;

int HeightOf(const Weight& weight)
{
    return weight.GetBounds({}).Height();
}

} // namespace

Scale::Scale() : m_mover(this) {}

int Scale::GetTrayWidth() const
{
    const auto* const tray = Core::ObjectCast<Core::Bitmap>(m_tray.Get());
    const auto image = tray ? tray->GetImage() : nullptr;
    return image ? image->GetWidth() : 0;
}

int Scale::GetTrayHeight() const
{
    const auto* const tray = Core::ObjectCast<Core::Bitmap>(m_tray.Get());
    const auto image = tray ? tray->GetImage() : nullptr;
    return image ? image->GetHeight() : 0;
}

void Scale::MoveBy(float amount)
{
    m_target = GetPosition() + TVec2{0, m_displacementFactor * amount};
    m_mover.SetSpeed(m_commonSpeed);
    m_mover.SetDirection((*m_target - GetPosition()).Normalized());
}

void Scale::Stop()
{
    m_mover.SetSpeed(0);
    m_mover.SetDirection({});
    m_target.reset();
}

void Scale::AddWeight(Weight& weight)
{
    if (std::ranges::find(m_weights, Core::ObjectRef<Weight>(weight)) != m_weights.end()) {
        return;
    }
    const float size = weight.GetSize();
    StackWeight(weight);
    auto* const game = MiniGames::RequireOwner<StateMGMass>(*this);
    m_total += (game ? game->GetConversionFactor() : 0) * size;
    if (m_totalText) {
        m_totalText->SetLabel(TString::Format("%5.2f", m_total));
    }
    m_pendingSink += size;
}

void Scale::InitFromLua(const TWindowStyle& style)
{
    DisplayObjectContainer::InitFromLua(style);
    m_commonSpeed = style.GetFloat("commonSpeed");
    m_displacementFactor = style.GetFloat("displacementFactor");
    m_offsetLength = style.GetFloat("offsetLength");
    DisplayObjectContainer* const parent = GetParent();
    if (!parent) {
        return;
    }
    auto& text = parent->EmplaceChild<Core::Text>(kTextBoxSize, kTextBoxSize, 0);
    text.SetPosition(style.GetFloat("weightTextPositionX"), style.GetFloat("weightTextPositionY"));
    StateMGMass::StyleText(text);
    text.SetFontSize(kFontSize);
    text.SetLabel(TString::Format("%d", 0));
    m_totalText = text;
}

void Scale::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    auto* const game = MiniGames::RequireOwner<StateMGMass>(*this);
    if (!game) {
        return;
    }
    const int count = style.GetInt("weightNumber");
    for (int index = 0; index < count; ++index) {
        game->AddStartWeight();
        DropStartWeight();
    }
    game->AddScale(*this);
    m_tray = MiniGames::RequireChild<Core::Bitmap>(this, "scale");
}

void Scale::Update()
{
    DisplayObjectContainer::Update();
    const TVec2 before = GetPosition();
    m_mover.Update();
    if (m_target) {
        if (MiniGames::HasArrived(before, GetPosition(), *m_target, m_offsetLength)) {
            SetPosition(*m_target);
            Stop();
        }
        return;
    }
    if (m_pendingSink > 0) {
        const float sink = m_pendingSink;
        m_pendingSink = 0;
        MoveBy(sink);
        if (auto* const game = MiniGames::RequireOwner<StateMGMass>(*this)) {
            game->MoveOtherScales(sink, *this);
        }
    }
}

void Scale::DropStartWeight()
{
    auto* const game = MiniGames::RequireOwner<StateMGMass>(*this);
    DisplayObjectContainer* const parent = GetParent();
    if (!game || !parent) {
        return;
    }
    auto created = game->CreateWeight();
    if (!created) {
        return;
    }
    TRandom& random = Nuvra::NuvraGame::Instance()->GetRandom();
    Weight& weight = parent->AddChild(std::move(created));
    weight.SetScale(RandomStartSize(random));
    weight.SetScaleUnder(this);
    weight.StartFall();
    const int width = GetBounds(GetDrawInfo()).Width();
    const int across = TF50::Truncate(random.NextReal() * (width + 1));
    const int height = weight.GetBounds(weight.GetDrawInfo()).Height();
    weight.SetPosition(GetPosition() + ToVec2({across, -height}));
}

void Scale::StackWeight(Weight& weight)
{
    const int height = HeightOf(weight);
    const float x = weight.GetPosition().x - GetPosition().x;
    Adopt(weight);
    weight.SetPosition(x, static_cast<float>(Half(GetTrayHeight() - height)));
    m_weights.emplace_back(weight);
    weight.MoveTo(weight.GetPosition());
    SettleWeights(weight);
}

void Scale::SettleWeights(Weight& added)
{
    std::erase_if(m_weights, [](const auto& weight) { return !weight; });
    std::vector<TrayWeight> tray;
    for (size_t index = 0; index < m_weights.size(); ++index) {
        const Weight& weight = *m_weights[index];
        const TRect bounds = weight.GetBounds({});
        tray.push_back({index, weight.GetPosition().x, bounds.Width(), bounds.Height(), std::nullopt});
    }
    const auto addedAt = std::ranges::find(m_weights, Core::ObjectRef<Weight>(added));
    Settle(tray, static_cast<size_t>(addedAt - m_weights.begin()), GetTrayWidth());

    std::vector<Core::ObjectRef<Weight>> ordered;
    for (const TrayWeight& placed : tray) {
        Weight& weight = *m_weights[placed.id];
        ordered.emplace_back(weight);
        if (placed.target) {
            weight.MoveTo({*placed.target, weight.GetPosition().y});
        }
    }
    m_weights = std::move(ordered);
}

} // namespace ZKT::Mass
