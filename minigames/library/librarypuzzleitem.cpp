#include "minigames/library/librarypuzzleitem.h"

#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "minigames/common/dragging.h"
#include "minigames/common/lookup.h"
#include "minigames/library/statemglibrarypuzzle.h"

namespace ZKT::LibraryPuzzle {

using MiniGames::RequireOwner;

void LibraryPuzzleItem::SetGlow(bool glow)
{
    if (m_glow != glow) {
        m_glow = glow;
        m_imageDirty = true;
    }
}

void LibraryPuzzleItem::Select()
{
    SetGlow(true);
    m_selected = true;
    m_selectedImagePending = true;
}

void LibraryPuzzleItem::Deselect()
{
    SetGlow(false);
    m_selected = false;
    m_selectedImagePending = false;
}

void LibraryPuzzleItem::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_actualId = style.GetInt("actualId");
    m_orderId = style.GetInt("orderId");
    m_normalImage = style.GetString("normalImage");
    m_glowImage = style.GetString("glowImage");
    m_selectedImage = style.GetString("selectedImage");
    // Level scripts spell the key this way.
    m_swapeable = style.GetBool("swapeable", true);
    if (auto* const game = RequireOwner<StateMGLibraryPuzzle>(*this)) {
        game->AddBook(*this);
    }
    m_imageDirty = false;
    m_glow = false;
    m_selected = false;
    m_selectedImagePending = false;
}

void LibraryPuzzleItem::Update()
{
    DisplayObjectContainer::Update();
    if (std::exchange(m_imageDirty, false) && !(m_glow && m_selectedImagePending)) {
        ShowImage(m_glow ? m_glowImage : m_normalImage);
    }
    if (m_selectedImagePending && m_selected) {
        m_selectedImagePending = false;
        ShowImage(m_selectedImage);
    }
}

bool LibraryPuzzleItem::OnMouseDown(const TPoint& point)
{
    auto* const game = MiniGames::IsHit(*this, point) ? RequireOwner<StateMGLibraryPuzzle>(*this) : nullptr;
    if (!game) {
        return false;
    }
    game->OnBookClicked(*this);
    return true;
}

bool LibraryPuzzleItem::OnMouseMove(const TPoint& point)
{
    auto* const game = MiniGames::IsHit(*this, point) ? RequireOwner<StateMGLibraryPuzzle>(*this) : nullptr;
    if (!game) {
        return false;
    }
    game->OnBookHover(*this);
    return true;
}

void LibraryPuzzleItem::ShowImage(const TString& image)
{
    auto* const picture = GetChildAt<Core::Bitmap>(0);
    if (!picture) {
        MiniGames::ReportLevelFault(*this, "it has no picture to change");
        return;
    }
    if (image.IsEmpty()) {
        MiniGames::ReportLevelFault(*this, "it names no picture for one of its looks");
        return;
    }
    picture->SetImage(TTexture::Get(image));
}

} // namespace ZKT::LibraryPuzzle
