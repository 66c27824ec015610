// The cloud service as the applications of the product family see it: whether
// its client is installed and the user logged in, its web pages, its
// community program and the check for a newer published program version.
//
// The client itself is our stand-in of values/util/TarnClient.h: its state comes
// from the settings, and with no settings the client is not installed and
// the user logged out. Nothing here throws; the results and the message boxes
// named below are the only reports.
#pragma once

#include "platform/mfc/CString.h"
#include "values/version/VerlInfo.h"

// Result of CmxLumenboardExecute.
enum CmxLumenboardReturnCode : int {
    CMX_LUMENBOARD_STARTED = 0,
    CMX_LUMENBOARD_NOT_INSTALLED = 1,
    CMX_LUMENBOARD_NOT_LOGGED_IN = 2,
    CMX_LUMENBOARD_NOT_STARTED = 3,  // no program path, or the start failed
    CMX_LUMENBOARD_CACHED_LOGIN = 4,
};

// Result of CmxUpdateCheck.
enum CmxFenwReturnCode : int {
    CMX_FENW_UP_TO_DATE = 0,
    CMX_FENW_NOT_INSTALLED = 1,
    CMX_FENW_NOT_LOGGED_IN = 2,
    CMX_FENW_NEWER_PUBLISHED = 3,
    CMX_FENW_NO_INSTALLED_VERSION = 4,
    // The published version could not be had: the check can not tell
    // whether the program is up to date.
    CMX_FENW_QUERY_FAILED = 5,
    CMX_FENW_CACHED_LOGIN = 6,
};

// Login state.
// 1 when the client is installed ("TarnProductCode" is set and not empty).
int CmxGetTarnInstallState();
// 1 when the user is logged in, with the cached previous login too.
int CmxIsTarnLogin();
// The same; cached is set to 1 when the login is the cached previous login,
// else 0.
int CmxIsTarnLogin(int& cached);
// 1 when the user is logged in with the cached previous login.
int CmxIsTarnCacheLogin();

// Web pages and programs.
// The address of the service key "COMMONXXXX00" (the corporate-number
// publication site) when the client is installed and the user logged in with
// a fresh login; the empty text otherwise or when there is no address.
CString CmxGetHojinBangoKohyoSiteUrl();

// Opens the page of the service key, with the caller's query text appended
// (percent-encoded where it needs to be), in the desktop's browser. An empty
// key returns 1 at once and shows nothing. Otherwise a warning box with the
// caption and 0 when the client is not installed, the user is not logged in,
// the login is the cached previous one, or the page can not be opened (no
// address in the settings, an address that fails the check, no opener);
// 1 when the opener was started.
int CmxOpenImpExpKomokuhyoSite(const char* serviceKey, const char* caption, const char* query);

// Starts the community program (the setting "ProgramPath" under
// "ExtendedFunction\Lumenboard" of the client's key) with the argument "/e",
// without a shell and without waiting. In this order: client not installed
// 1; no program path 3; not logged in 2; cached login 4; then 0 when it was
// started and 3 when the start failed (the path must be absolute and name an
// executable file).
CmxLumenboardReturnCode CmxLumenboardExecute();

// Compares the running program's version with the version published for the
// product (group code, program code; Verlan's GetCenterProductVersion). In
// this order: client not installed 1; not logged in 2; cached login 6; the
// published version can not be had 5 (2 for the error code "ESC300"),
// also when the query reports no error or the code "ESC312" (no published
// version): the check can not tell then, so it never says "up to date"; the
// running program's version can not be read 4; older than the published one
// 3; otherwise 0.
CmxFenwReturnCode CmxUpdateCheck(const char* groupCode, const char* programCode);

// The decision of CmxUpdateCheck once the user is logged in: publishedRead
// and errorCode are the published-version query's result and the code of its
// error information (empty or null without one), installedRead and installed
// the reading of the running program's version.
CmxFenwReturnCode CmxUpdateCheckResult(int publishedRead, const char* errorCode, const CVerlProductVersion& published,
                                       int installedRead, const CVerlProductVersion& installed);
