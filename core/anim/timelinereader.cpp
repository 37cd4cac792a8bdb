#include "core/anim/timelinereader.h"

#include "core/anim/keyframedanimation.h"
#include "core/foundation/files/xmldocument.h"
#include "core/foundation/numeric.h"

namespace TF50 {
namespace {

using Type = T2dKeyFrame::Type;

constexpr const char* kDefaultName = "main";
constexpr int32_t kDefaultFrameTime = 50;

// The first of these attributes that a keyframe has decides what it does.
constexpr struct {
    const char* attribute;
    Type type;
} kCommands[] = {
    {"jumpto", Type::Jump},
    {"switchtotimeline", Type::Switch},
    {"lua", Type::Lua},
    {"comment", Type::Comment},
};

int32_t ParseTime(const TString& text)
{
    if (text.IsEmpty()) {
        return T2dKeyFrame::kFrameTime;
    }
    return text == "pause" ? T2dKeyFrame::kPause : text.ToInt();
}

T2dKeyFrame ReadKeyFrame(const TiXmlElement& element)
{
    T2dKeyFrame keyFrame;
    keyFrame.name = element.Attribute("name");
    keyFrame.time = ParseTime(element.Attribute("time"));
    if (const TString frame = element.Attribute("frame"); !frame.IsEmpty()) {
        keyFrame.type = Type::Frame;
        keyFrame.frame = Truncate(frame.ToInt() - 1.0);
    }
    for (const auto& [attribute, type] : kCommands) {
        keyFrame.target = element.Attribute(attribute);
        if (!keyFrame.target.IsEmpty()) {
            keyFrame.type = type;
            break;
        }
    }
    if (keyFrame.type == Type::Jump || keyFrame.type == Type::Switch) {
        keyFrame.frame = 0;
    }
    return keyFrame;
}

} // namespace

std::shared_ptr<TKeyFramedAnimation> ReadTimeline(const TiXmlElement& element)
{
    const TString name = element.Attribute("name");
    const int32_t frameTime = TString(element.Attribute("frametime")).ToInt();
    auto timeline = std::make_shared<TKeyFramedAnimation>(name.IsEmpty() ? kDefaultName : name, frameTime);
    for (const TiXmlElement* child : ChildElements(&element, "keyframe")) {
        timeline->GetKeyFrames().push_back(ReadKeyFrame(*child));
    }
    timeline->ResolveJumps();
    return timeline;
}

std::shared_ptr<TKeyFramedAnimation> CreateDefaultTimeline(int frameCount)
{
    auto timeline = std::make_shared<TKeyFramedAnimation>(kDefaultName, kDefaultFrameTime);
    for (int frame = 0; frame < frameCount; ++frame) {
        timeline->GetKeyFrames().push_back(
            {.time = T2dKeyFrame::kFrameTime, .frame = frame, .type = Type::Frame});
    }
    timeline->ComputeDuration();
    return timeline;
}

} // namespace TF50
