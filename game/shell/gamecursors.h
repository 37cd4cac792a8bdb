#pragma once

#include "core/foundation/rect.h"
#include "framework/object.h"
#include "game/shell/cursorid.h"

#include <memory>
#include <vector>

namespace TF50 {
class TScript;
class TTexture;
} // namespace TF50

namespace ZKT::Nuvra {

/// Shows the game's cursors, each either as its own picture or as the nearest shape of the desktop's.
class GameCursors {
public:
    /// Loads the pictures.
    GameCursors();

    /// Gives each cursor's number its name in the script.
    static void DefineScriptConstants(TScript& script);

    /// An id that names no cursor is ignored.
    void Select(CursorId id, bool custom);
    /// Shows the image, or rather its variant with "_a" after the name where there is one.
    void SetImage(const TString& imageName, TPoint hotSpot);
    CursorId GetCurrent() const { return m_current; }

private:
    std::vector<std::shared_ptr<TTexture>> m_textures;
    CursorId m_current = CursorId::Normal;
    bool m_systemCursorShown = false;
};

} // namespace ZKT::Nuvra
