#pragma once

#include "core/script/luatable.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/event.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::FreeNavigationLibrary::Interactions {
class Item;
}

namespace ZKT::Nuvra {

namespace States {
class Scene;
}

/// An inventory item that the player assembles from numbered parts, as a panel of the status bar shows it.
/// It is named after the item. Part 2 of "ring" is the scene object "ring_2", and the condition of that name
/// says that it has been found.
class MultiItem : public Core::DisplayObjectContainer {
    TF50_CLASS(MultiItem, DisplayObjectContainer);

public:
    /// Adds as many parts as the item's script asks for.
    void AddAllParts();
    void AddPart(int part);
    bool HasPart(int part) const;
    TString GetPartConditionName(int part) const;

    /// The player clicked that part. It is recorded and flies to the item, which the last one completes.
    void FindPart(int part);
    /// Whether every part has been found.
    virtual bool IsComplete() const;
    /// Whether the player has, or once had, the assembled item.
    bool IsOwnedOrUsed() const;
    bool HasFlights() const { return m_flights != 0; }
    Core::Event0<>& Completed() { return m_completed; }

    void PostChildrenInit(const TWindowStyle& style) override;

protected:
    /// Without a scene, or once that is gone, the item works with the current one.
    MultiItem(const TString& name, States::Scene* scene);

    virtual void OnPartAdded(int part) = 0;
    /// Also called for a part that was found in an earlier game.
    virtual void OnPartFound(int part) = 0;
    virtual void OnPartArrived() {}
    virtual void OnCompleted() = 0;
    /// The picture of a part that is still to be found, which is also the one that flies.
    virtual TString GetMissingPartImage(int part) const = 0;

    /// Builds the item's children from a script, which also hands the item its table.
    void LoadDisplay(const TString& scriptFile);
    void ReadPartPositions(const TLuaTable& positions);
    /// The origin for a part that has no position.
    TVec2 GetPartPosition(int part) const;
    TVec2 GetMainImagePosition() const { return m_mainImagePosition; }
    bool IsPartFound(int part) const;
    int GetRequiredParts() const { return m_requiredParts; }
    int GetPartCount() const { return static_cast<int>(m_parts.size()); }
    void CountFlightEnd() { --m_flights; }

private:
    States::Scene* GetScene() const;
    FreeNavigationLibrary::Interactions::Item* GetInventoryItem() const;
    void Assemble();
    void ShowAssembledItem();
    void FlyFoundPart(int part);
    void OnFlightEnded();

    Core::Event0<> m_completed;
    Core::ObjectRef<States::Scene> m_scene;
    TLuaTable m_flightPath;
    std::vector<int> m_parts;
    std::vector<TVec2> m_partPositions;
    TVec2 m_mainImagePosition;
    int m_requiredParts = 0;
    int m_flights = 0;
    int m_pendingFinds = 0; // found, and not yet arrived
    mutable bool m_ownedOrUsed = false;
};

} // namespace ZKT::Nuvra
