#pragma once

#include <memory>

namespace tinyxml2 {
class XMLElement;
}

namespace TF50 {

class TKeyFramedAnimation;

/// Builds a timeline, without an owner yet, from its element in an animation's description:
///
///     <timeline name="walk" frametime="40">
///         <keyframe frame="1" name="loop"/>      frames count from 1
///         <keyframe frame="2" time="100"/>       milliseconds, or "pause"
///         <keyframe jumpto="loop"/>              or switchtotimeline, lua, comment
///     </timeline>
std::shared_ptr<TKeyFramedAnimation> ReadTimeline(const tinyxml2::XMLElement& element);

/// The timeline "main" that shows each frame once.
std::shared_ptr<TKeyFramedAnimation> CreateDefaultTimeline(int frameCount);

} // namespace TF50
