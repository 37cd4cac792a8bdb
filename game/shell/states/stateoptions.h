#pragma once

#include "adventure/states/navigationlevel.h"

namespace ZKT::Nuvra::States {

/// The options screen: the volumes follow its two sliders, while the music of the screen below plays on.
class StateOptions : public FreeNavigationLibrary::States::NavigationLevel {
    TF50_CLASS(StateOptions, NavigationLevel);

public:
    using NavigationLevel::Update;

    StateOptions();

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update(Object& owner) override;

private:
    float ReadSlider(const TString& name) const;
    void FollowSoundSlider();
    void FollowMusicSlider();
    void FollowScreenMode();

    float m_lastSoundValue = 0;
    float m_lastMusicValue = 0;
    TString m_sampleSound;
    bool m_firstUpdate = true;
};

} // namespace ZKT::Nuvra::States
