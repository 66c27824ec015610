// Access to the separately installed e-filing product: whether it is
// installed, its default server and database, its program version, and the
// start of its list program with a request.
//
// Everything is read from the e-filing product's settings key
// "EFILLING\Tk74" (platform/settings): "CurrentFolder" and "ProgramFolder" at
// the key itself give its program folder, "DefSelectServer" and
// "DefSelectDatabase" under the subkey "Data" its default database choice.
// As for every product of the family (docs/decisions.md, "Versions"), a
// program file is named by its program code without ".exe": the e-filing
// program is "Tk74" and its list program "Quelda" in the program folder.
// With the product not installed (no key), every answer is the "not there"
// one: 0, the empty text, -1, the default version.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/UiHost.h"
#include "values/version/VerlInfo.h"

class CBrelEFillingManager {
public:
    // The settings group code and the program code of the e-filing product.
    static const char* const Initial;  // "EFILLING"
    static const char* const Prefix;   // "Tk74"
    // The list program's file name in the program folder.
    static const char* const ListProgram;  // "Quelda"

    CBrelEFillingManager() = default;
    CBrelEFillingManager(const CBrelEFillingManager&) = default;
    CBrelEFillingManager& operator=(const CBrelEFillingManager&) = default;

    // 1 when the program folder is known and holds the program file "Tk74".
    int GetIsInstall() const;
    // "DefSelectServer" and "DefSelectDatabase" under "Data"; empty when they
    // can not be read.
    CString GetDefaultServer() const;
    CString GetDefaultDatabase() const;
    // The e-filing program's version (Verlan); all four parts -1 when it can
    // not be read.
    CVerlProductVersion GetProductVersion() const;
    // The fourth part of that version; -1 when it can not be read.
    int GetDatabaseVersion() const;

    // Starts the list program with one argument, "owner,kind,text": the owner
    // window as a decimal number, the request kind and the caller's text, so
    // owner 0x1234, kind 2 and "ABC" give "4660,2,ABC". The text stays inside
    // that one argument whatever it holds (blanks, quotes, commas): it is
    // never parsed by a shell. Does not wait for the program. 1 when it was
    // started; 0 when the program folder is unknown or the start fails.
    static int ExecuteDLIST(UiWindowId owner, unsigned kind, const char* text);

protected:
    // CurrentFolder joined with ProgramFolder; empty when the key or either
    // value can not be read.
    static CString GetProgramFolder();
};
