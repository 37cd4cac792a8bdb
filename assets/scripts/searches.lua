-- Makes the state of a hidden-object scene's script:
--
--     Search{ ambient = "audio/ambience/wind.ogg", after = "ForceConditionChecking()" }
--
-- The picture and its objects come from "textures_<script name>/assets.xml" beside the script; see
-- level/story/searches.py. Open the scene with PushIntoTopNavLevel. It closes when all is found, or by the back
-- button, and its path without ".lua" is then the condition of having finished it.
--
-- "after" is a script text that runs once the finished scene has closed. The list part holds objects to show over
-- the picture. Other keys go to the state as they are, such as "amountOfAssets", of which the list has room for 12.
function Search(description)
    local state = UI.Merge(description, {
        type = "HiddenObject",
        config = Transitions.fade,
        music = "audio/music/explore.ogg",
        actionOnComplete = "PopTopNavLevel(); " .. (description.after or ""),
        backCommand = function()
            PopTopNavLevel()
        end,
    })
    for index = 1, table.maxn(description) do
        state[index] = nil
    end
    state[1] = ZktContainer{ name = "MainContainer" }
    state[2] = ZktContainer{ name = "MiddleContainer", unpack(description, 1, table.maxn(description)) }
    state[3] = ZktContainer{ name = "UIContainer" }
    MakeState(state)
end
