#include "core/script/luatable.h"
#include "core/script/script.h"
#include "framework/tweening/beziercurve.h"
#include "framework/tweening/easeregistry.h"
#include "framework/tweening/tween.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace ZKT::Core::Tweening {
namespace {

using std::numbers::pi;
using testing::DoubleNear;
using testing::ElementsAre;
using Formula = std::function<double(double)>;

double Bounce(double u)
{
    const auto arc = [u](double apex, double height) {
        return 7.5625 * std::pow(u - apex / 2.75, 2) + height;
    };
    if (u < 2 / 2.75) {
        return u < 1 / 2.75 ? arc(0, 0) : arc(1.5, 0.75);
    }
    return u < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

double Wave(double w, double period)
{
    return std::sin((w - period / 4) * 2 * pi / period);
}

/// An in-out formula from its halves, which take twice the progress.
Formula Halves(const Formula& first, const Formula& second)
{
    return [=](double u) { return (u < 0.5 ? first(2 * u) : second(2 * u)) / 2; };
}

TEST(Eases, MatchTheirFormulas)
{
    using std::exp2, std::pow, std::sqrt;
    using D = double;
    constexpr double kS = 1.70158;
    constexpr double kT = kS * 1.525;
    const struct {
        const char* family;
        Formula in, out, inOut;
    } families[] = {
        {"Linear", [](D u) { return u; }, [](D u) { return u; }, [](D u) { return u; }},
        {"Quadratic", [](D u) { return u * u; }, [](D u) { return -u * (u - 2); },
         Halves([](D v) { return v * v; }, [](D v) { return 1 - (v - 1) * (v - 3); })},
        {"Cubic", [](D u) { return pow(u, 3); }, [](D u) { return pow(u - 1, 3) + 1; },
         Halves([](D v) { return pow(v, 3); }, [](D v) { return pow(v - 2, 3) + 2; })},
        {"Quartic", [](D u) { return pow(u, 4); }, [](D u) { return 1 - pow(u - 1, 4); },
         Halves([](D v) { return pow(v, 4); }, [](D v) { return 2 - pow(v - 2, 4); })},
        {"Quintic", [](D u) { return pow(u, 5); }, [](D u) { return pow(u - 1, 5) + 1; },
         Halves([](D v) { return pow(v, 5); }, [](D v) { return pow(v - 2, 5) + 2; })},
        {"Sine", [](D u) { return 1 - std::cos(u * pi / 2); }, [](D u) { return std::sin(u * pi / 2); },
         [](D u) { return (1 - std::cos(pi * u)) / 2; }},
        {"Circular", [](D u) { return 1 - sqrt(1 - u * u); }, [](D u) { return sqrt(1 - pow(u - 1, 2)); },
         Halves([](D v) { return 1 - sqrt(1 - v * v); }, [](D v) { return sqrt(1 - pow(v - 2, 2)) + 1; })},
        {"Exponential", [](D u) { return exp2(10 * (u - 1)); }, [](D u) { return 1 - exp2(-10 * u); },
         Halves([](D v) { return exp2(10 * (v - 1)); }, [](D v) { return 2 - exp2(-10 * (v - 1)); })},
        {"Back", [](D u) { return u * u * ((kS + 1) * u - kS); },
         [](D u) { return pow(u - 1, 2) * ((kS + 1) * (u - 1) + kS) + 1; },
         Halves([](D v) { return v * v * ((kT + 1) * v - kT); },
                [](D v) { return pow(v - 2, 2) * ((kT + 1) * (v - 2) + kT) + 2; })},
        {"Bounce", [](D u) { return 1 - Bounce(1 - u); }, Bounce,
         Halves([](D v) { return 1 - Bounce(1 - v); }, [](D v) { return Bounce(v - 1) + 1; })},
        {"Elastic", [](D u) { return -exp2(10 * (u - 1)) * Wave(u - 1, 0.3); },
         [](D u) { return 1 + exp2(-10 * u) * Wave(u, 0.3); },
         Halves([](D v) { return -exp2(10 * (v - 1)) * Wave(v - 1, 0.45); },
                [](D v) { return 2 + exp2(-10 * (v - 1)) * Wave(v - 1, 0.45); })},
    };
    for (const auto& [family, in, out, inOut] : families) {
        for (const auto& [method, formula] :
             {std::pair("easeIn", in), {"easeOut", out}, {"easeInOut", inOut}}) {
            SCOPED_TRACE(std::string(family) + "::" + method);
            const EaseFunction ease = FindEase(family, method);
            ASSERT_NE(ease, nullptr);
            EXPECT_EQ(ease(0, 30, -200, 40, nullptr), 30);
            EXPECT_EQ(ease(40, 30, -200, 40, nullptr), -170);
            for (int step = 1; step < 40; ++step) {
                const auto time = static_cast<float>(step);
                EXPECT_NEAR(ease(time, 30, -200, 40, nullptr), 30 - 200 * formula(time / 40.0), 1e-3) << time;
            }
        }
    }
    EXPECT_FALSE(RegisterEase("Sine::easeIn", LinearEase));
}

TEST(Tweens, AreBuiltFromTables)
{
    const std::string elastic = "'FunctionEase', functionName='Elastic', params={sinWavePeriod=10, ";
    const struct {
        std::string fields;
        float time;
        float value;
    } cases[] = {
        {"'SimpleEase', ease=0.5", 5, 225},
        {"'SimpleEase', ease=2", 5, 250},
        {"'SimpleEase', ease=-1", 5, 150},
        {"'FunctionEase', functionName='Quadratic'", 5, 250},
        {"'FunctionEase', functionName='bounce'", 5, 200},
        {"'FunctionEase', functionName='Back', easingMethod='easeIn', params={overshootAmount=0}", 5, 125},
        {elastic + "sinWaveAmplitude=100}", 2.5f, 300},
        {elastic + "sinWaveAmplitude=400}", 2.5f, 361.237f},
        {"'CustomEase', points={P(0.5, 0.5), P(0.5, 0.5)}", 2.5f, 150},
        {"'CustomEase', points={P(0.25, 0), P(0.75, 1)}", 5, 200},
        {"'CustomEase', points={P(0.2, 1.5), P(0.8, 1.5)}", 5, 350},
        {"'CustomEase', points={P(1, 0), P(0, 1)}", 5, 200},
        {"'CustomEase', points={P(1/3, 0), P(2/3, 0)}", 5, 125},
        {"'CustomEase', points={P(0.1, 0), P(0.4, 0), P(0.5, 0.8), P(0.6, 0.8), P(0.9, 1)}", 5, 260},
        {"'CustomEase', points={P(0.1, 0), P(0.4, 0), P(0.5, 0.8), P(0.6, 0.8), P(0.9, 1)}", 7.5f, 280},
        {"'CustomEase'", 2, 140},
        {"'BezierEase', points={P(1/3, 500/3), P(2/3, 700/3)}", 3, 160},
        {"'BezierEase', points={P(0.1, 900), P(0.2, 900), P(0.3, 900)}", 3, 160},
    };
    TF50::TScript script;
    script.DoLuaString("function P(x, y) return {x=x, y=y} end");
    for (const auto& [fields, time, value] : cases) {
        ASSERT_TRUE(script.DoLuaString("tween = {type=" + fields + "}"));
        const auto tween = CreateTween(*script.GetGlobalTable("tween"));
        EXPECT_NEAR(tween->Evaluate(time, 100, 200, 10), value, 1e-2) << fields;
        EXPECT_EQ(tween->Evaluate(0, 100, 200, 10), 100) << fields;
        EXPECT_EQ(tween->Evaluate(10, 100, 200, 10), 300) << fields;
    }
    script.DoLuaString("tween = {type='simpleease'}");
    EXPECT_EQ(CreateTween(*script.GetGlobalTable("tween")), nullptr);
}

TEST(BezierCurve, FindsEveryPointOfSegmentsThatAreAlmostStraight)
{
    for (const float bend : {0.0f, 1e-7f, 1e-6f, 1e-5f, 1e-3f, 0.3f, -0.3f}) {
        const CurveSegment segment{{0, 0}, {1 / 3.0f + bend, 0.1f}, {2 / 3.0f, 0.7f}, {1, 1}};
        for (int step = 0; step < 15; ++step) {
            const float t = 0.01f + 0.07f * static_cast<float>(step);
            EXPECT_NEAR(segment.YAtX(segment.PointAt(t).x), segment.PointAt(t).y, 1e-4) << bend << ", " << t;
        }
    }
}

TEST(BezierCurve, SolvesEquations)
{
    EXPECT_THAT(SolveCubic(1, -6, 11, -6),
                ElementsAre(DoubleNear(1, 1e-9), DoubleNear(3, 1e-9), DoubleNear(2, 1e-9)));
    EXPECT_THAT(SolveCubic(1, -6, 12, -8), ElementsAre(2));
    EXPECT_THAT(SolveCubic(0, 1, -3, 2), ElementsAre(1, 2));
    EXPECT_THAT(SolveQuadratic(0, 0, 5), ElementsAre());
}

} // namespace
} // namespace ZKT::Core::Tweening
