#pragma once

#include "framework/display/text.h"

#include <memory>
#include <optional>

namespace ZKT::Core {

class Bitmap;

/// Builds the looks of one button from their script tables. The button's own "font" and "label" fill in what
/// a look leaves out; the label counts only together with a font.
class ButtonLookReader {
public:
    explicit ButtonLookReader(const TWindowStyle& buttonStyle);

    /// A `SimpleButtonState`; or, with "push", an empty container that is left on the game's creation stack
    /// for the script to fill.
    std::unique_ptr<DisplayObject> MakeVisualState(const TLuaTable& table) const;

private:
    std::unique_ptr<Text> MakeLabel(const TLuaTable& table, const Bitmap* picture) const;

    std::optional<FontDescription> m_font;
    TString m_label;
};

} // namespace ZKT::Core
