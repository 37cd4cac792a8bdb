#pragma once

#include "core/render/text/fontformat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace TF50 {

/// Writes the byte code of an outline in the text's colour, from points in font units. It needs nothing
/// linked, because the tool that makes the engine's built-in font uses it too.
class OutlineWriter {
public:
    /// The nearest stored coordinate.
    static std::int16_t ToSteps(double units)
    {
        const double steps = std::round(units * FontFormat::kStepsPerUnit);
        return static_cast<std::int16_t>(std::clamp<double>(steps, INT16_MIN, INT16_MAX));
    }

    void MoveTo(double x, double y)
    {
        if (m_bytes.empty()) {
            Write(FontFormat::Opcode::FirstFill);
            m_bytes.push_back(FontFormat::kTextFill);
        }
        Write(FontFormat::Opcode::MoveTo, {x, y});
    }

    void LineTo(double x, double y) { Write(FontFormat::Opcode::LineTo, {x, y}); }

    void CurveTo(double controlX, double controlY, double x, double y)
    {
        Write(FontFormat::Opcode::CurveTo, {controlX, controlY, x, y});
    }

    void Box(double left, double top, double right, double bottom)
    {
        MoveTo(left, top);
        LineTo(right, top);
        LineTo(right, bottom);
        LineTo(left, bottom);
        LineTo(left, top);
    }

    /// Ends the outline and hands it over.
    std::vector<std::uint8_t> Finish()
    {
        Write(FontFormat::Opcode::End);
        return std::move(m_bytes);
    }

private:
    void Write(FontFormat::Opcode opcode, std::initializer_list<double> coordinates = {})
    {
        m_bytes.push_back(static_cast<std::uint8_t>(opcode));
        for (const double coordinate : coordinates) {
            const auto steps = static_cast<std::uint16_t>(ToSteps(coordinate));
            m_bytes.push_back(static_cast<std::uint8_t>(steps));
            m_bytes.push_back(static_cast<std::uint8_t>(steps >> 8));
        }
    }

    std::vector<std::uint8_t> m_bytes;
};

} // namespace TF50
