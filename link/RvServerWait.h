#pragma once
// The link program's waits for the database server. The program runs on
// its one thread; while the database layer waits for a server that does not
// answer (a hung server, a network cut without a reset) the program would
// take no key until the layer's own deadline, up to 90 seconds. Each
// stretch of the program that talks to the server (the start's first
// connection, the record list's readings, the checks of the record taken
// with Enter, the opening of the record, the release of its lock) is a
// CRvServerWait scope, which installs the program's watch over the layer's
// waits (storage/DbWait.h) for as long as it lives:
//
//  - a wait that has lasted kShowAfterMs shows the progress window of the
//    host (CUiHost::CreateProcessingMsg) with the line "データベースサーバーの
//    応答を待っています。" and the stop button "Esc 待つのをやめる"; the window
//    goes when that wait is over;
//  - while it is shown the window takes the user's input alone, and Esc or
//    its button gives the wait up: the layer drops the connection and the
//    operation fails with "ESD102" (DbCode::kGivenUp);
//  - a give-up holds for the rest of the scope: every later wait of it is
//    given up at once, so that the stretch ends without waiting again;
//    GaveUp() tells the scope's code to end what it was doing without a
//    message (the user chose to stop).
//
// Scopes nest: an inner one (a lock released inside a stretch) is part of
// the outer one, its give-up included. A scope does not span a dialog in
// which the user starts waits of their own (the password and filter
// dialogs): those start scopes of their own.
//
// User-interface thread only.

#include "platform/mfc/CString.h"

class CRvServerWait {
public:
    CRvServerWait();
    ~CRvServerWait();
    CRvServerWait(const CRvServerWait&) = delete;
    CRvServerWait& operator=(const CRvServerWait&) = delete;

    // The user gave up a wait of this scope (or of the one it is part of).
    bool GaveUp() const;
    // A scope is under way: the program's windows start no operation of
    // their own meanwhile (a key that reaches one while a wait runs the
    // toolkit's events is not taken).
    static bool Busy();

    // How long a wait lasts before the window shows.
    static constexpr int kShowAfterMs = 800;
    // The window's texts: its caption, its line, its button.
    static CString Caption();
    static CString WaitingText();
    static CString StopLabel();
};
