#pragma once

#include "game/hud/multiitems/multiitemcommon.h"
#include "game/hud/multiitems/piecesitem.h"

namespace ZKT::Nuvra::Panels {

/// The panel for one kind of multi-item.
template <class Item>
class MultiItemPanel : public MultiItemCommon {
    TF50_CLASS(MultiItemPanel, MultiItemCommon);

protected:
    std::unique_ptr<MultiItem> CreateItem(const TString& name) const override
    {
        return std::make_unique<Item>(name, GetScene());
    }
};

/// Scripts know it as "PiecesPanel".
using PiecesPanel = MultiItemPanel<PiecesItem>;

} // namespace ZKT::Nuvra::Panels
