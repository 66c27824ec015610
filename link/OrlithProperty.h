#pragma once
// The user's screen property of a product: how the keyboard moves between
// the controls of its dialogs (the move-mode record). It is kept in the
// settings under business\product, subkey "ScreenProperty":
//   dword "EnterMove"  1: Enter moves to the next control like Tab;
//                      anything else: Enter confirms;
//   dword "FullMove"   1: Tab also stops on read-only controls (full-move
//                      mode); anything else: it passes them by.
// A missing key or value reads as 0, so a user who never set the property
// gets Enter as confirm and Tab over the editable controls only.

struct COrlithMoveMode {
    int enterMove = 0;
    int fullMove = 0;
};

class COrlithPropertyDlg {
public:
    // Fills mode with the user's move-mode record of the product; 1 when the
    // product's settings could be opened, 0 (mode all 0) otherwise.
    static int GetMoveMode(const char* business, const char* product, COrlithMoveMode& mode);
};
