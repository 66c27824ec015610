#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "values/util/CmxCommonMasterData.h"
#include "values/util/tests/SettingsFolder.h"

namespace {

// A master-data source that answers as it is told and keeps what it was
// asked.
class FakeMasterData : public CCmxMasterDataSource {
public:
    int succeed = 1;
    int answerKind = 1;
    CString errorCode;
    CString returnedName;  // the tax office's name in the answer
    std::vector<std::string> asked;
    CCmxCMDRequest last;

    int FindAddress(const CCmxCMDRequest& r, CVorrAddressData& out, int& kind, CString& error) override
    {
        out.m_strAddress = "found";
        return Answer("address", r, kind, error);
    }
    int FindAreaCode(const CCmxCMDRequest& r, CVorrAreaCodeData&, int& kind, CString& error) override
    {
        return Answer("area", r, kind, error);
    }
    int FindDurableYears(const CCmxCMDRequest& r, CVorrDurableYearsData&, int& kind, CString& error) override
    {
        return Answer("years", r, kind, error);
    }
    int FindTaxAccountant(const CCmxCMDRequest& r, CVorrTaxAccountantData&, int& kind, CString& error) override
    {
        if (r.before)
            r.before();
        return Answer("accountant", r, kind, error);
    }
    int FindTaxOffice(const CCmxCMDRequest& r, CVorrTaxOfficeData& out, int& kind, CString& error) override
    {
        out.m_strName = returnedName;
        return Answer("office", r, kind, error);
    }
    int ShowTaxRate(const CCmxCMDRequest& r, CString& error) override
    {
        int kind = 0;
        return Answer("rate", r, kind, error);
    }

private:
    int Answer(const char* what, const CCmxCMDRequest& r, int& kind, CString& error)
    {
        asked.push_back(what);
        last = r;
        kind = answerKind;
        error = errorCode;
        return succeed;
    }
};

std::string Client(bool installed, int state)
{
    return "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"" + std::string(installed ? "NV-01" : "") +
           "\"\n[VESK\\Vesk\\Login]\ndword \"State\" = " + std::to_string(state) + "\n";
}

class MasterData : public SettingsFolder {
protected:
    void SetUp() override
    {
        SettingsFolder::SetUp();
        WriteSettings(Client(true, 1));
        CmxSetMasterDataSource(&source);
    }
    void TearDown() override
    {
        CmxSetMasterDataSource(nullptr);
        SettingsFolder::TearDown();
    }

    FakeMasterData source;
};

// Every function once, with ordinary arguments.
std::vector<std::pair<const char*, std::function<BrelCMDResult()>>> EveryFunction()
{
    return {
        {"address",
         [] {
             CVorrAddressData d;
             return CmxGetCMDAddress("SYOTOKU", "Rv52", "1000001", "", "東京都千代田区", d, 0);
         }},
        {"area",
         [] {
             CVorrAreaCodeData d;
             return CmxGetCMDAreaCode("SYOTOKU", "Rv52", d, 1, "a", "東京都", "13101", "b", 0);
         }},
        {"years",
         [] {
             CVorrDurableYearsData d;
             return CmxGetCMDDurableYears("SYOTOKU", "Rv52", d, 1, "建物", 0);
         }},
        {"accountant",
         [] {
             CVorrTaxAccountantData d;
             return CmxGetCMDTaxAccountant(d, 1, 0);
         }},
        {"office",
         [] {
             CVorrTaxOfficeData d;
             return CmxGetCMDTaxOffice("SYOTOKU", "Rv52", d, 8, 0, "", "", "", "麹町", CMX_CMD_TAXOFFICE_AS_STORED, 0);
         }},
        {"rate", [] { return CmxShowCMDTaxRate(1, "", "消費税", 0); }},
    };
}

TEST_F(MasterData, ClientAndLoginAreCheckedFirst)
{
    struct Case {
        std::string settings;
        BrelCMDResult result;
    } cases[] = {
        {"", BREL_CMD_NOT_INSTALLED},
        {Client(false, 1), BREL_CMD_NOT_INSTALLED},
        {Client(true, 0), BREL_CMD_NOT_LOGGED_IN},
        {Client(true, 2), BREL_CMD_CACHED_LOGIN},
    };
    for (const Case& c : cases) {
        WriteSettings(c.settings);
        for (const auto& [name, call] : EveryFunction()) {
            SCOPED_TRACE(std::string(name) + " " + c.settings);
            EXPECT_EQ(call(), c.result);
        }
    }
    EXPECT_TRUE(source.asked.empty());  // nothing was asked
    // A too-short address is no reason to skip the client check.
    WriteSettings("");
    CVorrAddressData d;
    EXPECT_EQ(CmxGetCMDAddress("SYOTOKU", "Rv52", "12", "", "abc", d, 0), BREL_CMD_NOT_INSTALLED);
}

TEST_F(MasterData, AnswersAndFailures)
{
    // Per function: found (a nonzero answer), not found (0), and the codes.
    for (const auto& [name, call] : EveryFunction()) {
        SCOPED_TRACE(name);
        const bool address = std::string(name) == "address";
        const bool rate = std::string(name) == "rate";
        struct Case {
            int succeed, kind;
            const char* code;
            BrelCMDResult result;
        } cases[] = {
            {1, 1, "",
             rate      ? BREL_CMD_RESULT_1
             : address ? BREL_CMD_FAILED
                       : BREL_CMD_RESULT_1},
            {1, 0, "",
             rate      ? BREL_CMD_RESULT_1
             : address ? BREL_CMD_RESULT_0
                       : BREL_CMD_RESULT_2},
            {1, 2, "", BREL_CMD_RESULT_1},
            {1, 3, "",
             rate      ? BREL_CMD_RESULT_1
             : address ? BREL_CMD_RESULT_2
                       : BREL_CMD_RESULT_1},
            {0, 0, "ESC401", BREL_CMD_NOT_LOGGED_IN},
            {0, 0, "ESC411", address ? BREL_CMD_TOO_LITTLE : BREL_CMD_FAILED},  // listed for addresses only
            {0, 0, "ESD010", BREL_CMD_FAILED},
            {0, 0, "", BREL_CMD_FAILED},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.succeed) + " " + std::to_string(c.kind) + " " + c.code);
            source.succeed = c.succeed;
            source.answerKind = c.kind;
            source.errorCode = c.code;
            source.asked.clear();
            EXPECT_EQ(call(), c.result);
            EXPECT_EQ(source.asked, std::vector<std::string>{name});
        }
    }
    // Without a source every lookup fails.
    CmxSetMasterDataSource(nullptr);
    for (const auto& [name, call] : EveryFunction())
        EXPECT_EQ(call(), BREL_CMD_FAILED) << name;
}

