-- The story's level, which holds its scenes: the jetty at first, and after a restart whatever was open.
MakeState{
    type = "NavigationLevel",
    config = Transitions.fade,
    children = { { name = "jetty" } },
    ZktContainer{ name = "MainContainer" },
}
