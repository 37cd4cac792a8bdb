#include "adventure/transition.h"

#include "adventure/labeledkeyframe.h"
#include "adventure/screensnapshot.h"
#include "adventure/states/navigationlevel.h"
#include "core/foundation/platform.h"
#include "core/render/renderer.h"
#include "core/render/textures/texture.h"
#include "core/script/script.h"
#include "framework/display/bitmap.h"
#include "framework/display/stage.h"
#include "framework/display/widgets/simplebutton.h"
#include "framework/tweening/animator.h"

namespace ZKT::FreeNavigationLibrary {
namespace {

TVec2 GetScreenCenter()
{
    const TDisplayMode mode = TPlatform::Instance()->GetDisplayMode();
    return {static_cast<float>(mode.width) / 2, static_cast<float>(mode.height) / 2};
}

/// The scenery of a level without its interface, on a transparent ground.
std::shared_ptr<TTexture> RenderScenery(const Core::Stage& stage)
{
    const TDisplayMode mode = TPlatform::Instance()->GetDisplayMode();
    auto texture = TTexture::Create(mode.width, mode.height, true, TextureKind::RenderTarget);
    TRenderer& renderer = TRenderer::Instance();
    if (!texture || !renderer.BeginRenderTarget(texture)) {
        return nullptr;
    }

    Draw2dScope scope;
    for (const char* const name : {"MainContainer", "MiddleContainer"}) {
        if (Core::DisplayObject* const layer = stage.FindChildByName(name)) {
            layer->Draw(TDrawInfo());
        }
    }
    scope.End();
    renderer.EndRenderTarget();
    return texture;
}

} // namespace

Transition::Transition() = default;

Transition::~Transition() = default;

void Transition::StartTransitionRecord(const TransitionRecord& record)
{
    if (record.type == "FadeIn") {
        AddSnapshot();
        AddAnimatedPicture(RenderScreenToTexture(), record);
    } else if (record.type == "FadeOut") {
        AddAnimatedPicture(GetScreenSnapshot(), record);
    } else if (record.type == "ZoomIn") {
        BuildZoom(record);
    }
    if (m_animator) {
        m_animator->PlayFromStart();
    }
}

void Transition::StopTransition()
{
    m_animator.reset();
}

void Transition::Update()
{
    DisplayObjectContainer::Update();
    if (m_animator) {
        m_animator->Update();
    }
    if (!m_animator || !m_animator->IsPlaying()) {
        StopTransition();
        m_done = true;
    }
}

void Transition::AddSnapshot()
{
    if (const auto& snapshot = GetScreenSnapshot()) {
        EmplaceChild<Core::Bitmap>(snapshot).SetPosition(GetScreenCenter());
    }
}

void Transition::AddAnimatedPicture(std::shared_ptr<TTexture> picture, const TransitionRecord& record)
{
    auto& bitmap = EmplaceChild<Core::Bitmap>(std::move(picture));
    bitmap.SetPosition(GetScreenCenter());

    TScript& script = *GetWindowScript();
    script.RunScript(record.script);
    const TLuaTable table(script.GetGlobal(record.table));
    m_animator = std::make_unique<Core::Tweening::Animator>(table, bitmap);
}

void Transition::BuildZoom(const TransitionRecord& record)
{
    const States::NavigationLevel* const level = States::NavigationLevel::Current();
    if (!level) {
        return;
    }
    AddSnapshot();
    AddAnimatedPicture(RenderScenery(level->GetRootContainer()), record);

    const TVec2 origin = Core::SimpleButton::LastClickPosition() - GetScreenCenter();
    MoveLabeledKeyframe(m_animator->GetTimeline(), "initPosition", origin);
}

} // namespace ZKT::FreeNavigationLibrary
