#include "core/model/proto/p3dfile.pb.h"
#include "core/render/effects/effect2d.h"
#include "core/render/effects/inkingeffect.h"
#include "core/render/effects/toonshadingeffect.h"
#include "core/render/textures/texture.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

namespace TF50::Test {
namespace {

using namespace std::string_literals;
using EffectMessages = EngineTest;

std::shared_ptr<TEffect> Parse(const std::string& bytes, const TString& fileName = "ship.p3d")
{
    TfProtoBuf::Effect message;
    EXPECT_TRUE(message.ParseFromString(bytes));
    return CreateEffectFromProto(fileName, message);
}

std::string Save(const TEffect& effect)
{
    TfProtoBuf::Effect message;
    effect.SaveToProto(message);
    return message.SerializeAsString();
}

TEST_F(EffectMessages, PickTheClassByTheMostDerivedPart)
{
    // The tags are bytes, not text. NOLINTBEGIN(modernize-raw-string-literal)
    const struct {
        std::string emptyParts; ///< The tag of each.
        std::string className;
    } cases[] = {
        {"\x22\x2a\x32", "TInkingEffect"},
        {"\x12\x22\x2a", "TToonShadingEffect"},
        {"\x1a\x22", "T3dEffect"},
        {"\x12\x1a", "T2dEffect"},
        {"\x0a\x12", "none"},
        {"\x0a", "TEffect"},
        {"\x3a", "none"},
    };
    // NOLINTEND(modernize-raw-string-literal)
    for (const auto& [emptyParts, className] : cases) {
        std::string bytes;
        for (const char tag : emptyParts) {
            bytes += {tag, '\0'};
        }
        const auto effect = Parse(bytes);
        EXPECT_EQ(effect ? effect->GetClassName() : "none", className);
    }
    EXPECT_TRUE(LogContains("An un-subclassed TBasicEffect was found in the p3d file.  TBasicEffects"));
}

TEST_F(EffectMessages, ReadStoredNumbersAsEngineValues)
{
    const auto effect = KindCast<T3dEffect>(Parse("\x0a\x06\x08\x01\x20\x04\x28\x03"
                                                  "\x12\x06\x08\x02\x10\x04\x18\x09"
                                                  "\x22\x09\x10\x02\x2a\x05\x1a\x03\x08\xff\x01"s));
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->GetDepthWrite());
    EXPECT_FALSE(effect->GetDepthTest());
    EXPECT_EQ(effect->GetBlendMode(), BlendMode::AdditiveAlpha);
    EXPECT_EQ(effect->GetCullMode(), CullMode::Clockwise);
    EXPECT_EQ(effect->GetTextureFilter(), TextureFilter::Point);
    EXPECT_EQ(effect->GetAddressU(), AddressMode::Mirror);
    EXPECT_EQ(effect->GetAddressV(), AddressMode::Unset);
    EXPECT_EQ(effect->GetShadingMode(), ShadingMode::Flat);
    EXPECT_EQ(effect->GetMaterial(), (TMaterial{.diffuse = {0, 0, 1, 0}}));
}

TEST_F(EffectMessages, CarryAWholeChainThereAndBack)
{
    WritePng("ramp.png", 2, 1, TColor32(1, 2, 3));
    const TMaterial material{TColor::FromBytes(1, 2, 3, 4), TColor::FromBytes(5, 6, 7, 8),
                             TColor::FromBytes(9, 10, 11, 12), TColor::FromBytes(13, 14, 15, 16), 17};
    TToonShadingEffect toon;
    toon.SetMaterial(material);
    toon.SetRampTexture(TTexture::Get("ramp.png"));
    const auto ink = std::make_shared<TInkingEffect>();
    ink->SetWidth(5);
    ink->SetInkColor({1, 0, 0, 1});
    toon.SetNext(ink);
    ink->SetNext(CreateDefault2dEffect());
    ink->GetNext()->SetBlendMode(BlendMode::Copy);

    const auto first = KindCast<TToonShadingEffect>(Parse(Save(*toon.Clone())));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetMaterial(), material);
    EXPECT_EQ(first->GetRampTexture(), toon.GetRampTexture());
    const auto second = KindCast<TInkingEffect>(first->GetNext());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetWidth(), 5);
    EXPECT_EQ(second->GetInkColor(), ink->GetInkColor());
    ASSERT_TRUE(KindCast<T2dEffect>(second->GetNext()));
    EXPECT_EQ(second->GetNext()->GetBlendMode(), BlendMode::Inherit) << "files have no number for copying";
}

TEST_F(EffectMessages, LookForATextureBesideTheModelFirst)
{
    WritePng("hull.png", 1, 1, TColor32(1, 2, 3));
    WritePng("ships/hull.png", 2, 2, TColor32(1, 2, 3));
    const std::string bytes = "\x12\x0a\x22\x08hull.png\x1a\x00"s;
    EXPECT_EQ(Parse(bytes, "ships/brig.p3d")->GetTexture()->GetWidth(), 2);
    EXPECT_EQ(Parse(bytes, "boats/skiff.p3d")->GetTexture()->GetWidth(), 1);
    EXPECT_EQ(Parse(bytes, "raft.p3d")->GetTexture()->GetWidth(), 1);
}

TEST(Effect, ReportsEachChangeAlongItsChainOnce)
{
    TEffect first;
    first.SetNext(std::make_shared<TEffect>());
    first.GetNext()->SetDepthTest(true);
    EXPECT_TRUE(first.HasChanged());
    EXPECT_TRUE(first.HasChanged());
    first.SetBlendMode(BlendMode::Normal);
    EXPECT_FALSE(first.HasChanged());
}

TEST(ModelFileSchema, NeedsRequiredFieldsAndSkipsUnknownOnes)
{
    const struct {
        std::string bytes;
        bool parses;
    } cases[] = {
        {""s, true},
        {"\x2a\x00"s, true},                     // A model needs no name,
        {"\x1a\x00"s, false},                    // a mesh does.
        {"\x1a\x05\x0a\x00\x98\x06\x01"s, true}, // Field 99.
        {"\x1a\x05\x0a\x00"s, false},            // Cut short.
    };
    for (const auto& test : cases) {
        EXPECT_EQ(TfProtoBuf::P3dFile().ParseFromString(test.bytes), test.parses) << &test - cases;
    }
}

} // namespace
} // namespace TF50::Test
