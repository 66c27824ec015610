// Common master data of the cloud service: addresses by postal code, area
// codes, useful lives of assets, tax accountants, tax offices and the
// tax-rate window.
//
// Each function checks the cloud client first (values/util/TarnClient.h): not
// installed 10, then not logged in 11, logged in with the cached previous
// login 14. Then it prepares the caller's texts as described, asks the
// installed master-data source and turns its answer into a BrelCMDResult.
// A lookup that fails reads its error code: "ESC401" (the service refused
// the login) gives 11, "ESC411" (too little to search by) 12 where the
// function says so, any other code 13. With no source installed every lookup
// that gets that far fails with 13.
//
// The master data lies in the common database of the data layer: the
// lookups go through the interface CCmxMasterDataSource, which a host
// installs with CmxSetMasterDataSource. The data layer's source reads the
// master-data tables of a server's common database
// (storage/VorrMasterDataSource.h, VorrInstallMasterDataSource);
// the tests of this folder install a double.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/UiHost.h"

// Result of the master-data functions.
enum BrelCMDResult : int {
    BREL_CMD_RESULT_0 = 0,  // the lookup ran; the meaning of 0 to 2 is per function
    BREL_CMD_RESULT_1 = 1,
    BREL_CMD_RESULT_2 = 2,
    BREL_CMD_NOT_INSTALLED = 10,
    BREL_CMD_NOT_LOGGED_IN = 11,  // also the error code "ESC401"
    BREL_CMD_TOO_LITTLE = 12,     // an address lookup given too little, or "ESC411"
    BREL_CMD_FAILED = 13,
    BREL_CMD_CACHED_LOGIN = 14,
};

// How CmxGetCMDTaxOffice treats the tax office's name.
enum CmxCMDTaxOfficePattern : int {
    CMX_CMD_TAXOFFICE_AS_STORED = 0,  // and every value not listed
    CMX_CMD_TAXOFFICE_PLAIN = 1,      // the name without "税務署"
    CMX_CMD_TAXOFFICE_HEAD = 2,       // the name of the office's head, ending in "長"
    CMX_CMD_TAXOFFICE_ZEIMU = 3,      // the name ending in "税務", without "署"
};

// The records the lookups fill.
struct CVorrAddressData {
    CString m_strPostalCode;
    CString m_strPrefecture;
    CString m_strCity;
    CString m_strTown;
    CString m_strAddress;  // the whole address
};

struct CVorrAreaCodeData {
    CString m_strCode;  // the area's code
    CString m_strPrefecture;
    CString m_strCity;
    CString m_strName;
};

struct CVorrDurableYearsData {
    CString m_strKind;       // kind of asset
    CString m_strStructure;  // structure or use
    CString m_strDetail;     // details
    int m_nYears = 0;        // useful life in years
};

struct CVorrTaxAccountantData {
    CString m_strName;
    CString m_strRegistrationNumber;
    CString m_strOfficeName;
    CString m_strPostalCode;
    CString m_strAddress;
    CString m_strTelNumber;
};

struct CVorrTaxOfficeData {
    CString m_strName;
    CString m_strCode;
    CString m_strPostalCode;
    CString m_strAddress;
    CString m_strTelNumber;
};

// Called by the tax-accountant lookup before it asks.
typedef void (*CmxCMDBeforeLookup)();

// What a master-data lookup is given, after the preparation of the
// function that calls it: the two codes of the calling product, the ints and
// texts as the function passes them on, and the parent window.
struct CCmxCMDRequest {
    CString groupCode;
    CString programCode;
    int number1 = 0;
    int number2 = 0;
    CString text1, text2, text3, text4;
    CmxCMDBeforeLookup before = nullptr;
    UiWindowId parent = 0;
};

