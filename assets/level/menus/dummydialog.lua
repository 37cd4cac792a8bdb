-- The frame of a dialog that DisplayStateDialog opens over a game, around what the other script describes.
UI.PlayDialog(dofile(UI.stateDialog))
