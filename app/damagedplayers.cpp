#include "app/damagedplayers.h"

#include "core/foundation/files/filesystem.h"
#include "core/foundation/prefsdb.h"
#include "core/foundation/stringtable.h"
#include "framework/settings.h"
#include "game/shell/userprogressrecord.h"

#include <map>
#include <vector>

namespace ZKT::Nuvra {

using namespace TF50;

namespace {

/// The players' keys that the game cannot do without, besides the progress record.
constexpr std::string_view kNameKey = "name";
constexpr std::string_view kCurrentUserKey = "curuser";

/// A name that says the player's own was lost, and that no other player has.
TString NameForNameless(const Core::Settings& settings, const TStringTable& strings)
{
    const TString base = strings.GetString("damaged_unnamed");
    TString name = base;
    for (int number = 2; settings.IsNameInUse(name); ++number) {
        name = TString::Format("%s %d", base, number);
    }
    return name;
}

/// What was lost of each player, from the first to the last.
struct PlayerLoss {
    bool name = false;
    bool progress = false;
    bool options = false;
};

} // namespace

TString MendDamagedPlayers(Core::Settings& settings, const TStringTable& strings)
{
    const TPrefsDB& prefs = settings.GetPrefs();
    if (!settings.GetCorruptedFile()) {
        return {};
    }
    const TString file = ResolvePath("user:prefsdb.dat");
    const TString copy(prefs.GetDamagedCopy().string());
    switch (prefs.GetDamage()) {
    case TPrefsDB::Damage::None:
        // Another file took its place: the marker of the game's own files is missing from it.
        return strings.GetString("damaged_text");
    case TPrefsDB::Damage::BegunAfresh:
        return copy.IsEmpty() ? strings.GetString("damaged_afresh_unsaved", file)
                              : strings.GetString("damaged_afresh", copy);
    case TPrefsDB::Damage::Repaired:
        break;
    }

    std::map<int, PlayerLoss> players;
    bool lostCurrentUser = false;
    bool lostOwnValue = false;
    for (const auto& [user, key] : prefs.GetLostValues()) {
        if (user == TPrefsDB::kInstallWide) {
            (key == kCurrentUserKey ? lostCurrentUser : lostOwnValue) = true;
            continue;
        }
        PlayerLoss& loss = players[user];
        if (key == kNameKey) {
            loss.name = true;
        } else if (key == UserProgressRecord::kRecordKey) {
            loss.progress = true;
        } else {
            loss.options = true;
        }
    }

    std::vector<TString> lines = {strings.GetString("damaged_repaired")};
    int lostWholePlayers = 0;
    for (const auto& [user, loss] : players) {
        if (user >= settings.GetNumUsers()) {
            // Every value of the last players was lost, and so the players.
            ++lostWholePlayers;
            continue;
        }
        if (loss.name) {
            settings.SetUserName(user, NameForNameless(settings, strings));
            const char* const line = loss.progress  ? "damaged_name_and_progress"
                                     : loss.options ? "damaged_name_and_options"
                                                    : "damaged_name";
            lines.push_back(strings.GetString(line, settings.GetUserName(user)));
        }
        const TString name = settings.GetUserName(user);
        if (loss.progress && !loss.name) {
            lines.push_back(strings.GetString("damaged_progress", name));
        }
        if (loss.options) {
            lines.push_back(strings.GetString("damaged_options", name));
        }
    }
    if (lostWholePlayers == 1) {
        lines.push_back(strings.GetString("damaged_player"));
    } else if (lostWholePlayers > 1) {
        lines.push_back(strings.GetString("damaged_players", TString::Format("%d", lostWholePlayers)));
    }
    if (lostCurrentUser && settings.GetNumUsers() > 0) {
        settings.SetCurrentUser(0);
        lines.push_back(strings.GetString("damaged_last_player", settings.GetUserName(0)));
    } else if (lostCurrentUser || lostOwnValue) {
        lines.push_back(strings.GetString("damaged_own_value"));
    }
    lines.push_back(copy.IsEmpty() ? strings.GetString("damaged_no_copy", file)
                                   : strings.GetString("damaged_copy", copy));

    TString text;
    for (const TString& line : lines) {
        text = text.IsEmpty() ? line : TString::Format("%s %s", text, line);
    }
    return text;
}

} // namespace ZKT::Nuvra
