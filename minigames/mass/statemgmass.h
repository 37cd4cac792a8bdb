#pragma once

#include "framework/objectref.h"
#include "game/scenes/minigame/stateminigame.h"
#include "minigames/mass/weight.h"

#include <memory>
#include <vector>

namespace ZKT::Core {
class Text;
}

namespace ZKT::Mass {

class Scale;

/// The scales: each press makes a weight under the pointer, which grows while the button is held and falls
/// when it is let go. Once the player's weights, "maxWeightNumber", are used up, the next press tells how far
/// apart the scales are. The game does not end itself: its level's script or the skip button ends it.
class StateMGMass : public Nuvra::States::StateMiniGame {
    TF50_CLASS(StateMGMass, StateMiniGame);

public:
    /// The look of the game's own texts.
    static void StyleText(Core::Text& text);

    float GetConversionFactor() const { return m_conversionFactor; }
    /// A scale's start weight is on its way; start weights come on top of the player's.
    void AddStartWeight() { ++m_startWeights; }
    void AddScale(Scale& scale);
    /// A new weight, growing, while weights remain; it is not on the stage yet.
    std::unique_ptr<Weight> CreateWeight();
    /// The press that made a growing weight was cut off: it is gone, and counts for nothing.
    void WithdrawWeight(Weight& weight);
    /// The first scale whose tray the weight touches, or null.
    Scale* FindScaleUnder(const Weight& weight) const;
    void MoveOtherScales(float amount, const Scale& moved);
    /// Null until the player has used up the weights and pressed once more.
    const Core::Text* GetResultText() const;
    const Core::Text* GetCounterText() const;
    int GetWeightsLeft() const;

    void InitFromLua(const TWindowStyle& style) override;
    void PostChildrenInit(const TWindowStyle& style) override;
    /// The verdict has been shown, and the scales were within the accepted difference.
    bool IsSolved() const override { return m_balanced; }

protected:
    bool OnBoardPress(const TPoint& point) override;

private:
    void ShowResult();

    WeightMotion m_motion;
    float m_conversionFactor = 0;
    float m_acceptedDifference = 0;
    int m_allowance = 0;
    int m_startWeights = 0;
    int m_weightsMade = 0;
    std::vector<Core::ObjectRef<Scale>> m_scales;
    Core::ObjectRef<Core::Text> m_counterText;
    Core::ObjectRef<Core::Text> m_resultText;
    bool m_balanced = false;
};

} // namespace ZKT::Mass
