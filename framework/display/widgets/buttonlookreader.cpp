#include "framework/display/widgets/buttonlookreader.h"

#include "core/foundation/platform.h"
#include "core/render/text/textgraphic.h"
#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"
#include "framework/display/widgets/simplebuttonstate.h"
#include "framework/states/game.h"
#include "framework/utilities.h"

namespace ZKT::Core {
namespace {

constexpr int kSizeOfPicture = -1;

// Both margins, and across a little more so that the last word does not wrap.
constexpr TPoint kRoomAroundLabel{9, 6};

std::unique_ptr<Bitmap> MakePicture(const TLuaTable& table)
{
    if (const auto description = table.GetTable("bitmap")) {
        auto picture = Bitmap::CreateFromTopLeft();
        picture->InitFromLua(*description);
        return picture;
    }
    const TString name = table.GetString("bitmap");
    return name.IsEmpty() ? nullptr : Bitmap::CreateFromTopLeft(TTexture::Get(name));
}

void CentreOnPicture(Text& label, const TLuaTable& description, const Bitmap& picture)
{
    const int width = description.GetInt("w", kSizeOfPicture);
    const int height = description.GetInt("h", kSizeOfPicture);
    if (width == kSizeOfPicture || height == kSizeOfPicture) {
        const TRect bounds = picture.GetBounds(TDrawInfo());
        label.SetFlags(TextFlag::kCenter | TextFlag::kVerticalCenter);
        label.SetSize(width == kSizeOfPicture ? bounds.Width() : width,
                      height == kSizeOfPicture ? bounds.Height() : height);
    }
}

void FitBoxToText(Text& label)
{
    const TDisplayMode screen = TPlatform::Instance()->GetDisplayMode();
    const TTextGraphic measured(label.GetLabel(), screen.width, screen.height, label.GetFlags(),
                                label.GetTextGraphic().GetFontName(), label.GetFontSize(), label.GetColor());
    const TRect bounds = measured.GetBounds();
    label.SetSize(bounds.Width() + kRoomAroundLabel.x, bounds.Height() + kRoomAroundLabel.y);
}

} // namespace

ButtonLookReader::ButtonLookReader(const TWindowStyle& buttonStyle)
{
    if (const auto font = buttonStyle.GetTable("font")) {
        m_font = FontDescription::FromTable(*font);
        m_label = buttonStyle.GetString("label");
    }
}

std::unique_ptr<DisplayObject> ButtonLookReader::MakeVisualState(const TLuaTable& table) const
{
    if (table.GetBool("push")) {
        auto container = std::make_unique<DisplayObjectContainer>();
        if (Game* const game = Game::Instance()) {
            game->PushDisplayObject(container.get());
        }
        return container;
    }
    auto picture = MakePicture(table);
    auto label = MakeLabel(table, picture.get());
    return std::make_unique<SimpleButtonState>(std::move(picture), std::move(label));
}

std::unique_ptr<Text> ButtonLookReader::MakeLabel(const TLuaTable& table, const Bitmap* picture) const
{
    const TLuaTable description = table.GetTableOrEmpty("text");
    const TString plainText = table.GetString("text");
    if (!description.IsTable() && plainText.IsEmpty() && m_label.IsEmpty()) {
        return nullptr;
    }

    auto label = std::make_unique<Text>();
    if (description.IsTable()) {
        label->InitFromLua(description);
    } else {
        label->SetLabel(GetLocalizedText(plainText));
    }
    if (picture) {
        CentreOnPicture(*label, description, *picture);
    }
    if (m_font && !description.GetTable("font")) {
        label->SetFont(*m_font);
    }
    if (!m_label.IsEmpty() && label->GetLabel().IsEmpty()) {
        label->SetLabel(GetLocalizedText(m_label));
        if (!picture) {
            FitBoxToText(*label);
        }
    }
    return label;
}

} // namespace ZKT::Core
