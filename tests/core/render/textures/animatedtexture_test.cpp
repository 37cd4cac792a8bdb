#include "core/anim/keyframedanimation.h"
#include "core/foundation/binarywriter.h"
#include "core/foundation/files/file.h"
#include "core/render/textures/animatedtexture.h"
#include "core/render/textures/surfacetexture.h"
#include "tests/core/render/textures/texturefixture.h"

#include <climits>

namespace TF50::Test {
namespace {

class AnimatedTexture : public TextureFixture {
protected:
    AnimatedTexture()
    {
        WritePng("fx/sheet.png", 16, 8,
                 [](int x, int) { return TColor32(0, 0, 0, static_cast<uint8_t>(x)); });
        WriteFileText("fx/spark.xml", R"(
            <anything>
              <img name="sheet" regx="3" regy="4"/>
              <framelist>
                <frame x="0" y="0" w="4" h="8" regx="1" regy="2" xform="2 0 0 2 5"/>
                <frame x="4" y="1" w="6" h="7" alpha="0.5"><anchor name="a"/><anchor name="b"/></frame>
                <frame x="10" w="6" h="2" regx="7" xform="-10000000"/>
              </framelist>
              <script>Play()</script>
            </anything>)");
    }
};

struct OldFile {
    int32_t version = 2;
    int32_t frameCount = 1;
    int32_t anchorCount = 0;
    std::string_view script = {};
};

std::string Encode(const OldFile& file)
{
    TBinaryWriter out;
    const auto integers = [&out](std::initializer_list<int32_t> values) {
        for (const int32_t value : values) {
            out.Write<int32_t>(value);
        }
    };
    const auto text = [&out](std::string_view value) {
        out.Write<int32_t>(static_cast<int32_t>(value.size())).WriteBytes(value);
    };

    out.WriteBytes("ANIM");
    integers({0, file.version, -1, 0});
    out.WriteBytes("IMGN");
    integers({3, 4, 16, 8});
    if (file.version == 1) {
        integers({0, 0, 0, 0});
    }
    text(std::string_view("sheet\0rest", 10));
    text("");
    out.WriteBytes("FRMS");
    integers({file.frameCount, 1, 2, 4, 1, 6, 7});
    if (file.version >= 2) {
        out.Write<float>(0.5f);
    }
    for (const float value : {1.0f, 0.0f, 0.0f, 1.0f, 5.0f, 6.0f}) {
        out.Write<float>(value);
    }
    text("frame");
    integers({file.anchorCount});
    if (!file.script.empty()) {
        out.WriteBytes("SCRP");
        text(file.script);
    }
    return out.Bytes();
}

TEST_F(AnimatedTexture, ReadsFramesThatInheritFromTheOneBefore)
{
    const auto texture = TAnimatedTexture::Get("fx/Spark");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetFrameCount(), 3);
    EXPECT_EQ(texture->GetRegistrationPoint(), (TPoint{3, 4}));
    EXPECT_EQ(texture->GetFrameRect(1), (TRect{4, 1, 10, 8}));
    EXPECT_EQ(texture->GetFrameBounds(1), (TRect{-1, -2, 5, 5}));
    EXPECT_EQ(texture->GetFrameTransform(1), TMat3(2, 0, 0, 0, 2, 0, 5, 0, 1));
    EXPECT_EQ(texture->GetFrameOffset(2), (TPoint{7, 0}));
    EXPECT_FALSE(texture->GetFrameTransform(2));
    EXPECT_EQ(texture->GetFrameBounds(3), TRect());
    EXPECT_EQ(texture->GetScript(), "");
    EXPECT_EQ(texture->GetTimeline("main")->GetOwner(), texture);
    EXPECT_FLOAT_EQ(texture->GetTimeline("main")->GetDuration(), 0.15f);
}

TEST_F(AnimatedTexture, ActsAsItsCurrentFrame)
{
    const auto texture = TAnimatedTexture::Get("fx/spark", true);
    EXPECT_EQ(TTexture::Get("fx/spark"), texture);
    texture->SetFrame(1);
    texture->SetFrame(3);
    texture->SetFrame(-2);
    EXPECT_EQ(texture->GetWidth(), 6);
    EXPECT_EQ(texture->GetPixelAlpha(2, 0), 6);
    EXPECT_EQ(texture->GetCurrentFrameAnchorCount(), 2);

    const TDrawInfo placed = texture->PlaceCurrentFrame(TDrawInfo({100, 0}, 0.5f, 3.0f));
    EXPECT_EQ(placed.origin, (TVec2{1, 2}));
    EXPECT_EQ(placed.alpha, 0.25f);
    EXPECT_EQ(placed.transform.Transform({1, 1}), (TVec2{121, 6}));

    texture->SetFrame(TAnimatedTexture::kNoFrame);
    EXPECT_EQ(texture->GetWidth(), 0);
    EXPECT_FALSE(texture->GetCurrentFrameTexture());
}

TEST_F(AnimatedTexture, PassesItsOptionsOnToTheSheet)
{
    WritePng("other.png", 16, 8, TColor32(9, 0, 0));
    EXPECT_EQ(TAnimatedTexture::Get("fx/spark?image=other,mipmap", true)->GetSheet()->GetName(),
              "other?noqueue,image=other,mipmap");
    EXPECT_EQ(TAnimatedTexture::Get("fx/spark?mask=other")->GetPixelAlpha(0, 0), 9);
    EXPECT_FALSE(TAnimatedTexture::Get("fx/spark?mask=missing"));
    EXPECT_FALSE(TAnimatedTexture::Get("fx/sheet"));

    const auto lazy = TAnimatedTexture::Get("fx/spark?proxyload");
    EXPECT_EQ(lazy->GetLoadState(), LoadState::NotLoaded);
    EXPECT_EQ(lazy->GetFrameCount(), 3);
}

TEST_F(AnimatedTexture, TakesMaskAndTimelinesFromItsDescription)
{
    WritePng("fx/cut.png", 16, 8, TColor32(77, 0, 0));
    WriteFileText("fx/walk.xml", R"(
        <sequence>
          <img name="sheet" mask="cut"/>
          <framelist><frame w="4" h="4"/></framelist>
          <timeline name="walk" frametime="10"/>
          <timeline name="walk" frametime="20"/>
        </sequence>)");
    const auto texture = TAnimatedTexture::Get("fx/walk.xml");
    EXPECT_EQ(texture->GetPixelAlpha(0, 0), 77);
    EXPECT_EQ(texture->GetTimeline("walk")->GetFrameTime(), 20);
    EXPECT_FALSE(texture->GetTimeline("main"));
}

TEST_F(AnimatedTexture, SaysWhatADescriptionLacks)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<s", "a sequence node"},
        {"<s/>", "an img node"},
        {"<s><img/></s>", "a framelist node"},
        {"<s><img/><framelist/></s>", "any frames!"},
    };
    for (const auto& [xml, lack] : cases) {
        WriteFileText("bad.xml", xml);
        const auto texture = TAnimatedTexture::Create("bad", true);
        EXPECT_EQ(texture->GetLoadState(), LoadState::Failed);
        EXPECT_TRUE(Logged(std::string("Animation bad does not contain ") + lack)) << xml;
        texture->Draw({});
    }
}

