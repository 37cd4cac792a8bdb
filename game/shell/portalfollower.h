#pragma once

namespace ZKT::Nuvra {

class NuvraGame;

/// Keeps a game portal's host in step with the game, once a frame: the host hears when the player's own pause
/// begins and ends (the pause menu, or the Pause key), and its requests for the main menu, or for a new game
/// once a game has ended, are carried out from whatever screen is up. They wait until the player has reached
/// the main menu once, since until then the game is on its way there, with the loading, the name entry or a
/// box to be read before the menu. Without a host nothing asks for either, and only the usage report hears of
/// the pause.
class PortalFollower {
public:
    explicit PortalFollower(NuvraGame& game) : m_game(game) {}

    void Update();
    /// Tells the host of the pause at once, for when the game's time, and with it `Update`, stands still.
    void ReportPause();

private:
    bool IsPlayerPaused() const;
    bool IsAtMainMenu() const;

    NuvraGame& m_game;
    bool m_paused = false;
    bool m_hasReachedMenu = false;
};

} // namespace ZKT::Nuvra
