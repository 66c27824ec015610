#include "values/util/CmxTarnService.h"

#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "values/util/CmxMessageBox.h"
#include "values/util/TarnClient.h"

#include <cstring>
#include <string>

namespace {

const char kNotInstalled[] = "現在、当機能を利用することができません。\n(Norvikのインストール状況を確認してください。)";
const char kNotLoggedIn[] = "現在、当機能を利用することができません。\n(Norvikのログイン状況を確認してください。)";
const char kCachedLogin[] =
    "現在、Norvikに前回のログイン情報でログインしているため、当機能を利用することができません。";
const char kNoPage[] =
    "現在、当機能を利用することができません。\n(インターネットの接続状況、サービス時間等を確認してください。)";

const char kHojinBangoServiceKey[] = "COMMONXXXX00";

int Warn(const char* text, const char* caption)
{
    CmxMessageBox(text, caption, MB_OK | MB_ICONWARNING);
    return 0;
}

bool CodeIs(const char* code, const char* expected) { return code && std::strcmp(code, expected) == 0; }

}  // namespace

int CmxGetTarnInstallState() { return TarnIsInstalled(); }

int CmxIsTarnLogin()
{
    int cached = 0;
    return CmxIsTarnLogin(cached);
}

int CmxIsTarnLogin(int& cached)
{
    TarnLoginState state = TarnGetLoginState();
    cached = state == TARN_CACHED_LOGIN ? 1 : 0;
    return state == TARN_LOGGED_OUT ? 0 : 1;
}

int CmxIsTarnCacheLogin() { return TarnGetLoginState() == TARN_CACHED_LOGIN ? 1 : 0; }

CString CmxGetHojinBangoKohyoSiteUrl()
{
    // The login state is read only while the client is installed, so a
    // fresh login means both.
    CString address;
    if (TarnGetLoginState() == TARN_LOGGED_IN)
        TarnGetServiceAddress(kHojinBangoServiceKey, address);
    return address;
}

int CmxOpenImpExpKomokuhyoSite(const char* serviceKey, const char* caption, const char* query)
{
    if (!serviceKey || !*serviceKey)
        return 1;
    if (!TarnIsInstalled())
        return Warn(kNotInstalled, caption);
    TarnLoginState state = TarnGetLoginState();
    if (state == TARN_LOGGED_OUT)
        return Warn(kNotLoggedIn, caption);
    if (state == TARN_CACHED_LOGIN)
        return Warn(kCachedLogin, caption);
    CString address;
    if (!TarnGetServiceAddress(serviceKey, address))
        return Warn(kNoPage, caption);
    // The query is the caller's text: it is encoded onto the address from the
    // settings, and the opener checks the whole address again.
    if (!TarnOpenAddress(TarnAppendQuery(address, query)))
        return Warn(kNoPage, caption);
    return 1;
}

CmxLumenboardReturnCode CmxLumenboardExecute()
{
    if (!TarnIsInstalled())
        return CMX_LUMENBOARD_NOT_INSTALLED;
    CSettingsKey key;
    CString program;
    if (key.Open(kTarnGroupCode, kTarnProgramCode))
        key.GetString("ExtendedFunction\\Lumenboard", "ProgramPath", program);
    if (program.IsEmpty())
        return CMX_LUMENBOARD_NOT_STARTED;
    TarnLoginState state = TarnGetLoginState();
    if (state == TARN_LOGGED_OUT)
        return CMX_LUMENBOARD_NOT_LOGGED_IN;
    if (state == TARN_CACHED_LOGIN)
        return CMX_LUMENBOARD_CACHED_LOGIN;
    return CChildProcess::Start({std::string(program.GetString()), "/e"}) ? CMX_LUMENBOARD_STARTED
                                                                          : CMX_LUMENBOARD_NOT_STARTED;
}

CmxFenwReturnCode CmxUpdateCheckResult(int publishedRead, const char* errorCode, const CVerlProductVersion& published,
                                       int installedRead, const CVerlProductVersion& installed)
{
    if (!publishedRead)
        return CodeIs(errorCode, "ESC300") ? CMX_FENW_NOT_LOGGED_IN : CMX_FENW_QUERY_FAILED;
    // A query that succeeds without setting any part knows no version either.
    if (published == CVerlProductVersion())
        return CMX_FENW_QUERY_FAILED;
    if (!installedRead)
        return CMX_FENW_NO_INSTALLED_VERSION;
    return installed < published ? CMX_FENW_NEWER_PUBLISHED : CMX_FENW_UP_TO_DATE;
}

CmxFenwReturnCode CmxUpdateCheck(const char* groupCode, const char* programCode)
{
    if (!TarnIsInstalled())
        return CMX_FENW_NOT_INSTALLED;
    TarnLoginState state = TarnGetLoginState();
    if (state == TARN_LOGGED_OUT)
        return CMX_FENW_NOT_LOGGED_IN;
    if (state == TARN_CACHED_LOGIN)
        return CMX_FENW_CACHED_LOGIN;

    CGrauderClass* object = nullptr;
    if (!VerlCreateInstance(CIDVERLAN_INFO1, &object) || !object)
        return CMX_FENW_QUERY_FAILED;
    CVerlInfo1* info = static_cast<CVerlInfo1*>(object);
    CVerlProductVersion published;
    int publishedRead = info->GetCenterProductVersion(groupCode, programCode, published);
    CString errorCode = CommCreateErrorInfo().code;
    CVerlProductVersion installed;
    int installedRead = publishedRead ? info->GetApProductVersion(installed) : 0;
    object->Release();
    return CmxUpdateCheckResult(publishedRead, errorCode, published, installedRead, installed);
}
