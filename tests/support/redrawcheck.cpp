#include "tests/support/redrawcheck.h"

#include "core/platform/graphicsdevice.h"
#include "core/render/renderer.h"
#include "tests/support/engineharness.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

namespace TF50::Test {
namespace {

/// Past this many frames that differ, a test only counts them: the first ones show the fault.
constexpr int kMostReports = 5;
constexpr TColor32 kDifferent{255, 0, 255};
constexpr int kDimming = 3;

/// A name that a file may have, from the test's.
std::string FileNameOf(std::string name)
{
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

std::string CurrentTestName()
{
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : "outside a test";
}

GraphicsDevice& Device()
{
    GraphicsDevice* const device = TRenderer::Instance().GetDevice();
    if (!device || !device->Screen()) {
        throw std::runtime_error("The redraw check needs a screen to draw on");
    }
    return *device;
}

} // namespace

RedrawCheck::RedrawCheck(const EngineHarness& harness) : m_harness(harness) {}

RedrawCheck::~RedrawCheck() = default;

void RedrawCheck::Detach()
{
    TRenderer::Instance().DrawFramesWholeInto(nullptr);
    m_whole.reset();
    m_agreedVersion.reset();
}

Image RedrawCheck::Read(const DeviceTexture& texture)
{
    const TextureDescription& size = texture.Description();
    Image image{.width = size.width, .height = size.height};
    image.pixels.resize(static_cast<size_t>(size.width) * size.height);
    Device().ReadTexture(texture, &image.pixels.front().value, size.width);
    return image;
}

void RedrawCheck::BeforeFrame()
{
    GraphicsDevice& device = Device();
    const DeviceTexture& screen = *device.Screen();
    const TextureDescription& size = screen.Description();
    if (!m_whole || m_whole->Description().width != size.width ||
        m_whole->Description().height != size.height) {
        m_whole = device.CreateTexture(
            {.width = size.width, .height = size.height, .hasAlpha = false, .renderTarget = true});
        m_agreedVersion.reset();
        if (!m_whole) {
            throw std::runtime_error("The redraw check has no room for a second screen: " +
                                     device.TakeError());
        }
    }
    // Drawing into the screen changes its version, so an equal one means an equal picture.
    if (m_agreedVersion != screen.Version()) {
        const Image shown = Read(screen);
        device.UploadTexture(*m_whole, {0, 0, size.width, size.height}, &shown.pixels.front().value,
                             size.width);
    }
    TRenderer::Instance().DrawFramesWholeInto(m_whole.get());
}

bool RedrawCheck::AfterFrame(const std::string& place)
{
    TRenderer::Instance().DrawFramesWholeInto(nullptr);
    const DeviceTexture& screen = *Device().Screen();
    const Image shown = Read(screen);
    const Image whole = Read(*m_whole);
    ++m_compared;
    const std::vector<TRect> drawn = TRenderer::Instance().GetLastDrawnAreas();
    const TRect screenArea{0, 0, shown.width, shown.height};
    m_partlyDrawn += !drawn.empty() && drawn != std::vector{screenArea} ? 1 : 0;
    m_agreedVersion.reset();
    if (shown.width == whole.width && shown.height == whole.height && shown.pixels == whole.pixels) {
        m_agreedVersion = screen.Version();
        return true;
    }
    ++m_different;
    if (m_different <= kMostReports) {
        Report(place, shown, whole);
    }
    return false;
}

void RedrawCheck::Report(const std::string& place, const Image& screen, const Image& whole)
{
    Image marked = screen;
    int differing = 0;
    TRect box;
    for (int y = 0; y < std::min(screen.height, whole.height); ++y) {
        for (int x = 0; x < std::min(screen.width, whole.width); ++x) {
            const size_t at = static_cast<size_t>(y) * screen.width + x;
            TColor32& pixel = marked.pixels[at];
            if (screen.pixels[at] == whole.pixels[static_cast<size_t>(y) * whole.width + x]) {
                pixel = {static_cast<uint8_t>(pixel.GetRed() / kDimming),
                         static_cast<uint8_t>(pixel.GetGreen() / kDimming),
                         static_cast<uint8_t>(pixel.GetBlue() / kDimming)};
                continue;
            }
            pixel = kDifferent;
            const TRect here{x, y, x + 1, y + 1};
            box = differing++ == 0 ? here : box.Union(here);
        }
    }

    const std::string name = "redraw_" + FileNameOf(CurrentTestName()) + "_" + std::to_string(m_compared);
    std::ostringstream message;
    message << "Frame " << m_compared << " shows " << differing
            << " pixels otherwise than the whole frame, within " << box.left << "," << box.top << " to "
            << box.right << "," << box.bottom << "; it drew";
    const std::vector<TRect> drawn = TRenderer::Instance().GetLastDrawnAreas();
    for (size_t area = 0; area < drawn.size(); ++area) {
        message << (area == 0 ? " " : ", ") << drawn[area].left << "," << drawn[area].top << " to "
                << drawn[area].right << "," << drawn[area].bottom;
    }
    message << (drawn.empty() ? " nothing" : "") << ".\nIt was drawn " << place << "\nSee "
            << m_harness.SaveImage(name + "_screen", screen) << ",\n    "
            << m_harness.SaveImage(name + "_whole", whole) << "\nand "
            << m_harness.SaveImage(name + "_differences", marked);
    ADD_FAILURE() << message.str();
}

} // namespace TF50::Test
