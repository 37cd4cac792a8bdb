#include "game/shell/scripttables.h"

#include "adventure/textfunctions.h"
#include "core/script/script.h"
#include "framework/utilities.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

using Core::SimpleButton;
using Core::VisualState;

namespace {

constexpr int kDefaultPointSize = 12;

Core::ButtonTextStyle ReadLabelStyle(const TLuaTable& table)
{
    return {
        .fontName = table.GetString("font"),
        .box = {0, 0, table.GetInt("label_w"), table.GetInt("label_h")},
        .flags = table.GetInt("aligment"), // Scripts spell the key this way.
        .position = {table.GetFloat("label_x"), table.GetFloat("label_y")},
        .pointSize = table.GetInt("size", kDefaultPointSize),
        .color = table.GetColor("color", {0, 0, 0, 1}),
    };
}

void ReadImages(SimpleButton& button, const TLuaTable& table)
{
    const TString idleImage = table.GetString("idleImage");
    if (idleImage.IsEmpty()) {
        return;
    }
    NuvraGame& game = *NuvraGame::Instance();
    button.SetStateImage(VisualState::Up, game.GetTexture(idleImage));
    button.SetStateImage(VisualState::Over, game.GetTexture(table.GetString("overImage", idleImage)));
    button.SetStateImage(VisualState::Down, game.GetTexture(table.GetString("clickImage", idleImage)));
}

} // namespace

std::unique_ptr<SimpleButton> MakeButtonFromTable(const std::optional<TLuaTable>& table,
                                                  SimpleButton::Action onClick)
{
    if (!table || !table->IsTable()) {
        return nullptr;
    }
    auto button = std::make_unique<SimpleButton>();
    button->SetName(table->GetString("name", "newbtn"));
    button->SetPosition(table->GetFloat("x"), table->GetFloat("y"));
    button->SetOrigin({0, 0});
    ReadImages(*button, *table);
    if (const TString label = table->GetString("label"); !label.IsEmpty()) {
        button->SetLabel(Core::GetLocalizedText(label));
    }
    button->SetTextStyle(ReadLabelStyle(*table));
    button->SetAction(Core::ButtonEvent::Click, std::move(onClick));
    button->SetStateSound(VisualState::Down, table->GetString("clickSound"));
    return button;
}

TColor ReadColorTable(const TString& tableName, const TScript* script)
{
    return FreeNavigationLibrary::ColorFromLuaTable(script ? script->GetGlobalTable(tableName)
                                                           : std::nullopt);
}

} // namespace ZKT::Nuvra
