#pragma once

#include "core/foundation/task.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/event.h"

namespace ZKT::Nuvra {

/// The task list of a `SympathyBar`, whose contents its script supplies. It starts hidden.
class SympathyBarItemsList : public Core::DisplayObjectContainer {
    TF50_CLASS(SympathyBarItemsList, DisplayObjectContainer);

public:
    void PostChildrenInit(const TWindowStyle& style) override;
};

/// A character's sympathy as a gauge: its descendant "bar" is shown from the left as far as the level goes.
/// The pointer opens its task list, which disables the bar; once it is enabled again, leaving closes the
/// list. It starts hidden.
class SympathyBar : public Core::DisplayObjectContainer {
    TF50_CLASS(SympathyBar, DisplayObjectContainer);

public:
    SympathyBar();
    ~SympathyBar() override;

    void SetLevel(int level, int taskCount);
    /// Shows the bar for its "showTime", after which `Hidden` tells of it.
    void ShowBriefly();
    Core::Event1<SympathyBar&>& Hidden() { return m_hidden; }

    void PostChildrenInit(const TWindowStyle& style) override;
    void Update() override;
    bool OnMouseMove(const TPoint& point) override;

private:
    class SympathyBarTimer;

    SympathyBarItemsList* GetTaskList() const;
    void Open();
    void SetOpen(SympathyBarItemsList& taskList, bool open);

    Core::Event1<SympathyBar&> m_hidden;
    TScopedTask<SympathyBarTimer> m_timer;
    int m_showTimeMs = 0;
    bool m_hovered = false;
    bool m_stickyHover = false; // hovered counts as true until the pointer is really over the bar
    bool m_open = false;
};

} // namespace ZKT::Nuvra
