#pragma once

#include "framework/display/displayobject.h"
#include "game/shell/states/movieplaylist.h"

namespace ZKT::Nuvra {

/// Plays the cut-scenes of its "movieList" from within any screen, while its parent is visible. At their end
/// it adds the last one's name, followed by "_SWFPlayerMovieEnd", as a condition.
class SWFPlayer : public Core::DisplayObject {
    TF50_CLASS(SWFPlayer, DisplayObject);

public:
    void InitFromLua(const TWindowStyle& style) override;
    void Update() override;

    /// The movie draws itself, above everything.
    void Draw(const TDrawInfo&) override {}
    TRect GetBounds(const TDrawInfo&) const override { return {}; }
    bool HitTestPoint(const TPoint&, const TDrawInfo&, int) const override { return false; }

private:
    MoviePlaylist m_playlist{MoviePlaylist::Playback::Looped};
};

} // namespace ZKT::Nuvra