TEST_F(AnimatedTexture, ReadsTheOldFormatAndScriptsOnlyWhenAllowed)
{
    WriteFileText("fx/one.anm", Encode({.version = 1, .anchorCount = -5}));
    WriteFileText("fx/two.anm", Encode({.script = "Walk()"}));
    EXPECT_FALSE(TAnimatedTexture::Create("fx/one.anm", true)->IsLoaded());

    SetSetting("animreadoldscript", "1");
    const auto one = AssetCast<TAnimatedTexture>(m_assets.LoadAsset("fx/one"));
    ASSERT_TRUE(one && one->IsLoaded());
    EXPECT_EQ(one->GetFrameRect(0), (TRect{4, 1, 10, 8}));
    EXPECT_EQ(one->GetFrameTransform(0), TMat3::Translation({5, 6}));
    EXPECT_EQ(one->PlaceCurrentFrame({}).alpha, 1.0f);
    EXPECT_TRUE(one->GetTimeline("main"));

    const auto two = TAnimatedTexture::Create("fx/two", true);
    EXPECT_EQ(two->PlaceCurrentFrame({}).alpha, 0.5f);
    EXPECT_EQ(two->GetScript(), "Walk()");
    EXPECT_FALSE(two->GetTimeline("main"));
    EXPECT_EQ(TAnimatedTexture::Get("fx/spark")->GetScript(), "Play()");
}

TEST_F(AnimatedTexture, RefusesAnOldFileThatIsCutOffOrLies)
{
    SetSetting("animreadoldscript", "1");
    std::vector<std::string> files = {Encode({.frameCount = INT_MAX}), Encode({.anchorCount = INT_MAX})};
    for (std::string rest = Encode({}); !rest.empty();) {
        rest.pop_back();
        files.push_back(rest);
    }
    for (const std::string& file : files) {
        WriteFileText("fx/bad.anm", file);
        EXPECT_FALSE(TAnimatedTexture::Create("fx/bad", true)->IsLoaded()) << file.size();
    }
    EXPECT_TRUE(Logged("Animation fx/bad is damaged"));
}

} // namespace
} // namespace TF50::Test
