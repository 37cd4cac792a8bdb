#include "framework/media/flashmoviemanager.h"

#include "core/foundation/files/filesystem.h"
#include "core/script/flashhost.h"

namespace ZKT::Core {
namespace {

/// The game's own window, which leaves out the side bars of a wide display.
constexpr const char* kGameWindow = "mainwindow";

} // namespace

FlashMovieManager& FlashMovieManager::Instance()
{
    static FlashMovieManager manager;
    return manager;
}

FlashMovieManager::FlashMovieManager() = default;

FlashMovieManager::~FlashMovieManager() = default;

void FlashMovieManager::Play(const TString& path)
{
    if (FileExists(path)) {
        m_host = std::make_unique<TFlashHost>(path, kGameWindow);
        m_host->Play();
    }
}

void FlashMovieManager::PlayLooped(const TString& path, bool /*loop*/)
{
    // Only a script in the movie could end a loop, and none is run: the screen that waits would never go on.
    Play(path);
}

void FlashMovieManager::Close()
{
    m_host.reset();
}

bool FlashMovieManager::IsPlaying() const
{
    return m_host && m_host->IsReady();
}

bool FlashMovieManager::IsFinished() const
{
    return !m_host || !m_host->IsPlaying();
}

void FlashMovieManager::SetVariable(const TString& name, const TString& value)
{
    if (m_host) {
        m_host->SetVariable(name, value);
    }
}

TString FlashMovieManager::GetVariable(const TString& name, const TString& fallback) const
{
    return m_host ? m_host->GetVariable(name, fallback) : TString();
}

void FlashMovieManager::ApplyPause()
{
    if (m_pauseRequested && m_host) {
        m_pauseRequested = false;
        m_host->SetVariable(TFlashHost::kPauseVariable, "true");
    }
}

} // namespace ZKT::Core
