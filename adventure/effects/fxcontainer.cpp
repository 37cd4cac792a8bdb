#include "adventure/effects/fxcontainer.h"

#include "adventure/effects/fx.h"
#include "adventure/navigationgame.h"
#include "core/foundation/clock.h"
#include "core/foundation/platform.h"
#include "core/script/windows/modalwindow.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windowstyle.h"
#include "framework/objectref.h"

namespace ZKT::FreeNavigationLibrary {
namespace {

constexpr const char* kFxScript = "scripts/fx/fx_with_sound.lua";
constexpr uint32_t kStepMs = 30;

} // namespace

FxContainer::FxContainer() = default;

FxContainer::~FxContainer()
{
    if (Fx* const fx = GetFx()) {
        fx->SetAction(nullptr);
        fx->Clear();
    }
}

Fx* FxContainer::GetFx() const
{
    const NavigationGame* const game = NavigationGame::Instance();
    return m_useGameFx && game ? &game->GetEffects() : m_ownFx.get();
}

void FxContainer::InitFromLua(const TWindowStyle& style)
{
    DisplayObjectContainer::InitFromLua(style);
    m_callBackAction = style.GetString("callBackAction");
    const auto table = style.GetTable("fx");
    if (!table) {
        return;
    }

    m_useGameFx = style.GetBool("useGameFx");
    if (!m_useGameFx && !m_ownFx) {
        m_ownFx = std::make_unique<Fx>(kFxScript);
    }
    Fx& fx = *GetFx();
    AddChild(fx.Create(*table, true));
    fx.SetAction([this](Fx&, Fx::Event event) {
        if (event == Fx::Event::Finished && !m_useGameFx && !m_callBackAction.IsEmpty()) {
            NavigationGame::Instance()->QueueLuaText(m_callBackAction);
        }
    });
}

void FxContainer::Update()
{
    const Core::ObjectRef self(this);
    DisplayObjectContainer::Update();
    Fx* const fx = self ? GetFx() : nullptr;
    const uint32_t now = TPlatform::Instance()->GetWindowManager()->GetTopModal()->GetClock()->GetTime();
    if (fx && m_nextUpdate < now) {
        m_nextUpdate = now + kStepMs;
        fx->Update();
    }
}

} // namespace ZKT::FreeNavigationLibrary
