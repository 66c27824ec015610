#pragma once
// Localised texts in place of the localisation library: a text is looked up
// by message code or by key, always with the default text that the program
// carries. With no catalogue installed, or without an entry, the default text
// is the answer.
//
// A catalogue is a UTF-8 text file of our own format (docs/decisions.md,
// "Settings, texts and processes"):
//
//   # comment
//   code EC_61 = "Overwrite the file?"
//   key  CD_DlgSinkokuDate_Gg04 = "Heisei"
//
// Texts reach the program as CP932. One catalogue is installed per process;
// lookups may come from any thread.
//
// A localised text that the caller uses as a printf format is taken only when
// its conversions take the same arguments, in the same order, as those of the
// default text; otherwise the default text is used, so a catalogue can never
// make the program read arguments it did not pass.

#include "platform/mfc/CString.h"

#include <string>

struct L10nError {
    std::string file;
    int line = 0;         // 1-based line of a syntax error, 0 when none applies
    std::string message;  // English

    std::string Describe() const;  // "file:line: message"
};

// Reads the catalogue file and installs it in place of the one before. On
// failure the catalogue installed before stays and error tells why.
bool L10nInstallCatalogue(const std::string& path, L10nError* error = nullptr);
void L10nRemoveCatalogue();
bool L10nHasCatalogue();

// The text of a message code, or of a key; the default text when there is none.
CString L10nGetText(const char* code, const char* defaultText);
CString L10nGetTextByKey(const char* key, const char* defaultText);

// The same for a text used as a printf format: the localised text only when
// L10nFormatsMatch(localised, default).
CString L10nGetFormat(const char* code, const char* defaultFormat);
CString L10nGetFormatByKey(const char* key, const char* defaultFormat);

// True when both formats are well formed and their conversions (with "*"
// widths and precisions) take the same argument types in the same order.
// Flags, widths and precisions written as digits may differ; "%%" takes none.
// Positional conversions ("%1$s") are not taken.
bool L10nFormatsMatch(const char* format, const char* reference);
