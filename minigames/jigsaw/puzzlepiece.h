#pragma once

#include "core/foundation/task.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/media/glowmanager.h"
#include "minigames/jigsaw/jigsawrules.h"

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::Puzzles {

/// A piece of the jigsaw: its picture, a soft shadow under it if asked for, and a glow around it that the
/// board shows while the piece is selected. Its position is the middle of its picture, and it knows where
/// that lies in the finished puzzle.
class PuzzlePiece : public Core::DisplayObjectContainer {
    TF50_CLASS(PuzzlePiece, DisplayObjectContainer);

public:
    /// `topLeft` is where the picture's top left corner lies in the finished puzzle.
    PuzzlePiece(const TString& picture, TVec2 topLeft, Orientation orientation, bool dropShadow);
    ~PuzzlePiece() override;

    const Orientation& GetOrientation() const { return m_orientation; }
    TVec2 GetTarget() const { return m_target; }
    bool IsTurning() const { return m_turning; }
    void ShowGlow(bool shown);
    bool IsGlowShown() const;

    /// A quarter turn, or whatever one turn is, which plays out over the next updates.
    void Turn();
    /// Snaps the piece onto its place when it faces the right way and lies close to it, and takes away its
    /// shadow. The turn may still be playing out.
    bool TryPlace();

    /// Loose again: shadow shown, glow hidden, no turn playing, enabled.
    void Reset() override;
    void Update() override;

private:
    class RefreshTask;

    void MakePictures();
    void StepTurn();

    Orientation m_orientation;
    bool m_turning = false;
    TVec2 m_target;
    std::shared_ptr<TTexture> m_picture;
    Core::Texture::GlowManager m_glowManager;
    Core::Bitmap& m_glow;
    Core::DisplayObjectContainer& m_holder;
    Core::Bitmap* m_shadow = nullptr;
    TScopedTask<TTask> m_refreshTask;
};

} // namespace ZKT::Puzzles
