-- Runs in every new script state, where "loadfile" already reads through the file layer.

local loadfile = loadfile

-- Written in Lua, so that the file may yield.
function dofile(name)
    local chunk, problem = loadfile(name)
    if not chunk then
        error(problem, 2)
    end
    return chunk()
end

local function FindModule(name)
    local chunk, problem = loadfile(name, package.path)
    return chunk or "\n\t" .. problem
end

-- Modules come from the game's files; native ones cannot be loaded at all.
local findPreloaded = package.loaders[1]
package.loaders = { findPreloaded, FindModule }
package.path = "?"
package.cpath = ""
package.loadlib = nil
package.searchpath = nil
