#pragma once

#include "core/foundation/vec.h"

#include <span>
#include <vector>

// The rules of the potions: a vessel takes a fixed number of products, and brews when it is full and holds
// only types that its recipe lists. A product that no vessel takes glides home.

namespace ZKT::PotionsMG {

/// What a vessel's recipe asks for, and what has been put in since it was last emptied.
class Brew {
public:
    Brew() = default;
    /// The vessel takes as many products as the recipe has entries.
    explicit Brew(std::vector<int> required) : m_required(std::move(required)) {}

    size_t GetRequiredCount() const { return m_required.size(); }
    size_t GetUsedCount() const { return m_placed.size(); }
    bool IsFull() const { return GetUsedCount() >= GetRequiredCount(); }
    bool Lists(int type) const;

    /// Whether it is taken or not, the product counts toward filling the vessel.
    void Put(int type) { m_placed.push_back(type); }
    /// Something has been put in, and the recipe lists all of it. Repeats are not counted, so a recipe of
    /// two types also brews with twice the one.
    bool AllProductsAllowed() const;
    void Empty() { m_placed.clear(); }

private:
    std::vector<int> m_required;
    std::vector<int> m_placed;
};

/// How long a refused product takes to glide home, in milliseconds.
inline constexpr float kReturnTimeMs = 3000;

struct ReturnStep {
    TF50::TVec2 position;
    float timeMs = 0; ///< Of the glide so far; 0 once it is over.
    bool arrived = false;
};

/// One step of the glide home, after `frameMs` more of it. Each step covers a growing share of what is left,
/// so the product sets off slowly and hurries on; when the share reaches the whole, it is home.
ReturnStep StepHome(TF50::TVec2 position, TF50::TVec2 home, float timeMs, float frameMs);

} // namespace ZKT::PotionsMG
