#pragma once

#include "core/foundation/color.h"
#include "core/render/text/textflags.h"
#include "framework/display/interactiveobject.h"

#include <memory>

namespace TF50 {
class TTask;
class TTextGraphic;
class TTexture;
} // namespace TF50

namespace ZKT::Core {

/// A font as scripts give it: {face, point size, colour}.
struct FontDescription {
    TString name;
    int size = 12;
    TColor color{0, 0, 0, 0};

    static FontDescription FromTable(const TLuaTable& table);
};

/// A label of marked-up text in a box whose top-left corner is the object's position. Scripts know it as
/// "ZktText".
///
/// The text is rendered into a texture, once for all the changes made since the last frame. A fast text has
/// no texture and draws its glyphs in every frame, which suits labels that keep changing. Tints do not apply.
class Text : public InteractiveObject {
    TF50_CLASS(Text, InteractiveObject);

public:
    /// The space between the box and the text, on every side.
    static constexpr int kMargin = 3;

    /// `flags` is a sum of `TextFlag` values. The text starts empty, black and 12 points high.
    explicit Text(int width = 100, int height = 12, int flags = 0);
    ~Text() override;

    void SetLabel(const TString& label);
    void AppendLabel(const TString& text);
    const TString& GetLabel() const;
    /// In characters.
    int GetLabelLength() const;

    /// An empty name is the engine's own font.
    void SetFont(const TString& name);
    void SetFont(const FontDescription& font);
    void SetFontSize(int size);
    int GetFontSize() const;
    void SetColor(const TColor& color);
    const TColor& GetColor() const;
    void SetFlags(int flags);
    int GetFlags() const;
    void SetLineSpacing(int spacing);

    /// The box, margins included; it is never smaller than they are.
    virtual void SetSize(int width, int height);
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    /// A text with a shadow needs its texture, and is not drawn the fast way.
    virtual void SetFastText(bool fast);
    bool IsFastText() const { return m_fast; }
    void SetDropShadow(bool dropShadow);
    bool HasDropShadow() const { return m_dropShadow; }
    void SetDropShadowColor(const TColor& color) { m_dropShadowColor = color; }
    const TColor& GetDropShadowColor() const { return m_dropShadowColor; }

    int GetLineCount() const;
    int GetLinesFitting() const;
    /// The scroll position, in lines.
    float GetFirstLine() const;
    void SetFirstLine(float line);

    /// Whoever changes the graphic directly calls `ScheduleLayout`.
    TTextGraphic& GetTextGraphic() const { return *m_graphic; }
    /// Has `Layout` run before the next frame is drawn.
    void ScheduleLayout() { m_layoutPending = true; }
    /// Renders the textures now. Not to be called while a frame is being drawn.
    virtual void Layout();

    void InitFromLua(const TWindowStyle& style) override;
    void Draw(const TDrawInfo& parentInfo) override;
    TRect GetBounds(const TDrawInfo& parentInfo) const override;
    bool HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo, int alphaThreshold) const override;

protected:
    bool DrawsDirectly() const { return m_fast && !m_dropShadow; }
    /// Whether the box has any room inside its margins.
    bool HasRoom() const { return m_width > 2 * kMargin && m_height > 2 * kMargin; }

private:
    class TextUpdateTask;
    class TextTextureRefreshTask;

    void DrawDirectly(const TDrawInfo& info);
    void DrawTextures(const TDrawInfo& info) const;

    std::unique_ptr<TTextGraphic> m_graphic;
    int m_width;
    int m_height;
    bool m_fast = false;
    bool m_dropShadow = false;
    bool m_layoutPending = true;
    TColor m_dropShadowColor;
    TPoint m_textOffset; // of the texture within the box
    std::shared_ptr<TTexture> m_texture;
    std::shared_ptr<TTexture> m_shadowTexture;
    std::shared_ptr<TTask> m_updateTask;
    std::shared_ptr<TTask> m_refreshTask;
};

} // namespace ZKT::Core
