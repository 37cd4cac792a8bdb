#include "minigames/slidepuzzle/slidepuzzlecell.h"

#include "framework/display/bitmap.h"
#include "framework/tweening/simpleease.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/slidepuzzle/statemgslidepuzzle.h"

namespace ZKT::SlidePuzzleMG {

using Core::Tweening::AnimationChannel;
using Core::Tweening::AnimatorTimeline;

namespace {

constexpr int kSlideUpdates = 15;
constexpr float kEaseOut = 1.0f;

AnimatorTimeline SlideTimeline(bool isGap)
{
    AnimatorTimeline timeline;
    timeline.SetValue(kSlideUpdates, AnimationChannel::X, 0);
    timeline.SetValue(kSlideUpdates, AnimationChannel::Y, 0);
    if (isGap) {
        timeline.SetValue(0, AnimationChannel::Alpha, 0);
        timeline.SetValue(kSlideUpdates, AnimationChannel::Alpha, 0);
    }
    timeline.KeyframeAt(0)->AddTween(std::make_unique<Core::Tweening::SimpleEase>(kEaseOut));
    return timeline;
}

} // namespace

SlidePuzzleCell::SlidePuzzleCell(int tile, bool isGap, std::shared_ptr<TTexture> picture, const TRect& part)
    : m_tile(tile), m_slide(SlideTimeline(isGap), *this)
{
    auto& image = EmplaceChild<Core::Bitmap>(std::move(picture));
    image.GetDrawInfo().Set(DrawFlag::SourceRect);
    image.GetDrawInfo().sourceRect = part;
    image.SetOrigin({0, 0});
    if (isGap) {
        SetAlpha(0);
    }
}

void SlidePuzzleCell::MoveBy(TVec2 offset)
{
    m_slide.RebindEntity();
    m_slide.GetTimeline().SetValue(kSlideUpdates, AnimationChannel::X, offset.x);
    m_slide.GetTimeline().SetValue(kSlideUpdates, AnimationChannel::Y, offset.y);
    m_slide.PlayFromStart();
}

void SlidePuzzleCell::Reset()
{
    m_slide.Stop();
}

void SlidePuzzleCell::Update()
{
    m_slide.Update();
}

bool SlidePuzzleCell::OnMouseDown(const TPoint& point)
{
    if (!MiniGames::IsHit(*this, point)) {
        return false;
    }
    if (auto* const game = MiniGames::RequireOwner<StateMGSlidePuzzle>(*this)) {
        game->OnCellClicked(*this);
    }
    return true;
}

} // namespace ZKT::SlidePuzzleMG
