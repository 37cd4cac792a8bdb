#include "core/render/drawcache.h"

#include <gmock/gmock.h>

namespace TF50 {
namespace {

using testing::ElementsAre;

class DrawCache : public testing::Test {
protected:
    struct Batch {
        PrimitiveType type;
        std::size_t vertexCount;
        std::vector<uint16_t> indices;
    };

    std::vector<Batch> m_batches;
    TDrawCache m_cache{[this](const Geometry& geometry) {
        m_batches.push_back({geometry.type,
                             geometry.vertices.size() / VertexSize(geometry.layout),
                             {geometry.indices.begin(), geometry.indices.end()}});
    }};
    const TQuad m_quad{};
};

TEST_F(DrawCache, JoinsQuadsListsAndIndexedListsWithoutTheirStrayCorners)
{
    const uint16_t indices[] = {3, 1, 0, 2};
    m_cache.DrawVertices(PrimitiveType::TriangleFan, m_quad);
    m_cache.DrawVertices(PrimitiveType::TriangleList, m_quad);
    m_cache.DrawIndexedVertices(PrimitiveType::TriangleList, m_quad, indices);
    EXPECT_TRUE(m_batches.empty());

    m_cache.Flush();
    m_cache.Flush();
    ASSERT_EQ(m_batches.size(), 1u);
    EXPECT_EQ(m_batches[0].vertexCount, 12u);
    EXPECT_THAT(m_batches[0].indices, ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 11, 9, 8));
}

TEST_F(DrawCache, KeepsTheOrderAcrossFormatsAndPrimitivesThatCannotJoin)
{
    const TLitVertex triangle[3] = {};
    m_cache.DrawVertices(PrimitiveType::TriangleList, triangle);
    m_cache.DrawVertices(PrimitiveType::TriangleFan, m_quad);
    m_cache.DrawVertices(PrimitiveType::TriangleStrip, m_quad);
    ASSERT_EQ(m_batches.size(), 3u);
    EXPECT_EQ(m_batches[0].vertexCount, 3u);
    EXPECT_EQ(m_batches[1].indices.size(), 6u);
    EXPECT_EQ(m_batches[2].type, PrimitiveType::TriangleStrip);
}

TEST_F(DrawCache, DrawsAListLargerThanABatchOnItsOwn)
{
    const std::vector<TLitVertex> many(90'000);
    const uint16_t indices[] = {0, 1, 2};
    m_cache.DrawVertices(PrimitiveType::TriangleList, many);
    m_cache.DrawIndexedVertices(PrimitiveType::TriangleList, many, indices);
    ASSERT_EQ(m_batches.size(), 2u);
    EXPECT_EQ(m_batches[0].vertexCount, 90'000u);
    EXPECT_EQ(m_batches[1].vertexCount, 90'000u);
    EXPECT_THAT(m_batches[1].indices, ElementsAre(0, 1, 2));
}

TEST_F(DrawCache, DropsAListWhoseIndexNamesNoVertex)
{
    const uint16_t indices[] = {0, 1, 4};
    m_cache.DrawIndexedVertices(PrimitiveType::TriangleList, m_quad, indices);
    m_cache.DrawIndexedVertices(PrimitiveType::LineStrip, m_quad, indices);
    m_cache.Flush();
    EXPECT_TRUE(m_batches.empty());
}

} // namespace
} // namespace TF50
