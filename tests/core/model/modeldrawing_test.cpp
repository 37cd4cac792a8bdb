#include "tests/core/model/modelfixture.h"

namespace TF50::Test {
namespace {

constexpr TColor32 kYellow{255, 255, 0};

class ModelDrawing : public ModelFixture {
protected:
    ModelDrawing()
    {
        WritePng("models/textures/paint.png", 2, 2, [](int, int y) { return y == 0 ? kRed : kGreen; });
        m_signpost = Open("models/signpost.dae", Embedded::SignpostDocument());
    }

    std::vector<uint32_t> PictureOf(TContainerFile& container, float seconds)
    {
        DrawModels(container, seconds);
        return m_renderer.ReadScreen();
    }

    std::shared_ptr<TContainerFile> m_signpost;
};

TEST_F(ModelDrawing, ShowsAnImportedSkinInTwoPoses)
{
    ASSERT_TRUE(m_signpost->IsLoaded());

    DrawModels(*m_signpost, 0);
    SaveScreenshot("signpost-upright");
    EXPECT_THAT(Pixel(64, 88), IsAbout(kGreen));
    EXPECT_THAT(Pixel(64, 38), IsAbout(kRed));
    EXPECT_THAT(Pixel(64, 22), IsAbout(kYellow));
    EXPECT_EQ(Pixel(90, 64), kBlue);

    DrawModels(*m_signpost, 1);
    SaveScreenshot("signpost-tipped");
    EXPECT_THAT(Pixel(64, 88), IsAbout(kGreen));
    EXPECT_EQ(Pixel(64, 38), kBlue);
    EXPECT_THAT(Pixel(90, 64), IsAbout(kRed));
    EXPECT_THAT(Pixel(105, 64), IsAbout(kYellow));
}

TEST_F(ModelDrawing, AppliesTheWorldMatrixAfterTheBones)
{
    DrawModels(*m_signpost, 1, MovedBy({-1, 0, 0}).Transpose());
    EXPECT_THAT(Pixel(32, 88), IsAbout(kGreen));
    EXPECT_THAT(Pixel(73, 64), IsAbout(kYellow));
}

TEST_F(ModelDrawing, GivesTheSamePictureAfterATripThroughP3d)
{
    const auto copy = Open("models/copy.p3d", MakeP3d(*m_signpost));
    ASSERT_TRUE(copy->IsLoaded());
    for (const float seconds : {0.0f, 0.25f, 1.0f}) {
        EXPECT_TRUE(PictureOf(*copy, seconds) == PictureOf(*m_signpost, seconds)) << seconds;
    }
    EXPECT_FALSE(PictureOf(*copy, 0) == PictureOf(*copy, 0.25f));
}

TEST_F(ModelDrawing, DrawsAModelWithoutASkeletonUndeformed)
{
    TfProtoBuf::P3dFile file;
    ASSERT_TRUE(file.ParseFromString(MakeP3d(*m_signpost)));
    file.mutable_models(0)->clear_skeleton();
    DrawModels(*Open("models/still.p3d", file.SerializeAsString()), 1);
    EXPECT_THAT(Pixel(64, 40), IsAbout(kGreen));
    EXPECT_THAT(Pixel(64, 10), IsAbout(kRed));
}

TEST_F(ModelDrawing, SurvivesDamageToAnyPartOfAP3dFile)
{
    const std::string whole = MakeP3d(*m_signpost);
    int loaded = 0;
    for (size_t at = 0; at < whole.size(); at += 5) {
        std::string damaged = whole;
        damaged[at] ^= static_cast<char>(1 << at % 8);
        Open("models/cut.p3d", whole.substr(0, at));
        const auto container = Open("models/damaged.p3d", damaged);
        loaded += container->IsLoaded();
        DrawModels(*container, 0.25f);
    }
    EXPECT_GT(loaded, 0);
    EXPECT_TRUE(LogContains("is damaged"));
}

} // namespace
} // namespace TF50::Test
