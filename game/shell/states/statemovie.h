#pragma once

#include "adventure/states/navigationlevel.h"
#include "game/shell/states/movieplaylist.h"

namespace ZKT::Nuvra::States {

/// Plays the cut-scenes of its "movieList", which a click skips, and then runs its "actionOnComplete".
class StateMovie : public FreeNavigationLibrary::States::NavigationLevel {
    TF50_CLASS(StateMovie, NavigationLevel);

public:
    using NavigationLevel::Update;

    explicit StateMovie(MoviePlaylist::Playback playback = MoviePlaylist::Playback::Once);

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;
    bool OnMouseDown(const TPoint& point) override;

private:
    MoviePlaylist m_playlist;
};

/// A movie screen that plays its movies looped, and that no click skips.
class NuvraStateMovie : public StateMovie {
    TF50_CLASS(NuvraStateMovie, StateMovie);

public:
    NuvraStateMovie() : StateMovie(MoviePlaylist::Playback::Looped) {}

    bool OnMouseDown(const TPoint&) override { return true; }
};

} // namespace ZKT::Nuvra::States
