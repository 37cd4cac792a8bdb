#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace ZKT::Nuvra {

/// The bits of `ProgressData::eventFlags`.
enum class EventFlag : uint8_t {
    BlueAssetPopupPending = 1 << 0,
    YellowAssetPopupPending = 1 << 2,
    YellowAssetPopupGiven = 1 << 3,
    WordMarkedFound = 1 << 4,
    UseCustomCursor = 1 << 5,
};

/// The bits of `ProgressData::modeFlags`.
enum class ModeFlag : uint8_t {
    GameMode = 1 << 0,
    IdleNoticeGiven = 1 << 1,
};

/// One byte of flags of one kind.
template <class Flag>
struct FlagByte {
    uint8_t bits = 0;

    bool Has(Flag flag) const { return (bits & static_cast<uint8_t>(flag)) != 0; }
    void Set(Flag flag, bool on = true)
    {
        const auto bit = static_cast<uint8_t>(flag);
        bits = static_cast<uint8_t>(on ? bits | bit : bits & ~bit);
    }
};

/// A player's progress, byte for byte as it is stored. The initial values are those of a new player.
struct ProgressData {
    static constexpr int kMaxConditions = 1700;
    static constexpr size_t kMaxCheckpointPages = 50;
    static constexpr size_t kNavigationNodeCount = 15;
    static constexpr int32_t kNoPage = -1;

    /// Texts end with a zero, which has to fit too.
    using ConditionSlot = std::array<char, 150>;
    using PageList = std::array<int32_t, kMaxCheckpointPages>;

    struct NavigationNode {
        int16_t depth = 0;
        std::array<char, 500> path{};
    };

    static constexpr PageList NoPages()
    {
        PageList pages{};
        pages.fill(kNoPage);
        return pages;
    }

    FlagByte<EventFlag> eventFlags{static_cast<uint8_t>(EventFlag::UseCustomCursor)};
    std::array<uint8_t, 3> reserved1{};
    int16_t freePharaohStage = 0;
    std::array<uint8_t, 6> reserved2{};
    FlagByte<ModeFlag> modeFlags;
    std::array<uint8_t, 3> reserved3{};
    /// Mini-games can be skipped while this is above 0.
    int32_t skipCharges = 6;
    std::array<ConditionSlot, kMaxConditions> conditions{};
    int32_t conditionCount = 0;
    int32_t stageTimeMs = 0;
    int32_t cycleValue = 0;
    /// Clicks and finds in hidden-object scenes.
    int32_t clicks = 1;
    int32_t finds = 1;
    std::array<uint8_t, 4> reserved4{};
    /// The diary's pages in the order they were reached, up to the first `kNoPage`.
    PageList checkpointPages = NoPages();
    std::array<NavigationNode, kNavigationNodeCount> navigationNodes{};
    std::array<uint8_t, 2> reserved5{};
};

// Saved games depend on every one of these.
static_assert(std::endian::native == std::endian::little);
static_assert(std::has_unique_object_representations_v<ProgressData>, "No padding may reach the database");
static_assert(sizeof(ProgressData) == 262'776);
static_assert(sizeof(ProgressData::NavigationNode) == 502);
static_assert(offsetof(ProgressData, eventFlags) == 0);
static_assert(offsetof(ProgressData, freePharaohStage) == 4);
static_assert(offsetof(ProgressData, modeFlags) == 12);
static_assert(offsetof(ProgressData, skipCharges) == 16);
static_assert(offsetof(ProgressData, conditions) == 20);
static_assert(offsetof(ProgressData, conditionCount) == 255'020);
static_assert(offsetof(ProgressData, stageTimeMs) == 255'024);
static_assert(offsetof(ProgressData, cycleValue) == 255'028);
static_assert(offsetof(ProgressData, clicks) == 255'032);
static_assert(offsetof(ProgressData, finds) == 255'036);
static_assert(offsetof(ProgressData, checkpointPages) == 255'044);
static_assert(offsetof(ProgressData, navigationNodes) == 255'244);

} // namespace ZKT::Nuvra
