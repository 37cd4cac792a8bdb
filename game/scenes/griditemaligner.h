#pragma once

#include "adventure/inventory/itemaligner.h"

namespace ZKT::Core {
class DisplayObject;
}

namespace ZKT::Nuvra {

/// Lays the inventory's pictures out in rows of square cells, one page at a time. The number of columns is
/// "gGridColumns" of the settings.
class GridItemAligner : public FreeNavigationLibrary::ItemAligner {
public:
    /// Fewer columns than one count as one.
    explicit GridItemAligner(int columns);

    void Align(Core::DisplayObjectContainer& container, int first) override;
    void ReadConfig(const TScript& script) override;

private:
    void PlaceInCell(Core::DisplayObject& picture, int cell) const;

    int m_columns;
};

} // namespace ZKT::Nuvra
