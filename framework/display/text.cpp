#include "framework/display/text.h"

#include "core/foundation/platform.h"
#include "core/render/effects/effect2d.h"
#include "core/render/renderer.h"
#include "core/render/text/textgraphic.h"
#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"
#include "framework/display/geometry.h"
#include "framework/media/texturemanager.h"
#include "framework/utilities.h"

#include <algorithm>

namespace ZKT::Core {
namespace {

constexpr int kDefaultFontSize = 12;
constexpr int kDefaultScriptBoxSize = 100;
constexpr TColor kDefaultShadowColor{0, 0, 0, 0.3f};

constexpr int kMaxTextureSize = 1024;
constexpr int kAntialiasSlack = 2;

// The shadow's texture is wider by its radius on every side, which is also what drops it down and to the
// right.
constexpr uint8_t kShadowRadius = 3;
constexpr float kShadowSpread = 7;
constexpr uint8_t kShadowQuality = 1;
constexpr TVec2 kShadowShift{0.5f, 0.5f};

/// A transparent texture of that size, the old one if it fits.
std::shared_ptr<TTexture> ReuseOrCreate(std::shared_ptr<TTexture> old, int width, int height)
{
    if (!old || old->GetWidth() != width || old->GetHeight() != height) {
        return TTexture::Create(width, height, true);
    }
    old->Clear();
    return old;
}

} // namespace

FontDescription FontDescription::FromTable(const TLuaTable& table)
{
    const FontDescription defaults;
    return {table.GetStringAt(1), table.GetIntAt(2, defaults.size), table.GetColorAt(3, defaults.color)};
}

/// Lays a changed text out just before a frame is drawn.
class Text::TextUpdateTask : public TTask {
public:
    explicit TextUpdateTask(Text& text) : m_text(text) {}

    bool IsReady(TaskPhase phase) override { return phase == TaskPhase::Draw && m_text.m_layoutPending; }

    bool Run() override
    {
        m_text.Layout();
        m_text.m_layoutPending = false;
        return true;
    }

private:
    Text& m_text;
};

/// Has a text rendered afresh after the display mode has changed.
class Text::TextTextureRefreshTask : public TTask {
public:
    explicit TextTextureRefreshTask(Text& text) : m_text(text) {}

