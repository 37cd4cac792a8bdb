#pragma once

#include "adventure/inventory/itemaligner.h"

namespace ZKT::FreeNavigationLibrary {

/// Shows a page of pictures in a row and moves the others off the screen. The last page is always full.
class PagedHorizontalItemAligner : public ItemAligner {
public:
    void Align(Core::DisplayObjectContainer& container, int first) override;
};

} // namespace ZKT::FreeNavigationLibrary
