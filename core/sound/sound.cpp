#include "core/sound/sound.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/log.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"

namespace TF50 {
namespace {

TString OptionsOf(const TString& name)
{
    const int mark = name.FindChar('?');
    return mark == TString::kNotFound ? TString() : name.Substr(mark);
}

int GroupOf(const TString& options)
{
    const int number = options.Find("group=", TStringFlags::IndexAfterMatch);
    return number == TString::kNotFound ? TSoundManager::kNoGroup : options.ToInt(number);
}

SoundStorage StorageOf(const TString& options)
{
    return options.Contains("inmemory") ? SoundStorage::InMemory : SoundStorage::Streamed;
}

} // namespace

std::shared_ptr<TSound> TSound::Get(const TString& name, bool loadNow)
{
    TAssetManager* assets = GetAssetManager();
    if (name.IsEmpty() || !assets) {
        return nullptr;
    }
    if (std::shared_ptr<TSound> known = AssetCast<TSound>(assets->FindAsset(name))) {
        return known;
    }
    const TString fileName = FindSoundFile(StripAssetOptions(name));
    if (fileName.IsEmpty()) {
        return nullptr;
    }
    const TString options = OptionsOf(name);
    auto sound = std::make_shared<TSound>(fileName, GroupOf(options), StorageOf(options));
    assets->AddAsset(name, sound, /*shortForms=*/true);
    if (loadNow) {
        sound->EnsureLoaded();
    } else {
        sound->RequestLoad(/*immediate=*/false);
    }
    return sound;
}

TSound::TSound(TString fileName, int group, SoundStorage storage)
    : m_group(group), m_fileName(std::move(fileName)), m_storage(storage)
{
}

TSound::TSound(TString name, int group, std::shared_ptr<TSoundDataSource> source)
    : TSound(std::move(name), group, SoundStorage::Streamed)
{
    m_source = std::move(source);
}

bool TSound::Load()
{
    if (!m_source) {
        m_source = CreateSoundDataSource(m_fileName, m_storage);
    }
    if (!m_source) {
        Log("TSound Loader: No valid sound file found: %s", m_fileName);
    }
    return m_source != nullptr;
}

std::shared_ptr<TSoundInstance> TSound::Play(bool loop, float fadeInSeconds)
{
    TSoundManager* manager = TSoundManager::Instance();
    if (!manager || !EnsureLoaded()) {
        return nullptr;
    }
    auto instance = std::make_shared<TSoundInstance>(Self(), loop);
    instance->AttachSelf();
    instance->SetVolume(manager->GetEffectiveVolume(m_group));
    instance->Start(fadeInSeconds);
    manager->AddInstance(instance);
    return instance;
}

void TSound::Stop()
{
    if (TSoundManager* manager = TSoundManager::Instance()) {
        manager->StopSound(Self());
    }
}

void TSound::Pause(bool pause)
{
    if (TSoundManager* manager = TSoundManager::Instance()) {
        manager->PauseSound(pause, Self());
    }
}

float TSound::GetDuration()
{
    return EnsureLoaded() ? static_cast<float>(m_source->GetDuration()) : 0.0f;
}

std::shared_ptr<TSound> TSound::Self()
{
    return std::static_pointer_cast<TSound>(shared_from_this());
}

} // namespace TF50
