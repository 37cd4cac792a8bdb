#include "core/platform/desktopresources.h"

#include <gtest/gtest.h>

namespace TF50::Test {
namespace {

TEST(DesktopResources, GiveTheDensityOnlyWhereALineSetsAPositiveNumber)
{
    const struct {
        const char* resources;
        std::optional<int> pixelsPerInch;
    } cases[] = {
        {"Xft.dpi:\t120\nXft.antialias:\t1\n", 120},
        {"Xcursor.size:\t24\nXft.dpi:\t144", 144},
        {"  Xft.dpi :  192\r\n", 192},
        {"Xft.dpi:\t96.5\n", 97},
        {"Xft.dpi:\t120.4\n", 120},
        {"", std::nullopt},
        {"Xft.antialias:\t1\nXft.hinting:\t1\n", std::nullopt},
        {"Xft.dpi:\tlarge\n", std::nullopt},
        {"Xft.dpi:\t120px\n", std::nullopt},
        {"Xft.dpi:\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
        {"Xft.dpi:\t-120\n", std::nullopt},
        {"Xft.dpi:\t1e300\n", std::nullopt},
        {"Xft.dpi\t120\n", std::nullopt},
        {"Xft.dpix:\t120\n*dpi:\t120\n", std::nullopt},
        {"Xft.dpi:\t120\nXft.dpi:\t192\n", 192},
    };
    for (const auto& [resources, pixelsPerInch] : cases) {
        EXPECT_EQ(PixelsPerInchFromResources(resources), pixelsPerInch) << resources;
    }
}

} // namespace
} // namespace TF50::Test
