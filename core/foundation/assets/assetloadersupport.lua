-- Background loading of asset lists.
--
--     LoadAssets {
--         "audio/click.ogg?group=1000",
--         Atlas { name = "hud", "hud/bar.png", "hud/bottle.png" },
--     }
--
-- What is loaded this way stays loaded until ReleaseAssets().

local atlasGroup = {}

-- Marks a list of images to be packed into one texture atlas, named by the list's optional "name".
function Atlas(list)
    return setmetatable(list, atlasGroup)
end

-- Takes an asset name, or a list of names, lists and atlas groups.
function LoadAssets(entry)
    if type(entry) ~= "table" then
        _AddAsset(entry)
        return
    end

    local isAtlas = getmetatable(entry) == atlasGroup
    if isAtlas then
        _StartAtlas(entry.name or "")
    end
    for _, child in ipairs(entry) do
        LoadAssets(child)
    end
    if isAtlas then
        _EndAtlas()
    end
end
