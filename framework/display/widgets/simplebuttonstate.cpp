#include "framework/display/widgets/simplebuttonstate.h"

#include "framework/display/geometry.h"

namespace ZKT::Core {

SimpleButtonState::SimpleButtonState(std::shared_ptr<TTexture> image, const TString& text)
{
    SetImage(std::move(image));
    SetText(text);
}

SimpleButtonState::SimpleButtonState(std::unique_ptr<Bitmap> image, std::unique_ptr<Text> label)
    : m_image(std::move(image)), m_label(std::move(label))
{
}

void SimpleButtonState::SetImage(std::shared_ptr<TTexture> image)
{
    if (!m_image) {
        m_image = Bitmap::CreateFromTopLeft();
    }
    m_image->SetImage(std::move(image));
}

std::shared_ptr<TTexture> SimpleButtonState::GetImage() const
{
    return m_image ? m_image->GetImage() : nullptr;
}

void SimpleButtonState::SetText(const TString& text)
{
    if (text.IsEmpty()) {
        m_label.reset();
        return;
    }
    if (!m_label) {
        m_label = std::make_unique<Text>();
        if (m_image) {
            SetTextSize(m_image->GetBounds(GetDrawInfo()));
        }
    }
    m_label->SetLabel(text);
}

TString SimpleButtonState::GetText() const
{
    return m_label ? m_label->GetLabel() : TString();
}

void SimpleButtonState::SetFont(const TString& name)
{
    if (m_label && !name.IsEmpty()) {
        m_label->SetFont(name);
    }
}

void SimpleButtonState::SetFontSize(int size)
{
    if (m_label && size != 0) {
        m_label->SetFontSize(size);
    }
}

void SimpleButtonState::SetTextColor(const TColor& color)
{
    if (m_label) {
        m_label->SetColor(color);
    }
}

void SimpleButtonState::SetTextSize(const TRect& box)
{
    if (m_label) {
        m_label->SetSize(box.Width(), box.Height());
    }
}

void SimpleButtonState::SetTextPosition(const TVec2& position)
{
    if (m_label) {
        m_label->SetPosition(position);
    }
}

void SimpleButtonState::SetTextFlags(int flags)
{
    if (m_label) {
        m_label->SetFlags(flags);
    }
}

void SimpleButtonState::Draw(const TDrawInfo& parentInfo)
{
    const TDrawInfo info = CombineDrawInfo(GetDrawInfo(), parentInfo, true);
    if (m_image) {
        m_image->Draw(info);
    }
    if (m_label) {
        m_label->Draw(info);
    }
}

TRect SimpleButtonState::GetBounds(const TDrawInfo& parentInfo) const
{
    const TDrawInfo info = TDrawInfo::Concat(GetDrawInfo(), parentInfo);
    return MergeBounds(m_label ? m_label->GetBounds(info) : TRect(),
                       m_image ? m_image->GetBounds(info) : TRect());
}

bool SimpleButtonState::HitTestPoint(const TPoint& point, const TDrawInfo& parentInfo,
                                     int alphaThreshold) const
{
    const TDrawInfo info = TDrawInfo::Concat(GetDrawInfo(), parentInfo);
    return (m_label && m_label->HitTestPoint(point, info, alphaThreshold)) ||
           (m_image && m_image->HitTestPoint(point, info, alphaThreshold));
}

} // namespace ZKT::Core
