#include "tests/game/scenes/scenefixture.h"

#include "adventure/inventory/uiitems.h"
#include "adventure/thought.h"
#include "game/hud/hint.h"
#include "game/hud/hintsbar.h"
#include "tests/support/testimages.h"

#include <map>

namespace ZKT::Test {
namespace {

constexpr const char* kRoot = "level/trial/root.lua";
constexpr TColor32 kGround{0xff203040};
constexpr TColor32 kThing{0xffc08040};

} // namespace

SceneFixture::SceneFixture()
{
    ReachMainMenu();
}

TString SceneFixture::Thought()
{
    return Scene().GetThoughts()->GetText();
}

void SceneFixture::WriteScene(const std::string& name, const std::string& script,
                              const std::vector<Thing>& things)
{
    const std::string path = PathOf(name).Str();
    const std::string folder = PathOf("textures_" + name + "/").Str();
    WriteAsset(path + ".lua", script);
    TF50::Test::WritePng(folder + "background.png", kThingSize, kThingSize, kGround);

    TString layout = "background = { x = 0, y = 0 },";
    std::map<Kind, TString> lists;
    for (const auto& [kind, thing, corner] : things) {
        TF50::Test::WritePng(folder + thing + ".png", kThingSize, kThingSize, kThing);
        layout += TString::Format("%s = { x = %d, y = %d, w = %d, h = %d },", thing.c_str(), corner.x,
                                  corner.y, kThingSize, kThingSize);
        lists[kind] += TString::Format("<object url='%s' x='%d' y='%d'/>", thing.c_str(), corner.x, corner.y);
    }
    WriteAsset(folder + "layout.lua", "return {" + layout + "}");
    WriteAsset(path + ".xml", "<objects>" + lists[Kind::Target] + "</objects>");
    WriteAsset(folder + "items.xml", "<objects>" + lists[Kind::Item] + "</objects>");
    WriteAsset(folder + "parts.xml", "<objects>" + lists[Kind::Part] + "</objects>");
}

void SceneFixture::Visit(const std::string& scene)
{
    WriteAsset(kRoot,
               "MakeState{ type = 'NavigationLevel', children = { { name = 'forceLoad:" + scene + "' } } }");
    OpenLevel(kRoot);
    WaitForState(scene);
    Step();
}

void SceneFixture::RestartAndContinue()
{
    ASSERT_TRUE(Restart());
    ReachMainMenu();
    Game().RecoverLastGame(kRoot);
    Step(2);
    Settle();
}

void SceneFixture::UseOn(const TString& item, const TString& objectName)
{
    ClickOn(*Game().GetItemsBar().GetItemBox().FindChildByName(item));
    ASSERT_TRUE(Scene().GetSelectedItem()) << item;
    const TPoint point = PointOn(Find(objectName));
    MouseMove(point);
    Step();
    Click(point);
}

void SceneFixture::ClickHintBottle()
{
    ClickOn(*Find<Nuvra::HintsBar>("HintsBar").GetHints().front());
}

void SceneFixture::Watch(uint32_t milliseconds)
{
    Draw();
    StepTime(milliseconds);
}

} // namespace ZKT::Test
