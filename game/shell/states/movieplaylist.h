#pragma once

#include "framework/object.h"
#include <deque>

namespace ZKT::Nuvra {

/// The cut-scenes that a screen or a player shows one after the other. It tells the game while one is on, and
/// closes its movie when it is destroyed.
class MoviePlaylist {
public:
    enum class Playback { Once, Looped };

    explicit MoviePlaylist(Playback playback) : m_playback(playback) {}
    MoviePlaylist(const MoviePlaylist&) = delete;
    MoviePlaylist& operator=(const MoviePlaylist&) = delete;
    ~MoviePlaylist();

    /// Appends the table's "movieList".
    void Read(const TLuaTable& table);
    /// Starts the next movie once the last is over. True, one time only, when all of them are.
    [[nodiscard]] bool Update();
    /// Drops this movie and the rest, so that the next update is the end.
    void Skip();
    /// The movie that was started last.
    const TString& GetCurrentMovie() const { return m_currentMovie; }

private:
    bool PlayNextMovie();
    void SendVariables();
    void Close();

    const Playback m_playback;
    std::deque<TString> m_movies;
    TString m_currentMovie;
    bool m_open = false;
    bool m_variablesSent = false;
    bool m_ended = false;
};

} // namespace ZKT::Nuvra
