#include "game/hud/sympathy/objectivelistitemslist.h"

#include "adventure/textfunctions.h"
#include "core/foundation/platform.h"
#include "core/foundation/stringtable.h"
#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/text.h"
#include "game/hud/sympathy/objectiveslist.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

namespace {

constexpr float kDoneGrey = 152.0f / 255.0f;
constexpr TColor kDoneColor{kDoneGrey, kDoneGrey, kDoneGrey, 1};
constexpr TColor kOpenColor{1, 1, 1, 1};

TString DescribeTask(const TString& task)
{
    const TString shortName = FreeNavigationLibrary::TextAfterLast(task, '@');
    const TString text = TPlatform::Instance()->GetStringTable().GetString("task_" + shortName);
    return text == TStringTable::kMissing ? "NoName: " + shortName : text;
}

} // namespace

void ObjectiveListItemsList::PostChildrenInit(const TWindowStyle& style)
{
    SetVisible(false);
    m_rowBackground = NuvraGame::Instance()->GetTexture(style.GetString("middle_background"));
    m_textSize = {style.GetInt("maxTextWidth", 100), style.GetInt("maxTextHeight", 50)};
    m_fontSize = style.GetInt("textFontSize", 13);
    m_textPosition = {style.GetFloat("textX", 6), style.GetFloat("textY", 3)};
    m_checkPosition = {style.GetFloat("checkListXPos", 100), style.GetFloat("checkListYPos", 3)};
}

void ObjectiveListItemsList::Refresh()
{
    const float height = BuildRows();
    if (DisplayObject* const bottom = FindChildByName("itemsListBottom")) {
        bottom->SetPosition(bottom->GetPosition() + TVec2(0, height));
    }
}

float ObjectiveListItemsList::BuildRows()
{
    const auto* const owner = Core::ObjectCast<ObjectivesList>(GetParent());
    auto* const rows = owner ? owner->FindChildByName<DisplayObjectContainer>("itemsListContainer") : nullptr;
    if (!rows) {
        return 0;
    }
    rows->RemoveAllChildren();
    const Character* const character = NuvraGame::Instance()->GetCharacter(owner->GetName());
    if (!character) {
        return 0;
    }

    const float rowHeight = m_rowBackground ? static_cast<float>(m_rowBackground->GetHeight()) : 0;
    TVec2 next;
    for (const TString& task : character->tasks) {
        rows->AddChild(MakeRow(task)).SetPosition(next);
        next.y += rowHeight;
    }
    return next.y;
}

std::unique_ptr<Core::DisplayObjectContainer> ObjectiveListItemsList::MakeRow(const TString& task) const
{
    NuvraGame& game = *NuvraGame::Instance();
    const bool done = game.GetCondition(task);

    auto row = std::make_unique<DisplayObjectContainer>();
    row->AddChild(Core::Bitmap::CreateFromTopLeft(m_rowBackground));

    auto& text = row->EmplaceChild<Core::Text>(m_textSize.x, m_textSize.y);
    text.SetFont({"fonts/maryjane_antik.mvec", m_fontSize, done ? kDoneColor : kOpenColor});
    text.SetLabel(DescribeTask(task));
    text.SetPosition(m_textPosition);

    const char* const mark =
        done ? "level/common/buttons/btn_checkbar" : "level/common/buttons/btn_uncheckbar";
    row->AddChild(Core::Bitmap::CreateFromTopLeft(game.GetTexture(mark))).SetPosition(m_checkPosition);
    return row;
}

} // namespace ZKT::Nuvra
