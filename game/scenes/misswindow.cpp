#include "game/scenes/misswindow.h"

#include "core/foundation/clock.h"
#include "core/script/windows/modalwindow.h"
#include "core/script/windows/windowmanager.h"

namespace ZKT::Nuvra {

uint32_t MissWindow::Now()
{
    return TF50::TWindowManager::Instance()->GetTopModal()->GetClock()->GetTime();
}

bool MissWindow::CountMiss(uint32_t now)
{
    if (m_deadline == 0) {
        m_deadline = now + kDurationMs;
    } else if (now < m_deadline) {
        ++m_count;
    }
    if (m_count < kFurtherMisses) {
        return false;
    }
    Close();
    return true;
}

void MissWindow::Update(uint32_t now)
{
    if (m_deadline < now) {
        Close();
    }
}

void MissWindow::Close()
{
    m_deadline = 0;
    m_count = 0;
}

} // namespace ZKT::Nuvra
