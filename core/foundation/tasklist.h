#pragma once

#include "core/foundation/task.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace TF50 {

/// Tasks in the order they were added. A running task may add, remove or clear tasks, itself included, and
/// may run the list again; the list keeps it alive until it returns. Main thread only.
class TTaskList {
public:
    TTaskList() = default;
    TTaskList(const TTaskList&) = delete;
    TTaskList& operator=(const TTaskList&) = delete;
    ~TTaskList();

    /// Appends a task. One added during a pass is still asked in that pass.
    void Add(std::shared_ptr<TTask> task);

    /// Makes a task and appends it.
    template <class Task, class... Args>
    std::shared_ptr<Task> Emplace(Args&&... args)
    {
        auto task = std::make_shared<Task>(std::forward<Args>(args)...);
        Add(task);
        return task;
    }

    /// Lets go of a task, which ends its life unless someone else holds it. False when it is not on the list.
    bool Remove(const TTask* task);
    void Clear();

    /// Runs each task that is ready for the phase, other than those that are running already.
    void Run(TaskPhase phase);

    size_t GetCount() const;

private:
    void RunTask(size_t index, TaskPhase phase);
    void Release(size_t index);

    /// Released tasks leave null entries, so that indices hold while a pass is under way.
    std::vector<std::shared_ptr<TTask>> m_tasks;
    int m_passDepth = 0;
};

} // namespace TF50
