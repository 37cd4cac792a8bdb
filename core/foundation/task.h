#pragma once

#include "core/foundation/classid.h"

#include <memory>
#include <utility>

namespace TF50 {

/// The pass of a frame in which a task list is run.
enum class TaskPhase { Update = 0, Draw = 1 };

/// A piece of work that a `TTaskList` runs whenever it is ready.
class TTask {
    TF50_ROOT_CLASS(TTask);

public:
    TTask() = default;
    TTask(const TTask&) = delete;
    TTask& operator=(const TTask&) = delete;
    virtual ~TTask() = default;

    /// Asked before each run. By default a task is ready in every update pass.
    virtual bool IsReady(TaskPhase phase) { return phase == TaskPhase::Update; }
    /// Does the work. Returning false takes the task off its list.
    virtual bool Run() = 0;

    /// Its list will not call the task again, and lets go of it at the next pass.
    void Cancel() { m_cancelled = true; }
    /// True once the task was cancelled, removed or has ended, until it is added to a list again.
    bool IsCancelled() const { return m_cancelled; }

private:
    friend class TTaskList;

    bool m_cancelled = false;
    bool m_running = false;
};

/// The member by which an object holds a task that points back at it. Destroying or reassigning the member
/// cancels the task, so the task never meets a dead owner:
///
///     TScopedTask<BlinkTask> m_blink;
///     m_blink = TPlatform::Instance()->GetTaskList().Emplace<BlinkTask>(*this);
template <class Task>
class TScopedTask {
public:
    TScopedTask() = default;
    TScopedTask(std::shared_ptr<Task> task) : m_task(std::move(task)) {}
    TScopedTask(TScopedTask&&) noexcept = default;
    ~TScopedTask() { Reset(); }

    TScopedTask& operator=(TScopedTask&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_task = std::move(other.m_task);
        }
        return *this;
    }

    void Reset()
    {
        if (const auto task = std::exchange(m_task, nullptr)) {
            task->Cancel();
        }
    }

    Task* Get() const { return m_task.get(); }
    Task* operator->() const { return m_task.get(); }
    /// Whether a task is held; it may have ended meanwhile (see `TTask::IsCancelled`).
    explicit operator bool() const { return m_task != nullptr; }

private:
    std::shared_ptr<Task> m_task;
};

} // namespace TF50
