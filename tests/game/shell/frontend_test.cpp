#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"
#include "framework/display/text.h"
#include "framework/display/widgets/checkbox.h"
#include "framework/display/widgets/simplebutton.h"
#include "framework/display/widgets/slider.h"
#include "framework/settings.h"
#include "framework/wndgame.h"
#include "tests/support/damagedprefs.h"
#include "tests/support/quillmerefixture.h"

#include <functional>

namespace ZKT::Test {
namespace {

using Core::Settings;

class FrontEnd : public QuillmereFixture {
protected:
    void AddPlayer(const TString& name)
    {
        ClickOn("btn_players");
        ClickOn("btn_new");
        Type(name);
        ClickOn("btn_ok");
        WaitForState("mainmenu");
    }

    static TString WelcomedName() { return Find<Core::Text>("username").GetLabel(); }
    static TString PlayLabel()
    {
        return Find<Core::SimpleButton>("btn_play").GetStateLabel(Core::VisualState::Up);
    }
};

TEST_F(FrontEnd, LeadsANewPlayerFromTheSplashScreenIntoTheStory)
{
    StepTime(1200);
    Photograph("splash");
    WaitForState("loading");
    Step(20);
    Photograph("loading");

    WaitForState("newplayer");
    Type("  ");
    PressKey(Key::kEnter);
    EXPECT_TRUE(IsShown("name_empty"));
    Type("Wren");
    Photograph("name_entry");
    PressKey(Key::kEnter);

    WaitForState("mainmenu");
    EXPECT_EQ(Settings::Instance()->GetNumUsers(), 1);
    EXPECT_EQ(WelcomedName(), "Wren");
    EXPECT_EQ(PlayLabel(), "Play");
    EXPECT_GE(TSoundManager::Instance()->GetInstances().size(), 2u) << "the music and the water";
    Draw(); // Particles wait until they have been drawn.
    StepTime(4000);
    Photograph("main_menu");

    RunLua("starts = 0; function StartStory() starts = starts + 1 end");
    ClickOn("btn_play");
    Photograph("difficulty");
    ClickOn("btn_demanding");
    EXPECT_TRUE(Progress().IsDemandingMode());
    ClickOn("btn_play");
    EXPECT_EQ(Evaluate("starts"), "2");

    ASSERT_TRUE(Restart());
    ReachMainMenu("Nobody");
    EXPECT_EQ(WelcomedName(), "Wren");
    EXPECT_EQ(PlayLabel(), "Continue");
    EXPECT_TRUE(Progress().IsDemandingMode());
}

TEST_F(FrontEnd, TakesTheFirstClickOnAPageThatOpensUnderAStillPointer)
{
    // The click that ends the cut-scene falls where the opening page's Done button will be, and the pointer
    // stays there: no movement tells the page what lies under it.
    ReachMainMenu();
    ClickOn("btn_play");
    ClickOn("btn_relaxed");
    WaitForState("cutscene");
    const TPoint window = Core::WndGame::Find()->GetPosition();
    const TPoint onDone{window.x + 512, window.y + 706};
    Click(onDone);
    WaitForState("opening");
    const auto& done = Find<Core::SimpleButton>("btn_done");
    ASSERT_TRUE(done.GetGlobalBounds().Contains({onDone.x - window.x, onDone.y - window.y}));
    EXPECT_EQ(done.GetVisualState(), Core::VisualState::Over);

    // The button rolled over once; the pointer that then moves within it does not roll it over again.
    const auto overSounds = [] {
        std::vector<std::shared_ptr<TSoundInstance>> playing;
        for (auto& instance : TSoundManager::Instance()->GetInstances()) {
            if (!instance->IsDonePlaying() &&
                instance->GetSound()->GetFileName().Contains("fx_button_over")) {
                playing.push_back(std::move(instance));
            }
        }
        return playing;
    };
    const auto rolledOver = overSounds();
    ASSERT_EQ(rolledOver.size(), 1u);
    MouseMove({onDone.x + 2, onDone.y});
    Step();
    EXPECT_TRUE(overSounds() == rolledOver) << "the over sound was played again";

    MouseDown(onDone);
    MouseUp(onDone);
    WaitForState("jetty");
}

TEST_F(FrontEnd, KeepsThePlayersProgressApart)
{
    const auto held = [] { return Game().GetConditionBuffer(); };
    ReachMainMenu("Ann");
    Game().AddCondition("ann");
    for (const char* name : {"O'\"); x=1 --", "Cy"}) {
        AddPlayer(name);
        EXPECT_TRUE(held().empty());
        Game().AddCondition(name);
    }

    ClickOn("btn_players");
    ClickOn("player_1");
    EXPECT_EQ(held(), std::vector<TString>{"O'\"); x=1 --"});
    Photograph("players");
    ClickOn("btn_delete");
    Photograph("confirm");
    ClickOn("btn_yes");
    Step();
    Settle();
    EXPECT_EQ(TryFind("player_2"), nullptr);
    EXPECT_EQ(held(), std::vector<TString>{"ann"});

    ClickOn("player_1");
    PressKey(Key::kEnter);
    WaitForState("mainmenu");
    EXPECT_EQ(WelcomedName(), "Cy");
    EXPECT_EQ(held(), std::vector<TString>{"Cy"});
    EXPECT_EQ(Evaluate("x"), "nil");
}

TEST_F(FrontEnd, WelcomesAndKeepsAStoredNameWithQuotesMarkupAndAccents)
{
    const TString name = "Zoë \"<b>Ørn</b>\" ]] x=1 --";
    ReachMainMenu("Ann");
    Settings::Instance()->CreateNewUser(name);
    ClickOn("btn_players");
    ClickOn("player_1");
    PressKey(Key::kEnter);
    WaitForState("mainmenu");
    EXPECT_EQ(WelcomedName(), name);
    Photograph("stored_name");

    ASSERT_TRUE(Restart());
    ReachMainMenu("Nobody");
    EXPECT_EQ(WelcomedName(), name);
    EXPECT_EQ(Evaluate("x"), "nil");
}

TEST_F(FrontEnd, RefusesANameInUseAndAsksAgainWhenTheLastPlayerGoes)
{
    ReachMainMenu("Ann");
    Game().AddCondition("ann");
    ClickOn("btn_players");
    ClickOn("btn_new");
    Type("aNN");
    PressKey(Key::kEnter);
    EXPECT_TRUE(IsShown("name_taken"));
    PressKey(Key::kEscape);
    WaitForState("players");

    ClickOn("btn_delete");
    ClickOn("btn_yes");
    WaitForState("newplayer");
    Type("Bo");
    PressKey(Key::kEnter);
    WaitForState("mainmenu");
    EXPECT_FALSE(Game().GetCondition("ann"));
}

TEST_F(FrontEnd, TakesTheNameEntrysWarningAwayOnceTheNameChanges)
{
    ReachMainMenu("Ann");
    ClickOn("btn_players");
    ClickOn("btn_new");
    PressKey(Key::kEnter);
    EXPECT_TRUE(IsShown("name_empty"));
    Type("A");
    EXPECT_FALSE(IsShown("name_empty"));

    Type("nn");
    PressKey(Key::kEnter);
    EXPECT_TRUE(IsShown("name_taken"));
    Type("<");
    EXPECT_TRUE(IsShown("name_taken")) << "a refused character leaves the name as it was";
    PressKey(Key::kBackspace);
    EXPECT_FALSE(IsShown("name_taken"));

    // A letter and Return that come within one frame are taken in their order.
    Send({.type = EventType::Char, .parameter = 'n'});
    KeyDown(Key::kEnter);
    Step();
    EXPECT_TRUE(IsShown("name_taken"));

    PressKey(Key::kBackspace);
    Type("ne");
    PressKey(Key::kEnter);
    WaitForState("mainmenu");
    EXPECT_EQ(WelcomedName(), "Anne");
    EXPECT_EQ(Settings::Instance()->GetNumUsers(), 2);
}

TEST_F(FrontEnd, AppliesAndKeepsTheOptions)
{
    ReachMainMenu();
    const float music = Settings::Instance()->GetMusicVolume();
    ClickOn("btn_options");
    Step(5);
    Photograph("options");

    const auto& slider = Find<Core::Slider>("soundVolumeSlider");
    const auto along = [&](float share) {
        const TVec2 point = slider.LocalToGlobal({8, share * static_cast<float>(slider.GetLength())});
        return TPoint{static_cast<int>(point.x), static_cast<int>(point.y)};
    };
    Drag(along(0.85f), along(0.5f));
    EXPECT_NEAR(TSoundManager::Instance()->GetGroupVolume(TSoundManager::kEffectsGroup), 0.5f, 0.01f);
    EXPECT_NE(TPlatform::Instance()->GetCursorTexture(), nullptr);
    ClickOn("checkboxCustomCursor");
    EXPECT_EQ(TPlatform::Instance()->GetCursorTexture(), nullptr);
    PressKey(Key::kEscape);
    WaitForState("mainmenu");

    ASSERT_TRUE(Restart());
    EXPECT_NEAR(Settings::Instance()->GetSoundVolume(), 0.5f, 0.01f);
    EXPECT_EQ(Settings::Instance()->GetMusicVolume(), music);
    EXPECT_FALSE(Game().UsesCustomCursor());
}

// The click that opens the options ends over the new dialog's controls: neither its release, a second click
// nor a pointer moved while the button is held may reach them.
TEST_F(FrontEnd, OpensTheOptionsWithoutPassingTheClickToTheirControls)
{
    ReachMainMenu();
    const auto open = [&](const TString& how) {
        const TPoint button = PointOn(Find("btn_options"));
        MouseMove(button);
        MouseDown(button);
        if (how == "release in a later frame") {
            Step();
            MouseUp(button);
        } else if (how == "held for a while") {
            Step(30);
            MouseUp(button);
        } else if (how == "moved while held") {
            Step();
            MouseMove({button.x + 20, button.y + 4});
            Step();
            MouseUp({button.x + 20, button.y + 4});
        } else if (how == "double click") {
            MouseUp(button);
            Step();
            MouseDown(button);
            MouseUp(button);
        } else {
            MouseUp(button);
        }
        Step();
        Settle();
    };
    for (const TString how : {"release in the same frame", "release in a later frame", "held for a while",
                              "moved while held", "double click"}) {
        SCOPED_TRACE(how);
        open(how);
        WaitForState("options");
        EXPECT_FALSE(Settings::Instance()->IsFullScreen());
        // A release whose press the dialog never saw, as when the pointer moved on before it, clicks nothing.
        const TPoint box = PointOn(Find("checkboxFullScreen"));
        MouseMove(box);
        MouseUp(box);
        Step();
        EXPECT_FALSE(Settings::Instance()->IsFullScreen());
        PressKey(Key::kEscape);
        WaitForState("mainmenu");
        EXPECT_FALSE(Settings::Instance()->IsFullScreen());
    }
    // While a whole click on the box does reach it.
    ClickOn("btn_options");
    WaitForState("options");
    ClickOn("checkboxFullScreen");
    EXPECT_TRUE(Settings::Instance()->IsFullScreen());
    // And once the mode has changed, clicks reach the controls where the new mode has put them.
    ClickOn("btn_done");
    WaitForState("mainmenu");
    ClickOn("btn_options");
    WaitForState("options");
    EXPECT_TRUE(Find<Core::CheckBox>("checkboxFullScreen").IsSelected());
}

// Alt+Enter belongs to the switch of the screen mode alone: its release is no Enter for the dialog's default
// button.
TEST_F(FrontEnd, AltEnterSwitchesTheScreenAndLeavesTheOptionsOpen)
{
    ReachMainMenu();
    ClickOn("btn_options");
    WaitForState("options");
    for (const bool fullScreen : {true, false}) {
        PressKey(Key::kEnter, Modifier::kAlt);
        Step(3);
        EXPECT_EQ(Settings::Instance()->IsFullScreen(), fullScreen);
        ASSERT_TRUE(IsInState("options"));
        EXPECT_EQ(Find<Core::CheckBox>("checkboxFullScreen").IsSelected(), fullScreen);
    }
    PressKey(Key::kEnter);
    WaitForState("mainmenu");
}

TEST_F(FrontEnd, ShowsTheCreditsAndQuits)
{
    ReachMainMenu();
    ClickOn("btn_credits");
    WaitForState("credits");
    StepTime(14'000);
    Photograph("credits");
    PressKey(Key::kEscape);
    WaitForState("mainmenu");

    ClickOn("btn_quit");
    ClickOn("btn_no");
    EXPECT_FALSE(HasQuit());
    ClickOn("btn_quit");
    ClickOn("btn_yes");
    EXPECT_TRUE(HasQuit());
}

TEST_F(FrontEnd, SaysWhatWasLostWhenTheSavedGamesWereDamagedAndWhereTheFileAsFoundIsKept)
{
    const std::filesystem::path file = Folder().Path("user/prefsdb.dat");
    const std::string repaired =
        "The file of saved games was damaged. Everything in it that could still be read is kept. ";
    const std::string copy = "The file as it was found is kept as \"" + file.string() + ".damaged1\".";
    const struct {
        const char* damage;
        std::function<bool()> damageFile;
        std::string report;
        std::string welcomed;
    } cases[] = {
        {"Wren's progress record garbled", [&] { return TF50::Test::GarbleValue(file, 0, "userData"); },
         repaired + "Wren's progress is lost: Wren begins the story anew, with the same name and options. " +
             copy,
         "Ann"},
        {"a page of Wren's progress record overwritten",
         [&] { return TF50::Test::OverwritePages(file, 0, "userData"); },
         repaired + "Wren's progress is lost: Wren begins the story anew, with the same name and options. " +
             copy,
         "Ann"},
        {"Ann's name garbled", [&] { return TF50::Test::GarbleValue(file, 1, "name"); },
         repaired +
             "A player's name is lost: that player keeps their progress and options, under the name "
             "\"Unnamed\". " +
             copy,
         "Unnamed"},
        {"Ann's name and progress garbled",
         [&] {
             return TF50::Test::GarbleValue(file, 1, "name") && TF50::Test::GarbleValue(file, 1, "userData");
         },
         repaired +
             "A player's name and progress are lost: that player begins the story anew, under the name "
             "\"Unnamed\". " +
             copy,
         "Unnamed"},
        {"the last player garbled", [&] { return TF50::Test::GarbleValue(file, -1, "curuser"); },
         repaired +
             "Which player played last is lost: Wren plays now, and the Players screen chooses another. " +
             copy,
         "Wren"},
        {"the database broken",
         [&] {
             Folder().Put("user/prefsdb.dat", std::string(4096, 'x'));
             return true;
         },
         "The file of saved games could not be read, so the game begins afresh, without players. " + copy,
         ""},
    };
    Stop();
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.damage);
        std::filesystem::remove_all(Folder().Path("user"));
        ASSERT_TRUE(Start());
        ReachMainMenu("Wren");
        RunLua("ChooseDifficulty(kRelaxed); SetSoundVolume(0.25)");
        AddPlayer("Ann");
        Stop();
        ASSERT_TRUE(damage.damageFile());
        const std::string found = Folder().Get("user/prefsdb.dat");

        ASSERT_TRUE(Start());
        ClearLog();
        WaitForState("damagedfile");
        EXPECT_EQ(Find<Core::Text>("damaged_report").GetLabel(), damage.report);
        EXPECT_TRUE(Folder().Get("user/prefsdb.dat.damaged1") == found);
        for (const char* beside : {"-wal", "-shm"}) {
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged1" + beside)) << beside;
        }
        if (damage.welcomed == "Ann") {
            Photograph("damaged_file");
        }
        ClickOn("btn_ok");
        if (damage.welcomed.empty()) {
            WaitForState("newplayer");
            EXPECT_EQ(Settings::Instance()->GetNumUsers(), 0);
            Stop();
            continue;
        }
        WaitForState("mainmenu");
        EXPECT_EQ(WelcomedName(), damage.welcomed);
        EXPECT_EQ(Settings::Instance()->GetNumUsers(), 2);

        // Wren, with the options she had, and the story where the damage left it.
        ClickOn("btn_players");
        ClickOn("player_0");
        ClickOn("btn_done");
        WaitForState("mainmenu");
        EXPECT_EQ(WelcomedName(), "Wren");
        EXPECT_EQ(Evaluate("GetSoundVolume()"), "0.25");
        EXPECT_EQ(PlayLabel(), damage.welcomed == "Ann" ? "Play" : "Continue");
        Stop();
    }
}

} // namespace
} // namespace ZKT::Test
