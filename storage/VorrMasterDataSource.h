#pragma once
// The common master data of a server: addresses by postal code, area codes,
// useful lives of assets, tax accountants and tax offices, kept in tables of
// the server's common database ("<server>/common.db", docs/database.md,
// "Master-data tables"). CVorrMasterDataSource answers the master-data
// lookups of values/util/CmxCommonMasterData.h from them.
//
// Each lookup answers 1 when it ran (found or not) and 0 with an error code
// when it did not: "ESC411" when the request holds nothing to search by, the
// database layer's code (ESD080 not open, ESD900 engine or text conversion,
// ...) when the database fails. Texts are CP932 inside the system and UTF-8
// in the tables; every value of a request is bound, never written into SQL,
// and compared as it is (a "%" or a quote is only itself).

#include "storage/ArnwSession.h"
#include "storage/VorrCommonDatabase.h"
#include "values/util/CmxCommonMasterData.h"

// The error code of a lookup given nothing to search by.
inline constexpr const char* kVorrTooLittle = "ESC411";

class CVorrMasterDataSource : public CCmxMasterDataSource {
public:
    // Opens the common database of a server folder (it must exist: 0 with
    // "ESD060" or "ESD050" otherwise); the master-data tables are made when
    // missing.
    int Open(const char* server);
    const CString& GetServer() const { return m_common.GetServer(); }

    // text1 a postal code (its "-" ignored), text3 an address in full width;
    // either may be empty, not both (text2 is not used). The rows whose
    // postal code begins with the code and whose address (prefecture, city
    // and town) begins with the address text, or is itself the beginning of
    // it: in the second case only the longest such addresses count. Answer 0
    // none, 2 one, 3 several (the first by postal code is given).
    int FindAddress(const CCmxCMDRequest& request, CVorrAddressData& out, int& answerKind, CString& errorCode) override;
    // By the code text3 when given (6 digits with check digit for kind 3,
    // else the 5 digits without it), else by the city text1, narrowed by the
    // prefecture text2 and the name text4 when they are given. The code is
    // given back in the kind's form. Answer 1 found (the first by code), 0
    // not found.
    int FindAreaCode(const CCmxCMDRequest& request, CVorrAreaCodeData& out, int& answerKind,
                     CString& errorCode) override;
    // By the entry number number1 when it is above 0, else by text1: the
    // first entry whose detail, or whose structure and detail written
    // together, is the text. Answer 1 found, 0 not found.
    int FindDurableYears(const CCmxCMDRequest& request, CVorrDurableYearsData& out, int& answerKind,
                         CString& errorCode) override;
    // By the registration number number1 (above 0); before, when set, is
    // called just before the table is asked. Answer 1 found, 0 not found.
    int FindTaxAccountant(const CCmxCMDRequest& request, CVorrTaxAccountantData& out, int& answerKind,
                          CString& errorCode) override;
    // By the office code text1 when given, else by the name text4: stored
    // names end in "税務署", and a name given without that ending matches
    // too. A text2 given narrows to the offices whose address begins with
    // it. Answer 1 found (the first by code), 0 not found.
    int FindTaxOffice(const CCmxCMDRequest& request, CVorrTaxOfficeData& out, int& answerKind,
                      CString& errorCode) override;
    // This host has no window to show the tax rates in: 0 with DbCode::kNoWindow.
    int ShowTaxRate(const CCmxCMDRequest& request, CString& errorCode) override;

private:
    CVorrCommonDatabase m_common;
};

// Makes the tables first, then the master-data tables, in a common database
// when they are missing (called when the common database is opened).
bool VorrCreateMasterDataTables(CArnwSession1& session, const std::vector<CArnwTableDef>& first = {});

// Opens the master data of a server folder and installs it as the source of
// the lookups (CmxSetMasterDataSource), in place of one installed before by
// this function. 0 with the error recorded when it does not open; what was
// installed stays.
int VorrInstallMasterDataSource(const char* server);
// Removes the source this function installed, when it is the one installed.
void VorrRemoveMasterDataSource();
