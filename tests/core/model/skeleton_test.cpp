#include "core/model/matrixcolumns.h"
#include "core/model/quaternion.h"
#include "tests/core/model/modelfixture.h"

#include <cmath>

namespace TF50::Test {
namespace {

using Channel = TSkeletalAnimation::TAnimationChannel;

TVec4 AboutZ(float degrees)
{
    return {0, 0, std::sin(ToRadians(degrees) / 2), std::cos(ToRadians(degrees) / 2)};
}

/// A channel whose keys stand at these places along x.
Channel Along(const char* name, std::initializer_list<float> places)
{
    Channel channel{name, {}};
    for (const float x : places) {
        channel.keys.push_back({.translation = {x, 0, 0}});
    }
    return channel;
}

TVec3 PlaceOf(const TSkeleton& skeleton, size_t bone)
{
    return GetColumn(skeleton.GetBones()[bone].GetPose(), kTranslationColumn);
}

TEST(Quaternion, KeepsTheHandednessOfStoredFiles)
{
    const TMat4 matrix = QuatToMatrix(AboutZ(90));
    EXPECT_NEAR(matrix[0][1], 1, 1e-6);
    EXPECT_NEAR(matrix[1][0], -1, 1e-6);
    EXPECT_EQ(QuatToMatrix({}), TMat4{});
}

TEST(Quaternion, ComesBackFromItsMatrix)
{
    for (TVec4 rotation : {TVec4{1, 2, 3, 9}, TVec4{9, 2, 3, 1}, TVec4{2, 9, 3, 1}, TVec4{2, 3, 9, 1}}) {
        rotation.Normalize();
        EXPECT_NEAR(QuatFromMatrix(TBoneTransform{rotation, {1, 2, 3}, {2, 2, 2}}.ToMatrix()).Dot(rotation),
                    1, 1e-5);

        const auto parts =
            TBoneTransform::FromMatrix(TBoneTransform{rotation, {1, 2, 3}, {2, 3, 4}}.ToMatrix());
        EXPECT_NEAR(parts.rotation.Dot(rotation), 1, 1e-5);
        EXPECT_THAT(parts.translation, IsNear({1, 2, 3}));
        EXPECT_THAT(parts.scale, IsNear({2, 3, 4}));
    }
}

TEST(Quaternion, InterpolatesTheShorterWayRound)
{
    for (const auto& [to, quarter] :
         {std::pair{120.0f, 30.0f}, {240.0f, -30.0f}, {4.0f, 1.0f}, {0.0f, 0.0f}}) {
        EXPECT_LT((Slerp(AboutZ(0), AboutZ(to), 0.25f) - AboutZ(quarter)).Length(), 1e-4) << to;
    }
}

TEST(SkeletalAnimation, SpreadsItsKeysOverTheDuration)
{
    const TSkeletalAnimation animation("walk",
                                       {Along("still", {7}), Along("long", {}),
                                        Along("long", {0, 10, 20, 30}), Along("long", {99}),
                                        Along("short", {0, 4}), Along("keyless", {})},
                                       2);
    const struct {
        const char* channel;
        float time;
        float x;
    } cases[] = {{"long", -1, 0}, {"long", 0.75f, 15}, {"long", 1.6f, 30}, {"long", 9, 30},
                 {"still", 1, 7}, {"short", 0.25f, 2}, {"short", 1, 4}};
    for (const auto& [channel, time, x] : cases) {
        EXPECT_EQ(animation.Sample(channel, time).value().translation.x, x) << channel << ' ' << time;
    }
    EXPECT_FALSE(animation.Sample("Long", 0));
    EXPECT_FALSE(animation.Sample("keyless", 0));
    EXPECT_EQ(TSkeletalAnimation("instant", {Along("a", {1, 2})}, 0).Sample("a", 1)->translation.x, 1);
}

using Skeleton = ModelFixture;

TEST_F(Skeleton, PadsKeyListsThatRunShort)
{
    TfProtoBuf::SkeletalAnimation message;
    TSkeletalAnimation("walk", {{"a", {{AboutZ(90), {1, 1, 1}, {2, 2, 2}}}}}, 1).WriteTo(message);
    message.mutable_channels(0)->clear_translation_keys();
    message.mutable_channels(0)->clear_scale_keys();
    EXPECT_EQ(CreateSkeletalAnimationFromProto("file", message)->Sample("a", 0), TBoneTransform{AboutZ(90)});
}

TEST_F(Skeleton, BlendsAnimationsByWeightAndRestsWithoutThem)
{
    const auto pose = [](const TBoneTransform& key, float weight) {
        return Hold(std::make_shared<TSkeletalAnimation>("pose", std::vector<Channel>{{"arm", {key}}}, 1), 0,
                    weight);
    };
    TSkeleton skeleton("rig", {{"", "body", TBone::kNoParent, MovedBy({0, 0, 1})},
                               {"", "arm", 0, {}},
                               {"", "hand", 1, MovedBy({1, 0, 0})}});

    skeleton.BlendAnimations(Instances{pose({AboutZ(90), {4, 0, 0}, {5, 1, 1}}, 1),
                                       pose({AboutZ(90), {8, 0, 0}}, 3), pose({AboutZ(10), {99, 0, 0}}, 0),
                                       Hold(nullptr, 0)});
    skeleton.UpdatePose();
    EXPECT_THAT(PlaceOf(skeleton, 1), IsNear({7, 0, 1}));
    EXPECT_THAT(PlaceOf(skeleton, 2), IsNear({7, -2, 1}));

    skeleton.BlendAnimations({});
    skeleton.UpdatePose();
    EXPECT_THAT(PlaceOf(skeleton, 2), IsNear({1, 0, 1}));
}

TEST_F(Skeleton, PosesBonesWithoutAProperParentAsRoots)
{
    const TMat4 rest = MovedBy({1, 0, 0});
    TSkeleton skeleton("rig", {{"", "own", 0, rest}, {"", "beyond", 3, rest}, {"", "below", -2, rest}});
    skeleton.UpdatePose();
    for (const TBone& bone : skeleton.GetBones()) {
        EXPECT_EQ(bone.GetPose(), rest) << bone.GetNodeName();
    }
}

} // namespace
} // namespace TF50::Test
