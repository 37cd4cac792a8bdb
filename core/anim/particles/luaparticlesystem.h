#pragma once

#include "core/anim/particles/particlecollection.h"
#include "core/anim/particles/particleprogram.h"
#include "core/anim/particles/particlerenderer.h"
#include "core/script/luaobjectwrapper.h"

#include <memory>
#include <vector>

namespace TF50 {

class TParticleCompiler;
class TScript;
class TScriptBindings;

/// A particle effect described in Lua; "particles.lua" explains the language. The description's expressions
/// are compiled once, into a program for each particle's birth and one for each update, and then run without
/// Lua.
///
/// Each system has a Lua state of its own, unless the setting "lpsonescript" makes them all share one.
class TLuaParticleSystem {
public:
    /// Without a renderer it draws in 2D.
    explicit TLuaParticleSystem(std::unique_ptr<TParticleRenderer> renderer = nullptr);
    TLuaParticleSystem(const TLuaParticleSystem&) = delete;
    TLuaParticleSystem& operator=(const TLuaParticleSystem&) = delete;
    virtual ~TLuaParticleSystem();

    /// Starts afresh, with no description, inputs or particles.
    void Setup();

    /// Offers the node's value to the description as the global of that name. The caller keeps the node alive
    /// and may change it between updates. Gives the input's offset: -1 for the first, then -2, and so on.
    int RegisterValue(const TString& name, TParticleFunction* node);
    /// Offers a further kind of node to the description, as the function of that name.
    void RegisterValueFunction(const TString& name, TParticleFunction::Creator creator);

    /// Runs a description: a file when the name contains ".lua", else the name itself as Lua text. False when
    /// there is no such file; errors within a description are only logged.
    virtual bool Load(const TString& name);

    /// Calls the description's "Update" with the step in seconds, then animates every particle.
    virtual void Update(int milliseconds);
    void Draw(const TVec3& origin);

    int GetParticleCount() const { return m_particles.GetCount(); }
    /// Whether the description has called "Done".
    bool IsDone() const { return m_done; }
    TScript* GetScript() const { return m_script.get(); }

private:
    void BindScriptFunctions();
    void ReclaimSharedScript();
    bool RunFile(const TString& fileName);

    TLuaObjectWrapper Allocate(int width);
    void SetNumParticles(int capacity);
    void CreateParticles(float count);
    void SetTexture(const TString& name);

    std::unique_ptr<TParticleRenderer> m_renderer;
    std::shared_ptr<TRandom> m_random;
    std::shared_ptr<TScript> m_script;
    std::unique_ptr<TScriptBindings> m_bindings;
    std::unique_ptr<TParticleCompiler> m_compiler;
    bool m_sharesScript = false;
    /// The global that holds this system's update function.
    TString m_updateName;
    TString m_folder;

    std::vector<TParticleFunction*> m_valueNodes;
    TParticleProgram m_initProgram;
    TParticleProgram m_animProgram;
    TParticleCollection m_particles;
    /// The particles owed; below 0 when a fraction was rounded up.
    float m_spawnAccumulator = 0.0f;
    bool m_done = false;
};

} // namespace TF50
