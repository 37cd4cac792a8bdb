-- The rewards that the player gets the moment they are found in a hidden-object scene. Any other is handed over,
-- with a dialog, when the scene is finished.

for _, tool in ipairs({ "tool_lantern", "tool_phcmra", "mgnf_lens_1" }) do
    RegisterImmediatelyRewardedItem(tool)
end
