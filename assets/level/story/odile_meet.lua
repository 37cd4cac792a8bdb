Scenes.Conversation{
    after = "Story.NextChapter(3)",
    { "odile", "odile_meet_1" },
    { "odile", "odile_meet_2" },
    { "odile_meet_3" },
    { "odile", "odile_meet_4" },
}
