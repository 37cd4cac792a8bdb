#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "game/scenes/hidden/searchconditions.h"
#include "game/scenes/randomclickpenalty.h"
#include "game/scenes/scene.h"

#include <optional>

namespace ZKT::Nuvra {
class HOGManager;
class HOGWordList;
} // namespace ZKT::Nuvra

namespace ZKT::Nuvra::States {

/// A hidden-object scene. On entry it builds the picture from the "assets.xml" in its folder of textures and
/// puts the list of words into the status bar. It ends when every object is found and every item is used.
/// Scripts know it as "HiddenObject" and "StateNuvraLevel".
class NuvraLevel : public Scene {
    TF50_CLASS(NuvraLevel, Scene);

public:
    using Scene::Update;

    /// Both are null before the level is entered.
    HOGManager* GetManager() const;
    HOGWordList* GetWordList() const;
    /// The script's "amountOfAssets", if it gives one.
    std::optional<int> GetAmountOfObjects() const { return m_amountOfObjects; }
    const TString& GetTextureFolder() const { return m_textureFolder; }
    /// Those of this level, also while another scene lies over it.
    SearchConditions GetSearchConditions() const;

    /// A level that guides the player may refuse all clicks but those on certain objects.
    virtual bool AcceptsSearchInput() const { return true; }
    virtual bool AcceptsObject(const TString& /*name*/) const { return true; }

    bool IsHiddenObjectLevel() const override { return true; }
    bool IsSearchActive() const override;
    bool HasPendingTwoAssetsInteractions() override;
    int GetHitTestFlags() const override;
    void ShowHintEffect() override;
    void DeleteInteraction(FreeNavigationLibrary::Interactions::Interacion& interaction) override;
    void OnAnimationFinished(Core::Tweening::Animator& animator) override;
    void OnInteractionParticlesFinished(Core::Particles& particles) override;
    void OnChildScenesClosed() override;

    TString GetStateType() const override;
    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    void Exit(Object& owner) override;
    void Resume(Object& owner) override;
    bool OnMouseDown(const TPoint& point) override;

protected:
    /// Builds the picture and the word list of this visit.
    virtual void BuildPass();
    void OnFirstUpdate() override;

private:
    TString FindTextureFolder() const;
    void BuildManager();
    void BuildWordList(StatusBar& statusBar);
    void OpenSearch();
    void ShowWordList();
    void ShowNothingLeft(StatusBar& statusBar);
    void OnObjectFound(const HOGManager& manager);
    void ShowDictionaryText(const TString& text);
    void PunishRandomClicking();
    bool HasObjectsToFind() const;
    bool PushPendingPopup();
    bool StopRunningEffect();
    void WindUp();

    std::optional<int> m_amountOfObjects;
    TString m_textureFolder;
    Core::ObjectRef<HOGManager> m_manager;
    Core::ObjectRef<HOGWordList> m_wordList;
    Core::ObjectRef<Core::DisplayObjectContainer> m_nothingLeftNotice;
    RandomClickPenalty m_penalty{*this};
    bool m_availableItemsEnabled = false;
    Core::DisplayObjectContainer m_offStage; // owns the manager of a level that has no main container
};

} // namespace ZKT::Nuvra::States
