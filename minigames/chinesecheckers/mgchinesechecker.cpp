#include "minigames/chinesecheckers/mgchinesechecker.h"

#include "adventure/screensnapshot.h"
#include "core/foundation/files/filesystem.h"
#include "core/script/windowstyle.h"
#include "framework/display/bitmap.h"
#include "framework/display/stage.h"
#include "framework/display/widgets/simplebutton.h"
#include "game/scenes/namedtransition.h"
#include "game/shell/nuvragame.h"
#include "minigames/chinesecheckers/board.h"
#include "minigames/common/lookup.h"

#include <numbers>

namespace ZKT::Nuvra::States::Minigames {

using ChineseChecker::Board;
using Core::DisplayObjectContainer;

namespace {

constexpr const char* kBoardScript = "chinesechecker.lua";
constexpr const char* kMapName = "chineseCheckersMap3";
constexpr float kSlant = std::numbers::pi_v<float> / 8;
constexpr TVec2 kBoardPosition{280, 150};

TString InFolder(const TString& name)
{
    return TString(MGChineseChecker::kFolder) + name;
}

} // namespace

MGChineseChecker::MGChineseChecker()
{
    m_bindings.Bind("UndoLastMovement", [this] { Undo(); });
}

MGChineseChecker::~MGChineseChecker() = default;

void MGChineseChecker::PostChildrenInit(const TWindowStyle& style)
{
    RewardMiniGame::PostChildrenInit(style);
    if (NuvraGame::Instance()->GetCondition(kSolvedCondition)) {
        EnableAvailableItems();
        return;
    }
    SetAvailableItemsEnabled(false);
    SetAvailableItemVisible("arrow", false);
    m_mainContainer = MiniGames::RequireChild<DisplayObjectContainer>(GetMainContainer(), "mainContainer");
    if (m_board || !m_mainContainer) {
        return;
    }
    m_undoButton = GetRootContainer().FindChildByName<Core::SimpleButton>("btnUndo");
    m_piecesContainer = m_mainContainer->EmplaceChild<DisplayObjectContainer>();
    LoadPieceImages();
    CreateBoard();
}

void MGChineseChecker::Update(Object& owner)
{
    RewardMiniGame::Update(owner);
    if (m_board && !m_solved && m_board->IsSolved() &&
        !NuvraGame::Instance()->GetCondition(kSolvedCondition)) {
        OnSolved();
    }
}

bool MGChineseChecker::OnBoardPress(const TPoint& point)
{
    if (m_board && IsActive() && m_board->OnMouseDown(point)) {
        return true;
    }
    return RewardMiniGame::OnBoardPress(point);
}

void MGChineseChecker::DestroyBoard()
{
    m_board.reset();
}

void MGChineseChecker::RestartBoard()
{
    if (!m_board) {
        return;
    }
    FreeNavigationLibrary::CaptureScreenSnapshot();
    CreateBoard();
    StartNamedTransition("CommonFadeTransition");
}

void MGChineseChecker::CreateSkipButton()
{
    AddSkipButton(FindSkipContainer(), [this] {
        PlaySkipSound();
        OnSolved();
    });
}

void MGChineseChecker::LoadPieceImages()
{
    m_pieceImages.clear();
    for (int index = 0;; ++index) {
        const TString base = InFolder(TString::Format("chinessechecker_piece%d", index));
        if (FileExists(base + ".png")) {
            m_pieceImages.push_back(NuvraGame::Instance()->GetTexture(base + ".png"));
        } else if (FileExists(base + ".jpg")) {
            m_pieceImages.push_back(NuvraGame::Instance()->GetTexture(base + ".jpg"));
        } else {
            break;
        }
    }
}

void MGChineseChecker::CreateBoard()
{
    NuvraGame& game = *NuvraGame::Instance();
    ChineseChecker::BoardImages images{m_pieceImages, game.GetTexture(InFolder("chinessechecker_backpiece1")),
                                       game.GetTexture(InFolder("chinessechecker_goal"))};

    if (m_selectionMarker) {
        m_selectionMarker->RemoveFromParent();
    }
    auto marker = std::make_unique<DisplayObjectContainer>();
    marker->AddChild(Core::Bitmap::CreateFromTopLeft(game.GetTexture(InFolder("chinessechecker_selected1"))));
    marker->SetVisible(false);
    marker->SetEnabled(false);
    marker->GetDrawInfo().blendMode = BlendMode::AdditiveAlpha;
    m_selectionMarker = m_mainContainer->AddChild(std::move(marker));

    TScript settings;
    settings.RunScript(InFolder(kBoardScript));
    const int16_t goal = ToInt16(settings.GetGlobalNumber("goalPosition3"));

    m_board.reset();
    m_board = std::make_unique<Board>(std::move(images), InFolder(kBoardScript), kMapName,
                                      m_selectionMarker.Get(), goal, 0);
    m_board->SetDirectionMask(
        static_cast<uint8_t>(static_cast<int32_t>(settings.GetGlobalNumber("chineseMiniGameRules3"))));

    if (auto container = m_board->TakeContainer(); container && m_piecesContainer) {
        m_piecesContainer->RemoveAllChildren();
        m_piecesContainer->AddChild(std::move(container));
        m_board->Layout(kSlant, 0);
    } else if (!container) {
        MiniGames::ReportLevelFault(*this, "the board has no piece pictures, so it cannot be played");
    }
    if (m_piecesContainer) {
        m_piecesContainer->SetPosition(kBoardPosition);
    }
}

void MGChineseChecker::OnSolved()
{
    m_solved = true;
    MiniGames::SetVisibleIfPresent(m_undoButton, false);
    OfferReward(kSolvedCondition);
}

void MGChineseChecker::Undo()
{
    if (m_board) {
        m_board->Undo();
    }
}

} // namespace ZKT::Nuvra::States::Minigames
