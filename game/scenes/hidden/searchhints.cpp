#include "game/scenes/hidden/searchhints.h"

#include "core/foundation/random.h"
#include "framework/media/particles.h"
#include "framework/tweening/animator.h"
#include "game/scenes/hidden/hogplane.h"
#include "game/scenes/hidden/nuvralevel.h"
#include "game/scenes/hintflight.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

namespace {

constexpr const char* kCarrierName = "HOGHintContainer-NO-CHANGES-ALLOWED";
constexpr const char* kTurnAnimation = "HintTurnAnimation";
constexpr int kMarkerTimeMs = 3000;

TVec2 CentreOf(const HOGPlane& object)
{
    return object.GetDrawInfo().transform.Transform(object.GetImageCentre());
}

void Discard(Core::DisplayObject* object)
{
    if (Core::Game* const game = Core::Game::Instance(); game && object) {
        game->DeleteLater(*object);
    }
}

/// "level/textures_loft/" gives "level/loft".
TString SceneOfTextureFolder(TString folder)
{
    folder.Replace("/textures_", "/");
    return folder.EndsWith("/") ? folder.Substr(0, folder.Length() - 1) : folder;
}

} // namespace

SearchHints::~SearchHints()
{
    Discard(m_carrier.Get());
}

void SearchHints::CreateCarrier(Core::DisplayObjectContainer& parent)
{
    m_carrier = parent.EmplaceChild<Core::DisplayObjectContainer>();
    m_carrier->SetName(kCarrierName);
    m_carrier->SetEnabled(false);
    m_carrier->SetVisible(false);
}

void SearchHints::FillHintLists(std::span<HOGPlane* const> objects)
{
    m_plain.all.clear();
    m_special.all.clear();
    for (HOGPlane* const object : objects) {
        if (!object->TakesInput()) {
            continue;
        }
        const ObjectGroup group = object->GetGroup();
        if (group == ObjectGroup::Plain) {
            m_plain.all.push_back(object);
        } else if (group >= ObjectGroup::Special && group <= ObjectGroup::Tool) {
            m_special.all.push_back(object);
        }
    }
    m_plain.notShown = m_plain.all;
    m_special.notShown = m_special.all;
}

HOGPlane* SearchHints::TakeCandidate()
{
    if (m_plain.notShown.empty() && m_special.notShown.empty()) {
        m_plain.notShown = m_plain.all;
        m_special.notShown = m_special.all;
    }
    std::vector<HOGPlane*>& candidates = m_plain.notShown.empty() ? m_special.notShown : m_plain.notShown;
    if (candidates.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(candidates.size()) - 1;
    HOGPlane* const chosen = candidates[RandomRange(NuvraGame::Instance()->GetRandom(), 0, last)];
    std::erase(candidates, chosen);
    return chosen;
}

void SearchHints::PointAt(HOGPlane& object)
{
    m_hinted = &object;
    if (!m_carrier) {
        return;
    }
    Mark(object);
    m_carrier->SetVisible(true);
    m_carrier->SetPosition(CentreOf(object));
    PlayHintFlight(m_level, *m_carrier, CentreOf(object));
}

void SearchHints::Turn(HOGPlane& object, const TLuaTable& animation)
{
    StopTurning();
    if (auto* const animator = m_level.PlayAnimation(kTurnAnimation, animation, &object, false)) {
        animator->PlayFromStart();
    }
}

void SearchHints::StopTurning()
{
    if (auto* const animator = m_level.FindAnimation(kTurnAnimation)) {
        animator->StopAndRewind();
        m_level.StopAnimation(kTurnAnimation);
    }
}

void SearchHints::OnFound(const HOGPlane& object)
{
    StopTurning();
    Unmark(object);
    for (Candidates* const candidates : {&m_plain, &m_special}) {
        std::erase(candidates->all, &object);
        std::erase(candidates->notShown, &object);
    }
}

void SearchHints::Mark(const HOGPlane& object)
{
    Unmark(object);
    const auto& positions = m_level.GetHintPositions();
    const auto position = positions.find(GetPositionKey(object));
    Core::DisplayObjectContainer* const overlay = m_level.GetUIContainer();
    if (position == positions.end() || !overlay) {
        return;
    }
    auto& marker = overlay->EmplaceChild<Core::Particles>(NuvraGame::Instance()->GetHintFxScript());
    marker.SetPosition(position->second);
    marker.SetClock(m_level.GetClock());
    marker.SetAutoDestroy(true);
    marker.Play(kMarkerTimeMs);
    m_latestMarker = marker;
    m_markers[object.GetId()] = marker;
}

void SearchHints::Unmark(const HOGPlane& object)
{
    if (const auto marker = m_markers.extract(object.GetId())) {
        Discard(marker.mapped().Get());
    }
}

TString SearchHints::GetPositionKey(const HOGPlane& object) const
{
    const SearchConditions conditions =
        NuvraGame::Instance()->IsConditionLocked()
            ? SearchConditions{SceneOfTextureFolder(m_level.GetTextureFolder())}
            : m_level.GetSearchConditions();
    return conditions.Found(object.GetName());
}

bool SearchHints::StopMarker()
{
    if (!m_latestMarker || !m_latestMarker->IsVisible()) {
        return false;
    }
    Discard(m_latestMarker.Get());
    return true;
}

void SearchHints::Update()
{
    if (m_hinted && m_carrier) {
        m_carrier->SetPosition(CentreOf(*m_hinted));
    }
}

} // namespace ZKT::Nuvra
