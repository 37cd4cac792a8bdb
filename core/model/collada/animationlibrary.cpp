#include "core/model/collada/animationlibrary.h"

#include "core/model/collada/document.h"
#include "core/model/collada/sourcestore.h"
#include "core/model/skeletalanimation.h"

#include <algorithm>

namespace TF50::Collada {
namespace {

constexpr const char* kAnimationName = "animation";

struct Sampler {
    const FloatAccessor* times = nullptr;
    const FloatAccessor* matrices = nullptr;
};

/// What one library adds up to.
struct Clip {
    std::vector<TSkeletalAnimation::TAnimationChannel> channels;
    float duration = 0;
};

/// The node whose whole matrix a channel's target addresses; nothing for any other target.
std::optional<std::string_view> FindTargetNode(std::string_view target)
{
    size_t end = target.find("/transform");
    if (end == std::string_view::npos) {
        end = target.find("/matrix");
    }
    if (end == std::string_view::npos || target.find('(', end) != std::string_view::npos) {
        return std::nullopt;
    }
    return target.substr(0, end);
}

ById<Sampler> ReadSamplers(const TColladaSourceStore& sources, const Element* animation)
{
    ById<Sampler> samplers;
    for (const auto& [id, sampler] : IndexById(ChildElements(animation, "sampler"))) {
        samplers[id] = {sources.FindFloats(FindInput(sampler, "INPUT")),
                        sources.FindFloats(FindInput(sampler, "OUTPUT"))};
    }
    return samplers;
}

void ReadChannel(Document& document, const Element* channel, std::string_view node, const Sampler& sampler,
                 Clip& clip)
{
    const size_t keyCount = sampler.times->GetCount();
    const std::optional<float> lastTime = sampler.times->GetValue(static_cast<int>(keyCount) - 1);
    // Rows lie in order, so the last one vouches for the others.
    if (!lastTime || !GetMatrix(*sampler.matrices, keyCount - 1, 1)) {
        document.Skip(channel, "it lacks times, or a matrix for each");
        return;
    }
    if (!document.Spend(channel, keyCount * sizeof(TBoneTransform))) {
        return;
    }

    std::vector<TBoneTransform> keys(keyCount);
    for (size_t i = 0; i < keyCount; ++i) {
        keys[i] = TBoneTransform::FromMatrix(*GetMatrix(*sampler.matrices, i, document.GetUnitScale()));
    }
    clip.channels.push_back({node, std::move(keys)});
    clip.duration = std::max(clip.duration, *lastTime);
}

void ReadAnimation(Document& document, TColladaSourceStore& sources, const Element* animation, Clip& clip)
{
    sources.ReadSources(animation);
    const ById<Sampler> samplers = ReadSamplers(sources, animation);
    for (const Element* channel : ChildElements(animation, "channel")) {
        const auto node = FindTargetNode(Attribute(channel, "target"));
        const Sampler sampler = Lookup(samplers, ReferencedId(Attribute(channel, "source")));
        if (node && sampler.times && sampler.matrices) {
            ReadChannel(document, channel, *node, sampler, clip);
        }
    }
}

} // namespace

std::vector<std::shared_ptr<TAnimation>> ImportAnimations(Document& document, TColladaSourceStore& sources)
{
    std::vector<std::shared_ptr<TAnimation>> animations;
    for (const Element* library : ChildElements(&document.GetRoot(), "library_animations")) {
        Clip clip;
        for (const Element* animation : ChildElements(library, "animation")) {
            ReadAnimation(document, sources, animation, clip);
        }
        if (!clip.channels.empty()) {
            animations.push_back(std::make_shared<TSkeletalAnimation>(
                kAnimationName, std::move(clip.channels), clip.duration));
        }
    }
    return animations;
}

} // namespace TF50::Collada
