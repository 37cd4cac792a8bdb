#pragma once

#include "core/foundation/color.h"
#include "core/foundation/rect.h"
#include "framework/object.h"

namespace ZKT::Core::GraphNavigation {

inline constexpr const char* kEditorFont = "fonts/arial.mvec";
inline constexpr TColor kEditorBlack{0, 0, 0, 1};
inline constexpr TColor kEditorRed{1, 0, 0, 1};

/// The square that reaches so far from a point, each edge truncated toward zero.
TRect SquareAround(TVec2 center, float reach);

void DrawEditorLine(TVec2 from, TVec2 to, const TColor& color);
/// Fills as much of the square as lies on the screen.
void DrawEditorSquare(TVec2 center, float reach, const TColor& color);

} // namespace ZKT::Core::GraphNavigation
