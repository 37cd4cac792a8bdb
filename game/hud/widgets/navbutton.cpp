#include "game/hud/widgets/navbutton.h"

#include "adventure/interactions/item.h"
#include "core/script/windowstyle.h"
#include "game/hud/currentscene.h"
#include "game/hud/widgets/readcursorid.h"
#include "game/scenes/multiitemscene.h"

namespace ZKT::Nuvra {

using Core::ButtonEvent;

void NavButton::InitFromLua(const TWindowStyle& style)
{
    SimpleButton::InitFromLua(style);
    m_cursorImage = style.GetString("cursor");
    m_cursorId = ReadCursorId(style, "cursorId").value_or(CursorId::Up);
    if (const auto point = style.GetTable("point")) {
        m_hotSpot = {point->GetInt("x"), point->GetInt("y")};
    }
    for (const TLuaTable& entry : style.GetTableOrEmpty("requiredItems").Tables()) {
        m_requiredItems.emplace(entry.GetStringAt(1), entry.GetStringAt(2));
    }
}

void NavButton::RunAction(ButtonEvent event)
{
    const Core::ObjectRef self(this);
    SimpleButton::RunAction(event);
    if (event == ButtonEvent::RollOut || event == ButtonEvent::DragOut) {
        NuvraGame::Instance()->SelectCursor(CursorId::Normal);
    } else if (self && (event == ButtonEvent::RollOver || event == ButtonEvent::DragOver)) {
        ShowCursor();
    }
}

void NavButton::ShowCursor() const
{
    if (m_cursorImage.IsEmpty()) {
        NuvraGame::Instance()->SelectCursor(m_cursorId);
    } else {
        NuvraGame::Instance()->SetCursorImage(m_cursorImage, m_hotSpot);
    }
}

void NavButton::OnPress()
{
    const auto scene = CurrentScene();
    if (!scene) {
        return;
    }
    if (const auto search = KindCast<States::MultiItemScene>(scene)) {
        search->SetPressedNavButton(*this);
    }
    auto* const held = scene->GetSelectedItem();
    if (!held) {
        return;
    }
    const auto use = m_requiredItems.find(held->GetName());
    if (use == m_requiredItems.end()) {
        return;
    }
    // The player keeps the item, and its picture in the inventory shows what the conditions say of it.
    held->Refresh();
    NuvraGame::Instance()->AddCondition(use->second);
    scene->CheckCallToActions();
    scene->ReleaseHeldItem();
}

} // namespace ZKT::Nuvra
