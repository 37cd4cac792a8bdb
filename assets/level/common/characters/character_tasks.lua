-- For each condition that completes a task, the character who asked for it: "fenn" or "odile". A card lists up
-- to three tasks in the order of these conditions, under the string "task_" and what follows the last "@".
characterTasks = {
    ["task1@oar"] = "fenn",
    ["task2@lamp_oil"] = "fenn",
    ["task1@chart"] = "odile",
    ["task2@moonflower"] = "odile",
}
