#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/display/text.h"
#include "framework/objectref.h"

#include <optional>

namespace ZKT::PotionsMG {

class GameController;

/// An ingredient or a brewed potion, which the player drags into a vessel. Scripts know it as
/// "PotionsProduct", with its "productType", "isProduced" (a number: hidden until a vessel brews it),
/// "isFinal" (a number: brewing it wins) and where its label stands, "xtextoffset" and "ytextoffset". Where
/// the script puts it is its home, to which it glides back when no vessel takes it.
class Product : public Core::DisplayObjectContainer {
    TF50_CLASS(Product, DisplayObjectContainer);

public:
    enum class DragState { Idle, Dragged, Returning, Used };

    int GetType() const { return m_type; }
    bool IsFinal() const { return m_final; }
    TVec2 GetHome() const { return m_home; }
    DragState GetDragState() const { return m_dragState; }
    bool IsDraggable() const { return m_draggable; }
    const Core::Text* GetLabel() const { return m_label.Get(); }

    /// In a vessel: out of sight and out of reach.
    void SetUsed() { m_dragState = DragState::Used; }
    /// Glides home from where it is, from the next update on.
    void SendHome() { m_dragState = DragState::Returning; }

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    /// The product in hand goes back where it was taken from.
    void OnMouseCancel() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;

private:
    void ReturnHomeStep();

    int m_type = 0;
    bool m_produced = false;
    bool m_final = false;
    Core::ObjectRef<Core::Text> m_label;
    TVec2 m_home;
    DragState m_dragState = DragState::Idle;
    bool m_draggable = true;
    float m_returnTimeMs = 0;
    float m_frameTimeMs = 0;
    std::optional<uint32_t> m_lastClockTime;
    Core::ObjectRef<GameController> m_controller;
};

/// The label that products and vessels show, at the offset that the script gives.
Core::Text& AddLabel(Core::DisplayObjectContainer& owner, const TWindowStyle& style, const TString& label);

} // namespace ZKT::PotionsMG