TEST_F(MasterData, AddressTextsArePrepared)
{
    struct Case {
        const char* postal;
        const char* address;
        BrelCMDResult result;     // with the source answering kind 2
        const char* askedPostal;  // nullptr: not asked
        const char* askedAddress;
    } cases[] = {
        {"12", "abc", BREL_CMD_TOO_LITTLE, nullptr, nullptr},   // 2 digits and 3 bytes
        {"", " 東 ", BREL_CMD_TOO_LITTLE, nullptr, nullptr},    // 2 bytes once the blanks are gone
        {"12", "東京都", BREL_CMD_RESULT_1, "", "東京都"},      // search by address
        {"1000001", "ab", BREL_CMD_RESULT_1, "1000001", ""},    // search by postal code
        {"100", "abcd", BREL_CMD_RESULT_1, "100", "ａｂｃｄ"},  // full width
        {"", "東京　都 千代田\t区", BREL_CMD_RESULT_1, "", "東京都千代田区"},
        {"", "ﾁﾖﾀﾞ区1-1", BREL_CMD_RESULT_1, "", "チヨダ区１－１"},
    };
    source.answerKind = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.postal) + "|" + c.address);
        source.asked.clear();
        CVorrAddressData out;
        EXPECT_EQ(CmxGetCMDAddress("SYOTOKU", "Rv52", c.postal, "more", c.address, out, 0x42), c.result);
        if (!c.askedPostal) {
            EXPECT_TRUE(source.asked.empty());
            continue;
        }
        EXPECT_EQ(std::string(source.last.text1), c.askedPostal);
        EXPECT_EQ(std::string(source.last.text2), "more");
        EXPECT_EQ(std::string(source.last.text3), c.askedAddress);
        EXPECT_EQ(std::string(source.last.groupCode), "SYOTOKU");
        EXPECT_EQ(std::string(source.last.programCode), "Rv52");
        EXPECT_EQ(source.last.parent, 0x42u);
        EXPECT_EQ(std::string(out.m_strAddress), "found");
    }
}

TEST_F(MasterData, AreaCodeTextsArePrepared)
{
    struct Case {
        int kind;
        const char* prefecture;
        const char* code;
        const char* askedPrefecture;
        const char* askedCode;
    } cases[] = {
        {1, " 東京都千代田区 ", " 13101 ", "東京都", "13101"},
        {1, "神奈川県横浜市", "131016", "神奈川県", ""},  // six digits outside kind 3
        {3, "北海道", "131016", "北海道", "131016"},
        {3, "北海道", "13101", "北海道", ""},
        {2, "どこか", "13a01", "", ""},             // no prefecture, no numeric code
        {2, "大阪府", "１３１０１", "大阪府", ""},  // full-width digits are no digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefecture) + "|" + c.code);
        CVorrAreaCodeData out;
        EXPECT_EQ(CmxGetCMDAreaCode("SYOTOKU", "Rv52", out, c.kind, "　a ", c.prefecture, c.code, " d", 0),
                  BREL_CMD_RESULT_1);
        EXPECT_EQ(source.last.number1, c.kind);
        EXPECT_EQ(std::string(source.last.text1), "a");
        EXPECT_EQ(std::string(source.last.text2), c.askedPrefecture);
        EXPECT_EQ(std::string(source.last.text3), c.askedCode);
        EXPECT_EQ(std::string(source.last.text4), "d");
    }
}

