#include "core/anim/keyframedanimation.h"
#include "core/anim/timelinereader.h"
#include "core/foundation/files/xmldocument.h"
#include "tests/support/mountedfolders.h"

#include <gmock/gmock.h>

namespace TF50::Test {
namespace {

using Type = T2dKeyFrame::Type;

std::shared_ptr<TKeyFramedAnimation> Parse(const std::string& keyFrames)
{
    TiXmlDocument document;
    document.Parse(("<timeline frametime='40'>" + keyFrames + "</timeline>").c_str());
    return ReadTimeline(*document.RootElement());
}

TEST(Timeline, ReadsEachKindOfKeyFrame)
{
    const struct {
        std::string attributes;
        T2dKeyFrame expected;
    } cases[] = {
        {"", {T2dKeyFrame::kFrameTime, 0, Type::Wait}},
        {"frame='3' time='70'", {70, 2, Type::Frame}},
        {"frame='x' time='Pause'", {0, -1, Type::Frame}},
        {"frame='' time='pause'", {T2dKeyFrame::kPause, 0, Type::Wait}},
        {"frame='3' lua='f()' jumpto='7' time='1'", {1, 0, Type::Jump, "", "7"}},
        {"frame='3' switchtotimeline='run' time='1'", {1, 0, Type::Switch, "", "run"}},
        {"frame='3' jumpto='' lua='f()' comment='c' time='1'", {1, 2, Type::Lua, "", "f()"}},
        {"comment='c' time='1'", {1, 0, Type::Comment, "", "c"}},
    };
    for (const auto& [attributes, expected] : cases) {
        const T2dKeyFrame read = Parse("<other/><keyframe " + attributes + "/>")->GetKeyFrames().at(0);
        EXPECT_EQ(std::tie(read.time, read.frame, read.type, read.target),
                  std::tie(expected.time, expected.frame, expected.type, expected.target))
            << attributes;
    }
}

TEST(Timeline, ResolvesJumpsToTheFirstKeyFrameOfThatName)
{
    const MountedFolders folders;
    const auto timeline = Parse("<keyframe jumpto='loop'/><keyframe jumpto='Loop'/>"
                                "<keyframe name='loop'/><keyframe name='loop'/>");
    timeline->ResolveJumps();
    EXPECT_EQ(timeline->GetKeyFrames()[0].target, "2;loop");
    EXPECT_EQ(timeline->GetKeyFrames()[1].target, "0;Loop");
    EXPECT_THAT(folders.LogText(), testing::EndsWith("Frame name not found: Loop\n"));
}

TEST(Timeline, LastsOnePassWithoutJumpsCommentsAndPauses)
{
    const auto timeline = Parse("<keyframe frame='1' time='100'/><keyframe jumpto='0'/><keyframe frame='2'/>"
                                "<keyframe comment='c'/><keyframe frame='3' time='pause'/>");
    EXPECT_EQ(timeline->GetName(), "main");
    EXPECT_FLOAT_EQ(timeline->GetDuration(), 0.14f);

    const auto byDefault = CreateDefaultTimeline(4);
    EXPECT_FLOAT_EQ(byDefault->GetDuration(), 0.2f);
    byDefault->SetFrameTime(25);
    EXPECT_FLOAT_EQ(byDefault->GetDuration(), 0.1f);
}

} // namespace
} // namespace TF50::Test
