#include "core/anim/particles/luaparticlesystem.h"

#include "core/anim/particles/2dparticlerenderer.h"
#include "core/anim/particles/particlecompiler.h"
#include "core/anim/particles/particlenodes.h"
#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/files/filesystem.h"
#include "core/foundation/log.h"
#include "core/foundation/random.h"
#include "core/foundation/settings.h"
#include "core/platform/system.h"
#include "core/render/textures/texture.h"
#include "core/script/binding.h"
#include "core/script/script.h"
#include "core/script/scriptcode.h"
#include "core/script/scriptlibraries.h"

#include <algorithm>
#include <cmath>

namespace Embedded {
std::string_view ParticlesLua();
}

namespace TF50 {

namespace {

constexpr size_t kMaxFloatsPerParticle = 255;
/// Far more than can be drawn; it keeps a mistyped number from exhausting the memory.
constexpr int kMaxCapacity = 200'000;
constexpr const char* kUpdateFunction = "Update";

/// One generator serves all systems, and goes with the last of them.
std::shared_ptr<TRandom> ShareRandom()
{
    static std::weak_ptr<TRandom> shared;
    auto random = shared.lock();
    if (!random) {
        shared = random = std::make_shared<TRandom>();
        random->SeedArray(CreateGuid());
    }
    return random;
}

std::shared_ptr<TScript> CreateScript(const std::shared_ptr<TRandom>& random)
{
    auto script = std::make_shared<TScript>();
    OpenMathLibrary(script->GetLuaState());
    if (GetSettingBool("nojit")) {
        DisableJit(script->GetLuaState());
    }
    ParticleMember::CreateMetatable(script->GetLuaState());
    script->Bind("RandomRange", [random](int low, int high) { return RandomRange(*random, low, high); });
    script->Bind("RandomFloat", [random] { return NextParticleFloat(*random); });
    script->Bind("GetParticleMemberParts", [](const TLuaObjectWrapper& value) {
        const auto member = ParticleMember::FromLua(value).value_or(ParticleMember());
        return std::tuple(member.offset, member.width);
    });

    static const TScriptCode library("particles.lua", std::string(Embedded::ParticlesLua()));
    script->RunCode(library);
    return script;
}

std::shared_ptr<TScript> ShareScript(const std::shared_ptr<TRandom>& random)
{
    static std::weak_ptr<TScript> shared;
    auto script = shared.lock();
    if (!script) {
        shared = script = CreateScript(random);
    }
    return script;
}

/// An asset that is there already, under either name, comes before one that has to be loaded.
std::shared_ptr<TAsset> FindTextureAsset(TAssetManager& assets, const TString& name, const TString& folder)
{
    for (const bool load : {false, true}) {
        for (const TString& candidate : {name, folder + name}) {
            auto asset = load ? assets.LoadAsset(candidate) : assets.FindAsset(candidate);
            if (asset && asset->EnsureLoaded()) {
                return asset;
            }
        }
    }
    return nullptr;
}

} // namespace

TLuaParticleSystem::TLuaParticleSystem(std::unique_ptr<TParticleRenderer> renderer)
    : m_renderer(renderer ? std::move(renderer) : std::make_unique<T2dParticleRenderer>()),
      m_random(ShareRandom()), m_sharesScript(GetSettingBool("lpsonescript")), m_updateName(kUpdateFunction)
{
    if (m_sharesScript) {
        static int nextIndex = 0;
        m_updateName += TString::Format("%d", nextIndex++);
    }
    Setup();
}

TLuaParticleSystem::~TLuaParticleSystem()
{
    if (m_script.use_count() > 1) {
        m_script->SetGlobal(m_updateName, nullptr);
        m_script->CollectGarbage();
    }
}

void TLuaParticleSystem::Setup()
{
    m_initProgram.Clear();
    m_animProgram.Clear();
    m_valueNodes.clear();
    m_particles.SetCapacity(0, 0);

    m_script = m_sharesScript ? ShareScript(m_random) : CreateScript(m_random);
    m_compiler = std::make_unique<TParticleCompiler>(*m_script);
    BindScriptFunctions();
    m_script->RunChunk(m_renderer->GetMemberScript(), "TLuaParticleSystem ParticleRenderer init string");
}

int TLuaParticleSystem::RegisterValue(const TString& name, TParticleFunction* node)
{
    m_valueNodes.push_back(node);
    node->SetName(name);
    const ParticleMember member{static_cast<int16_t>(-std::ssize(m_valueNodes)), node->GetResultWidth({})};
    m_script->SetGlobal(name, member.ToLua(m_script->GetLuaState()));
    return member.offset;
}

void TLuaParticleSystem::RegisterValueFunction(const TString& name, TParticleFunction::Creator creator)
{
    m_compiler->RegisterValueFunction(name, std::move(creator));
}

bool TLuaParticleSystem::Load(const TString& name)
{
    m_spawnAccumulator = 0.0f;
    ReclaimSharedScript();
    if (!name.Contains(".lua")) {
        m_script->DoLuaString(name);
    } else if (!RunFile(name)) {
        return false;
    }
    if (m_sharesScript) {
        m_script->SetGlobal(m_updateName, m_script->GetGlobal(kUpdateFunction));
    }
    m_done = false;
    return true;
}

void TLuaParticleSystem::Update(int milliseconds)
{
    ReclaimSharedScript();
    m_script->GetGlobalFunction(m_updateName).Call(milliseconds / 1000.0);

    ParticleContext context{*m_random, m_valueNodes, static_cast<uint32_t>(std::max(milliseconds, 0))};
    ParticleValueStack stack;
    m_particles.Sweep([&](std::span<float> particle) {
        context.data = particle;
        m_animProgram.Run(context, stack);
        return context.alive;
    });
}

void TLuaParticleSystem::Draw(const TVec3& origin)
{
    if (GetParticleCount() > 0) {
        m_renderer->Draw(origin, 1.0f, m_particles);
    }
}

void TLuaParticleSystem::BindScriptFunctions()
{
    m_bindings = std::make_unique<TScriptBindings>(*m_script);
    for (size_t count = 1; count <= ParticleValue::kMaxWidth; ++count) {
        const auto setOption = [this, count](const TString& name, float a, float b, float c, float d) {
            const float values[] = {a, b, c, d};
            m_renderer->SetOption(name, std::span(values, count));
        };
        m_bindings->Bind(TString::Format("SetRendererOption%d", count), setOption);
    }
    m_bindings->Bind("SetNumParticles", this, &TLuaParticleSystem::SetNumParticles);
    m_bindings->Bind("_SetTexture", this, &TLuaParticleSystem::SetTexture);
    m_bindings->Bind("CreateParticles", this, &TLuaParticleSystem::CreateParticles);
    m_bindings->Bind("Allocate", this, &TLuaParticleSystem::Allocate);
    m_bindings->Bind("CompileParam", m_compiler.get(), &TParticleCompiler::Compile);
    m_bindings->Bind("GetParticleCount", this, &TLuaParticleSystem::GetParticleCount);
    m_bindings->Bind("AccumulateInitStream", [this] { m_initProgram.TakeFrom(m_compiler->GetOutput()); });
    m_bindings->Bind("AccumulateAnimStream", [this] { m_animProgram.TakeFrom(m_compiler->GetOutput()); });
    m_bindings->Bind("Done", [this] { m_done = true; });
}

void TLuaParticleSystem::ReclaimSharedScript()
{
    if (m_sharesScript) {
        m_bindings->Rebind();
    }
}

bool TLuaParticleSystem::RunFile(const TString& fileName)
{
    if (!FileExists(fileName)) {
        return false;
    }
    m_folder = fileName.Substr(0, fileName.FindLast("/") + 1);
    const TString searchPath = m_folder + "?;fx/?";
    const auto code = TScriptCode::Get(fileName.Substr(m_folder.Length()), searchPath);
    if (!code) {
        return false;
    }
    m_script->GetGlobals().GetTableOrEmpty("package").Set("path", searchPath + ";?");
    // A mistake part of the way through is logged, and the effect goes on with what came before it; a file
    // that does not compile has set up nothing.
    return m_script->RunCode(*code) || code->Compiles();
}

TLuaObjectWrapper TLuaParticleSystem::Allocate(int width)
{
    const size_t offset = m_particles.GetFloatsPerParticle();
    const auto floats = static_cast<size_t>(width);
    if (width < 1 || floats > ParticleValue::kMaxWidth || offset + floats > kMaxFloatsPerParticle) {
        Log("ERROR: Cannot allocate a particle member of %d floats", width);
        return nullptr;
    }
    m_particles.SetCapacity(m_particles.GetCapacity(), offset + floats);
    return ParticleMember{static_cast<int16_t>(offset), static_cast<uint8_t>(width)}.ToLua(
        m_script->GetLuaState());
}

void TLuaParticleSystem::SetNumParticles(int capacity)
{
    m_particles.SetCapacity(static_cast<size_t>(std::clamp(capacity, 0, kMaxCapacity)),
                            m_particles.GetFloatsPerParticle());
}

void TLuaParticleSystem::CreateParticles(float count)
{
    if (m_particles.GetCapacity() == 0 || std::isnan(count)) {
        return;
    }
    const auto defaults = m_renderer->GetDefaults();
    ParticleContext context{*m_random, m_valueNodes};
    ParticleValueStack stack;
    for (m_spawnAccumulator += count; m_spawnAccumulator > 0.0f; m_spawnAccumulator -= 1.0f) {
        if (m_particles.IsFull()) {
            m_spawnAccumulator = 0.0f;
            return;
        }
        context.data = m_particles.Create();
        std::copy_n(defaults.begin(), std::min(defaults.size(), context.data.size()), context.data.begin());
        m_initProgram.Run(context, stack);
    }
}

void TLuaParticleSystem::SetTexture(const TString& name)
{
    TAssetManager* assets = GetAssetManager();
    if (auto texture = AssetCast<TTexture>(assets ? FindTextureAsset(*assets, name, m_folder) : nullptr)) {
        m_renderer->SetTexture(std::move(texture));
    }
}

} // namespace TF50
