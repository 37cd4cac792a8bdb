#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <functional>
#include <vector>

namespace ZKT::Nuvra::GenericBook {

/// The diary: the pages that the player has reached, in the order of reaching them. It shows one sheet, which
/// is two pages, in the holders that the diary screen lends it.
class DynamicBook : public Core::DisplayObjectContainer {
    TF50_CLASS(DynamicBook, DisplayObjectContainer);

public:
    /// Defines "BookGoToNextSheet" and "PushCheckPointPage", which act on whatever book the game has then.
    DynamicBook();
    ~DynamicBook() override;

    /// Adds the page of that number from the diary's script and notes it in the progress, once.
    void PushCheckPointPage(int number);
    /// Replaces the pages with those that the current progress lists.
    void RebuildFromProgress();
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }

    /// Sheet n shows pages 2n and 2n + 1. A sheet that does not exist is refused.
    void GoToSheet(int sheet);
    int GetCurrentSheet() const { return m_currentSheet; }
    /// 0 in an empty book.
    int GetLastSheet() const;

    /// Either holder may be null. `onSheetChanged` runs after every attempt to turn to a sheet.
    void Link(DisplayObjectContainer* left, DisplayObjectContainer* right,
              std::function<void()> onSheetChanged);
    /// Takes the pages back, and forgets the screen.
    void Unlink();
    void ClearHolders();

private:
    struct Page {
        int number;
        Core::ObjectRef<DisplayObjectContainer> content;
    };

    void ShowPage(int index, DisplayObjectContainer* holder);

    DisplayObjectContainer m_closedPages; // owns the pages that are in no holder
    std::vector<Page> m_pages;
    int m_currentSheet = 0;
    Core::ObjectRef<DisplayObjectContainer> m_leftHolder;
    Core::ObjectRef<DisplayObjectContainer> m_rightHolder;
    std::function<void()> m_onSheetChanged;
};

} // namespace ZKT::Nuvra::GenericBook
