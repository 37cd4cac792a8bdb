#include "game/scenes/hidden/hogwordlist.h"

#include "adventure/inventory/itemaligner.h"
#include "core/foundation/platform.h"
#include "core/foundation/stringtable.h"
#include "core/script/script.h"
#include "framework/display/text.h"
#include "game/scenes/hidden/nuvralevel.h"
#include "game/scenes/hidden/planeword.h"
#include "game/shell/nuvragame.h"
#include "game/shell/scripttables.h"

#include <algorithm>

namespace ZKT::Nuvra {

namespace {

constexpr TPoint kWordSize{120, 22};
constexpr TPoint kObjectEntrySize{114, 17};

const ItemRegistryEntry* FindRegisteredItem(const TString& name)
{
    return NuvraGame::Instance()->GetItemRegistry().FindByWord(name);
}

} // namespace

HOGWordList::HOGWordList(States::NuvraLevel* level)
    : m_layout(ReadLayout()), m_look(ReadLook()), m_level(level)
{
    SetName("WordList");
}

HOGWordList::Layout HOGWordList::ReadLayout()
{
    Layout layout;
    if (const TScript* const script = GetWindowScript()) {
        const TLuaTable globals = script->GetGlobals();
        layout.columns = std::max(globals.GetInt("wordListColumns"), 1);
        layout.spacing.x = globals.GetInt("wordListSpacingH", layout.spacing.x);
        layout.spacing.y = globals.GetInt("wordListSpacingV", layout.spacing.y);
    }
    return layout;
}

HOGWordList::Look HOGWordList::ReadLook()
{
    TScript script;
    script.RunScript("level/common/special_colors_for_items.lua");
    script.RunScript(FreeNavigationLibrary::kItemsConfigScript);
    const TLuaTable globals = script.GetGlobals();

    Look look;
    if (const TString font = globals.GetString("gFont"); !font.IsEmpty()) {
        look.font = font;
    }
    if (const int fontSize = globals.GetInt("gFontSize"); fontSize != 0) {
        look.fontSize = fontSize;
    }
    look.normal = ReadColorTable("gNormalColor", &script);
    look.withDictionaryText = ReadColorTable("gYellowColor", &script);
    look.special = ReadColorTable("gGreenColor", &script);
    look.specialKeys = globals.GetTableOrEmpty("WordListWithSpecialColors").Strings();
    return look;
}

void HOGWordList::SetLevel(States::NuvraLevel* level)
{
    m_level = level;
}

void HOGWordList::Fill(const Words& toFind, const Words& found)
{
    Clear();
    for (const auto& [id, name] : toFind) {
        AddObject(id, name);
    }
    for (const auto& [id, name] : found) {
        AddObject(id, name);
        MarkFound(id);
    }
}

void HOGWordList::Clear()
{
    m_objectEntries.clear();
    m_dictionaryTexts.clear();
    m_hoveredWord.Reset();
    RemoveAllChildren();
}

void HOGWordList::Reset()
{
    Clear();
    m_onHover = nullptr;
    m_level.Reset();
}

void HOGWordList::AddObject(Core::ObjectId id, const TString& name)
{
    if (m_objectEntries.contains(id)) {
        return;
    }
    const ItemRegistryEntry* const item = FindRegisteredItem(name);
    PlaneWord* const sharedWord = item ? FindWordOfItem(item->index) : nullptr;
    PlaneWord& word = sharedWord ? *sharedWord : AddWord(name);

    auto entry = std::make_unique<PlaneWord>(kObjectEntrySize.x, kObjectEntrySize.y, 0);
    entry->GetText().SetFastText(true); // never drawn, so it needs no texture
    entry->SetWord(name);
    m_objectEntries[id] = &word.AddObject(std::move(entry));
    word.SetWord(item ? item->label : name);
}

PlaneWord* HOGWordList::FindWordOfItem(int itemIndex) const
{
    for (const auto& [id, entry] : m_objectEntries) {
        if (const ItemRegistryEntry* const item = FindRegisteredItem(entry->GetWord());
            item && item->index == itemIndex) {
            return entry->GetParentWord();
        }
    }
    return nullptr;
}

PlaneWord& HOGWordList::AddWord(const TString& objectName)
{
    const int column = GetNumChildren() % m_layout.columns;
    const int row = GetNumChildren() / m_layout.columns;
    auto& word = EmplaceChild<PlaneWord>(kWordSize.x, kWordSize.y, TextFlag::kCenter);
    word.SetPosition(ToVec2({column * m_layout.spacing.x, row * m_layout.spacing.y}));

    Core::Text& text = word.GetText();
    text.SetFontSize(m_look.fontSize);
    text.SetFont(m_look.font);
    const TStringTable& strings = TPlatform::Instance()->GetStringTable();
    if (const TString label = "dict_" + objectName; strings.Contains(label)) {
        text.SetColor(m_look.withDictionaryText);
        m_dictionaryTexts[word.GetId()] = strings.GetString(label);
        AnnounceDictionaryWords();
    } else {
        text.SetColor(IsSpecial(objectName) ? m_look.special : m_look.normal);
    }
    return word;
}

/// Has the level explain these words, once in a game.
void HOGWordList::AnnounceDictionaryWords() const
{
    auto& flags = NuvraGame::Instance()->GetProgress().eventFlags;
    if (!flags.Has(EventFlag::YellowAssetPopupGiven) && m_level && m_level->AcceptsSearchInput()) {
        flags.Set(EventFlag::YellowAssetPopupPending);
        flags.Set(EventFlag::YellowAssetPopupGiven);
    }
}

bool HOGWordList::IsSpecial(const TString& name) const
{
    return m_level && std::ranges::count(m_look.specialKeys, m_level->GetSearchConditions().Found(name)) > 0;
}

void HOGWordList::MarkFound(Core::ObjectId id)
{
    if (const auto found = m_objectEntries.find(id); found != m_objectEntries.end()) {
        PlaneWord& entry = *found->second;
        entry.GetParentWord()->RemoveObject(entry);
    }
}

std::vector<Core::ObjectId> HOGWordList::GetObjectsAt(const TPoint& point) const
{
    std::vector<Core::ObjectId> ids;
    for (const auto& [id, entry] : m_objectEntries) {
        if (entry->IsEnabled() && entry->HitTestGlobalPoint(point, Core::kHitAnyPixel)) {
            ids.push_back(id);
        }
    }
    return ids;
}

TString HOGWordList::GetDictionaryText() const
{
    const auto found = m_dictionaryTexts.find(m_hoveredWord.GetId());
    return found == m_dictionaryTexts.end() ? TString() : found->second;
}

void HOGWordList::Update()
{
    DisplayObjectContainer::Update();
    PlaneWord* const word = FindWordUnderMouse();
    if (m_hoveredWord == word) {
        return;
    }
    if (m_hoveredWord) {
        Report(Hover::Left);
    }
    m_hoveredWord = word;
    if (word) {
        Report(Hover::Entered);
    }
}

PlaneWord* HOGWordList::FindWordUnderMouse() const
{
    const TDrawInfo world = GetConcatenatedDrawInfo();
    for (const auto& [id, entry] : m_objectEntries) {
        PlaneWord* const word = entry->GetParentWord();
        if (word->IsEnabled() && word->HitTestPoint(m_mouse, world, Core::kHitAnyPixel)) {
            return word;
        }
    }
    return nullptr;
}

void HOGWordList::Report(Hover change)
{
    if (m_onHover) {
        m_onHover(*this, change);
    }
}

bool HOGWordList::OnMouseMove(const TPoint& point)
{
    m_mouse = point;
    return false;
}

} // namespace ZKT::Nuvra
