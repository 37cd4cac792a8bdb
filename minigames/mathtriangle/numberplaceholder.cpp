#include "minigames/mathtriangle/numberplaceholder.h"

#include "core/script/windowstyle.h"
#include "minigames/common/lookup.h"
#include "minigames/mathtriangle/draggablenumber.h"
#include "minigames/mathtriangle/mgmathtriangle.h"

namespace ZKT::MathTriangleMG {

DraggableNumber* NumberPlaceholder::GetCurrent() const
{
    return m_current.Get();
}

void NumberPlaceholder::SetCurrent(DraggableNumber* number)
{
    m_current = number;
}

int NumberPlaceholder::GetHeldNumber() const
{
    const DraggableNumber* const current = GetCurrent();
    return current ? current->GetNumber() : 0;
}

void NumberPlaceholder::PostChildrenInit(const TWindowStyle& style)
{
    DisplayObjectContainer::PostChildrenInit(style);
    m_startNumber = style.GetInt("startNumber");
    if (auto* const game = MiniGames::RequireOwner<MGMathTriangle>(*this)) {
        game->AddPlace(*this);
    }
}

void NumberPlaceholder::Reset()
{
    DisplayObjectContainer::Reset();
    m_current.Reset();
}

} // namespace ZKT::MathTriangleMG
