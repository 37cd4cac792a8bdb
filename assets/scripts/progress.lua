-- The conditions that the game sets as the player goes on, for a scene's "when" and for the list of hints. A scene
-- is named by its script without ".lua"; a name without a folder is one of the story's.

Progress = {}

local kTools = { tool_lantern = true, tool_phcmra = true, mgnf_lens_1 = true }

-- The scene has been finished, or the conversation heard. This is also the path of its script, without ".lua".
function Progress.Finished(scene)
    return string.find(scene, "/", 1, true) and scene or "level/story/" .. scene
end

-- The player has stood in the place.
function Progress.Reached(place)
    return Progress.Finished(place) .. "@reached"
end

-- The player skipped the story's game of that scene, which was then not seen solved.
function Progress.Skipped(scene)
    return Progress.Finished(scene) .. "@skipped"
end

-- The player has the item or tool now.
function Progress.Owns(item)
    return (kTools[item] and "_zkt_tool_@" or "_zkt_item_@") .. item
end

-- The item has been used up.
function Progress.Spent(item)
    return "_CONDITION_ERASED_@" .. Progress.Owns(item)
end

-- The player has the item or had it once: a list, of which either condition will do.
function Progress.Took(item)
    return { Progress.Owns(item), Progress.Spent(item) }
end

-- The scene's target has had its item, or its click.
function Progress.Changed(scene, target)
    return Progress.Finished(scene) .. "@" .. target .. "_1"
end

function Progress.Photographed(subject)
    return "_CAMERA_PHOTO_@" .. subject
end
