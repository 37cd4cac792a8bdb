-- What the game tells a game portal's host, which has it play inside its own window, and what it does when
-- the host asks for something. Without a host the keys go to the usage report only.

Host = {}

-- The way of playing that the host is told of: the game has one, the story.
Host.mode = "story"

-- The loading screen has opened.
function Host.Loading()
    SetState("loadbroadcast", 100)
end

-- The loading is done, and the player can play.
function Host.Ready()
    SetState(kGameMode, Host.mode)
    SetState("sessionready", 1)
end

-- Whether the host allows the game to offer a restart where a game has ended.
function Host.OffersRestart()
    return GetState(kRestartButton) == "1"
end

-- The player took the restart that the host allowed: the host hears of it, and the game begins again from
-- the main menu.
function Host.Restart()
    SetState(kRestartButton, 1)
    GoToMainMenu()
end

-- The host asked for the main menu, or for a new game once a game had ended. The player keeps what leaving
-- by the pause menu keeps. The game calls these itself.
function HostBackToMenu()
    SaveGame()
    GoToMainMenu()
end

HostRestart = HostBackToMenu
