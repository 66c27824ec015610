#include "values/util/CmxCommonMasterData.h"

#include "values/util/CmxPrefInfo.h"
#include "values/CmxStringEdit.h"
#include "values/util/TarnClient.h"

#include <atomic>

namespace {

std::atomic<CCmxMasterDataSource*> g_source{nullptr};

constexpr DWORD kFullWidth = 0x800000;

const char kZeimusho[] = "税務署";
const char kZeimu[] = "税務";
const char kSho[] = "署";
const char kCho[] = "長";

CString Text(const char* text) { return CString(text); }

// Blanks, controls and full-width spaces off both ends.
CString Trim(const char* text) { return CmxTrimStringLeft(CmxTrimStringRight(Text(text))); }

// The checks every function makes first: 0 when the lookup may go on.
int LoginCheck()
{
    if (!TarnIsInstalled())
        return BREL_CMD_NOT_INSTALLED;
    switch (TarnGetLoginState()) {
    case TARN_LOGGED_IN: return 0;
    case TARN_CACHED_LOGIN: return BREL_CMD_CACHED_LOGIN;
    default: return BREL_CMD_NOT_LOGGED_IN;
    }
}

BrelCMDResult Failure(const CString& errorCode, bool tooLittleListed)
{
    if (errorCode == "ESC401")
        return BREL_CMD_NOT_LOGGED_IN;
    if (tooLittleListed && errorCode == "ESC411")
        return BREL_CMD_TOO_LITTLE;
    return BREL_CMD_FAILED;
}

// Found (a nonzero answer) 1, not found 2.
BrelCMDResult FoundOrNot(int answerKind) { return answerKind != 0 ? BREL_CMD_RESULT_1 : BREL_CMD_RESULT_2; }

bool AllDigits(const CString& text, int count)
{
    if (text.GetLength() != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

}  // namespace

void CmxSetMasterDataSource(CCmxMasterDataSource* source) { g_source = source; }

CCmxMasterDataSource* CmxGetMasterDataSource() { return g_source; }

BrelCMDResult CmxGetCMDAddress(const char* groupCode, const char* programCode, const char* postalCode,
                               const char* further, const char* address, CVorrAddressData& out, UiWindowId parent)
{
    if (int refused = LoginCheck())
        return static_cast<BrelCMDResult>(refused);
    CString postal = Text(postalCode);
    CString place = CmxTrimSpaceString(Text(address));
    if (postal.GetLength() < 3 && place.GetLength() < 4)
        return BREL_CMD_TOO_LITTLE;
    if (postal.GetLength() < 3)
        postal.Empty();
    if (place.GetLength() < 4)
        place.Empty();
    CCmxMasterDataSource* source = g_source;
    if (!source)
        return BREL_CMD_FAILED;
    CCmxCMDRequest request;
    request.groupCode = Text(groupCode);
    request.programCode = Text(programCode);
    request.text1 = postal;
    request.text2 = Text(further);
    request.text3 = CmxMapString(kFullWidth, place);
    request.parent = parent;
    int kind = 0;
    CString error;
    if (!source->FindAddress(request, out, kind, error))
        return Failure(error, true);
    switch (kind) {
    case 0: return BREL_CMD_RESULT_0;
    case 2: return BREL_CMD_RESULT_1;
    case 3: return BREL_CMD_RESULT_2;
    default: return BREL_CMD_FAILED;
    }
}

BrelCMDResult CmxGetCMDAreaCode(const char* groupCode, const char* programCode, CVorrAreaCodeData& out, int kind,
                                const char* text1, const char* text2, const char* text3, const char* text4,
                                UiWindowId parent)
{
    if (int refused = LoginCheck())
        return static_cast<BrelCMDResult>(refused);
    CCmxMasterDataSource* source = g_source;
    if (!source)
        return BREL_CMD_FAILED;
    CCmxCMDRequest request;
    request.groupCode = Text(groupCode);
    request.programCode = Text(programCode);
    request.number1 = kind;
    request.text1 = Trim(text1);
    request.text2 = CCmxPrefInfo().GetPrefName(Trim(text2));
    CString code = Trim(text3);
    request.text3 = AllDigits(code, kind == 3 ? 6 : 5) ? code : CString();
    request.text4 = Trim(text4);
    request.parent = parent;
    int answer = 0;
    CString error;
    if (!source->FindAreaCode(request, out, answer, error))
        return Failure(error, false);
    return FoundOrNot(answer);
}

BrelCMDResult CmxGetCMDDurableYears(const char* groupCode, const char* programCode, CVorrDurableYearsData& out,
                                    int number, const char* text, UiWindowId parent)
{
    if (int refused = LoginCheck())
        return static_cast<BrelCMDResult>(refused);
    CCmxMasterDataSource* source = g_source;
    if (!source)
        return BREL_CMD_FAILED;
    CCmxCMDRequest request;
    request.groupCode = Text(groupCode);
    request.programCode = Text(programCode);
    request.number1 = number;
    request.text1 = Text(text);
    request.parent = parent;
    int answer = 0;
    CString error;
    if (!source->FindDurableYears(request, out, answer, error))
        return Failure(error, false);
    return FoundOrNot(answer);
}

BrelCMDResult CmxGetCMDTaxAccountant(CVorrTaxAccountantData& out, int number, CmxCMDBeforeLookup before,
                                     UiWindowId parent)
{
    if (int refused = LoginCheck())
        return static_cast<BrelCMDResult>(refused);
    CCmxMasterDataSource* source = g_source;
    if (!source)
        return BREL_CMD_FAILED;
    CCmxCMDRequest request;
    request.number1 = number;
    request.before = before;
    request.parent = parent;
    int answer = 0;
    CString error;
    if (!source->FindTaxAccountant(request, out, answer, error))
        return Failure(error, false);
    return FoundOrNot(answer);
}

BrelCMDResult CmxGetCMDTaxAccountant(CVorrTaxAccountantData& out, int number, UiWindowId parent)
{
    return CmxGetCMDTaxAccountant(out, number, nullptr, parent);
}

BrelCMDResult CmxGetCMDTaxOffice(const char* groupCode, const char* programCode, CVorrTaxOfficeData& out, int number1,
                                 int number2, const char* text1, const char* text2, const char* text3, const char* name,
                                 CmxCMDTaxOfficePattern pattern, UiWindowId parent)
{
    if (int refused = LoginCheck())
        return static_cast<BrelCMDResult>(refused);
    CCmxMasterDataSource* source = g_source;
    if (!source)
        return BREL_CMD_FAILED;
    CString office = CmxMapString(kFullWidth, Trim(name));
    if (pattern == CMX_CMD_TAXOFFICE_HEAD)
        office = CmxTerminateStringEdit(office, kCho, 0);
    if (number1 == 8) {
        if (pattern == CMX_CMD_TAXOFFICE_PLAIN || pattern == CMX_CMD_TAXOFFICE_HEAD)
            office = CmxTerminateStringEdit(office, kZeimusho, 1);
        else if (pattern == CMX_CMD_TAXOFFICE_ZEIMU && CmxTerminateStringCheck(office, kZeimu))
            office += kSho;
    }
    CCmxCMDRequest request;
    request.groupCode = Text(groupCode);
    request.programCode = Text(programCode);
    request.number1 = number1;
    request.number2 = number2;
    request.text1 = Text(text1);
    request.text2 = CmxMapString(kFullWidth, Trim(text2));
    request.text3 = Text(text3);
    request.text4 = office;
    request.parent = parent;
    int answer = 0;
    CString error;
    if (!source->FindTaxOffice(request, out, answer, error))
        return Failure(error, false);
    if (answer != 0) {
        if (pattern == CMX_CMD_TAXOFFICE_PLAIN)
            out.m_strName = CmxTerminateStringEdit(out.m_strName, kZeimusho, 0);
        else if (pattern == CMX_CMD_TAXOFFICE_HEAD)
            out.m_strName += kCho;
        else if (pattern == CMX_CMD_TAXOFFICE_ZEIMU)
            out.m_strName = CmxTerminateStringCheck(out.m_strName, kZeimusho)
                                ? CmxTerminateStringEdit(out.m_strName, kSho, 0)
                                : out.m_strName;
    }
    return FoundOrNot(answer);
}

BrelCMDResult CmxShowCMDTaxRate(int number, const char* text1, const char* text2, UiWindowId parent)
{
    if (int refused = LoginCheck())
        return static_cast<BrelCMDResult>(refused);
    CCmxMasterDataSource* source = g_source;
    if (!source)
        return BREL_CMD_FAILED;
    CCmxCMDRequest request;
    request.number1 = number;
    request.text1 = Text(text1);
    request.text2 = CmxMapString(kFullWidth, Trim(text2));
    request.parent = parent;
    CString error;
    if (!source->ShowTaxRate(request, error))
        return Failure(error, false);
    return BREL_CMD_RESULT_1;
}