TEST_F(MasterData, TaxOfficeNamePatterns)
{
    struct Case {
        CmxCMDTaxOfficePattern pattern;
        int number1;
        const char* name;
        const char* askedName;
        const char* returned;
        const char* result;
    } cases[] = {
        {CMX_CMD_TAXOFFICE_PLAIN, 8, "麹町", "麹町税務署", "麹町税務署", "麹町"},
        {CMX_CMD_TAXOFFICE_PLAIN, 8, "麹町税務署", "麹町税務署", "麹町税務署", "麹町"},  // not appended twice
        {CMX_CMD_TAXOFFICE_PLAIN, 1, "麹町", "麹町", "麹町税務署", "麹町"},
        {CMX_CMD_TAXOFFICE_HEAD, 8, "麹町税務署長", "麹町税務署", "麹町税務署", "麹町税務署長"},
        {CMX_CMD_TAXOFFICE_HEAD, 8, "麹町", "麹町税務署", "麹町税務署", "麹町税務署長"},
        {CMX_CMD_TAXOFFICE_HEAD, 1, "麹町長", "麹町", "麹町", "麹町長"},
        {CMX_CMD_TAXOFFICE_ZEIMU, 8, "麹町税務", "麹町税務署", "麹町税務署", "麹町税務"},
        {CMX_CMD_TAXOFFICE_ZEIMU, 8, "麹町", "麹町", "麹町署", "麹町署"},  // only a "税務署" loses its "署"
        {CMX_CMD_TAXOFFICE_AS_STORED, 8, " ｺｳｼﾞﾏﾁ ", "コウジマチ", "麹町税務署", "麹町税務署"},
        {static_cast<CmxCMDTaxOfficePattern>(9), 8, "麹町", "麹町", "麹町税務署", "麹町税務署"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " pattern " + std::to_string(c.pattern));
        source.returnedName = c.returned;
        source.answerKind = 1;
        CVorrTaxOfficeData out;
        EXPECT_EQ(CmxGetCMDTaxOffice("SYOTOKU", "Rv52", out, c.number1, 5, "t1", " ab ", "t3", c.name, c.pattern, 0),
                  BREL_CMD_RESULT_1);
        EXPECT_EQ(std::string(source.last.text4), c.askedName);
        EXPECT_EQ(std::string(source.last.text2), "ａｂ");
        EXPECT_EQ(std::string(source.last.text1), "t1");
        EXPECT_EQ(source.last.number2, 5);
        EXPECT_EQ(std::string(out.m_strName), c.result);

        // Not found: the returned name is left as the lookup gave it.
        source.answerKind = 0;
        EXPECT_EQ(CmxGetCMDTaxOffice("SYOTOKU", "Rv52", out, c.number1, 5, "", "", "", c.name, c.pattern, 0),
                  BREL_CMD_RESULT_2);
        EXPECT_EQ(std::string(out.m_strName), c.returned);
    }
}

int g_beforeCalls = 0;

TEST_F(MasterData, PassedThroughArguments)
{
    CVorrTaxAccountantData accountant;
    EXPECT_EQ(CmxGetCMDTaxAccountant(
                  accountant, 4, [] { ++g_beforeCalls; }, 0x7),
              BREL_CMD_RESULT_1);
    EXPECT_EQ(g_beforeCalls, 1);
    EXPECT_EQ(source.last.number1, 4);
    EXPECT_EQ(source.last.parent, 0x7u);
    EXPECT_EQ(CmxGetCMDTaxAccountant(accountant, 4, 0x7), BREL_CMD_RESULT_1);
    EXPECT_EQ(source.last.before, nullptr);
    EXPECT_EQ(g_beforeCalls, 1);

    CVorrDurableYearsData years;
    EXPECT_EQ(CmxGetCMDDurableYears("SYOTOKU", "Rv52", years, 3, " 建物 ", 0), BREL_CMD_RESULT_1);
    EXPECT_EQ(source.last.number1, 3);
    EXPECT_EQ(std::string(source.last.text1), " 建物 ");  // passed as given

    EXPECT_EQ(CmxShowCMDTaxRate(2, "x", " ｼｮｳﾋｾﾞｲ　", 0), BREL_CMD_RESULT_1);
    EXPECT_EQ(std::string(source.last.text1), "x");
    EXPECT_EQ(std::string(source.last.text2), "ショウヒゼイ");
}

}  // namespace
