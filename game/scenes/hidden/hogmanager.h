#pragma once

#include "core/script/binding.h"
#include "core/script/script.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/media/soundhandler.h"
#include "game/scenes/hidden/objectlist.h"
#include "game/scenes/hidden/searchconditions.h"
#include "game/scenes/hidden/searchhints.h"
#include "game/scenes/hidden/searchrewards.h"
#include "game/scenes/misswindow.h"

#include <functional>
#include <map>
#include <vector>

namespace ZKT::Nuvra {

/// The picture of a hidden-object scene, and the search in it. It builds the objects of the scene's list,
/// sets them as the player's conditions say, and decides whether a click is a find or a miss.
class HOGManager : public Core::DisplayObjectContainer {
    TF50_CLASS(HOGManager, DisplayObjectContainer);

public:
    using Action = std::function<void(HOGManager&)>;
    /// The names of objects by their ids, and so in the order of the list.
    using Words = std::map<Core::ObjectId, TString>;

    /// The objects to find in one visit, unless the level says otherwise.
    static constexpr int kDefaultAmount = 12;

    HOGManager(const TString& listPath, const TString& textureFolder, States::NuvraLevel& level);

    /// Hides what was found before and opens the search for the rest. Call it once, before the first click.
    void RestoreFromConditions();
    /// What is left to find, and what earlier visits have found.
    void CollectWords(Words& toFind, Words& found) const;
    HOGPlane* FindObjectById(Core::ObjectId id) const;
    int GetRemaining() const { return m_remaining; }
    HOGPlane* GetLastFound() const { return m_lastFound; }

    void SetFoundAction(Action action) { m_onFound = std::move(action); }
    /// Runs when the player clicks at random in the demanding mode.
    void SetRandomClickAction(Action action) { m_onRandomClick = std::move(action); }

    /// Without an object, the hint chooses one.
    void ShowHint(HOGPlane* object = nullptr);
    HOGPlane* GetHintedObject() const { return m_hints.GetHintedObject(); }
    /// Ends one of the effects that still show; false when none does.
    bool StopRunningEffect();
    /// Starts the time after which the player counts as idle.
    void ArmIdleDeadline();

    SearchRewards& GetRewards() { return m_rewards; }
    /// Whether the last item that was found is an immediately rewarded one, until a script calls
    /// "ChangeToItemToolBox".
    bool IsRewardPending() const { return m_rewardPending; }

    void Update() override;
    bool OnMouseDown(const TPoint& point) override;

private:
    void BuildObjects(const TString& listPath, const TString& textureFolder);
    void AddObject(const ObjectListEntry& entry, const TString& textureFolder);
    void LoadAnimations();
    bool RestoreObject(HOGPlane& object, bool firstVisit);
    void RestoreReward(const TString& name, bool stillToFind);

    void OnFind(HOGPlane& object);
    void RecordFind(const HOGPlane& object);
    void LeaveFoundMark();
    void StartFlight(const HOGPlane& object, SearchRewards::Item* item);
    void PlayVanishing(const HOGPlane& object);
    void PlayRewardFlight(const HOGPlane& object);
    void OnMiss(const TPoint& point);
    void NoticeIdleness();

    States::NuvraLevel& m_level;
    const SearchConditions m_conditions;
    std::vector<HOGPlane*> m_objects; // children, in drawing order
    std::vector<HOGPlane*> m_foundEarlier;
    HOGPlane* m_lastFound = nullptr;
    int m_remaining = 0;

    SearchHints m_hints;
    SearchRewards m_rewards;
    MissWindow m_misses;
    uint32_t m_idleDeadline = 0; // on the level's clock; 0 before the search opens
    bool m_rewardPending = false;
    Action m_onFound;
    Action m_onRandomClick;

    TScript m_script;
    TLuaTable m_foundAnimation;
    TLuaTable m_rewardAnimation;
    TScriptBindings m_bindings;
    Core::ObjectRef<Core::Particles> m_sparkle;
    Core::SoundHandler m_remarkSounds;
    Core::SoundHandler m_findSounds; // apart, so that no other sound cuts a find's short
};

} // namespace ZKT::Nuvra
