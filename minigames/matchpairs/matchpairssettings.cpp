#include "minigames/matchpairs/matchpairssettings.h"

#include "core/render/textures/texture.h"
#include "core/script/luatable.h"
#include "core/sound/sound.h"

#include <algorithm>

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

using namespace TF50;

namespace {

constexpr double kMsPerSecond = 1000.0;
// Longer than anyone plays a round, and far within the range of the milliseconds.
constexpr double kLongestTimeMs = 24.0 * 3600 * kMsPerSecond;

constexpr const char* kEffectKeys[] = {"sfxCardClick", "sfxCorrectPair", "sfxWrongPair", "sfxGameWon",
                                       "sfxGameLost"};

uint32_t ReadSeconds(const TLuaTable& table, const TString& key, uint32_t fallbackMs)
{
    const double ms = table.GetNumber(key, fallbackMs / kMsPerSecond) * kMsPerSecond;
    return static_cast<uint32_t>(std::clamp(ms, 0.0, kLongestTimeMs));
}

void ReadInt(const TLuaTable& table, const TString& key, int& value)
{
    value = table.GetInt(key, value);
}

} // namespace

TString MatchPairsSettings::FileName(const TString& name) const
{
    return path + "/" + name;
}

void ReadSettings(MatchPairsSettings& settings, const TLuaTable& table)
{
    settings.path = table.GetString("path");
    TableShape& shape = settings.shape;
    shape = {4, 3, 10, 10, 10, 10};
    ReadInt(table, "columnCount", shape.columns);
    ReadInt(table, "rowCount", shape.rows);
    ReadInt(table, "borderLeft", shape.borderLeft);
    ReadInt(table, "borderRight", shape.borderRight);
    ReadInt(table, "borderTop", shape.borderTop);
    ReadInt(table, "borderBottom", shape.borderBottom);
    settings.memorizeTimeMs = ReadSeconds(table, "memorizeTime", 3000);
    settings.showWrongPairTimeMs = ReadSeconds(table, "showWrongPairTime", 1000);
    settings.startLevelTimeMs = ReadSeconds(table, "startLevelTime", 1000);
    settings.clockPosition = {static_cast<float>(table.GetInt("clockX", 10)),
                              static_cast<float>(table.GetInt("clockY", 10))};

    const auto file = [&](const char* key) {
        const TString name = table.GetString(key);
        return name.IsEmpty() ? TString() : settings.FileName(name);
    };
    for (size_t index = 0; index < settings.effects.size(); ++index) {
        const TString name = file(kEffectKeys[index]);
        settings.effects[index] = name.IsEmpty() ? nullptr : TSound::Get(name);
    }
    const auto texture = [&](const char* key) {
        const TString name = file(key);
        return name.IsEmpty() ? nullptr : TTexture::Get(name);
    };
    settings.cardBack = texture("textureCardBackface");
    settings.cardFace = texture("textureCardFace");
    settings.shadow = texture("textureShadow");
}

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs
