#pragma once

#include "core/foundation/tstring.h"

#include <map>

namespace ZKT::Core::Tweening {

/// Named parameters: "overshootAmount" for Back, "sinWavePeriod" and "sinWaveAmplitude" for Elastic.
using EaseParams = std::map<TF50::TString, float>;

/// The value `time` into a move from `begin` to `begin + change` that lasts `duration`. `params` may be null.
using EaseFunction = float (*)(float time, float begin, float change, float duration,
                               const EaseParams* params);

float LinearEase(float time, float begin, float change, float duration, const EaseParams* params);

/// Adds an ease under a name of the form "Family::method". False when the name is taken.
bool RegisterEase(const TF50::TString& name, EaseFunction function);

/// The ease of a family ("Cubic") and a method ("easeIn", "easeOut" or "easeInOut"), or null.
EaseFunction FindEase(const TF50::TString& family, const TF50::TString& method);

} // namespace ZKT::Core::Tweening
