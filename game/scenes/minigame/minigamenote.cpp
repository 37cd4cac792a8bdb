#include "game/scenes/minigame/minigamenote.h"

#include "framework/display/text.h"
#include "framework/utilities.h"

namespace ZKT::Nuvra::States {

void MiniGameNote::Attach(Core::Text* text, Core::DisplayObject* plate)
{
    m_text = text;
    m_plate = plate;
    m_own = text ? text->GetLabel() : TString();
    m_held.reset();
    m_told.reset();
    Show();
}

void MiniGameNote::Tell(const TString& label, uint32_t now, uint32_t forMs)
{
    m_told = Core::GetLocalizedText(label);
    m_toldUntil = now + forMs;
    Show();
}

void MiniGameNote::Hold(const TString& label)
{
    const TString words = Core::GetLocalizedText(label);
    if (m_held == words) {
        return;
    }
    m_held = words;
    Show();
}

void MiniGameNote::Release()
{
    m_held.reset();
    Show();
}

void MiniGameNote::Update(uint32_t now)
{
    if (m_told && now >= m_toldUntil) {
        m_told.reset();
        Show();
    }
}

void MiniGameNote::Show()
{
    const std::optional<TString>& saying = m_told ? m_told : m_held;
    if (Core::Text* const text = m_text.Get()) {
        text->SetLabel(saying.value_or(m_own));
    }
    if (Core::DisplayObject* const plate = m_plate.Get()) {
        plate->SetVisible(saying.has_value());
    }
}

} // namespace ZKT::Nuvra::States
