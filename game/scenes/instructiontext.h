#pragma once

#include "framework/object.h"

#include <memory>

namespace ZKT::Core {
class DisplayObjectContainer;
}

namespace ZKT::Nuvra {

/// Runs `formatScript` in the window-system script and sets the label's text as its table
/// "InstructionsTextFormat" says. Gives a new container that holds the text; null without that table.
std::unique_ptr<Core::DisplayObjectContainer> MakeInstructionText(const TString& formatScript,
                                                                  const TString& label);

} // namespace ZKT::Nuvra
