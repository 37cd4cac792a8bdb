#include "game/hud/widgets/nuvrasoundobject.h"

#include "core/script/windowstyle.h"

namespace ZKT::Nuvra {

void NuvraSoundObject::PauseAll()
{
    for (NuvraSoundObject* const object : s_living) {
        object->m_sounds.SetAllPaused(true);
    }
}

void NuvraSoundObject::ResumeAll()
{
    for (NuvraSoundObject* const object : s_living) {
        if (object->m_playing) {
            object->m_sounds.SetAllPaused(false);
        }
    }
}

NuvraSoundObject::NuvraSoundObject()
{
    s_living.push_back(this);
}

NuvraSoundObject::~NuvraSoundObject()
{
    std::erase(s_living, this);
}

void NuvraSoundObject::InitFromLua(const TWindowStyle& style)
{
    DisplayObject::InitFromLua(style);
    for (const TString& sound : style.GetTableOrEmpty("sounds").Strings()) {
        m_sounds.Play(sound);
    }
    SetPlaying(style.GetBool("autoplay", true));
}

void NuvraSoundObject::Update()
{
    DisplayObject::Update();
    if (const bool shown = IsVisibleInHierarchy(); shown != m_playing) {
        SetPlaying(shown);
    }
}

void NuvraSoundObject::SetPlaying(bool playing)
{
    m_playing = playing;
    m_sounds.SetAllPaused(!playing);
}

} // namespace ZKT::Nuvra
