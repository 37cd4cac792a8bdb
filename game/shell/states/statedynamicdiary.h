#pragma once

#include "game/scenes/scene.h"

namespace ZKT::Nuvra::GenericBook {
class DynamicBook;
}

namespace ZKT::Nuvra::States {

/// Shows the game's diary in its containers "left_page" and "right_page", open at the last sheet.
class StateDynamicDiary : public Scene {
    TF50_CLASS(StateDynamicDiary, Scene);

public:
    void Enter(Object& owner) override;
    void Exit(Object& owner) override;
    /// The player returns to the scene below with its panels as they were.
    void ResetItemPanels() override {}

private:
    /// Shows "btn_back_diary" and "btn_next_diary" where there is a sheet to turn to.
    void RefreshDiaryButtons();
    void SetStatusBarVisible(bool visible) const;
    template <class T>
    T* FindInMainContainer(const TString& name) const;

    Core::ObjectRef<GenericBook::DynamicBook> m_book;
    Core::ObjectRef<Core::DisplayObjectContainer> m_bookShelf; // where the book was borrowed from
};

} // namespace ZKT::Nuvra::States
