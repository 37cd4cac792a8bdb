#pragma once

#include "core/script/script.h"
#include "core/script/windowstyle.h"
#include "framework/display/stage.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

namespace ZKT::Core {

inline constexpr TColor32 kBlack(0, 0, 0);
inline constexpr TColor32 kWhite(255, 255, 255);
inline constexpr TColor32 kRed(255, 0, 0);
inline constexpr TColor32 kGreen(0, 255, 0);
inline constexpr TColor32 kBlue(0, 0, 255);

/// A small screen with one stage and no game around it.
class StageFixture : public TF50::Test::EngineTest {
protected:
    StageFixture() : EngineTest({.screen = PixelSize{256, 192}}) {}

    /// Adds an object and lets it read a table, given as Lua text.
    template <class T>
    T& Build(const TString& table, DisplayObjectContainer* parent = nullptr)
    {
        RunLua("gTable = " + table);
        T& object = (parent ? *parent : m_stage).template EmplaceChild<T>();
        object.InitFromLua(TWindowStyle(GetWindowScript()->GetGlobal("gTable")));
        return object;
    }

    void DrawStage(const TColor& background = {0, 0, 0, 1})
    {
        Draw2d([this] { m_stage.Draw(TDrawInfo()); }, background);
    }

    void UpdateStage(int updates)
    {
        for (int update = 0; update < updates; ++update) {
            m_stage.Update();
        }
    }

    Stage m_stage;
};

} // namespace ZKT::Core
