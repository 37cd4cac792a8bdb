#include "game/scenes/story/storypage.h"

#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/movieclip.h"
#include "framework/display/text.h"

#include <algorithm>

namespace ZKT::Nuvra {

StoryPage::StoryPage(const TLuaTable& table, Core::DisplayObjectContainer& root) : m_root(root)
{
    for (const TLuaTable& step : table.GetTableOrEmpty("children").Tables()) {
        m_steps.push_back(
            {ReadEntries(step.GetTableOrEmpty("ZktBitmaps")), ReadEntries(step.GetTableOrEmpty("ZktTexts"))});
    }
    if (const auto transition = table.GetTable("transition")) {
        m_transition = FreeNavigationLibrary::TransitionPair::FromTable(*transition);
    }
}

std::vector<StoryPage::Entry> StoryPage::ReadEntries(const TLuaTable& list)
{
    std::vector<Entry> entries;
    for (const TLuaTable& table : list.Tables()) {
        entries.push_back({table.GetString("container"), table});
    }
    return entries;
}

void StoryPage::Show()
{
    m_currentStep = 0;
    ShowStep();
}

void StoryPage::AdvanceWhenDone()
{
    const auto isPlaying = [](const auto& clip) { return clip && clip->IsPlaying(); };
    if (m_currentStep < m_steps.size() && std::ranges::none_of(m_waitedClips, isPlaying)) {
        ++m_currentStep;
        ShowStep();
    }
}

void StoryPage::ClearContainers()
{
    const auto clear = [this](const Entry& entry) {
        if (Core::DisplayObjectContainer* const container = FindContainer(entry)) {
            container->RemoveAllChildren();
        }
    };
    for (const Step& step : m_steps) {
        std::ranges::for_each(step.bitmaps, clear);
        std::ranges::for_each(step.texts, clear);
    }
}

Core::DisplayObjectContainer* StoryPage::FindContainer(const Entry& entry) const
{
    // An empty name would match the first object that has none.
    return entry.container.IsEmpty() ? nullptr
                                     : m_root.FindChildByName<Core::DisplayObjectContainer>(entry.container);
}

void StoryPage::ShowStep()
{
    m_waitedClips.clear();
    if (m_currentStep >= m_steps.size()) {
        return;
    }
    const Step& step = m_steps[m_currentStep];
    for (const Entry& entry : step.bitmaps) {
        if (Core::DisplayObjectContainer* const container = FindContainer(entry)) {
            ShowBitmap(entry.table, *container);
        }
    }
    for (const Entry& entry : step.texts) {
        if (Core::DisplayObjectContainer* const container = FindContainer(entry)) {
            ShowText(entry.table, *container);
        }
    }
}

void StoryPage::ShowBitmap(const TLuaTable& table, Core::DisplayObjectContainer& container)
{
    Core::MovieClip& clip = AddClip(table, container);
    auto& bitmap = clip.EmplaceChild<Core::Bitmap>();
    bitmap.InitFromLua(table);
    if (table.GetBool("flip")) {
        bitmap.GetDrawInfo().transform[0][0] *= -1;
        // An animation starts from the pose that it was given to, and would undo the mirroring.
        if (const auto animation = table.GetTable("animation")) {
            clip.SetChildAnimation(bitmap, *animation, false);
        }
    }
    if (const int repeatCount = table.GetInt("repeatCount"); repeatCount != 0) {
        clip.SetRepeatCount(static_cast<uint32_t>(repeatCount));
    }
    clip.Play();
}

void StoryPage::ShowText(const TLuaTable& table, Core::DisplayObjectContainer& container)
{
    AddClip(table, container).EmplaceChild<Core::Text>().InitFromLua(table);
}

Core::MovieClip& StoryPage::AddClip(const TLuaTable& table, Core::DisplayObjectContainer& container)
{
    auto& clip = container.EmplaceChild<Core::MovieClip>();
    if (table.GetBool("waitAnimation")) {
        m_waitedClips.emplace_back(clip);
    }
    return clip;
}

} // namespace ZKT::Nuvra
