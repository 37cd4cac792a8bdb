local kMaxPlayers = 6
local kRowHeight = 46

numberUsers = GetNumUsers()

-- The state calls these two when a player has come or gone. A label cannot be changed, so the screen is made anew.
function CreateLabels()
    SwapToNavLevel("level/menus/players.lua")
end

function CreateCheckBoxes()
    ZktSetButtonToggleState("player_" .. GetCurrentUser(), true)
end

local function Row(user)
    local function Choose()
        SetCurrentUser(user)
        LoadCurrentPlayer()
    end
    return UI.CheckBox{
        name = "player_" .. user,
        label = UI.Literal(GetUserName(user)),
        group = "players",
        selected = user == GetCurrentUser(),
        x = -210,
        y = -178 + user * kRowHeight,
        command = Choose,
    }
end

local rows = {}
for user = 0, numberUsers - 1 do
    table.insert(rows, Row(user))
end

local function DeleteCurrentPlayer()
    DeleteUser(GetCurrentUser())
    LoadCurrentPlayer()
    if GetNumUsers() == 0 then
        GoToMainMenu()
    end
end

local function ConfirmDeletion()
    UI.Confirm{ title = "delete_title", text = "delete_text", yes = "players_delete", command = DeleteCurrentPlayer }
end

UI.Dialog{
    type = "StateChangeUser",
    name = "players",
    size = "large",
    title = "menu_players",
    default = "btn_done",
    cancel = "btn_done",

    UI.Picture{ image = "level/menus/player_list", y = -40 },
    rows,
    UI.Button{
        name = "btn_new",
        label = "players_new",
        enabled = numberUsers < kMaxPlayers,
        x = -120,
        y = 160,
        command = function() PushNavLevel("level/menus/newplayer.lua") end,
    },
    UI.Button{ name = "btn_delete", label = "players_delete", accent = true, x = 120, y = 160, command = ConfirmDeletion },
    UI.Button{ name = "btn_done", label = "done", y = 238, command = GoToMainMenu },
}
