#include "game/scenes/hidden/planeword.h"

#include "core/foundation/platform.h"
#include "core/foundation/stringtable.h"
#include "framework/display/text.h"

namespace ZKT::Nuvra {

namespace {

constexpr float kFoundAlpha = 0.3f;

} // namespace

PlaneWord::PlaneWord(int width, int height, int textFlags)
    : m_text(EmplaceChild<Core::Text>(width, height, textFlags))
{
}

void PlaneWord::SetWord(const TString& word)
{
    m_word = word;
    UpdateText();
}

PlaneWord& PlaneWord::AddObject(std::unique_ptr<PlaneWord> object)
{
    object->SetVisible(false);
    m_objects.push_back(object.get());
    return AddChild(std::move(object));
}

void PlaneWord::RemoveObject(PlaneWord& object)
{
    std::erase(m_objects, &object);
    object.SetEnabled(false);
    if (m_objects.empty()) {
        SetAlpha(kFoundAlpha);
        SetEnabled(false);
    } else {
        UpdateText();
    }
}

PlaneWord* PlaneWord::GetParentWord() const
{
    return Core::ObjectCast<PlaneWord>(GetParent());
}

void PlaneWord::UpdateText()
{
    const TString& word = m_objects.size() == 1 ? m_objects.front()->m_word : m_word;
    TString label = TPlatform::Instance()->GetStringTable().GetString("object_" + word);
    if (m_objects.size() > 1) {
        label += TString::Format(" x%d", m_objects.size());
    }
    m_text.SetLabel(label);
}

} // namespace ZKT::Nuvra
