#include "core/script/flashhost.h"

#include "core/foundation/files/file.h"
#include "core/foundation/log.h"
#include "core/foundation/platform.h"
#include "core/platform/movie/videodecoder.h"
#include "core/platform/timesource.h"
#include "core/render/renderer.h"
#include "core/render/textures/texturelock.h"
#include "core/script/moviesoundsource.h"
#include "core/script/swfextent.h"
#include "core/script/windows/windowmanager.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"

#include <algorithm>
#include <utility>

namespace TF50 {
namespace {

constexpr float kFullSoundLevel = 100;
/// With no sound to keep up with, a movie does not skip what a stall of the machine has made it miss.
constexpr uint32_t kMaxSilentStepMs = 250;
constexpr TColor kBackground{0, 0, 0, 1};

/// Picture and sound each read the file for themselves, on different threads.
MovieReader ReadMovie(const TString& path)
{
    const auto file = std::make_shared<TFile>();
    file->Open(path);
    return [file](std::span<uint8_t> buffer) { return file->Read(buffer.data(), buffer.size()); };
}

} // namespace

class TFlashHost::UpdateTask : public TTask {
public:
    explicit UpdateTask(TFlashHost& host) : m_host(host) {}

    bool Run() override
    {
        m_host.Update();
        return true;
    }

private:
    TFlashHost& m_host;
};

TFlashHost::TFlashHost(TString path, TString windowName)
    : m_path(std::move(path)), m_windowName(std::move(windowName))
{
}

TFlashHost::~TFlashHost()
{
    Stop();
}

void TFlashHost::Play()
{
    Stop();
    if (!OpenVideo()) {
        Log("ERROR: The movie %s has no video that can be decoded", m_path);
        return;
    }
    ShowPicture();
    m_timePaused = TimeSource::IsPaused();
    StartSound();
    m_position = 0;
    m_lastUpdate = TPlatform::GetTimer();
    m_task = TPlatform::Instance()->GetTaskList().Emplace<UpdateTask>(*this);
    m_overlay = std::make_shared<std::function<void()>>([this] { Draw(); });
    TWindowManager::Instance()->SetOverlay(m_overlay);
}

void TFlashHost::Stop()
{
    EndPlayback();
    m_overlay.reset();
    m_picture.reset();
}

void TFlashHost::SetVariable(const TString& name, const TString& value)
{
    m_variables[name] = value;
    ApplyVariables();
}

TString TFlashHost::GetVariable(const TString& name, const TString& fallback) const
{
    const auto found = m_variables.find(name);
    return found == m_variables.end() || found->second == "undefined" ? fallback : found->second;
}

bool TFlashHost::OpenVideo()
{
    auto video = VideoDecoder::Open(ReadMovie(m_path));
    if (!video) {
        return false;
    }
    const auto [width, height] = video->GetSize();
    const int longestSide = std::max({width, height, GetMaxTextureSize()});
    m_picture = TTexture::Create(width * GetMaxTextureSize() / longestSide,
                                 height * GetMaxTextureSize() / longestSide, false, TextureKind::Dynamic);
    if (m_picture) {
        m_video = std::move(video);
    }
    return IsPlaying();
}

void TFlashHost::StartSound()
{
    TSoundManager* const sounds = TSoundManager::Instance();
    auto decoder = sounds ? AudioDecoder::Open(ReadMovie(m_path)) : nullptr;
    if (!decoder) {
        return;
    }
    sounds->SetGroupVolume(TSoundManager::kMovieGroup, sounds->GetGroupVolume(TSoundManager::kEffectsGroup));
    m_track = std::make_shared<TSound>(m_path, TSoundManager::kMovieGroup,
                                       std::make_shared<TMovieSoundSource>(std::move(decoder)));
    m_sound = m_track->Play();
    ApplyVariables();
}

bool TFlashHost::IsPaused() const
{
    return GetVariable(kPauseVariable) == "true";
}

void TFlashHost::ApplyVariables()
{
    if (!m_sound) {
        return;
    }
    // The picture follows the sound, so the sound stands while the game's time does.
    m_sound->SetPaused(IsPaused() || m_timePaused);
    if (const TString level = GetVariable(kSoundLevelVariable); !level.IsEmpty()) {
        const float volume = std::clamp(static_cast<float>(level.ToInt()) / kFullSoundLevel, 0.0f, 1.0f);
        TSoundManager::Instance()->SetGroupVolume(TSoundManager::kMovieGroup, volume);
    }
}

void TFlashHost::Update()
{
    if (std::exchange(m_timePaused, TimeSource::IsPaused()) != m_timePaused) {
        ApplyVariables();
    }
    AdvancePosition();
    if (IsPaused() && TPlatform::Instance()->IsForeground()) {
        SetVariable(kPauseVariable, "false");
    }
    if (m_video->AdvanceTo(m_position)) {
        ShowPicture();
    }
    if (m_video->IsOverAt(m_position)) {
        ReportIfCutShort();
        EndPlayback();
    }
}

/// Such a movie plays as far as it goes and ends there, so this line is all that tells of the loss.
void TFlashHost::ReportIfCutShort() const
{
    constexpr double kMsPerSecond = 1000;
    const auto extent = MeasureSwf(m_path);
    if (extent && extent->IsCutShort()) {
        Log("Warning: The movie %s is cut short: it ends at %.1f s, after %d of its %d bytes.", m_path,
            m_position / kMsPerSecond, extent->present, extent->declared);
    }
}

/// The picture follows the sound for as long as that lasts, so whatever holds the sound holds both.
void TFlashHost::AdvancePosition()
{
    const uint32_t now = TPlatform::GetTimer();
    const uint32_t elapsed = now - std::exchange(m_lastUpdate, now);
    if (m_sound && !m_sound->IsDonePlaying()) {
        m_position = m_sound->GetTime();
    } else if (!IsPaused()) {
        m_position += std::min(elapsed, kMaxSilentStepMs);
    }
}

void TFlashHost::ShowPicture()
{
    if (const TTextureLock pixels(*m_picture, LockMode::WriteOnly); pixels) {
        m_video->CopyPicture(pixels->pixels, {pixels->width, pixels->height}, pixels->pitch);
    }
}

void TFlashHost::EndPlayback()
{
    if (const auto sound = std::exchange(m_sound, nullptr)) {
        sound->Kill();
    }
    m_track.reset();
    m_video.reset();
    m_task.Reset();
}

TRect TFlashHost::GetArea() const
{
    TScreen& screen = *TWindowManager::Instance()->GetMainWindow();
    const TWindow* const window = m_windowName.IsEmpty() ? nullptr : screen.FindChild(m_windowName);
    return (window ? *window : screen).GetScreenRect();
}

void TFlashHost::Draw() const
{
    TRenderer& renderer = TRenderer::Instance();
    const TRect area = GetArea();
    renderer.FillRect(area, kBackground);

    // The movie is fitted to the screen, and then squeezed as a game that is narrower than the screen is.
    const auto sizeOf = [](const TRect& rect) { return ToVec2({rect.Width(), rect.Height()}); };
    const TVec2 screen = sizeOf(renderer.GetTargetRect());
    const TVec2 picture = ToVec2({m_picture->GetWidth(), m_picture->GetHeight()});
    const float fit = std::min(screen.x / picture.x, screen.y / picture.y);
    const TVec2 size = sizeOf(area);

    TDrawInfo info;
    info.transform = TMat3::Scaling(fit * size.x / screen.x, fit * size.y / screen.y);
    info.transform.SetTranslation(ToVec2(area.TopLeft()) + size / 2);
    info.blendMode = BlendMode::Opaque;
    const Draw2dScope scope;
    m_picture->Draw(info);
}

} // namespace TF50
