#pragma once
// The user's locale where the system's texts meet people outside its windows:
// the C library's reasons for a failure (strerror) and the lines a program
// writes to its standard error (a terminal, the journal).
//
// Inside the system every text stays CP932. A program takes the locale of its
// environment (LANG, LC_ALL, LC_MESSAGES ...) once at start-up
// (TextUseUserLocale), so that the C library gives its reasons in the user's
// language and the locale's character set is known; numbers keep the C
// locale's form ("1234.5"), since amounts, settings and stored values are
// written and read as such text.
//
// A locale whose character set is plain ASCII (the C and POSIX locales of a
// bare session, a service) cannot hold Japanese: its lines are written in
// UTF-8, which terminals and the journal of this platform read.

#include <string>
#include <string_view>

// Sets every category of the C library's locale from the environment, and
// LC_NUMERIC back to "C". False when the environment names a locale that is
// not installed (the process then keeps the "C" locale, as without the call).
bool TextUseUserLocale();

// The character set to write the user's lines in: the current locale's
// (nl_langinfo(CODESET)), or "UTF-8" where that is ASCII.
std::string TextUserCodeset();

// The CP932 text in the character set codeset (an iconv name such as "UTF-8"
// or "EUC-JP"). A character the set lacks, or a broken CP932 byte, becomes
// "?"; the rest of the text stays. A set iconv does not know gives the text
// as it is.
std::string TextCp932ToCodeset(std::string_view cp932, const char* codeset);
// The text of the character set codeset in CP932, in the same way.
std::string TextCodesetToCp932(std::string_view text, const char* codeset);

// The CP932 text for the user's terminal or the journal (TextUserCodeset()).
std::string TextForUser(std::string_view cp932);

// The C library's reason for the error number err (strerror), in the user's
// language when the locale has it, as CP932 text.
std::string TextSystemReason(int err);
