#include "adventure/states/interactivelevel.h"
#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"
#include "framework/display/descendants.h"
#include "framework/display/movieclip.h"
#include "framework/display/text.h"
#include "framework/display/widgets/simplebutton.h"
#include "minigames/belongings/basket.h"
#include "minigames/belongings/belonging.h"
#include "minigames/belongings/drawerbox.h"
#include "minigames/belongings/statemgbelongings.h"
#include "minigames/chinesecheckers/board.h"
#include "minigames/chinesecheckers/mgchinesechecker.h"
#include "minigames/freepharaoh/board.h"
#include "minigames/freepharaoh/mgfreepharaon.h"
#include "minigames/freepharaoh/piece.h"
#include "minigames/jigsaw/puzzle.h"
#include "minigames/jigsaw/puzzlepiece.h"
#include "minigames/library/librarypuzzleitem.h"
#include "minigames/lightsout/light.h"
#include "minigames/marblefire/canon.h"
#include "minigames/matchpairs/card.h"
#include "minigames/matchpairs/mgmatchpairs.h"
#include "minigames/mirrors/mirror.h"
#include "minigames/mozaic/piece.h"
#include "minigames/parkingzone/parkingzonepieces.h"
#include "minigames/pipes/map.h"
#include "minigames/pipes/pipe.h"
#include "minigames/pipes/pipeboard.h"
#include "minigames/pipes/statemgpipes.h"
#include "minigames/slidepuzzle/slidepuzzlecell.h"
#include "minigames/spell/spelldisc.h"
#include "tests/minigames/minigamefixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

// A press that something else cuts off, as the focus goes or the Pause key stops the time, is no move of the
// player's: whatever it took up goes back, and the board stands as it stood before the press.

