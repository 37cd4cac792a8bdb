#pragma once

#include "framework/display/bitmap.h"
#include "framework/display/text.h"

#include <memory>

namespace ZKT::Core {

/// The usual look of a button: a picture with a label on it, either of which may be missing.
class SimpleButtonState : public DisplayObject {
    TF50_CLASS(SimpleButtonState, DisplayObject);

public:
    SimpleButtonState() = default;
    SimpleButtonState(std::shared_ptr<TTexture> image, const TString& text);
    SimpleButtonState(std::unique_ptr<Bitmap> image, std::unique_ptr<Text> label);

    void SetImage(std::shared_ptr<TTexture> image);
    std::shared_ptr<TTexture> GetImage() const;
    /// An empty text removes the label. A new label is as large as the picture.
    void SetText(const TString& text);
    TString GetText() const;

    /// These style the label, if there is one. An empty font name and a size of 0 change nothing.
    void SetFont(const TString& name);
    void SetFontSize(int size);
    void SetTextColor(const TColor& color);
    void SetTextSize(const TRect& box);
    void SetTextPosition(const TVec2& position);
    void SetTextFlags(int flags);

    Bitmap* GetImageBitmap() const { return m_image.get(); }
    Text* GetLabel() const { return m_label.get(); }

    void Draw(const TDrawInfo& parentInfo) override;
    TRect GetBounds(const TDrawInfo& parentInfo) const override;
    bool HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo, int alphaThreshold) const override;

private:
    std::unique_ptr<Bitmap> m_image;
    std::unique_ptr<Text> m_label;
};

} // namespace ZKT::Core
