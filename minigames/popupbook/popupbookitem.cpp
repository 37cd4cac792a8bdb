#include "minigames/popupbook/popupbookitem.h"

#include "core/render/textures/animatedtexture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/popupbook/statemgpopupbook.h"

namespace ZKT::PopUpBook {

using Core::Bitmap;

namespace {

constexpr int kAllDescendants = -1;
constexpr const char* kPopSound = "audio/fx/fx_page_turn.ogg";
constexpr const char* kSwapSound = "audio/fx/fx_card_flip.ogg";

std::unique_ptr<Bitmap> MakeAnimation(const TString& name, TVec2 position)
{
    auto bitmap = std::make_unique<Bitmap>(TAnimatedTexture::Get(name));
    bitmap->SetPosition(position);
    return bitmap;
}

void PlaySound(const PopUpBookItem& item, const char* sound)
{
    if (auto* const book = MiniGames::RequireOwner<StateMGPopUpBook>(item)) {
        book->PlayEffect(sound);
    }
}

} // namespace

PopUpBookItem::PopUpBookItem() = default;
PopUpBookItem::~PopUpBookItem() = default;

void PopUpBookItem::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    MiniGames::RequireOwner<StateMGPopUpBook>(*this);
    m_itemName = style.GetString("name");
    m_normalImage = style.GetString("normalImage");
    m_swapImage = style.GetString("swapImage");
    m_offset = {style.GetFloat("offsetPositionX"), style.GetFloat("offsetPositionY")};
    const TString animation = style.GetString("animationName");
    if (!animation.IsEmpty()) {
        const TVec2 at{style.GetFloat("animationPositionX"), style.GetFloat("animationPositionY")};
        m_mode = Mode::Animated;
        m_pop.spare = MakeAnimation(animation, at);
        m_return.spare = MakeAnimation(style.GetString("returnAnimationName"), at);
    } else {
        m_mode = !m_normalImage.IsEmpty() && !m_swapImage.IsEmpty() ? Mode::Image : Mode::Inert;
    }
}

void PopUpBookItem::Update()
{
    DisplayObjectContainer::Update();
    if (m_mode != Mode::Animated) {
        return;
    }
    // A click during a motion starts the other one at once: each shift is made only from the other side.
    if (m_popped && m_popping && HasEnded(m_pop)) {
        m_popping = false;
        if (!m_shifted) {
            SetPosition(GetPosition() + GetShift());
            m_shifted = true;
        }
    }
    if (!m_popped && m_returning && HasEnded(m_return)) {
        m_returning = false;
        if (m_shifted) {
            SetPosition(GetPosition() - GetShift());
            m_shifted = false;
        }
    }
}

bool PopUpBookItem::OnMouseDown(const TPoint& point)
{
    if (m_mode == Mode::Inert || !MiniGames::IsHit(*this, point)) {
        return false;
    }
    if (m_mode == Mode::Image) {
        Swap();
    } else if (m_popped) {
        Fold();
    } else {
        Pop();
    }
    return true;
}

void PopUpBookItem::Pop()
{
    if (m_firstPop) {
        MiniGames::SetVisibleIfPresent(GetChildAt(0), false);
        m_firstPop = false;
    }
    Show(m_pop, m_return);
    m_popping = true;
    m_popped = true;
    PlaySound(*this, kPopSound);
}

void PopUpBookItem::Fold()
{
    Show(m_return, m_pop);
    m_returning = true;
    m_popped = false;
    PlaySound(*this, kPopSound);
}

void PopUpBookItem::Swap()
{
    auto* const picture = GetChildAt<Bitmap>(0);
    if (!picture) {
        MiniGames::ReportLevelFault(*this, "its first child is no picture to swap");
        return;
    }
    m_swapped = !m_swapped;
    picture->SetImage(TTexture::Get(m_swapped ? m_swapImage : m_normalImage));
    PlaySound(*this, kSwapSound);
}

void PopUpBookItem::Show(Unfolding& shown, Unfolding& hidden)
{
    if (Bitmap* const leaving = hidden.shown.Get()) {
        auto removed = RemoveChild(*leaving);
        hidden.spare.reset(static_cast<Bitmap*>(removed.release()));
    }
    if (shown.spare) {
        shown.shown = AddChild(std::move(shown.spare));
    }
    if (Bitmap* const playing = shown.shown.Get()) {
        playing->PlayAnimation("", kAllDescendants);
    }
}

bool PopUpBookItem::HasEnded(const Unfolding& animation)
{
    const Bitmap* const playing = animation.shown.Get();
    return !playing || !playing->IsAnimationPlaying();
}

TVec2 PopUpBookItem::GetShift() const
{
    const Bitmap* const pop = m_pop.shown ? m_pop.shown.Get() : m_pop.spare.get();
    const auto image = pop ? pop->GetImage() : nullptr;
    const int halfWidth = image ? image->GetWidth() / 2 : 0;
    return {m_offset.x - static_cast<float>(halfWidth), m_offset.y};
}

} // namespace ZKT::PopUpBook
