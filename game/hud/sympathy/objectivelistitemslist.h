#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace TF50 {
class TTexture;
}

namespace ZKT::Nuvra {

/// The part of an objectives list that opens. It fills that list's "itemsListContainer" with a row for each
/// of the character's tasks, ticked when the task is done. It starts hidden.
class ObjectiveListItemsList : public Core::DisplayObjectContainer {
    TF50_CLASS(ObjectiveListItemsList, DisplayObjectContainer);

public:
    /// Builds the rows anew, and moves "itemsListBottom" down by their height.
    void Refresh();
    /// Only the rows, as after a task is done. Answers their height.
    float BuildRows();

    void PostChildrenInit(const TWindowStyle& style) override;

private:
    std::unique_ptr<Core::DisplayObjectContainer> MakeRow(const TString& task) const;

    std::shared_ptr<TTexture> m_rowBackground;
    TPoint m_textSize;
    int m_fontSize = 0;
    TVec2 m_textPosition;
    TVec2 m_checkPosition;
};

} // namespace ZKT::Nuvra
