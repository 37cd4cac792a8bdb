-- The screen of the story's pages. A script of pages calls Pages.Screen with its name, the pages' file, what
-- its last button does ("finish") and, if it would know, what follows once the pages are read ("read": at the
-- last page, or at the button, whichever comes first); that file calls Pages.Page for each page, with the
-- labels of its lines. A page whose words the screen's own picture does not show gives them as a table, with
-- the "picture" that it stands over.

Pages = {}

local kLineHeight = 44

-- The caption of a page's "row", from the top.
local function Caption(label, row)
    local caption = {
        name = label,
        container = "words",
        label = label,
        font = UI.styles.ink,
        flags = UI.kCentre + UI.kMiddle,
        transformMatrix = { y = (row - 1) * kLineHeight },
        w = 600,
        h = kLineHeight,
    }
    return caption
end

-- A page of the pages' file, with its lines from the top.
function Pages.Page(first, ...)
    local page = type(first) == "table" and first or { first, ... }
    local captions = {}
    for row, label in ipairs(page) do
        captions[row] = Caption(label, row)
    end
    local pictures = {}
    if page.picture then
        local middle = { x = UI.width / 2, y = UI.height / 2 }
        pictures[1] = { container = "picture", image = page.picture, transformMatrix = middle }
    end
    AddStoryPage{ children = { { ZktBitmaps = pictures, ZktTexts = captions } } }
end

function Pages.Screen(description)
    local function Read()
        if description.read then
            description.read()
        end
    end
    local function ReadIfLast()
        if IsOnLastStoryPage() then
            Read()
        end
    end
    local function Finish()
        Read()
        description.finish()
    end
    MakeState{
        type = "StateStory",
        name = description.name,
        storyScript = description.pages,
        addStatusBar = false,
        allowInNavigationGraph = false,
        config = Transitions.fade,
        music = description.music,
        ZktContainer{
            name = "MainContainer",
            UI.Backdrop(description.backdrop),
            UI.Group{ name = "picture" },
            UI.Picture{ image = "level/story/page", x = UI.width / 2, y = 450 },
            UI.Group{
                name = "words",
                x = UI.width / 2 - 300,
                y = 350,
            },
            -- The screen binds these two once it exists, after its buttons are made.
            UI.RoundButton{
                name = "btn_previous",
                glyph = "left",
                x = 236,
                y = 706,
                command = function()
                    StoryPreviousPage()
                end,
            },
            UI.RoundButton{
                name = "btn_next",
                glyph = "right",
                x = 788,
                y = 706,
                command = function()
                    StoryNextPage()
                    ReadIfLast()
                end,
            },
            UI.Button{ name = "btn_done", label = "ms_done", x = UI.width / 2, y = 706, command = Finish },
            UI.OnFirstUpdate(function()
                ZktSetDefaultButton("btn_done")
                ReadIfLast()
            end),
        },
    }
end
