#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

namespace TF50 {

/// An engine enum beside its message enum. The first pair stands for every value that has none of its own.
template <class Engine, class Message, std::size_t Count>
struct ValueMap {
    std::pair<Engine, Message> pairs[Count];

    Message ToMessage(Engine value) const
    {
        const auto* pair = std::ranges::find(pairs, value, &std::pair<Engine, Message>::first);
        return (pair != std::end(pairs) ? *pair : pairs[0]).second;
    }

    Engine ToEngine(Message value) const
    {
        const auto* pair = std::ranges::find(pairs, value, &std::pair<Engine, Message>::second);
        return (pair != std::end(pairs) ? *pair : pairs[0]).first;
    }
};

} // namespace TF50
