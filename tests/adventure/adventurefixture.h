#pragma once

#include "adventure/states/navigationlevel.h"
#include "tests/adventure/testgame.h"
#include "tests/support/gamefixture.h"

namespace ZKT::Test {

/// A running `TestGame`, whose progress survives `Restart`.
///
/// Level scripts can use the transition records kFadeIn, kFadeOut and kZoomIn. Each moves in a straight line
/// over the frames 0 to 10; the zoom grows from a tenth of its size.
class AdventureFixture : public GameFixture {
protected:
    AdventureFixture();
    ~AdventureFixture() override;

    TestGame& Game() const { return GetGame<TestGame>(); }
    TestProgress& Progress() { return m_progress; }

    /// Writes a level's script; `fields` is the Lua text inside its state table.
    void WriteLevel(const std::string& path, const std::string& fields = {},
                    const std::string& type = "NavigationLevel") const;

    /// Steps until new scenes have opened and their transitions have ended.
    void Settle();
    /// Runs the Lua text and settles.
    void Navigate(const TString& luaText);

    /// The innermost open level. Throws when there is none or it is no `T`.
    template <class T = FreeNavigationLibrary::States::NavigationLevel>
    T& Level() const
    {
        T* const level = Core::ObjectCast<T>(Game().GetCurrentLevel().get());
        if (!level) {
            throw std::runtime_error("No level of that class is open.");
        }
        return *level;
    }

    /// The names of the open levels, bottom first, each followed by its scenes: "root(hall(desk) attic)".
    std::string OpenLevels() const;

private:
    TestProgress m_progress;
};

} // namespace ZKT::Test
