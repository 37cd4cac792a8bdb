#pragma once

#include "adventure/interactions/interacion.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

/// Something to photograph, and the script text that runs when the player does. It starts disabled.
class PhotoInteraction : public Interacion {
    TF50_CLASS(PhotoInteraction, Interacion);

public:
    /// The condition that holds once the subject has been photographed.
    static TString PhotoCondition(const TString& subject);

    PhotoInteraction(TString name, TString subject, TString luaCommand);

    const TString& GetSubject() const { return m_subject; }
    void RunLuaCommand() const;

private:
    TString m_subject;
    TString m_luaCommand;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions
