#include "bench/allocationcount.h"
#include "core/foundation/clock.h"
#include "core/model/collada/colladaimporter.h"
#include "core/model/skeletalanimation.h"
#include "core/model/skinmesh.h"
#include "tests/support/engineharness.h"

#include <benchmark/benchmark.h>

namespace TF50 {
namespace {

constexpr int kBoneCount = 50;
constexpr int kVertexCount = 5000;

TString BoneName(int index)
{
    return TString::Format("character_bone_number_%d", index);
}

TSkeleton MakeChain()
{
    std::vector<TBone> bones;
    bones.reserve(kBoneCount);
    for (int i = 0; i < kBoneCount; ++i) {
        bones.emplace_back(BoneName(i), BoneName(i), i - 1, TMat4{});
    }
    return {"chain", bones};
}

std::shared_ptr<TAnimation> MakeSway()
{
    const TBoneTransform bent{{0, 0, 0.6f, 0.8f}, {0, 1, 0}};
    std::vector<TSkeletalAnimation::TAnimationChannel> channels;
    channels.reserve(kBoneCount);
    for (int i = 0; i < kBoneCount; ++i) {
        channels.push_back({BoneName(i), {TBoneTransform{}, bent}});
    }
    return std::make_shared<TSkeletalAnimation>("sway", channels, 1);
}

/// The worst case: lit vertices, each with all four influences.
TSkinMesh MakeSkin()
{
    std::vector<TSkinRecord> records(kVertexCount, {.weights = {0.4f, 0.3f, 0.2f, 0.1f}});
    int next = 0;
    for (TSkinRecord& record : records) {
        for (uint16_t& joint : record.joints) {
            joint = next++ % kBoneCount;
        }
    }
    std::vector<TSkinJoint> joints;
    joints.reserve(kBoneCount);
    for (int i = 0; i < kBoneCount; ++i) {
        joints.push_back({BoneName(i), {}});
    }
    const std::vector<TLitVertex> vertices(kVertexCount, {{1, 2, 3}, {0.6f, 0.8f, 0}});
    const auto mesh =
        std::make_shared<TMeshImpl>("body", vertices, std::vector<uint16_t>(), PrimitiveType::PointList);
    return {"skin", mesh, records, joints};
}

void PoseAndSkinFiveThousandVertices(benchmark::State& state)
{
    const Test::EngineHarness engine;
    TSkeleton skeleton = MakeChain();
    TSkinMesh skin = MakeSkin();
    const std::array instances{std::make_shared<T3dAnimationInstance>(MakeSway(), TClock::Create())};
    instances[0]->SetTime(0.2f);

    const uint64_t allocations = Bench::CountAllocations();
    for (auto _ : state) {
        skeleton.BlendAnimations(instances);
        skeleton.UpdatePose();
        skin.Skin(skeleton);
        benchmark::DoNotOptimize(skin.GetLitVertices().data());
    }
    Bench::ReportAllocations(state, allocations);
}
BENCHMARK(PoseAndSkinFiveThousandVertices)->Unit(benchmark::kMicrosecond);

/// A strip of triangles, and a node that shows it. Every "@" stands for its number.
constexpr const char* kPiece = R"(
    <geometry id="strip@"><mesh>
      <source id="points@">
        <float_array id="array@" count="18">0 0 0 1.5 0 0 0 1.5 0 1.5 1.5 0 0 3.25 0 1.5 3.25 0</float_array>
        <technique_common>
          <accessor source="#array@" count="6" stride="3"><param name="XYZ" type="float3"/></accessor>
        </technique_common>
      </source>
      <vertices><input semantic="POSITION" source="#points@"/></vertices>
      <tristrips count="4"><input semantic="VERTEX" offset="0"/><p>0 1 2 3 4 5</p></tristrips>
    </mesh></geometry>)";
constexpr const char* kNode = R"(
    <node id="node@">
      <instance_geometry url="#strip@"/>
      <instance_controller><skeleton>#node@</skeleton></instance_controller>
    </node>)";

TString Numbered(const char* pattern, int64_t count)
{
    TString text;
    for (int64_t i = 0; i < count; ++i) {
        text += TString(pattern).Replace("@", std::to_string(i), TStringFlags::ReplaceAll);
    }
    return text;
}

void ImportColladaDocument(benchmark::State& state)
{
    const Test::EngineHarness engine;
    const TString text =
        "<COLLADA><library_geometries>" + Numbered(kPiece, state.range()) +
        "</library_geometries><library_visual_scenes><visual_scene id='all'><node id='root'>" +
        Numbered(kNode, state.range()) + "</node></visual_scene></library_visual_scenes>" +
        "<scene><instance_visual_scene url='#all'/></scene></COLLADA>";

    for (auto _ : state) {
        TiXmlDocument document;
        document.Parse(text.CStr());
        if (!TColladaImporter("pieces", *document.RootElement()).Succeeded()) {
            state.SkipWithError("The import failed.");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.ByteLength()));
}
BENCHMARK(ImportColladaDocument)->RangeMultiplier(10)->Range(100, 10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TF50