namespace ZKT::Test {
namespace {

/// What a piece of the board shows: where it lies, in what, and whether it and its looks are shown.
using Board = std::map<Core::ObjectId, std::string>;

std::string Percent(const TColor& colour)
{
    std::ostringstream out;
    out << std::lround(colour.r * 100) << "/" << std::lround(colour.g * 100) << "/"
        << std::lround(colour.b * 100) << "/" << std::lround(colour.a * 100);
    return out.str();
}

/// How the object is drawn beyond where: a shine or a highlight is a tint, a blend, another picture or frame,
/// or a button's look.
void DescribeLook(const Core::DisplayObject& object, std::ostringstream& out)
{
    const TDrawInfo& look = object.GetDrawInfo();
    out << " tint " << Percent(look.tint) << " blend " << static_cast<int>(look.blendMode) << " flags "
        << static_cast<uint32_t>(look.flags) << " height " << std::lround(object.GetScale().y * 100);
    if (look.Has(DrawFlag::SourceRect)) {
        out << " showing " << look.sourceRect.left << "," << look.sourceRect.top << ","
            << look.sourceRect.right << "," << look.sourceRect.bottom;
    }
    if (const auto* const bitmap = Core::ObjectCast<Core::Bitmap>(&object)) {
        const std::shared_ptr<TTexture> image = bitmap->GetImage();
        out << " image " << (image ? image->GetName().Str() : "none") << " frame "
            << bitmap->GetAnimationFrame();
    }
    if (const auto* const clip = Core::ObjectCast<Core::MovieClip>(&object)) {
        out << " frame " << clip->GetCurrentFrame();
    }
    if (const auto* const button = Core::ObjectCast<Core::SimpleButton>(&object)) {
        out << " look " << static_cast<int>(button->GetVisualState());
    }
}

std::string Describe(const Core::DisplayObject& object)
{
    std::ostringstream out;
    const TVec2 at = object.GetGlobalPosition();
    out << object.GetName().Str() << " in " << (object.GetParent() ? object.GetParent()->GetName().Str() : "")
        << " at " << std::lround(at.x) << "," << std::lround(at.y) << (object.IsVisible() ? "" : " hidden")
        << " alpha " << std::lround(object.GetAlpha() * 100) << " scale "
        << std::lround(object.GetScale().x * 100) << " turned " << std::lround(object.GetRotation());
    if (const auto* const text = Core::ObjectCast<Core::Text>(&object)) {
        out << " says \"" << text->GetLabel().Str() << "\" in " << Percent(text->GetColor());
    }
    DescribeLook(object, out);
    return out.str();
}

/// The skip button comes in its own time, whatever the player does, and the hand follows the pointer.
bool IsNoPartOfTheBoard(const Core::DisplayObject& object, const Core::DisplayObject* hand)
{
    for (const Core::DisplayObject* in = &object; in; in = in->GetParent()) {
        if (in->GetName() == "SkipContainer" || in->GetName() == "skipThisMinigame" || in == hand) {
            return true;
        }
    }
    return false;
}

/// Everything on the scene's stage but the skip and the hand.
Board TakeBoard(const Core::BaseGameState& scene)
{
    const auto* const level = Core::ObjectCast<FreeNavigationLibrary::States::InteractiveLevel>(&scene);
    const Core::DisplayObject* const hand = level ? level->GetHand() : nullptr;
    Board board;
    for (const Core::DisplayObject* const object :
         Core::GetDescendantsOfKind<Core::DisplayObject>(scene.GetRootContainer())) {
        if (!IsNoPartOfTheBoard(*object, hand)) {
            board[object->GetId()] = Describe(*object);
        }
    }
    return board;
}

/// What changed from one board to the other: a line for each object that is new, gone or different. Of a
/// game that brings in new things by itself, such as a chain of marbles, only what was there is compared.
std::string Changes(const Board& from, const Board& to, const Board& steady, bool bringsInThings)
{
    std::string changes;
    for (const auto& [id, before] : from) {
        if (!steady.contains(id)) {
            continue;
        }
        const auto after = to.find(id);
        if (after == to.end()) {
            changes += "gone: " + before + "\n";
        } else if (after->second != before) {
            changes += "was: " + before + "\n now: " + after->second + "\n";
        }
    }
    for (const auto& [id, after] : to) {
        if (!bringsInThings && !from.contains(id)) {
            changes += "new: " + after + "\n";
        }
    }
    return changes;
}

/// The objects that stood still over a while: what moves or changes by itself is no sign of a move.
Board Steady(const Board& first, const Board& second)
{
    Board steady;
    for (const auto& [id, look] : first) {
        if (const auto later = second.find(id); later != second.end() && later->second == look) {
            steady.emplace(id, look);
        }
    }
    return steady;
}

enum class CutOff { FocusLost, PauseKey };

class CutOffPress;

/// How a game is played: a drag carries a piece to where a release makes a move; a button or a click acts
/// on the release; a press that is a move in itself (a turn, a flip) leaves the board as that move made it.
enum class Press { Drags, Clicks, IsAMove };

struct Case {
    const char* game;
    Press press;
    /// Where the press falls, on a piece or a button.
    TPoint (*piece)();
    /// Where the pointer stands as the press is cut off: a release there would make a move.
    TPoint (*target)();
    /// Readies a piece to be taken up, where the game asks for that first.
    void (*ready)(CutOffPress&) = nullptr;
    /// The game brings in new things by itself, as time goes.
    bool bringsInThings = false;
};

class CutOffPress : public MiniGameFixture, public testing::WithParamInterface<Case> {
public:
    using MiniGameFixture::ClickOn;
    using MiniGameFixture::CurrentScene;
    using MiniGameFixture::Find;
    using MiniGameFixture::StepTime;
    using MiniGameFixture::StepUntil;

    template <class T>
    static T& First()
    {
        const std::vector<T*> all = Core::GetDescendantsOfKind<T>(CurrentScene().GetRootContainer());
        for (T* const object : all) {
            if (object->IsVisibleInHierarchy()) {
                return *object;
            }
        }
        throw std::runtime_error("No piece to press on");
    }

    static TPoint At(const Core::DisplayObject& object) { return PointOn(object); }
    static TPoint AtName(const char* name) { return PointOn(Find(name)); }

protected:
    static constexpr TPoint kRest{4, 4};

    static Board Now() { return TakeBoard(CurrentScene()); }

    /// The board once whatever moves by itself has had a while: that is left out.
    Board Settled(Board* steady = nullptr)
    {
        StepTime(1500);
        const Board first = Now();
        StepTime(700);
        const Board second = Now();
        if (steady) {
            *steady = Steady(first, second);
        }
        return second;
    }

