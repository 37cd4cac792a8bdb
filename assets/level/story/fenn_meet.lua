Scenes.Conversation{
    after = "Story.NextChapter(2)",
    { "fenn", "fenn_meet_1" },
    { "fenn_meet_2" },
    { "fenn", "fenn_meet_3" },
    { "fenn", "fenn_meet_4" },
    { "fenn_meet_5" },
}
