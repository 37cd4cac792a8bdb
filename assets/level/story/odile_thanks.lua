Scenes.Conversation{
    after = "Story.NextChapter(4)",
    { "odile", "odile_thanks_1" },
    { "odile", "odile_thanks_2" },
    { "odile_thanks_3" },
}