    void Cut(CutOff way, TPoint pointer)
    {
        const TString scene = "mg_" + TString(GetParam().game);
        if (way == CutOff::FocusLost) {
            Send({.type = EventType::Activate, .parameter = 0});
            ASSERT_TRUE(StepUntil([] { return IsInState("pausemenu"); }, 3000));
            Settle();
            MouseUp(pointer);
            Send({.type = EventType::Activate, .parameter = 1});
            Settle();
            ClickOn("btn_resume");
            ASSERT_TRUE(StepUntil([&] { return IsInState(scene); }, 3000));
            Settle();
        } else {
            PressPause();
            MouseMove(pointer + TPoint{5, 5});
            MouseUp(pointer + TPoint{5, 5});
            StepTime(500);
            PressPause();
            Step();
        }
    }
};

TEST_P(CutOffPress, LeavesTheBoardAsItStoodBeforeThePress)
{
    const Case& row = GetParam();
    OpenGame(row.game);
    if (row.ready) {
        row.ready(*this);
    }
    for (const CutOff way : {CutOff::FocusLost, CutOff::PauseKey}) {
        const char* const how = way == CutOff::FocusLost ? "the focus went" : "the Pause key";
        MouseMove(kRest);
        Board steady;
        Board before = Settled(&steady);
        const TPoint from = row.piece();
        const TPoint to = row.target();
        MouseMove(from);
        Step();
        MouseDown(from);
        Step();
        MouseMove(ToPoint((ToVec2(from) + ToVec2(to)) / 2));
        Step();
        MouseMove(to);
        Step(3);
        if (row.press == Press::IsAMove) {
            // The press has made its move; the cut-off must add nothing to it.
            MouseMove(to);
            before = Settled(&steady);
        }
        Cut(way, to);
        // Where the pointer stood for the board before: a piece under it may show that it is.
        MouseMove(row.press == Press::IsAMove ? to : kRest);
        Step();
        const Board after = Settled();
        EXPECT_EQ(Changes(before, after, steady, row.bringsInThings), "")
            << row.game << ", cut off as " << how;
    }
}

using Nuvra::States::Minigames::MGFreePharaon;

const Case kCases[] = {
    // Each press grows a pearl in the tank until it is let go of.
    {"filler", Press::Drags,
     [] {
         return TPoint{500, 350};
     },
     [] {
         return TPoint{500, 350};
     }},
    {"jigsaw", Press::Drags, [] { return CutOffPress::At(CutOffPress::First<Puzzles::PuzzlePiece>()); },
     [] {
         auto& piece = CutOffPress::First<Puzzles::PuzzlePiece>();
         return ToPoint(CutOffPress::Find<Puzzles::Puzzle>("puzzle").LocalToGlobal(piece.GetTarget()));
     }},
    // Nothing to drag: a press turns a light and its neighbours.
    {"lightsout", Press::IsAMove, [] { return CutOffPress::At(CutOffPress::First<LightsOutMG::Light>()); },
     [] { return CutOffPress::At(CutOffPress::First<LightsOutMG::Light>()); }},
    // Nothing to drag: a press fires the cannon.
    {"marblefire", Press::IsAMove,
     [] {
         return CutOffPress::At(CutOffPress::First<MarbleFire::Canon>()) + TPoint{300, 0};
     },
     [] {
         return CutOffPress::At(CutOffPress::First<MarbleFire::Canon>()) + TPoint{300, 0};
     },
     nullptr,
     /*bringsInThings=*/true},
    // Nothing to drag: a press turns a mirror.
    {"mirrors", Press::IsAMove, [] { return CutOffPress::At(CutOffPress::First<MirrorMG::Mirror>()); },
     [] { return CutOffPress::At(CutOffPress::First<MirrorMG::Mirror>()); }},
    // A press picks a tile up from the rack, and it is carried until another press lays it.
    {"mozaic", Press::Drags, [] { return CutOffPress::At(CutOffPress::First<Mozaic::Piece>()); },
     [] {
         return TPoint{500, 300};
     }},
    {"mathtriangle", Press::Drags, [] { return CutOffPress::AtName("number6"); },
     [] { return CutOffPress::AtName("place4"); }},
    // Nothing to drag: a press turns a card.
    {"matchpairs", Press::IsAMove,
     [] { return CutOffPress::At(CutOffPress::First<Nuvra::States::Minigames::MatchPairs::Card>()); },
     [] { return CutOffPress::At(CutOffPress::First<Nuvra::States::Minigames::MatchPairs::Card>()); },
     [](CutOffPress& test) {
         const auto& game = CutOffPress::CurrentScene<Nuvra::States::Minigames::MatchPairs::MGMatchPairs>();
         ASSERT_TRUE(test.StepUntil([&] { return game.GetController().IsPlaying(); }));
     }},
    {"nodes", Press::Drags, [] { return CutOffPress::AtName("stud2"); },
     [] {
         return CutOffPress::AtName("stud2") + TPoint{90, 70};
     }},
    // Nothing to drag: a press sends a beetle on its way.
    {"parkingzone", Press::IsAMove,
     [] { return CutOffPress::At(CutOffPress::First<ParkingZone::ParkingZoneBeetle>()); },
     [] { return CutOffPress::At(CutOffPress::First<ParkingZone::ParkingZoneBeetle>()); }},
    // Nothing to drag: a press slides a tile.
    {"slidepuzzle", Press::IsAMove,
     [] { return CutOffPress::At(CutOffPress::First<SlidePuzzleMG::SlidePuzzleCell>()); },
     [] { return CutOffPress::At(CutOffPress::First<SlidePuzzleMG::SlidePuzzleCell>()); }},
    // Nothing to drag: a press turns a cube.
    {"padlock", Press::IsAMove, [] { return CutOffPress::AtName("Cube2"); },
     [] { return CutOffPress::AtName("Cube2"); }},
    // The arrows are buttons, which act on the release.
    {"doorsmaze", Press::Clicks, [] { return CutOffPress::AtName("up"); },
     [] { return CutOffPress::AtName("up"); }},
    // Nothing to drag: a press picks a marble, a second one where it jumps to.
    {"chinesecheckers", Press::IsAMove,
     [] {
         using Nuvra::States::Minigames::MGChineseChecker, Nuvra::States::Minigames::ChineseChecker::Node;
         const auto& nodes = CutOffPress::CurrentScene<MGChineseChecker>().GetBoard()->GetNodes();
         const auto node = std::ranges::find_if(nodes, &Node::HasPiece);
         return ToPoint((*node)->GetGlobalPosition() + TVec2(20, 20));
     },
     [] {
         return TPoint{500, 300};
     }},
    {"pushmarbles", Press::Clicks, [] { return CutOffPress::AtName("up"); },
     [] { return CutOffPress::AtName("up"); }},
    {"pipes", Press::Drags,
     [] {
         for (Pipes::Pipe* const pipe : Core::GetDescendantsOfKind<Pipes::Pipe>(
                  CutOffPress::Find<Core::DisplayObjectContainer>("MainContainer"))) {
             if (!pipe->IsCopy() && pipe->GetCount() != 0) {
                 return ToPoint(pipe->GetGlobalPosition());
             }
         }
         throw std::runtime_error("No pipe to take");
     },
     [] {
         const auto& map = CutOffPress::First<Pipes::Map>();
         const auto& cells = CutOffPress::CurrentScene<Pipes::StateMGPipes>().GetBoard().GetCells();
         for (const MiniGames::Cell cell : cells.Cells()) {
             if (cells.ValueOr(cell, -1) == Pipes::kFree) {
                 return ToPoint(map.LocalToGlobal(map.GetLayout().PositionOf(cell)));
             }
         }
         throw std::runtime_error("No free cell");
     }},
    // The magnet pulls the iron for as long as the button is held.
    {"magnetmaze", Press::Drags,
     [] {
         return TPoint{650, 190};
     },
     [] {
         return TPoint{650, 190};
     }},
    {"turns", Press::Clicks, [] { return CutOffPress::AtName("left"); },
     [] { return CutOffPress::AtName("left"); }},
    // Each press grows a weight over the scale until it is let go of, and falls.
    {"mass", Press::Drags,
     [] {
         return TPoint{300, 300};
     },
     [] {
         return TPoint{300, 300};
     }},
    // The thing is let go of beside its owner's basket, where a release sends it back with advice.
    {"belongings", Press::Drags,
     [] { return ToPoint(CutOffPress::First<BelongingsMG::Belonging>().GetGlobalPosition()); },
     [] {
         auto& belonging = CutOffPress::First<BelongingsMG::Belonging>();
         const auto& game = CutOffPress::CurrentScene<BelongingsMG::StateMGBelongings>();
         return ToPoint(game.FindBasketOf(belonging)->GetGlobalPosition() + TVec2{31, 0});
     },
     [](CutOffPress& test) {
         for (auto* const drawer : Core::GetDescendantsOfKind<BelongingsMG::DrawerBox>(
                  CutOffPress::Find<Core::DisplayObjectContainer>("MainContainer"))) {
             if (drawer->GetItem()) {
                 test.ClickOn(*drawer);
                 return;
             }
         }
     }},
    {"jump", Press::Clicks, [] { return CutOffPress::AtName("up"); },
     [] { return CutOffPress::AtName("up"); }},
    // Nothing to drag: a press pops a picture up.
    {"popupbook", Press::IsAMove, [] { return CutOffPress::AtName("sky"); },
     [] { return CutOffPress::AtName("sky"); }},
    // Nothing to drag: a press turns a disc.
    {"spell", Press::IsAMove, [] { return CutOffPress::At(CutOffPress::First<Spell::SpellDisc>()); },
     [] { return CutOffPress::At(CutOffPress::First<Spell::SpellDisc>()); }},
    {"freepharaoh", Press::Drags,
     [] {
         const auto* const board = CutOffPress::CurrentScene<MGFreePharaon>().GetBoard();
         return ToPoint(board->GetPlacedPieces().front()->GetGlobalPosition() + TVec2{20, 20});
     },
     [] {
         const auto* const board = CutOffPress::CurrentScene<MGFreePharaon>().GetBoard();
         const auto* const stone = board->GetPlacedPieces().front();
         const TVec2 along = stone->SlidesVertically() ? TVec2{0, 80} : TVec2{80, 0};
         return ToPoint(stone->GetGlobalPosition() + TVec2{20, 20} + along);
     }},
    // Nothing to drag: a press picks a book, a second one swaps it.
    {"library", Press::IsAMove,
     [] { return CutOffPress::At(CutOffPress::First<LibraryPuzzle::LibraryPuzzleItem>()); },
     [] { return CutOffPress::At(CutOffPress::First<LibraryPuzzle::LibraryPuzzleItem>()); }},
    {"potions", Press::Drags, [] { return CutOffPress::AtName("snail"); },
     [] { return CutOffPress::AtName("mortar"); }},
};

// Lost and Found tells the player why a thing went back to its drawer; a thing that it put back itself, as
// the press was cut off, calls for no advice, and stays where the player took it from.
TEST_F(MiniGameFixture, LostAndFoundGivesNoAdviceForAThingThatACutOffPressPutBack)
{
    auto& game = OpenGame<BelongingsMG::StateMGBelongings>("belongings");
    BelongingsMG::DrawerBox* drawer = nullptr;
    for (auto* const each : Core::GetDescendantsOfKind<BelongingsMG::DrawerBox>(
             Find<Core::DisplayObjectContainer>("MainContainer"))) {
        drawer = each->GetItem() ? each : drawer;
    }
    ASSERT_NE(drawer, nullptr);
    ClickOn(*drawer);
    BelongingsMG::Belonging& belonging = *drawer->GetItem();
    const TVec2 home = belonging.GetPosition();
    const TPoint beside = ToPoint(game.FindBasketOf(belonging)->GetGlobalPosition() + TVec2{31, 0});
    for (const bool byTheFocus : {true, false}) {
        const TPoint grip = ToPoint(belonging.GetGlobalPosition());
        MouseMove(grip);
        MouseDown(grip);
        Step();
        MouseMove(beside);
        Step();
        if (byTheFocus) {
            Send({.type = EventType::Activate, .parameter = 0});
            ASSERT_TRUE(StepUntil([] { return IsInState("pausemenu"); }, 3000));
            MouseUp(beside);
            Send({.type = EventType::Activate, .parameter = 1});
            Settle();
            ClickOn("btn_resume");
            ASSERT_TRUE(StepUntil([] { return IsInState("mg_belongings"); }, 3000));
        } else {
            PressPause();
            MouseUp(beside);
            PressPause();
        }
        Settle();
        EXPECT_FALSE(IsShown("refusedNote")) << byTheFocus;
        EXPECT_FALSE(Sounds().Contains("fx_core_wrongclick")) << byTheFocus;
        EXPECT_TRUE(drawer->IsOpen()) << byTheFocus;
        EXPECT_EQ(belonging.GetParent(), drawer->GetParent()) << byTheFocus;
        EXPECT_EQ(belonging.GetPosition(), home) << byTheFocus;
        EXPECT_EQ(game.CountRemaining(), 9u) << byTheFocus;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, CutOffPress, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.game);
                         });

} // namespace
} // namespace ZKT::Test
