#include "adventure/interactions/item.h"

#include "adventure/navigationgame.h"
#include "adventure/textfunctions.h"
#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

Item::Item(TString name, ItemKind kind, ItemPicture picture, bool owned, TString fxName)
    : Interacion(std::move(name), std::move(fxName)), m_kind(kind), m_picture(std::move(picture))
{
    if (!m_picture) {
        return;
    }
    m_picture->SetName(GetName());
    m_picture->SetVisible(owned);
    if (owned) {
        MarkFinished();
    }
}

Core::DisplayObject* Item::GetDisplayObject() const
{
    return m_carriedPicture ? m_carriedPicture.Get() : m_picture.Get();
}

void Item::SetDisplayObject(ItemPicture picture)
{
    m_picture = std::move(picture);
    if (m_picture) {
        Label(*m_picture);
    }
}

void Item::SetCarriedPicture(Core::DisplayObject& picture)
{
    m_carriedPicture = picture;
    Label(picture);
}

void Item::Label(Core::DisplayObject& picture) const
{
    picture.SetName(GetName());
    if (IsPending()) {
        picture.SetVisible(false);
    }
}

bool Item::HasRealPicture() const
{
    const Core::DisplayObject* const picture = GetDisplayObject();
    const auto* const bitmap = Core::ObjectCast<Core::Bitmap>(picture);
    if (!bitmap || !bitmap->GetImage()) {
        return picture != nullptr;
    }
    // An image's name is the one it was asked for by, which may or may not have an extension.
    return !(TextAfterLast(bitmap->GetImage()->GetName(), '/') + ".").Contains("dummy.");
}

void Item::UseUp()
{
    if (m_kind != ItemKind::Item) {
        return;
    }
    const TString owned = OwnedCondition(m_kind, GetName());
    if (ConditionHolds(owned)) {
        NavigationGame::Instance()->EraseCondition(owned);
    } else {
        EnsureCondition(ErasedCondition(owned));
    }
    if (Core::DisplayObject* const picture = GetDisplayObject()) {
        picture->FadeOut();
    }
    m_picture = nullptr;
    ForgetCarriedPicture();
}

void Item::Refresh()
{
    if (Core::DisplayObject* const picture = GetDisplayObject()) {
        picture->SetVisible(ConditionHolds(OwnedCondition(m_kind, GetName())) &&
                            !IsUsedUp(m_kind, GetName()));
    }
}

bool Item::IsDone() const
{
    const Core::DisplayObject* const picture = GetDisplayObject();
    return picture && picture->IsVisible();
}

void Item::SetCondition()
{
    EnsureCondition(OwnedCondition(m_kind, GetName()));
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
