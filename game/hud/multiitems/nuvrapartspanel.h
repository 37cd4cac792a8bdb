#pragma once

#include "game/hud/multiitems/multiitempanel.h"
#include "game/hud/multiitems/partsitem.h"

#include <set>

namespace ZKT::Nuvra::Panels {

/// The panel of parts items. One of them is selected and open, and those after it move aside to make room for
/// its slider. Scripts know it as "PartsPanel".
class NuvraPartsPanel : public MultiItemPanel<PartsItem> {
    TF50_CLASS(NuvraPartsPanel, MultiItemPanel<PartsItem>);

public:
    NuvraPartsPanel();
    ~NuvraPartsPanel() override;

    /// Null selects the first item.
    void Select(const PartsItem* selected);
    /// Selects the first item that is still to be assembled. When none is left the search is over, and with
    /// `leaveWhenDone` the scene shows what was found and closes.
    void SelectFirstPending(bool leaveWhenDone);

    void ClearItems() override;
    void Update() override;

protected:
    void Layout() override;

private:
    void FinishMoves();
    void Shift(PartsItem& item, bool aside);
    void EndSearch(bool leave);

    std::vector<std::unique_ptr<Core::Tweening::Animator>> m_movers;
    std::set<Core::ObjectId> m_shiftedItems;
};

} // namespace ZKT::Nuvra::Panels
