#include "framework/display/layout/layoutscript.h"

#include "core/script/script.h"
#include "framework/classregistry.h"
#include "framework/display/layout/flowlayoutcontainer.h"
#include "framework/display/layout/tablelayoutcontainer.h"
#include "framework/states/game.h"

namespace ZKT::Core {
namespace {

/// The container whose children a script is building, if it is a `T`.
template <class T>
T* ContainerUnderConstruction()
{
    return Game::Instance() ? ObjectCast<T>(Game::Instance()->GetCreationTop()) : nullptr;
}

void InsertBreakFlow()
{
    auto* const flow = ContainerUnderConstruction<FlowLayoutContainer>();
    if (flow && flow->GetNumChildren() > 0) {
        flow->SetBreak(*flow->GetChildren().back(), true);
    }
}

void SetNextLayoutCell(int row, int column)
{
    if (auto* const table = ContainerUnderConstruction<TableLayoutContainer>()) {
        table->SetNextCell(row, column);
    }
}

void DefineAlignments(TScript& script, const char* start, const char* center, const char* end)
{
    script.SetGlobal(start, Alignment::Start);
    script.SetGlobal(center, Alignment::Center);
    script.SetGlobal(end, Alignment::End);
}

} // namespace

void RegisterFlowLayoutScript(TScript& script)
{
    RegisterClass("ZktFlowLayoutContainer", Create<FlowLayoutContainer>);
    script.Bind("InsertBreakFlow", InsertBreakFlow);
    script.SetGlobal("kFlowLeftToRight", FlowDirection::LeftToRight);
    script.SetGlobal("kFlowTopDown", FlowDirection::TopDown);
    script.SetGlobal("kFlowRightToLeft", FlowDirection::RightToLeft);
    script.SetGlobal("kFlowBottomUp", FlowDirection::BottomUp);
    DefineAlignments(script, "kFlowHAlignLeft", "kFlowHAlignCenter", "kFlowHAlignRight");
    DefineAlignments(script, "kFlowVAlignTop", "kFlowVAlignCenter", "kFlowVAlignBottom");
}

void RegisterTableLayoutScript(TScript& script)
{
    RegisterClass("ZktTableLayoutContainer", Create<TableLayoutContainer>);
    script.Bind("SetNextLayoutCell", SetNextLayoutCell);
    script.SetGlobal("kAbsoluteSize", TableLayoutStyle::SizeType::Absolute);
    script.SetGlobal("kPercentSize", TableLayoutStyle::SizeType::Percent);
    DefineAlignments(script, "kColumnAlignLeft", "kColumnAlignCenter", "kColumnAlignRight");
    DefineAlignments(script, "kRowAlignTop", "kRowAlignCenter", "kRowAlignBottom");
}

} // namespace ZKT::Core
