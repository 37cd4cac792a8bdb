#pragma once

#include "core/foundation/task.h"
#include "game/hud/multiitems/multiitem.h"

#include <array>

namespace ZKT::Nuvra {

/// A multi-item shown as its picture, beside which a slider of slots opens: one for each part, ticked shortly
/// after the part is found. "scripts/partsitemdisplay.lua" builds it.
class PartsItem : public MultiItem {
    TF50_CLASS(PartsItem, MultiItem);

public:
    PartsItem(const TString& name, States::Scene* scene);
    ~PartsItem() override;

    /// Opens or closes the slider.
    void ShowParts(bool open);
    bool IsOpen() const { return m_open; }
    /// The room that the item takes while it is closed.
    float GetSlotWidth() const;

    /// Holds the pictures of the parts; those still missing are named like their scene objects.
    Core::DisplayObjectContainer* GetPartSlider() const { return m_slider.Get(); }
    /// Holds the picture of the item, and is named after it.
    Core::DisplayObjectContainer* GetPartContainer() const { return m_container.Get(); }

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    void SetVisible(bool visible) override;
    bool OnMouseDown(const TPoint& point) override;

protected:
    void OnPartAdded(int part) override;
    void OnPartFound(int part) override;
    void OnCompleted() override;
    TString GetMissingPartImage(int part) const override;

private:
    class MultiItemTimer;

    enum Motion { kOpen, kClose, kFadeIn, kFadeOut, kMotionCount };

    void ShowInitialState();
    void ShowPartCheck(int part);
    void ShowInSlot(const TString& image, int part, const TString& name = {});
    void Play(Motion motion, Core::DisplayObject* target);

    Core::ObjectRef<Core::DisplayObjectContainer> m_slider;
    Core::ObjectRef<Core::DisplayObjectContainer> m_container;
    Core::ObjectRef<Core::DisplayObject> m_background;
    std::array<std::unique_ptr<Core::Tweening::Animator>, kMotionCount> m_animators;
    TScopedTask<MultiItemTimer> m_checkTimer;
    uint32_t m_checkDelayMs = 0;
    bool m_open = false;
};

} // namespace ZKT::Nuvra
