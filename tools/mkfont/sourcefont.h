#pragma once

#include "tools/mkfont/glyphshape.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <optional>
#include <string>

namespace MkFont {

struct SourceGlyph {
    GlyphShape shape;
    double advance = 0.0;
};

/// A TrueType or OpenType font, read in the engine's font units. Failures are thrown as `std::runtime_error`.
class SourceFont {
public:
    explicit SourceFont(const std::string& path);

    /// Nothing when the font lacks the character.
    std::optional<SourceGlyph> ReadGlyph(char32_t codePoint) const;

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_library{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> m_face{nullptr, FT_Done_Face};
};

} // namespace MkFont
