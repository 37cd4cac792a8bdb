-- Opens when the last part or piece of an item has been found.
dofile("popups/general/found_items.lua")("item_assembled", "found_items_assembled")
