#include "framework/utilities.h"

#include "core/foundation/stringtable.h"
#include "framework/classregistry.h"
#include "framework/display/bitmap.h"
#include "tests/support/engineharness.h"

namespace ZKT::Core {
namespace {

using FrameworkScriptTest = TF50::Test::EngineTest;

TEST_F(FrameworkScriptTest, ARegisteredClassGetsAConstructorThatBuildsLater)
{
    RunLua("function ZktCreating(t) gSeen = 'prepared ' .. t.typename end "
           "function DoDisplayObject(t) gSeen = 'built ' .. t.name end "
           "function MakeZktButton() end");
    RegisterClass("Lamp", Create<Bitmap>, ClassRole::Button);
    RunLua("gBuild = Lamp { name = 'brass' }");
    EXPECT_EQ(Evaluate("gSeen"), "prepared Lamp");
    RunLua("gBuild()");
    EXPECT_EQ(Evaluate("gSeen"), "built brass");
    EXPECT_EQ(Evaluate("MakeLamp == MakeZktButton"), "true");
    EXPECT_STREQ(CreateDisplayObjectByName("Lamp")->GetClassName(), "Bitmap");

    UnregisterClass("Lamp");
    UnregisterClass("print");
    EXPECT_EQ(Evaluate("Lamp == nil and print ~= nil"), "true");
    EXPECT_EQ(GetClassCreator("Lamp"), nullptr);
}

TEST_F(FrameworkScriptTest, AStateNameReachesTheScriptAsAValue)
{
    RunLua("function PushState(t) gPushed = t[1] .. t[2].page end");
    PushStateScript("it's\\here", "{ page = 3 }");
    EXPECT_EQ(Evaluate("gPushed"), "it's\\here3");
}

TEST_F(FrameworkScriptTest, LabelsAreLookedUpUnlessLiteralOrUnknown)
{
    WriteAsset("strings.xml", "<Workbook><Worksheet><Table><Row><Cell><Data>play</Data></Cell>"
                              "<Cell><Data>Jouer</Data></Cell></Row></Table></Worksheet></Workbook>");
    TPlatform::Instance()->GetStringTable().Load();
    const std::pair<const char*, const char*> cases[] = {
        {"play", "Jouer"}, {"#play", "play"}, {"quit", "quit"}, {"#", ""}, {"", ""}};
    for (const auto& [label, text] : cases) {
        EXPECT_EQ(GetLocalizedText(label), text);
    }
}

TEST(ReverseString, KeepsCharactersWhole)
{
    EXPECT_EQ(ReverseString("né€"), "€én");
}

} // namespace
} // namespace ZKT::Core
