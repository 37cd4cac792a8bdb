#pragma once

#include "framework/display/widgets/simplebutton.h"

#include <memory>
#include <optional>

namespace TF50 {
class TScript;
}

namespace ZKT::Nuvra {

/// A button with three pictures, a label and a click sound as the table describes it; null without a table.
std::unique_ptr<Core::SimpleButton> MakeButtonFromTable(const std::optional<TLuaTable>& table,
                                                        Core::SimpleButton::Action onClick = {});

/// The colour in a script's global table of "r", "g", "b" and "a"; transparent black when there is none.
TColor ReadColorTable(const TString& tableName, const TScript* script);

} // namespace ZKT::Nuvra
