#include "game/shell/states/movieplaylist.h"

#include "core/foundation/numeric.h"
#include "core/script/luatable.h"
#include "framework/media/flashmoviemanager.h"
#include "framework/settings.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

using Core::FlashMovieManager;

MoviePlaylist::~MoviePlaylist()
{
    Close();
}

void MoviePlaylist::Read(const TLuaTable& table)
{
    m_ended = false;
    for (const TString& movie : table.GetTableOrEmpty("movieList").Strings()) {
        if (!movie.IsEmpty()) {
            m_movies.push_back(movie);
        }
    }
}

bool MoviePlaylist::Update()
{
    const FlashMovieManager& manager = FlashMovieManager::Instance();
    if (manager.IsFinished() && !PlayNextMovie() && !m_ended) {
        m_ended = true;
        Close();
        return true;
    }
    if (m_open && !m_variablesSent && manager.IsPlaying()) {
        SendVariables();
    }
    return false;
}

void MoviePlaylist::Skip()
{
    m_movies.clear();
    FlashMovieManager::Instance().Close();
}

bool MoviePlaylist::PlayNextMovie()
{
    if (m_movies.empty()) {
        return false;
    }
    m_currentMovie = m_movies.front();
    m_movies.pop_front();
    m_open = true;
    m_variablesSent = false;
    NuvraGame::Instance()->SetMoviePlaying(true);
    if (m_playback == Playback::Looped) {
        FlashMovieManager::Instance().PlayLooped(m_currentMovie, true);
    } else {
        FlashMovieManager::Instance().Play(m_currentMovie);
    }
    return true;
}

void MoviePlaylist::SendVariables()
{
    m_variablesSent = true;
    const Core::Settings& settings = *Core::Settings::Instance();
    FlashMovieManager& manager = FlashMovieManager::Instance();
    manager.SetVariable("c_useCustomCursor", settings.GetUseCustomCursor() ? "true" : "false");
    manager.SetVariable("c_soundLevel", TString::Format("%d", Truncate(settings.GetSoundVolume() * 100.0)));
}

void MoviePlaylist::Close()
{
    if (!m_open) {
        return;
    }
    m_open = false;
    FlashMovieManager::Instance().Close();
    if (NuvraGame* const game = NuvraGame::Instance()) {
        game->SetMoviePlaying(false);
    }
}

} // namespace ZKT::Nuvra
