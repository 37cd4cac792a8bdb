#include "adventure/events/timedeventmovieclip.h"

#include "adventure/interactivemovieclip.h"
#include "adventure/navigationgame.h"
#include "adventure/states/navigationlevel.h"
#include "core/foundation/numeric.h"
#include "core/foundation/random.h"
#include "core/script/luatable.h"
#include "framework/display/stage.h"

#include <algorithm>

namespace ZKT::FreeNavigationLibrary {

bool TimedEventMovieClip::Load(const TLuaTable& table, States::NavigationLevel& level)
{
    if (!TimedEvent::Load(table, level)) {
        return false;
    }
    m_randomMin = table.GetInt("randomMinVariant");
    m_randomMax = table.GetInt("randomMaxVariant");

    for (const TString& name : table.GetTableOrEmpty("interactive_movie_clips").Strings()) {
        if (name.IsEmpty()) {
            continue;
        }
        for (auto* const object : level.GetRootContainer().FindChildrenByName(name, Core::Search::Subtree)) {
            if (auto* const clip = Core::ObjectCast<Core::InteractiveMovieClip>(object)) {
                m_clips.emplace(clip);
            }
        }
    }
    return !m_clips.empty();
}

void TimedEventMovieClip::Fire()
{
    for (const auto& clip : m_clips) {
        if (clip) {
            clip->SetActive(!clip->IsActive());
        }
    }
}

int TimedEventMovieClip::GetDelay() const
{
    double delay = TimedEvent::GetDelay();
    if (m_randomMin < m_randomMax) {
        delay += RandomRange(NavigationGame::Instance()->GetRandom(), m_randomMin, m_randomMax);
    }
    return std::max(Truncate(delay), 0);
}

} // namespace ZKT::FreeNavigationLibrary