    bool Run() override
    {
        m_text.ScheduleLayout();
        return true;
    }

private:
    Text& m_text;
};

Text::Text(int width, int height, int flags)
    : m_graphic(TTextGraphic::Create({}, width, height, flags, {}, kDefaultFontSize, {0, 0, 0, 1})),
      m_width(width), m_height(height), m_dropShadowColor(kDefaultShadowColor)
{
    SetOrigin({});
    if (TPlatform* const platform = TPlatform::Instance()) {
        m_updateTask = platform->GetTaskList().Emplace<TextUpdateTask>(*this);
        m_refreshTask = platform->GetResetTaskList().Emplace<TextTextureRefreshTask>(*this);
    }
}

Text::~Text()
{
    if (TPlatform* const platform = TPlatform::Instance(); platform && m_updateTask) {
        platform->RemoveTask(m_updateTask.get());
        platform->RemoveResetTask(m_refreshTask.get());
    }
}

void Text::SetLabel(const TString& label)
{
    if (label != GetLabel()) {
        m_graphic->SetText(label);
        ScheduleLayout();
    }
}

void Text::AppendLabel(const TString& text)
{
    SetLabel(GetLabel() + text);
}

const TString& Text::GetLabel() const
{
    return m_graphic->GetText();
}

int Text::GetLabelLength() const
{
    return GetLabel().Length();
}

void Text::SetFont(const TString& name)
{
    if (name != m_graphic->GetFontName()) {
        m_graphic->SetFont(name);
        ScheduleLayout();
    }
}

void Text::SetFont(const FontDescription& font)
{
    SetFont(font.name);
    SetFontSize(font.size);
    SetColor(font.color);
}

void Text::SetFontSize(int size)
{
    if (size != GetFontSize()) {
        m_graphic->SetPointSize(size);
        ScheduleLayout();
    }
}

int Text::GetFontSize() const
{
    return m_graphic->GetPointSize();
}

void Text::SetColor(const TColor& color)
{
    m_graphic->SetColor(color);
    ScheduleLayout();
}

const TColor& Text::GetColor() const
{
    return m_graphic->GetColor();
}

void Text::SetFlags(int flags)
{
    if (flags != GetFlags()) {
        m_graphic->SetFlags(flags);
        ScheduleLayout();
    }
}

int Text::GetFlags() const
{
    return m_graphic->GetFlags();
}

void Text::SetLineSpacing(int spacing)
{
    if (spacing != m_graphic->GetLineSpacing()) {
        m_graphic->SetLineSpacing(spacing);
        ScheduleLayout();
    }
}

void Text::SetSize(int width, int height)
{
    if (width == m_width && height == m_height) {
        return;
    }
    m_width = std::max(width, 2 * kMargin);
    m_height = std::max(height, 2 * kMargin);
    m_graphic->SetSize(m_width - 2 * kMargin, m_height - 2 * kMargin);
    ScheduleLayout();
}

void Text::SetFastText(bool fast)
{
    if (fast == m_fast) {
        return;
    }
    m_fast = fast;
    if (fast) {
        m_shadowTexture.reset();
    }
    ScheduleLayout();
}

void Text::SetDropShadow(bool dropShadow)
{
    if (dropShadow != m_dropShadow) {
        m_dropShadow = dropShadow;
        ScheduleLayout();
    }
}

int Text::GetLineCount() const
{
    return m_graphic->GetLineCount();
}

int Text::GetLinesFitting() const
{
    return m_graphic->GetLinesFitting();
}

float Text::GetFirstLine() const
{
    return m_graphic->GetFirstLine();
}

void Text::SetFirstLine(float line)
{
    m_graphic->SetFirstLine(line);
    ScheduleLayout();
}

void Text::Layout()
{
    m_layoutPending = false;
    std::shared_ptr<TTexture> oldTexture = std::move(m_texture);
    m_shadowTexture.reset();
    if (!HasRoom() || GetLabel().IsEmpty() || DrawsDirectly()) {
        return;
    }

    const TRect covered = m_graphic->GetBounds();
    m_texture =
        ReuseOrCreate(std::move(oldTexture), std::min(covered.Width() + kAntialiasSlack, kMaxTextureSize),
                      std::min({covered.Height() + kAntialiasSlack, m_height, kMaxTextureSize}));
    if (!m_texture) {
        return;
    }
    m_textOffset = {covered.left + kMargin, std::max(covered.top + kMargin, 0)};
    m_graphic->SetCopyMode();
    m_graphic->Draw({.position = ToVec2(TPoint{kMargin, kMargin} - m_textOffset),
                     .clipHeight = kMaxTextureSize,
                     .target = m_texture});
    if (m_dropShadow) {
        m_shadowTexture = Texture::TextureManager::MakeGlow(m_texture, std::nullopt, kShadowRadius, TColor(),
                                                            kShadowSpread, kShadowQuality);
    }
}

void Text::InitFromLua(const TWindowStyle& style)
{
    InteractiveObject::InitFromLua(style);
    SetLabel(GetLocalizedText(style.GetString("label")));
    SetFlags(style.GetInt("flags"));
    SetSize(style.GetInt("w", kDefaultScriptBoxSize), style.GetInt("h", kDefaultScriptBoxSize));
    if (const auto font = style.GetTable("font")) {
        SetFont(FontDescription::FromTable(*font));
    }
    SetFastText(style.GetBool("useFastText"));
    SetDropShadow(style.GetBool("dropShadow"));
    SetDropShadowColor(style.GetColor("dropShadowColor", kDefaultShadowColor));
    SetLineSpacing(style.GetInt("padding"));
}

void Text::Draw(const TDrawInfo& parentInfo)
{
    if (!IsDrawn()) {
        return;
    }
    const TDrawInfo info = CombineDrawInfo(GetDrawInfo(), parentInfo, true);
    if (DrawsDirectly()) {
        DrawDirectly(info);
    } else {
        DrawTextures(info);
    }
}

void Text::DrawDirectly(const TDrawInfo& info)
{
    if (!HasRoom()) {
        return;
    }
    const float scale = std::min(info.transform.GetScaleX(), info.transform.GetScaleY());
    m_graphic->SetAccumulateMode();
    TRenderer::Instance().Get2dEffect()->SetBlendMode(info.blendMode);
    m_graphic->SetRotation(GetMatrixRotation(info.transform));
    m_graphic->Draw({.position = info.transform.GetTranslation() + TVec2{kMargin, kMargin},
                     .clipHeight = Truncate<unsigned>(scale * static_cast<float>(m_height - 2 * kMargin) + 1),
                     .scale = scale,
                     .alpha = info.alpha});
    m_graphic->SetRotation(0);
}

void Text::DrawTextures(const TDrawInfo& info) const
{
    if (!m_texture) {
        return;
    }
    const TDrawInfo placement(ToVec2(m_textOffset), 1, 1, DrawFlag::FromOrigin);
    const TDrawInfo textInfo = TDrawInfo::Concat(placement, info);
    if (m_shadowTexture) {
        TDrawInfo shadowInfo = textInfo;
        shadowInfo.tint = m_dropShadowColor;
        shadowInfo.alpha = m_dropShadowColor.a;
        shadowInfo.transform.SetTranslation(textInfo.transform.GetTranslation() + kShadowShift);
        m_shadowTexture->Draw(shadowInfo);
    }
    m_texture->Draw(textInfo);
}

TRect Text::GetBounds(const TDrawInfo& parentInfo) const
{
    const TDrawInfo info = TDrawInfo::Concat(GetDrawInfo(), parentInfo);
    return TransformedBounds(info.transform, -info.origin, ToVec2({m_width, m_height}));
}

bool Text::HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo, int) const
{
    return GetBounds(parentInfo).Contains(point);
}

} // namespace ZKT::Core
