#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::Nuvra {

/// The lacquer plate behind a short label, such as the name of the item under the pointer. It is made of its
/// two ends and a middle that stretches between them, so that it fits any width without bending its corners.
/// Its position is its top-left corner, and it takes no input.
class NamePlate : public Core::DisplayObjectContainer {
    TF50_CLASS(NamePlate, DisplayObjectContainer);

public:
    /// The picture's height: the plate lies within, with its shadow around it.
    static constexpr int kHeight = 40;
    /// Where the plate's top-left corner lies in the picture.
    static constexpr TPoint kInset{4, 4};
    static constexpr int kPlateHeight = 32;

    NamePlate();

    /// Of the whole picture; never less than its two ends.
    void SetWidth(int width);
    int GetWidth() const { return m_width; }

private:
    Core::Bitmap& m_left;
    Core::Bitmap& m_middle;
    Core::Bitmap& m_right;
    int m_width = 0;
};

} // namespace ZKT::Nuvra
