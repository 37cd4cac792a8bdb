#include "game/hud/multiitems/piecesitem.h"

#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

namespace {

constexpr const char* kFolder = "level/common/pieces/";
constexpr int kCounterBoxSize = 200;
constexpr int kCounterFontSize = 30;

Core::Bitmap& AddFromTopLeft(Core::DisplayObjectContainer& layer, const TString& image, const TVec2& position)
{
    auto& picture = layer.AddChild(Core::Bitmap::CreateFromTopLeft(NuvraGame::Instance()->GetTexture(image)));
    picture.SetPosition(position);
    return picture;
}

} // namespace

PiecesItem::PiecesItem(const TString& name, States::Scene* scene) : MultiItem(name, scene)
{
    LoadDisplay("scripts/piecesitemdisplay.lua");
    m_pieceLayer = &EmplaceChild<DisplayObjectContainer>();
    m_counterLayer = &EmplaceChild<DisplayObjectContainer>();
    if (IsOwnedOrUsed()) {
        PiecesItem::OnCompleted();
    }
    BuildCounter();
}

void PiecesItem::PostChildrenInit(const TWindowStyle& style)
{
    MultiItem::PostChildrenInit(style);
    m_textPosition = {style.GetFloat("textPositionX"), style.GetFloat("textPositionY")};
    ReadPartPositions(style.GetTableOrEmpty(GetName() + "_partPos"));
}

void PiecesItem::BuildCounter()
{
    m_counterBadge = &AddFromTopLeft(*m_counterLayer, TString(kFolder) + "numbercontainer", m_textPosition);
    m_counterText = &m_counterLayer->EmplaceChild<Core::Text>(kCounterBoxSize, kCounterBoxSize);
    m_counterText->SetColor({1, 1, 1, 1});
    m_counterText->SetFontSize(kCounterFontSize);
    m_counterText->SetPosition(m_textPosition);
    UpdateCounter();
}

void PiecesItem::UpdateCounter()
{
    const int missing = (GetRequiredParts() != 0 ? GetRequiredParts() : GetPartCount()) - m_foundPieces;
    m_counterBadge->SetVisible(missing != 0);
    m_counterText->SetLabel(missing != 0 ? TString::Format("%d", missing) : TString());
}

const TString& PiecesItem::GetCounterLabel() const
{
    return m_counterText->GetLabel();
}

TString PiecesItem::GetMissingPartImage(int part) const
{
    return kFolder + GetPartConditionName(part) + "_off";
}

Core::Bitmap& PiecesItem::ShowPiece(const TString& image, int part)
{
    return AddFromTopLeft(*m_pieceLayer, image, GetPartPosition(part));
}

void PiecesItem::OnPartAdded(int part)
{
    if (IsPartFound(part)) {
        OnPartFound(part);
    } else {
        ShowPiece(GetMissingPartImage(part), part).SetName(GetPartConditionName(part));
    }
    UpdateCounter();
}

void PiecesItem::OnPartFound(int part)
{
    ShowPiece(kFolder + GetPartConditionName(part) + "_on", part);
    ++m_foundPieces;
    UpdateCounter();
}

void PiecesItem::OnPartArrived()
{
    CountFlightEnd();
    if (IsComplete()) {
        Completed().Invoke();
    }
}

void PiecesItem::OnCompleted()
{
    m_counterLayer->EmplaceChild<Core::Bitmap>(NuvraGame::Instance()->GetTexture("level/common/ui/img_cheks"))
        .SetPosition(GetMainImagePosition());
}

} // namespace ZKT::Nuvra
