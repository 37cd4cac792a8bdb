-- Opens when a hidden-object scene ends with items for the player.
dofile("popups/general/found_items.lua")("search_finished", "found_items_search")