// The lookups of the master-data service. Each answers 1 when it ran, with
// the kind of answer it reports in answerKind and the record filled; 0 when
// it failed, with the error code ("ESC401", "ESC411", ...) in errorCode.
class CCmxMasterDataSource {
public:
    virtual ~CCmxMasterDataSource() = default;
    // text1 postal code, text2 the further text, text3 the address.
    virtual int FindAddress(const CCmxCMDRequest& request, CVorrAddressData& out, int& answerKind,
                            CString& errorCode) = 0;
    // number1 the kind; text1 the first text, text2 the prefecture name,
    // text3 the code, text4 the fourth text.
    virtual int FindAreaCode(const CCmxCMDRequest& request, CVorrAreaCodeData& out, int& answerKind,
                             CString& errorCode) = 0;
    // number1 and text1 as the caller gave them.
    virtual int FindDurableYears(const CCmxCMDRequest& request, CVorrDurableYearsData& out, int& answerKind,
                                 CString& errorCode) = 0;
    // number1 and before as the caller gave them.
    virtual int FindTaxAccountant(const CCmxCMDRequest& request, CVorrTaxAccountantData& out, int& answerKind,
                                  CString& errorCode) = 0;
    // number1, number2, then text1 to text3 and the name in text4.
    virtual int FindTaxOffice(const CCmxCMDRequest& request, CVorrTaxOfficeData& out, int& answerKind,
                              CString& errorCode) = 0;
    // Shows the tax-rate window: number1, text1 and text2.
    virtual int ShowTaxRate(const CCmxCMDRequest& request, CString& errorCode) = 0;
};

// Installs the source the lookups ask (not owned); null removes it.
void CmxSetMasterDataSource(CCmxMasterDataSource* source);
CCmxMasterDataSource* CmxGetMasterDataSource();

// The address by postal code or by address text. All blanks are removed from
// the address; with a postal code shorter than 3 bytes and an address
// shorter than 4 the result is 12 without a lookup. Otherwise a postal code
// shorter than 3 is dropped (search by address), an address shorter than 4
// is dropped (search by postal code), the address is mapped to full width,
// and the lookup's answer kind gives 0 for 0, 1 for 2, 2 for 3, 13 for any
// other. Error codes: "ESC401" 11, "ESC411" 12.
BrelCMDResult CmxGetCMDAddress(const char* groupCode, const char* programCode, const char* postalCode,
                               const char* further, const char* address, CVorrAddressData& out, UiWindowId parent);

// The area code. The four texts are trimmed of blanks at both ends; the
// second is replaced by the prefecture name it begins with (CCmxPrefInfo);
// the third is passed as the code only when it is all digits, 6 of them for
// kind 3 and 5 for other kinds (else an empty code). 1 when the lookup
// reports a nonzero answer, 2 when it reports 0.
BrelCMDResult CmxGetCMDAreaCode(const char* groupCode, const char* programCode, CVorrAreaCodeData& out, int kind,
                                const char* text1, const char* text2, const char* text3, const char* text4,
                                UiWindowId parent);

// The useful life of an asset: 1 found, 2 not found.
BrelCMDResult CmxGetCMDDurableYears(const char* groupCode, const char* programCode, CVorrDurableYearsData& out,
                                    int number, const char* text, UiWindowId parent);

// A tax accountant; before (or null) is called by the lookup before it asks.
// 1 when the lookup reports a nonzero answer, 2 when it reports 0.
BrelCMDResult CmxGetCMDTaxAccountant(CVorrTaxAccountantData& out, int number, CmxCMDBeforeLookup before,
                                     UiWindowId parent);
BrelCMDResult CmxGetCMDTaxAccountant(CVorrTaxAccountantData& out, int number, UiWindowId parent);

// A tax office. The second text and the name (the last text) are trimmed of
// blanks at both ends and mapped to full width. Before the lookup: pattern 2
// cuts a trailing "長"; with pattern 1 or 2 and number1 8, "税務署" is
// appended unless the name ends with it; with pattern 3 and number1 8, "署"
// is appended to a name that ends with "税務". After a lookup with a nonzero
// answer, the returned name: pattern 1 loses a trailing "税務署", pattern 2
// gets "長" appended, pattern 3 loses the "署" of a trailing "税務署". 1 when
// the lookup reports a nonzero answer, 2 when it reports 0.
BrelCMDResult CmxGetCMDTaxOffice(const char* groupCode, const char* programCode, CVorrTaxOfficeData& out, int number1,
                                 int number2, const char* text1, const char* text2, const char* text3, const char* name,
                                 CmxCMDTaxOfficePattern pattern, UiWindowId parent);

// Shows the tax-rate window; the second text is trimmed of blanks at both
// ends and mapped to full width. 1 when it was shown.
BrelCMDResult CmxShowCMDTaxRate(int number, const char* text1, const char* text2, UiWindowId parent);
