#include "minigames/mathtriangle/mgmathtriangle.h"

#include "core/script/windowstyle.h"
#include "framework/display/text.h"
#include "framework/states/game.h"
#include "minigames/common/chance.h"
#include "minigames/common/lookup.h"
#include "minigames/mathtriangle/countmarker.h"
#include "minigames/mathtriangle/draggablenumber.h"
#include "minigames/mathtriangle/numberplaceholder.h"
#include "minigames/mathtriangle/trianglerules.h"

namespace ZKT::MathTriangleMG {

using namespace MiniGames;

namespace {

constexpr const char* kPlaceSound = "audio/fx/fx_item_place_generic.ogg";

} // namespace

MGMathTriangle::MGMathTriangle() = default;

MGMathTriangle::~MGMathTriangle() = default;

void MGMathTriangle::AddPlace(NumberPlaceholder& place)
{
    m_places.emplace_back(place);
}

void MGMathTriangle::AddNumber(DraggableNumber& number)
{
    m_numbers.emplace_back(number);
}

DraggableNumber* MGMathTriangle::GetDragged() const
{
    return m_dragged.Get();
}

void MGMathTriangle::SetDragged(DraggableNumber* number)
{
    m_dragged = number;
}

bool MGMathTriangle::TryDrop(DraggableNumber& number)
{
    std::vector<NumberPlaceholder*> places;
    std::vector<DropSpot> spots;
    for (const auto& place : m_places) {
        if (place) {
            places.push_back(place.Get());
            spots.push_back({place->GetGlobalBounds(), place->GetHeldNumber()});
        }
    }
    const auto chosen = ChooseDropSpot(number.GetGlobalBounds(), number.GetNumber(), spots);
    if (!chosen) {
        return false;
    }
    NumberPlaceholder& target = *places[*chosen];
    NumberPlaceholder* const from = number.GetPlace();
    if (DraggableNumber* const other = target.GetCurrent()) {
        if (from) {
            other->MoveOnto(*from);
            from->SetCurrent(other);
        } else {
            other->LeavePlace();
        }
    } else if (from && from->GetCurrent() == &number) {
        // Else the old place would count the number as well as the new one.
        from->SetCurrent(nullptr);
    }
    number.MoveOnto(target);
    target.SetCurrent(&number);
    PlayEffect(kPlaceSound);
    return true;
}

std::vector<int> MGMathTriangle::GetArrangement() const
{
    std::vector<int> numbers;
    for (const auto& place : m_places) {
        if (place) {
            numbers.push_back(place->GetHeldNumber());
        }
    }
    return numbers;
}

void MGMathTriangle::Evaluate()
{
    const SideSums sums = SumSides(GetArrangement());
    for (size_t side = 0; side < m_markers.size() && side < sums.size(); ++side) {
        if (CountMarker* const marker = m_markers[side].Get()) {
            marker->SetCount(sums[side]);
            marker->SetCorrect(sums[side] == m_target);
        }
    }
    if (!m_solved && AllSidesMatch(sums, m_target)) {
        m_solved = true;
        // The scene refuses to close while it is still being built or an animation plays.
        KeepCompleting();
    }
}

void MGMathTriangle::ResetBoard()
{
    for (const auto& place : m_places) {
        if (place) {
            place->Reset();
        }
    }
    for (const auto& number : m_numbers) {
        if (number) {
            number->LeavePlace();
        }
    }
    for (const auto& place : m_places) {
        for (const auto& number : m_numbers) {
            if (place && number && !number->GetPlace() && number->GetNumber() == place->GetStartNumber()) {
                number->MoveOnto(*place);
                place->SetCurrent(number.Get());
                break;
            }
        }
    }
    ChooseTarget();
    Evaluate();
}

void MGMathTriangle::PostChildrenInit(const TWindowStyle& style)
{
    StateMiniGame::PostChildrenInit(style);
    m_desired = RequireChild<Core::Text>(GetMainContainer(), "desired_result");
    for (const char* const name : {"count0", "count1", "count2"}) {
        m_markers.emplace_back(RequireChild<CountMarker>(GetMainContainer(), name));
    }
    if (m_places.size() != kPlaces) {
        ReportLevelFault(*this, TString::Format("the triangle has %d places, not %d",
                                                static_cast<int>(m_places.size()), kPlaces));
    }
    ReadResults(style);
    m_bindings.Bind("MathTriangleReset", [this] { ResetBoard(); });
    ResetBoard();
}

void MGMathTriangle::Draw()
{
    StateMiniGame::Draw();
    // Once more, above everything else.
    if (DraggableNumber* const dragged = GetDragged(); dragged && dragged->IsVisibleInHierarchy()) {
        dragged->Draw(dragged->GetParentDrawInfo());
    }
}

void MGMathTriangle::ReadResults(const TWindowStyle& style)
{
    for (const TLuaObjectWrapper& value : style.GetTableOrEmpty("mathTriangleResults").Values()) {
        if (value.IsNumber()) {
            m_results.push_back(Truncate(value.ToNumber()));
        }
    }
    if (m_results.empty()) {
        ReportLevelFault(*this, "it has no \"mathTriangleResults\" to choose a target from");
    }
}

void MGMathTriangle::ChooseTarget()
{
    if (!m_results.empty()) {
        m_target = m_results[RandomIndex(Core::Game::Instance()->GetRandom(), m_results.size())];
    }
    if (m_desired) {
        m_desired->SetLabel(TString::Format("%i", m_target));
    }
}

} // namespace ZKT::MathTriangleMG
