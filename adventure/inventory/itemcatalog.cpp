#include "adventure/inventory/itemcatalog.h"

#include "adventure/navigationgame.h"
#include "adventure/xmlattributetable.h"
#include "core/script/script.h"
#include "framework/display/bitmap.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

namespace {

constexpr const char* kItemsFolder = "level/common/items/";
constexpr const char* kItemsFile = "level/common/items/items_and_tools.xml";
constexpr const char* kMouseItemsFolder = "level/common/mouseitems/";
constexpr const char* kMouseItemsFile = "level/common/mouseitems/items_and_tools_for_mouse.xml";
constexpr const char* kPlaceholder = "dummy";
constexpr TVec2 kDefaultHotSpot{32, 32};

template <class Entry>
Entry FindOrPlaceholder(const std::map<TString, Entry>& entries, const TString& name)
{
    const auto found = entries.find(entries.contains(name) ? name : kPlaceholder);
    return found == entries.end() ? Entry() : found->second;
}

std::unique_ptr<Core::Bitmap> CreatePicture(const TString& path)
{
    return Core::Bitmap::CreateFromTopLeft(path.IsEmpty() ? nullptr
                                                          : NavigationGame::Instance()->GetTexture(path));
}

} // namespace

ItemCatalog::ItemCatalog()
{
    const TScript* const script = GetWindowScript();
    const TString chosenFile = script ? script->GetGlobalString("gItemsFile") : TString();
    LoadItemImages(chosenFile.IsEmpty() ? kItemsFile : chosenFile);
    LoadMouseItems(chosenFile.IsEmpty() ? kMouseItemsFile : chosenFile);
}

void ItemCatalog::LoadItemImages(const TString& fileName)
{
    const XmlAttributeTable table(fileName);
    for (const XmlAttributes& element : table.GetElements()) {
        const TString name = element.Get("url");
        m_itemImages[name] = kItemsFolder + name;
    }
}

void ItemCatalog::LoadMouseItems(const TString& fileName)
{
    const XmlAttributeTable table(fileName);
    for (const XmlAttributes& element : table.GetElements()) {
        const TString name = element.Get("url");
        const TVec2 hotSpot{element.GetFloat("xMouse"), element.GetFloat("yMouse")};
        m_mouseItems[name] = {kMouseItemsFolder + name, element.Get("xMouse").IsEmpty() ? TVec2() : hotSpot};
    }
}

std::unique_ptr<Core::Bitmap> ItemCatalog::CreateInventoryPicture(const TString& name) const
{
    return CreatePicture(FindOrPlaceholder(m_itemImages, name));
}

std::unique_ptr<Core::Bitmap> ItemCatalog::CreateHandPicture(const TString& name) const
{
    const MouseItemPicture entry = FindOrPlaceholder(m_mouseItems, name);
    auto picture = CreatePicture(entry.path);
    picture->SetName(name);
    picture->SetOrigin(entry.hotSpot == TVec2() ? kDefaultHotSpot : entry.hotSpot);
    return picture;
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
