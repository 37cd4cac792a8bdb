#pragma once

#include "framework/object.h"

#include <algorithm>
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace ZKT::Core {

/// A list of member functions that want to hear of something.
///
///     bar.HintUsed().Add(this, &Scene::OnHintUsed);
///
/// A handler may add or remove handlers, or destroy the event. The handlers of a framework object lapse when
/// it goes; any other listener removes its own.
template <class Result, class... Arguments>
class Event {
public:
    /// Appends a handler, unless the list holds that member of that listener already.
    template <class Listener, class Member>
    void Add(Listener* listener, Member member)
    {
        std::erase_if(m_handlers, [](const auto& handler) { return handler->HasLapsed(); });
        if (std::ranges::any_of(m_handlers,
                                [&](const auto& handler) { return handler->Is(listener, member); })) {
            return;
        }
        auto handler =
            std::make_shared<Handler>(Handler{listener, member, std::bind_front(member, listener)});
        if constexpr (std::derived_from<Listener, Object>) {
            handler->listenerId = listener->GetId();
        }
        m_handlers.push_back(std::move(handler));
    }

    template <class Listener, class Member>
    void Remove(Listener* listener, Member member)
    {
        std::erase_if(m_handlers, [&](const auto& handler) { return handler->Is(listener, member); });
    }

    void Clear() { m_handlers.clear(); }

    bool IsEmpty() const
    {
        return std::ranges::all_of(m_handlers, [](const auto& handler) { return handler->HasLapsed(); });
    }

    /// Calls the handlers in order. The result is the last one's, or the neutral value when there is none.
    Result Invoke(Arguments... arguments) const
    {
        if constexpr (std::is_void_v<Result>) {
            ForEachHandler([&](const Handler& handler) { handler.call(arguments...); });
        } else {
            Result result{};
            ForEachHandler([&](const Handler& handler) { result = handler.call(arguments...); });
            return result;
        }
    }

private:
    struct Handler {
        const void* listener;
        std::any member;
        std::function<Result(Arguments...)> call;
        ObjectId listenerId = kNoObjectId;

        bool HasLapsed() const { return listenerId != kNoObjectId && !Object::FindById(listenerId); }

        template <class Member>
        bool Is(const void* otherListener, Member otherMember) const
        {
            const auto* const own = std::any_cast<Member>(&member);
            return listener == otherListener && own && *own == otherMember;
        }
    };

    template <class Visit>
    void ForEachHandler(Visit visit) const
    {
        const std::vector<std::weak_ptr<Handler>> handlers(m_handlers.begin(), m_handlers.end());
        for (const auto& weak : handlers) {
            if (const auto handler = weak.lock(); handler && !handler->HasLapsed()) {
                visit(*handler);
            }
        }
    }

    std::vector<std::shared_ptr<Handler>> m_handlers;
};

template <class Result = void>
using Event0 = Event<Result>;

template <class Argument>
using Event1 = Event<void, Argument>;

} // namespace ZKT::Core
