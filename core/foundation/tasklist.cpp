#include "core/foundation/tasklist.h"

#include <algorithm>

namespace TF50 {

TTaskList::~TTaskList()
{
    Clear();
}

void TTaskList::Add(std::shared_ptr<TTask> task)
{
    if (!task) {
        return;
    }
    if (task->m_cancelled) {
        // It may still be waiting here to be dropped.
        Remove(task.get());
        task->m_cancelled = false;
    }
    m_tasks.push_back(std::move(task));
}

bool TTaskList::Remove(const TTask* task)
{
    const auto entry = std::ranges::find(m_tasks, task, &std::shared_ptr<TTask>::get);
    if (task == nullptr || entry == m_tasks.end()) {
        return false;
    }
    Release(static_cast<size_t>(entry - m_tasks.begin()));
    return true;
}

void TTaskList::Clear()
{
    for (size_t index = 0; index < m_tasks.size(); ++index) {
        Release(index);
    }
}

void TTaskList::Run(TaskPhase phase)
{
    ++m_passDepth;
    for (size_t index = 0; index < m_tasks.size(); ++index) {
        RunTask(index, phase);
    }
    if (--m_passDepth == 0) {
        std::erase(m_tasks, nullptr);
    }
}

size_t TTaskList::GetCount() const
{
    return static_cast<size_t>(
        std::ranges::count_if(m_tasks, [](const auto& task) { return task && !task->m_cancelled; }));
}

void TTaskList::RunTask(size_t index, TaskPhase phase)
{
    const std::shared_ptr<TTask> task = m_tasks[index];
    if (!task || task->m_running) {
        return;
    }
    bool keep = true;
    if (!task->m_cancelled && task->IsReady(phase)) {
        task->m_running = true;
        keep = task->Run();
        task->m_running = false;
    }
    if (!keep || task->m_cancelled) {
        Release(index);
    }
}

void TTaskList::Release(size_t index)
{
    // The entry is emptied first, because the task's destructor may use this list.
    if (const auto task = std::exchange(m_tasks[index], nullptr)) {
        task->Cancel();
    }
}

} // namespace TF50
