// Our stand-in for the maker's cloud-service client: whether it is installed,
// the user's login state, the addresses of the service's pages, and opening
// such an address in the desktop's browser.
//
// There is no cloud client on this platform, so everything it would tell
// comes from its settings key "VESK\Vesk" (platform/settings), and with no
// settings the client is not installed and the user is logged out:
//
//   [VESK\Vesk]
//   string "TarnProductCode" = "..."        not empty: the client is installed
//   [VESK\Vesk\Login]
//   dword  "State" = 1                      0 logged out, 1 logged in,
//                                           2 logged in with the cached
//                                           previous login
//   string "LoginName" = "..."              the logged-in user's name
//   [VESK\Vesk\ServiceAddress]
//   string "COMMONXXXX00" = "https://..."   the page of a service key
//   [VESK\Vesk\ExtendedFunction\Lumenboard]
//   string "ProgramPath" = "/opt/..."       the community program
//
// The login state is read only while the client is installed: without the
// client there is no one to be logged in (an absent or unknown State, too,
// is "logged out"). See docs/decisions.md, "Holidays, e-filing, cloud state
// and CSV".
//
// A service address is only ever one that the settings hold, and it is
// checked before use (TarnIsSafeAddress): http or https, a plain host name,
// and nothing but the characters of a web address. Text from a caller that is
// appended to it is percent-encoded first (TarnAppendQuery), and the result
// is checked again before it is opened.
#pragma once

#include "platform/mfc/CString.h"

// The client's settings group code and program code.
extern const char* const kTarnGroupCode;    // "VESK"
extern const char* const kTarnProgramCode;  // "Vesk"

enum TarnLoginState : int {
    TARN_LOGGED_OUT = 0,
    TARN_LOGGED_IN = 1,
    TARN_CACHED_LOGIN = 2,  // logged in with the cached previous login
};

// 1 when "TarnProductCode" can be read and is not empty.
int TarnIsInstalled();
// The login state; TARN_LOGGED_OUT while the client is not installed.
TarnLoginState TarnGetLoginState();
// The logged-in user's name; empty while logged out or when the settings
// hold no name.
CString TarnGetLoginName();

// The address of the service key from the settings, and 1; 0 with address
// emptied when the key is empty, the settings hold no address for it, or the
// address fails TarnIsSafeAddress.
int TarnGetServiceAddress(const char* serviceKey, CString& address);

// 1 for an absolute web address that is safe to hand to the URL opener:
// "http://" or "https://" (ASCII case ignored), a host of ASCII letters,
// digits, "." and "-" (starting with a letter or digit) with an optional
// ":port", then an optional path, query and fragment made only of ASCII
// letters and digits, "-._~:/?#@&=+," and "%" with two hex digits. Blanks,
// quotes, the characters a shell gives a meaning to ("$'()*;!<>|`\" and the
// rest), control and non-ASCII bytes, user names ("user@host") and anything
// else give 0.
int TarnIsSafeAddress(const char* address);

// The address with the caller's text appended: the text (CP932) is turned
// into UTF-8 and every byte that TarnIsSafeAddress does not allow after the
// host is percent-encoded, as is a "%" that does not start a "%XX" escape. So "?prefix=Rv52" is appended as it is and a blank becomes
// "%20". A text that is no valid CP932 gives the empty text.
CString TarnAppendQuery(const char* address, const char* text);

// Opens the address with the desktop's URL opener: the program "xdg-open"
// in the first absolute folder of PATH that holds it as an executable file,
// started with the address as its one argument (no shell) and not waited
// for. 1 when it was started; 0 when the address fails TarnIsSafeAddress, no
// opener is found or the start fails.
int TarnOpenAddress(const char* address);
