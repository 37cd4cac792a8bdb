#include "minigames/common/plaquenote.h"

#include "framework/display/stage.h"
#include "framework/display/text.h"
#include "framework/utilities.h"

namespace ZKT::MiniGames {

void PlaqueNote::Show(const Core::Stage& stage, const TString& key)
{
    auto* const plaque = stage.FindChildByName<Core::Text>("instructions");
    if (!plaque) {
        return;
    }
    if (!m_shown || m_plaque.Get() != plaque) {
        m_instructions = plaque->GetLabel();
    }
    m_plaque = *plaque;
    m_shown = true;
    plaque->SetLabel(Core::GetLocalizedText(key));
}

void PlaqueNote::Withdraw()
{
    if (m_shown && m_plaque) {
        m_plaque->SetLabel(m_instructions);
    }
    m_shown = false;
}

} // namespace ZKT::MiniGames
