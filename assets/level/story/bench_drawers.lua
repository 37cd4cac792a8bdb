-- The lock of sums on the clock keeper's drawers.
MiniGame.InStory("mathtriangle")
