#pragma once

#include "adventure/states/interactivelevel.h"

namespace ZKT::Nuvra::States {

/// Rolls the lines of a text file up through a band of the screen, again and again. Each line of the file
/// ends with "|". The state's table "CreditsConfig" and the global "CreditsFont" say where and how.
class StateCredits : public FreeNavigationLibrary::States::InteractiveLevel {
    TF50_CLASS(StateCredits, InteractiveLevel);

public:
    using InteractiveLevel::Update;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;

private:
    static constexpr int kDefaultFontSize = 50;

    void BuildCredits();
    void AddLine(const TString& text, int row);
    void Scroll();

    Core::ObjectRef<Core::DisplayObjectContainer> m_scroll;
    TString m_creditsFile;
    float m_minY = 0;
    float m_maxY = 0;
    float m_step = 0;
    float m_x = 0;
    TString m_fontName;
    float m_fontSize = kDefaultFontSize;
};

} // namespace ZKT::Nuvra::States
