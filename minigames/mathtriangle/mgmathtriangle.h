#pragma once

#include "core/script/binding.h"
#include "game/scenes/minigame/stateminigame.h"

#include <vector>

namespace ZKT::Core {
class Text;
}

namespace ZKT::MathTriangleMG {

class CountMarker;
class DraggableNumber;
class NumberPlaceholder;

/// The number triangle: the player swaps the numbers on six places until each side of the triangle adds up to
/// the target, which is drawn from the level's "mathTriangleResults". The main container holds the Text
/// "desired_result" and the CountMarkers "count0" to "count2", and the places are built round the triangle.
///
/// Scripts get "MathTriangleReset", which lays the numbers out anew and draws another target.
class MGMathTriangle : public Nuvra::States::StateMiniGame {
    TF50_CLASS(MGMathTriangle, StateMiniGame);

public:
    MGMathTriangle();
    ~MGMathTriangle() override;

    /// Places and numbers announce themselves as they are built.
    void AddPlace(NumberPlaceholder& place);
    void AddNumber(DraggableNumber& number);

    /// False once the triangle is solved.
    bool IsPlayable() const { return !m_solved; }
    bool IsSolved() const override { return m_solved; }
    DraggableNumber* GetDragged() const;
    void SetDragged(DraggableNumber* number);

    /// Puts the number on the first place that it touches and that does not already hold that number. A
    /// number there moves to where the dropped one stood. False when there is no such place.
    bool TryDrop(DraggableNumber& number);
    /// Shows the sums of the sides, and completes the scene when all of them are the target.
    void Evaluate();
    /// Every number on the place that starts with it, and a new target.
    void ResetBoard();

    int GetTarget() const { return m_target; }
    /// The number on each place, in order; 0 for an empty one.
    std::vector<int> GetArrangement() const;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Draw() override;

private:
    void ReadResults(const TWindowStyle& style);
    void ChooseTarget();

    std::vector<Core::ObjectRef<NumberPlaceholder>> m_places;
    std::vector<Core::ObjectRef<DraggableNumber>> m_numbers;
    std::vector<Core::ObjectRef<CountMarker>> m_markers;
    Core::ObjectRef<DraggableNumber> m_dragged;
    Core::ObjectRef<Core::Text> m_desired;
    std::vector<int> m_results;
    int m_target = 0;
    bool m_solved = false;
    TScriptBindings m_bindings;
};

} // namespace ZKT::MathTriangleMG
