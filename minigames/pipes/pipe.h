#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <optional>

namespace ZKT::Core {
class Text;
}

namespace ZKT::Pipes {

class StateMGPipes;

/// A pipe, which scripts know as "PipesPipe". The level's are sources: a press on one takes a copy of its
/// "pipeType", as many as its "numberCount" and the board allow (a negative count has no end). The player
/// drags a copy onto a cell of the board, and may pick it up again.
class Pipe : public Core::DisplayObjectContainer {
    TF50_CLASS(Pipe, DisplayObjectContainer);

public:
    Pipe() = default;

    int GetType() const { return m_type; }
    bool IsCopy() const { return m_id.has_value(); }
    /// A copy's number on the board.
    std::optional<size_t> GetBoardId() const { return m_id; }
    /// Pipes left at a source.
    int GetCount() const { return m_count; }

    void PostChildrenInit(const TWindowStyle& style) override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;
    /// A copy in hand goes back where it lay, or, taken from its source by the press, back to the source.
    void OnMouseCancel() override;

private:
    /// A copy of a source, known to the board by `id`.
    Pipe(int type, size_t id);

    bool IsHit(const TPoint& point) const;
    void TakeCopy(StateMGPipes& game);
    void ShowCount();
    /// A copy that the board took back returns to its source.
    void Return(Pipe& copy);

    int m_type = 0;
    std::optional<size_t> m_id;
    int m_count = -1;
    Core::ObjectRef<Core::Text> m_countLabel;
    Core::ObjectRef<Core::DisplayObject> m_texture;
    /// A copy's source.
    Core::ObjectRef<Pipe> m_source;
};

} // namespace ZKT::Pipes
