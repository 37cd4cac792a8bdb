#include "game/scenes/book/dynamicbook.h"

#include "core/script/script.h"
#include "game/shell/nuvragame.h"

#include <algorithm>

namespace ZKT::Nuvra::GenericBook {

namespace {

constexpr const char* kDiaryScript = "level/books/diary/dynamicdiary.lua";
constexpr int kPagesPerSheet = 2;

void TurnSheet(bool forward)
{
    if (NuvraGame* const game = NuvraGame::Instance()) {
        DynamicBook& book = game->GetDiaryBook();
        book.GoToSheet(book.GetCurrentSheet() + (forward ? 1 : -1));
    }
}

void PushPage(int number)
{
    if (NuvraGame* const game = NuvraGame::Instance()) {
        game->GetDiaryBook().PushCheckPointPage(number);
    }
}

/// Nil when the diary has no such page.
TLuaObjectWrapper ReadPageDescription(int number)
{
    TScript* const script = GetWindowScript();
    if (!script) {
        return {};
    }
    script->RunScript(kDiaryScript);
    return TLuaTable(script->GetGlobal("tables")).GetAt(number);
}

} // namespace

DynamicBook::DynamicBook()
{
    if (TScript* const script = GetWindowScript()) {
        script->Bind("BookGoToNextSheet", TurnSheet);
        script->Bind("PushCheckPointPage", PushPage);
    }
}

DynamicBook::~DynamicBook()
{
    ClearHolders();
}

void DynamicBook::PushCheckPointPage(int number)
{
    if (std::ranges::find(m_pages, number, &Page::number) != m_pages.end()) {
        return;
    }
    const TLuaObjectWrapper description = ReadPageDescription(number);
    if (description.IsNil()) {
        return;
    }
    NuvraGame& game = *NuvraGame::Instance();
    auto& content = m_closedPages.EmplaceChild<DisplayObjectContainer>();
    m_pages.push_back({number, content});
    game.MakeDisplayHierarchy(content, description);
    game.GetProgress().AddCheckpointPage(number);
}

void DynamicBook::RebuildFromProgress()
{
    ClearHolders();
    m_pages.clear();
    m_closedPages.RemoveAllChildren();
    for (const int number : NuvraGame::Instance()->GetProgress().CheckpointPages()) {
        PushCheckPointPage(number);
    }
}

void DynamicBook::GoToSheet(int sheet)
{
    if (sheet < 0) {
        return;
    }
    if (!m_pages.empty() && sheet <= GetLastSheet()) {
        ClearHolders();
        ShowPage(sheet * kPagesPerSheet, m_leftHolder.Get());
        ShowPage(sheet * kPagesPerSheet + 1, m_rightHolder.Get());
        m_currentSheet = sheet;
    }
    if (m_onSheetChanged) {
        m_onSheetChanged();
    }
}

int DynamicBook::GetLastSheet() const
{
    return std::max(GetPageCount() - 1, 0) / kPagesPerSheet;
}

void DynamicBook::Link(DisplayObjectContainer* left, DisplayObjectContainer* right,
                       std::function<void()> onSheetChanged)
{
    ClearHolders();
    m_leftHolder = left;
    m_rightHolder = right;
    m_onSheetChanged = std::move(onSheetChanged);
}

void DynamicBook::Unlink()
{
    Link(nullptr, nullptr, nullptr);
}

void DynamicBook::ClearHolders()
{
    for (const Page& page : m_pages) {
        if (page.content && page.content->GetParent() != &m_closedPages) {
            m_closedPages.Adopt(*page.content);
        }
    }
}

void DynamicBook::ShowPage(int index, DisplayObjectContainer* holder)
{
    if (holder && index < GetPageCount() && m_pages[index].content) {
        holder->Adopt(*m_pages[index].content);
    }
}

} // namespace ZKT::Nuvra::GenericBook
