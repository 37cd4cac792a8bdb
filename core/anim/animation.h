#pragma once

#include "core/foundation/assets/asset.h"
#include "core/foundation/tstring.h"

#include <memory>

namespace TfProtoBuf {
class SkeletalAnimation;
}

namespace TF50 {

/// Anything that can be played for a time: the base of 2D timelines and of skeletal animations.
class TAnimation : public TAsset {
    TF50_CLASS(TAnimation, TAsset);

public:
    explicit TAnimation(TString name) : m_name(std::move(name)) {}

    const TString& GetName() const { return m_name; }

    /// The animation that this one stands for, if any. AnimationCast looks through it.
    virtual std::shared_ptr<TAnimation> GetDelegate() const { return nullptr; }

    /// In seconds.
    virtual float GetDuration() const = 0;

    /// Fills the record that a model file keeps. Only skeletal animations have one.
    virtual void WriteTo(TfProtoBuf::SkeletalAnimation& /*record*/) const {}

private:
    const TString m_name;
};

/// The animation as a T or else the first T in its chain of delegates; empty when there is none.
template <class T>
std::shared_ptr<T> AnimationCast(std::shared_ptr<TAnimation> animation)
{
    while (animation && !animation->IsKindOf(T::ClassId())) {
        animation = animation->GetDelegate();
    }
    return std::static_pointer_cast<T>(animation);
}

} // namespace TF50
