#pragma once

#include "core/render/images/image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace TF50 {
class DeviceTexture;
} // namespace TF50

namespace TF50::Test {

class EngineHarness;

/// Holds the screen, which a frame draws only where it differs from the last one, beside the same frame drawn
/// whole, and fails the test where a pixel differs. The failure names the place, and the pictures of both,
/// and of the pixels that differ, are saved beside the test program.
class RedrawCheck {
public:
    /// Saves its pictures through the harness.
    explicit RedrawCheck(const EngineHarness& harness);
    ~RedrawCheck();
    RedrawCheck(const RedrawCheck&) = delete;
    RedrawCheck& operator=(const RedrawCheck&) = delete;

    /// Has the next frame drawn whole too, over what the screen shows now.
    void BeforeFrame();
    /// Compares the screen with the whole drawing of the frame since `BeforeFrame`. True when they agree.
    /// `place` says where the frame was drawn, as in "in the main menu".
    bool AfterFrame(const std::string& place);
    /// Lets go of what belongs to the graphics device, before the engine stops. The next frame starts afresh.
    void Detach();

    int ComparedFrames() const { return m_compared; }
    /// Of the frames compared, those that drew only some areas of the screen.
    int PartlyDrawnFrames() const { return m_partlyDrawn; }
    int DifferentFrames() const { return m_different; }

private:
    /// The screen's pixels, or those of the whole drawing.
    static Image Read(const DeviceTexture& texture);
    void Report(const std::string& place, const Image& screen, const Image& whole);

    const EngineHarness& m_harness;
    std::unique_ptr<DeviceTexture> m_whole;
    /// The screen's version when the whole drawing last showed the same picture.
    std::optional<std::uint64_t> m_agreedVersion;
    int m_compared = 0;
    int m_partlyDrawn = 0;
    int m_different = 0;
};

} // namespace TF50::Test
