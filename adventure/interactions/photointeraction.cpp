#include "adventure/interactions/photointeraction.h"

#include "adventure/navigationgame.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

TString PhotoInteraction::PhotoCondition(const TString& subject)
{
    return "_CAMERA_PHOTO_@" + subject;
}

PhotoInteraction::PhotoInteraction(TString name, TString subject, TString luaCommand)
    : Interacion(std::move(name), {}), m_subject(std::move(subject)), m_luaCommand(std::move(luaCommand))
{
    SetEnabled(false);
}

void PhotoInteraction::RunLuaCommand() const
{
    NavigationGame::Instance()->RunLuaText(m_luaCommand);
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
