#include "tools/mkfont/sourcefont.h"

#include FT_OUTLINE_H

#include <stdexcept>

namespace MkFont {

namespace {

/// Leaves room for glyphs of two and a half ems within the range of stored coordinates.
constexpr double kUnitsPerEm = 100.0;

/// Receives an outline from FreeType, which closes every contour itself.
struct OutlineReader {
    double scale;
    GlyphShape shape;

    Point ToPoint(const FT_Vector* vector) const
    {
        return {static_cast<double>(vector->x) * scale, static_cast<double>(-vector->y) * scale};
    }

    static int MoveTo(const FT_Vector* to, void* user)
    {
        auto& self = *static_cast<OutlineReader*>(user);
        self.shape.push_back({self.ToPoint(to), {}});
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* user)
    {
        auto& self = *static_cast<OutlineReader*>(user);
        self.shape.back().AddLine(self.ToPoint(to));
        return 0;
    }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        auto& self = *static_cast<OutlineReader*>(user);
        self.shape.back().AddQuadratic(self.ToPoint(control), self.ToPoint(to));
        return 0;
    }

    static int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
    {
        auto& self = *static_cast<OutlineReader*>(user);
        self.shape.back().AddCubic(self.ToPoint(control1), self.ToPoint(control2), self.ToPoint(to));
        return 0;
    }
};

} // namespace

SourceFont::SourceFont(const std::string& path)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
    m_library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot read the font " + path);
    }
    m_face.reset(face);
    if (!FT_IS_SCALABLE(face)) {
        throw std::runtime_error(path + " has no outlines");
    }
}

std::optional<SourceGlyph> SourceFont::ReadGlyph(char32_t codePoint) const
{
    const FT_UInt index = FT_Get_Char_Index(m_face.get(), codePoint);
    if (index == 0) {
        return std::nullopt;
    }

    static constexpr FT_Outline_Funcs kCallbacks{
        OutlineReader::MoveTo, OutlineReader::LineTo, OutlineReader::ConicTo, OutlineReader::CubicTo, 0, 0};
    OutlineReader reader{kUnitsPerEm / m_face->units_per_EM, {}};
    if (FT_Load_Glyph(m_face.get(), index, FT_LOAD_NO_SCALE) != 0 ||
        FT_Outline_Decompose(&m_face->glyph->outline, &kCallbacks, &reader) != 0) {
        throw std::runtime_error("cannot read the glyph of character " + std::to_string(codePoint));
    }
    // A lone point only anchors accents, and would stretch the glyph's bounds.
    std::erase_if(reader.shape, [](const Contour& contour) { return contour.segments.size() < 2; });
    return SourceGlyph{RemoveOverlaps(reader.shape),
                       static_cast<double>(m_face->glyph->advance.x) * reader.scale};
}

} // namespace MkFont
