-- The frame of a dialog that DisplayStateDialog opens: a panel around what the other script describes.
UI.Dialog(dofile(UI.stateDialog))
