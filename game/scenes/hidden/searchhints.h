#pragma once

#include "framework/objectref.h"

#include <map>
#include <span>
#include <vector>

namespace ZKT::Core {
class DisplayObjectContainer;
class Particles;
} // namespace ZKT::Core

namespace ZKT::Nuvra {

class HOGPlane;

namespace States {
class NuvraLevel;
}

/// Chooses the object of a search that a hint leads to, and marks it. Every object is shown once before any
/// is shown again, the plain ones first.
class SearchHints {
public:
    explicit SearchHints(States::NuvraLevel& level) : m_level(level) {}
    SearchHints(const SearchHints&) = delete;
    SearchHints& operator=(const SearchHints&) = delete;
    ~SearchHints();

    /// Makes the unseen container that carries the hints' sparks.
    void CreateCarrier(Core::DisplayObjectContainer& parent);
    /// Takes those of the objects that are still to be found as the candidates.
    void FillHintLists(std::span<HOGPlane* const> objects);

    /// Null when no candidate is left.
    HOGPlane* TakeCandidate();
    /// Sends the sparks to the object, and marks the spot that the level's hint positions give for it.
    void PointAt(HOGPlane& object);
    /// Makes the object move as the animation says, until the next find or the next call.
    void Turn(HOGPlane& object, const TLuaTable& animation);
    void OnFound(const HOGPlane& object);
    /// Removes the latest mark; false when it is gone already.
    bool StopMarker();
    /// Keeps the carrier on the hinted object.
    void Update();

    HOGPlane* GetHintedObject() const { return m_hinted; }

private:
    struct Candidates {
        std::vector<HOGPlane*> all;
        std::vector<HOGPlane*> notShown;
    };

    void StopTurning();
    void Mark(const HOGPlane& object);
    void Unmark(const HOGPlane& object);
    TString GetPositionKey(const HOGPlane& object) const;

    States::NuvraLevel& m_level;
    Candidates m_plain;
    Candidates m_special;
    HOGPlane* m_hinted = nullptr;
    Core::ObjectRef<Core::DisplayObjectContainer> m_carrier;
    Core::ObjectRef<Core::Particles> m_latestMarker;
    std::map<Core::ObjectId, Core::ObjectRef<Core::Particles>> m_markers; // by the object that they are on
};

} // namespace ZKT::Nuvra
