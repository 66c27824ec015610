#pragma once
// The password dialog of a record ("パスワード確認"): asks the record's
// password and checks it (CRvPasswordConfirm). A wrong password is told and
// the user may try again; the dialog ends with IDOK only when the password
// matched, with IDCANCEL on Esc or the close box. The password is never kept:
// the field is emptied after every try.
//
// Window names for tests: "passwordDialog", "passwordText", "keyEnter",
// "keyEsc".

class wxWindow;

// IDOK (1) when the right password was given, IDCANCEL (2) otherwise.
int RvWxConfirmPassword(const char* server, const char* database, long dataKey, wxWindow* owner);
