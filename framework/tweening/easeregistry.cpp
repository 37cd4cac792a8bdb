#include "framework/tweening/easeregistry.h"

#include <cmath>
#include <numbers>

namespace ZKT::Core::Tweening {

namespace {

using std::numbers::pi;
using TF50::TString;

/// What a few curves need to know about the move that they shape.
struct Move {
    double change;
    double duration;
    const EaseParams* params;
    /// Set for the halves of an in-out ease, which swing a little differently.
    bool inOut = false;

    double GetParam(const TString& name, double fallback) const
    {
        return params && params->contains(name) ? params->at(name) : fallback;
    }
};

/// How far the value has come from its beginning at a progress from 0 to 1.
using Curve = double (*)(double progress, const Move& move);

template <int Exponent>
double PowerIn(double progress, const Move& move)
{
    return move.change * std::pow(progress, Exponent);
}

double SineIn(double progress, const Move& move)
{
    return move.change * (1.0 - std::sin((1.0 - progress) * pi / 2.0));
}

double CircularIn(double progress, const Move& move)
{
    return move.change * (1.0 - std::sqrt(1.0 - progress * progress));
}

double Growth(double progress)
{
    constexpr double kDoublings = 10.0;
    return progress == 0.0 ? 0.0 : std::exp2(kDoublings * (progress - 1.0));
}

double ExponentialIn(double progress, const Move& move)
{
    return move.change * Growth(progress);
}

double BackIn(double progress, const Move& move)
{
    // With these the curve overshoots by a tenth of the change.
    constexpr double kOvershoot = 1.70158;
    constexpr double kInOutFactor = 1.525;
    const double overshoot = move.GetParam("overshootAmount", kOvershoot) * (move.inOut ? kInOutFactor : 1.0);
    return move.change * progress * progress * (progress + overshoot * (progress - 1.0));
}

/// A fall and three rebounds: parabolas of the same steepness, each half as long as the one before.
double BounceOut(double progress, const Move& move)
{
    constexpr double kLengthInFalls = 2.75;
    double apex = 0.0;
    double halfLength = 1.0;
    const double time = progress * kLengthInFalls;
    for (int rebound = 0; rebound < 3 && time >= apex + halfLength; ++rebound) {
        apex += 1.5 * halfLength;
        halfLength /= 2.0;
    }
    return move.change * (1.0 - halfLength * halfLength + (time - apex) * (time - apex));
}

/// The fading oscillation of the elastic eases, `offset` durations away from its strongest swing.
double ElasticSwing(double offset, const Move& move)
{
    constexpr double kPeriodShare = 0.3;
    constexpr double kInOutPeriodShare = 0.45;
    const double period =
        move.GetParam("sinWavePeriod", move.duration * (move.inOut ? kInOutPeriodShare : kPeriodShare));
    const double wanted = move.GetParam("sinWaveAmplitude", 0.0);
    const bool isWideEnough = wanted != 0.0 && wanted >= std::abs(move.change);
    const double amplitude = isWideEnough ? wanted : move.change;
    const double phase = isWideEnough ? std::asin(move.change / wanted) : pi / 2.0;
    const double angle = 2.0 * pi * offset * move.duration / period - phase;
    return amplitude * Growth(1.0 - std::abs(offset)) * std::sin(angle);
}

double ElasticIn(double progress, const Move& move)
{
    return progress == 1.0 ? move.change : -ElasticSwing(progress - 1.0, move);
}

double ElasticOut(double progress, const Move& move)
{
    return progress == 0.0 ? 0.0 : move.change + ElasticSwing(progress, move);
}

/// The same curve run backwards, which makes an ease-out of an ease-in and the other way round.
template <Curve Forwards>
double Reversed(double progress, const Move& move)
{
    return move.change - Forwards(1.0 - progress, move);
}

template <Curve In, Curve Out>
double InThenOut(double progress, const Move& move)
{
    const Move half{move.change, move.duration, move.params, true};
    return progress < 0.5 ? In(2.0 * progress, half) / 2.0
                          : (move.change + Out(2.0 * progress - 1.0, half)) / 2.0;
}

template <Curve Shape>
float Ease(float time, float begin, float change, float duration, const EaseParams* params)
{
    const double progress = static_cast<double>(time) / duration;
    return static_cast<float>(begin + Shape(progress, {change, duration, params}));
}

/// The ease functions by name.
class EaseRegistry {
public:
    static EaseRegistry& Instance()
    {
        static EaseRegistry registry;
        return registry;
    }

    bool Add(const TString& name, EaseFunction function)
    {
        return m_functions.emplace(name, function).second;
    }

    EaseFunction Find(const TString& name) const
    {
        const auto found = m_functions.find(name);
        return found == m_functions.end() ? nullptr : found->second;
    }

private:
    EaseRegistry()
    {
        AddFamily<PowerIn<1>>("Linear");
        AddFamily<PowerIn<2>>("Quadratic");
        AddFamily<PowerIn<3>>("Cubic");
        AddFamily<PowerIn<4>>("Quartic");
        AddFamily<PowerIn<5>>("Quintic");
        AddFamily<SineIn>("Sine");
        AddFamily<CircularIn>("Circular");
        AddFamily<ExponentialIn>("Exponential");
        AddFamily<BackIn>("Back");
        AddFamily<Reversed<BounceOut>, BounceOut>("Bounce");
        AddFamily<ElasticIn, ElasticOut>("Elastic");
    }

    template <Curve In, Curve Out = Reversed<In>>
    void AddFamily(const TString& family)
    {
        Add(family + "::easeIn", Ease<In>);
        Add(family + "::easeOut", Ease<Out>);
        Add(family + "::easeInOut", Ease<InThenOut<In, Out>>);
    }

    std::map<TString, EaseFunction> m_functions;
};

} // namespace

float LinearEase(float time, float begin, float change, float duration, const EaseParams*)
{
    return change * time / duration + begin;
}

bool RegisterEase(const TString& name, EaseFunction function)
{
    return EaseRegistry::Instance().Add(name, function);
}

EaseFunction FindEase(const TString& family, const TString& method)
{
    return EaseRegistry::Instance().Find(family + "::" + method);
}

} // namespace ZKT::Core::Tweening
