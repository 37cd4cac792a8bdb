#include "game/shell/gamescriptfunctions.h"

#include "adventure/xmlattributetable.h"
#include "core/foundation/files/file.h"
#include "core/script/script.h"
#include "core/sound/soundmanager.h"
#include "game/hud/statusbar.h"
#include "game/hud/sympathy/objectiveslist.h"
#include "game/hud/sympathy/sympathybarmanager.h"
#include "game/scenes/map/nuvramap.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

namespace {

/// The file layer refuses a name that would lead out of the desktop folder.
bool CopyAssetFile(const TString& source, const TString& destination)
{
    const auto bytes = ReadFileBytes(source);
    return bytes && WriteFileBytes("desktop:" + destination, *bytes);
}

bool HasSoundCardEnabled()
{
    const TSoundManager* const sounds = TSoundManager::Instance();
    return sounds && sounds->HasOutput();
}

} // namespace

GameScriptFunctions::GameScriptFunctions(NuvraGame& game) : m_game(game)
{
    BindProgress();
    BindScores();
    BindScenes();
    BindSympathyBars();
    BindSystem();
    GameCursors::DefineScriptConstants(*GetWindowScript());
    m_ranking.LoadRankingTable();
}

void GameScriptFunctions::BindProgress()
{
    UserProgressRecord& progress = m_game.GetProgress();
    m_bindings.Bind("LoadUserData", &m_game, &NuvraGame::LoadUserData);
    m_bindings.Bind("ClearUserData", &m_game, &NuvraGame::ClearUserData);
    m_bindings.Bind("SaveGame", [&progress] { progress.Save(); });
    m_bindings.Bind("SaveUserData", [&progress] {
        progress.Save();
        progress.RebuildIndex();
    });
    m_bindings.Bind("SetGameMode",
                    [&progress](int mode) { progress.modeFlags.Set(ModeFlag::GameMode, mode != 0); });
    m_bindings.Bind("GameSetMode", [&progress](int mode) {
        progress.modeFlags.Set(ModeFlag::GameMode, mode != 0);
        progress.Save();
    });
    m_bindings.Bind("GetCustomCursor",
                    [&progress] { return progress.eventFlags.Has(EventFlag::UseCustomCursor); });
}

void GameScriptFunctions::BindScores()
{
    const UserProgressRecord& progress = m_game.GetProgress();
    m_bindings.Bind("GetStageTime", [&progress] { return progress.stageTimeMs / 1000; });
    m_bindings.Bind("GetStrStageTime", [&progress] { return FormatStageTime(progress.stageTimeMs); });
    m_bindings.Bind("GetStrHitAccuracy", [this] { return FormatHitAccuracy(GetHitRatio()); });
    m_bindings.Bind("GetRank", [this] { return m_ranking.GetRank(GetHitRatio()); });
}

void GameScriptFunctions::BindScenes()
{
    m_bindings.Bind("GetAssetPosition", [this](const TString& name) { return GetAssetPosition(name); });
    m_bindings.Bind("LoadXMLAssetList", &m_game, &NuvraGame::LoadAssetList);
    m_bindings.Bind("ForceConditionChecking", &m_game, &NuvraGame::ForceConditionChecking);
    m_bindings.Bind("LoadMap", Maps::NuvraMap::LoadMap);
    m_bindings.Bind("SetCurrentMap", Maps::NuvraMap::SetCurrentMap);

    SceneSounds* const sounds = &m_game.GetSceneSounds();
    m_bindings.Bind("KillAllSounds", sounds, &SceneSounds::KillAllSounds);
    m_bindings.Bind("PlayMusic", sounds, &SceneSounds::PlayMusic);
    m_bindings.Bind("PlayASound", sounds, &SceneSounds::PlayASound);
    m_bindings.Bind("PlayAmbient", sounds, &SceneSounds::PlayAmbient);
}

void GameScriptFunctions::BindSympathyBars()
{
    m_bindings.Bind("ShowSympathyBarByCharacter",
                    [this](const TString& name, bool advance) { ShowSympathyBarByCharacter(name, advance); });
    m_bindings.Bind("ShowSympathyBarIconByCharacter", [this](const TString& name, bool advance) {
        const Character* const character = m_game.GetCharacter(name);
        if (SympathyBarManager* const manager = FindSympathyManager(); manager && character) {
            manager->ShowCharacter(*character, advance);
        }
    });
    m_bindings.Bind("ShowAllActiveSympathyBars", [this] {
        if (SympathyBarManager* const manager = FindSympathyManager()) {
            manager->ToggleActiveBars();
        }
    });
    m_bindings.Bind("ForceShowSympathyBars", [this](bool show) {
        if (SympathyBarManager* const manager = FindSympathyManager()) {
            manager->ForceShowBars(show);
        }
    });
}

void GameScriptFunctions::BindSystem()
{
    m_bindings.Bind("SetCustomCursor", [this] { m_game.SelectCursor(CursorId::Normal); });
    m_bindings.Bind("CopyAssetFile", CopyAssetFile);
    m_bindings.Bind("HasSoundCardEnabled", HasSoundCardEnabled);
}

SympathyBarManager* GameScriptFunctions::FindSympathyManager() const
{
    const StatusBar* const statusBar = m_game.GetStatusBar();
    return statusBar ? statusBar->GetSympathyManager() : nullptr;
}

void GameScriptFunctions::ShowSympathyBarByCharacter(const TString& name, bool advance) const
{
    const Character* const character = m_game.GetCharacter(name);
    SympathyBarManager* const manager = FindSympathyManager();
    if (!character || !manager) {
        return;
    }
    StatusBar& statusBar = *m_game.GetStatusBar();
    statusBar.ShowSympathyView();
    manager->Clear();
    manager->ShowCharacter(*character, advance);
    if (ObjectivesList* const objectives = manager->FindObjectivesList(name)) {
        objectives->Open();
    }
    statusBar.ForceShow(true);
}

float GameScriptFunctions::GetHitRatio() const
{
    const UserProgressRecord& progress = m_game.GetProgress();
    return HitRatio(progress.finds, progress.clicks);
}

TLuaTable GameScriptFunctions::GetAssetPosition(const TString& assetName) const
{
    TScript& script = *GetWindowScript();
    const auto* const assets = m_game.GetAssetList();
    if (!assets) {
        return script.CreateTable();
    }
    script.RunScript("level/stages/utilities.lua");
    const auto position = script.GetGlobalTable("positionTable");
    if (!position) {
        return script.CreateTable();
    }
    for (const auto& asset : assets->GetElements()) {
        if (asset.Get("url") == assetName) {
            position->SetString("x", asset.Get("x"));
            position->SetString("y", asset.Get("y"));
            break;
        }
    }
    return *position;
}

} // namespace ZKT::Nuvra
