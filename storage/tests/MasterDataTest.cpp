// The master data of a server's common database: each lookup found, not
// found and given too little, texts converted between CP932 and the stored
// UTF-8, and values compared as they are.
#include "DbTestKit.h"

#include "storage/ArnwSession.h"
#include "storage/VorrMasterDataSource.h"

#include <cstdlib>

using namespace dbtest;

namespace {

CArnwValue S(const char8_t* utf8) { return CArnwValue::Str(U8(utf8)); }
CArnwValue I(long long v) { return CArnwValue::Int(v); }

// A server folder whose common database holds a few rows of each table,
// stored as UTF-8, and a source opened on it.
class MasterDataFixture : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        VANTA_SKIP_WITHOUT_CLUSTER(GetParam());
        server = TestServer(GetParam(), folder.path);
        CVorrCommonDatabase common;
        ASSERT_EQ(1, common.Open(server.c_str(), 1)) << LastMessage();
        CArnwSession1& db = *common.GetSession();
        auto put = [&](const char* table, std::vector<CArnwValue> row) {
            std::string marks = "?";
            for (std::size_t i = 1; i < row.size(); ++i)
                marks += ", ?";
            ASSERT_TRUE(db.Execute(std::string("INSERT INTO \"") + table + "\" VALUES (" + marks + ")", row))
                << LastMessage();
        };
        put("VqPostalAddress", {S(u8"1000000"), S(u8"東京都"), S(u8"千代田区"), S(u8"")});
        put("VqPostalAddress", {S(u8"1000001"), S(u8"東京都"), S(u8"千代田区"), S(u8"千代田")});
        put("VqPostalAddress", {S(u8"1000005"), S(u8"東京都"), S(u8"千代田区"), S(u8"丸の内")});
        put("VqPostalAddress", {S(u8"0600000"), S(u8"北海道"), S(u8"札幌市中央区"), S(u8"")});
        put("VqPostalAddress", {S(u8"9990001"), S(u8"テスト県"), S(u8"100%町"), S(u8"")});
        put("VqPostalAddress", {S(u8"9990002"), S(u8"テスト県"), S(u8"1000町"), S(u8"")});
        put("VqPostalAddress", {S(u8"9990003"), S(u8"テスト県"), S(u8"O'Hara"), S(u8"")});

        put("VqAreaCode", {S(u8"011002"), S(u8"北海道"), S(u8"札幌市"), S(u8"")});
        put("VqAreaCode", {S(u8"131016"), S(u8"東京都"), S(u8"千代田区"), S(u8"")});
        put("VqAreaCode", {S(u8"141003"), S(u8"神奈川県"), S(u8"横浜市"), S(u8"")});
        put("VqAreaCode", {S(u8"141011"), S(u8"神奈川県"), S(u8"横浜市"), S(u8"鶴見区")});
        put("VqAreaCode", {S(u8"999997"), S(u8"テスト県"), S(u8"O'Hara市"), S(u8"")});

        put("VqUsefulLife", {I(1), S(u8"建物"), S(u8"鉄筋コンクリート造"), S(u8"住宅用"), I(47)});
        put("VqUsefulLife", {I(2), S(u8"建物"), S(u8"鉄筋コンクリート造"), S(u8"事務所用"), I(50)});
        put("VqUsefulLife", {I(3), S(u8"器具及び備品"), S(u8"パソコン"), CArnwValue(), I(4)});
        put("VqUsefulLife", {I(4), S(u8"器具及び備品"), S(u8"看板"), S(u8"100%ネオン"), I(3)});

        put("VqTaxAccountant", {I(12345), S(u8"山田太郎"), S(u8"山田税理士事務所"), S(u8"1000001"),
                                S(u8"東京都千代田区千代田１－１"), S(u8"03-1234-5678")});

        put("VqTaxOffice", {S(u8"01101"), S(u8"麹町税務署"), S(u8"1028311"), S(u8"東京都千代田区九段南１－１－１５"),
                            S(u8"03-3221-6011")});
        put("VqTaxOffice", {S(u8"01103"), S(u8"中央税務署"), S(u8"1040000"), S(u8"東京都中央区"), S(u8"")});
        put("VqTaxOffice", {S(u8"06101"), S(u8"中央税務署"), S(u8"5400000"), S(u8"大阪府大阪市中央区"), S(u8"")});
        put("VqTaxOffice", {S(u8"09999"), S(u8"O'Hara税務署"), S(u8"9990003"), S(u8"テスト県O'Hara"), S(u8"")});

        ASSERT_EQ(1, source.Open(server.c_str())) << LastMessage();
    }

    static CCmxCMDRequest Request(int number1, const char* t1, const char* t2, const char* t3, const char* t4)
    {
        CCmxCMDRequest r;
        r.number1 = number1;
        r.text1 = t1;
        r.text2 = t2;
        r.text3 = t3;
        r.text4 = t4;
        return r;
    }

    TempFolder folder;
    std::string server;
    CVorrMasterDataSource source;
};

// What a lookup answered: its return, answer kind and error code.
struct Answer {
    int ran;
    int kind;
    std::string code;
    friend bool operator==(const Answer&, const Answer&) = default;
};
std::ostream& operator<<(std::ostream& o, const Answer& a)
{
    return o << "{" << a.ran << ", " << a.kind << ", \"" << a.code << "\"}";
}

const Answer kNotFound{1, 0, ""};
const Answer kFound{1, 1, ""};
const Answer kTooLittle{0, -1, "ESC411"};

}  // namespace

TEST_P(MasterDataFixture, AddressesByPostalCodeAndByAddress)
{
    struct Case {
        const char* postal;
        const char* address;
        Answer answer;  // kind 2 one address, 3 several
        const char* postalOut;
    } cases[] = {
        {"1000001", "", {1, 2, ""}, "1000001"},
        {"100-0001", "", {1, 2, ""}, "1000001"},  // the hyphen is ignored
        {"100", "", {1, 3, ""}, "1000000"},       // a beginning: several, the first given
        {"1009999", "", {1, 0, ""}, ""},
        {"", "東京都", {1, 3, ""}, "1000000"},
        {"", "東京都千代田区丸の内１－１", {1, 2, ""}, "1000005"},  // the longest address the text begins with
        {"", "東京都千代田区霞が関１", {1, 2, ""}, "1000000"},      // only the city is listed
        {"", "東京都千代田区", {1, 2, ""}, "1000000"},
        {"", "北海道札幌市中央区", {1, 2, ""}, "0600000"},
        {"", "神奈川県", {1, 0, ""}, ""},
        {"100", "東京都千代田区丸の内", {1, 2, ""}, "1000005"},  // both must match
        {"530", "東京都", {1, 0, ""}, ""},
        // Values are compared as they are: no wildcards, quotes are text.
        {"", "テスト県100%", {1, 2, ""}, "9990001"},
        {"", "%", {1, 0, ""}, ""},
        {"", "テスト県_000町", {1, 0, ""}, ""},
        {"", "テスト県O'Hara", {1, 2, ""}, "9990003"},
        {"", "", {0, -1, "ESC411"}, nullptr},
        {"-", "", {0, -1, "ESC411"}, nullptr},
        {"", "東京\x81", {0, -1, "ESD900"}, nullptr},  // no CP932
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.postal) + "|" + c.address);
        CVorrAddressData out;
        out.m_strPostalCode = "old";
        int kind = -1;
        CString code;
        const int ran = source.FindAddress(Request(0, c.postal, "", c.address, ""), out, kind, code);
        EXPECT_EQ((Answer{ran, kind, code.GetString()}), c.answer);
        if (c.postalOut) {
            EXPECT_EQ(std::string(out.m_strPostalCode), c.postalOut);
        }
    }

    // The texts come back as CP932.
    CVorrAddressData out;
    int kind = 0;
    CString code;
    ASSERT_EQ(1, source.FindAddress(Request(0, "1000005", "", "", ""), out, kind, code));
    EXPECT_EQ(std::string(out.m_strPrefecture), "東京都");
    EXPECT_EQ(std::string(out.m_strCity), "千代田区");
    EXPECT_EQ(std::string(out.m_strTown), "丸の内");
    EXPECT_EQ(std::string(out.m_strAddress), "東京都千代田区丸の内");
}

TEST_P(MasterDataFixture, AreaCodes)
{
    struct Case {
        int kind;
        const char *city, *prefecture, *code, *name;
        Answer answer;
        const char* codeOut;
        const char* nameOut;
    } cases[] = {
        {3, "", "", "131016", "", kFound, "131016", ""},
        {1, "", "", "13101", "", kFound, "13101", ""},  // 5 digits in, 5 out
        {3, "", "", "131017", "", kNotFound, "", ""},
        {1, "", "", "99998", "", kNotFound, "", ""},
        {1, "横浜市", "", "", "", kFound, "14100", ""},  // the first by code: the city itself
        {3, "横浜市", "神奈川県", "", "鶴見区", kFound, "141011", "鶴見区"},
        {1, "横浜市", "東京都", "", "", kNotFound, "", ""},
        {1, "O'Hara市", "", "", "", kFound, "99999", ""},
        {1, "%", "", "", "", kNotFound, "", ""},
        {1, "", "神奈川県", "", "鶴見区", kTooLittle, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.city + "|" + c.code);
        CVorrAreaCodeData out;
        int kind = -1;
        CString code;
        const int ran = source.FindAreaCode(Request(c.kind, c.city, c.prefecture, c.code, c.name), out, kind, code);
        EXPECT_EQ((Answer{ran, kind, code.GetString()}), c.answer);
        if (c.codeOut) {
            EXPECT_EQ(std::string(out.m_strCode), c.codeOut);
            EXPECT_EQ(std::string(out.m_strName), c.nameOut);
        }
    }
}

TEST_P(MasterDataFixture, UsefulLives)
{
    struct Case {
        int number;
        const char* text;
        Answer answer;
        int years;
    } cases[] = {
        {1, "", kFound, 47},
        {2, "パソコン", kFound, 50},  // the entry number wins
        {9, "", kNotFound, 0},
        {0, "鉄筋コンクリート造事務所用", kFound, 50},  // structure and detail
        {0, "事務所用", kFound, 50},                    // detail alone
        {0, "パソコン", kFound, 4},                     // a structure without detail
        {0, "鉄筋コンクリート造", kNotFound, 0},        // two details: not one asset
        {0, "100%ネオン", kFound, 3},
        {0, "100_ネオン", kNotFound, 0},
        {0, "%", kNotFound, 0},
        {0, "", kTooLittle, 0},
        {-1, "", kTooLittle, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " " + c.text);
        CVorrDurableYearsData out;
        out.m_nYears = 99;
        int kind = -1;
        CString code;
        const int ran = source.FindDurableYears(Request(c.number, c.text, "", "", ""), out, kind, code);
        EXPECT_EQ((Answer{ran, kind, code.GetString()}), c.answer);
        if (ran) {
            EXPECT_EQ(out.m_nYears, c.years);
        }
    }
    CVorrDurableYearsData out;
    int kind = 0;
    CString code;
    ASSERT_EQ(1, source.FindDurableYears(Request(3, "", "", "", ""), out, kind, code));
    EXPECT_EQ(std::string(out.m_strKind), "器具及び備品");
    EXPECT_EQ(std::string(out.m_strStructure), "パソコン");
    EXPECT_EQ(std::string(out.m_strDetail), "");  // NULL reads as empty
}

int g_beforeCalls = 0;

TEST_P(MasterDataFixture, TaxAccountants)
{
    struct Case {
        int number;
        Answer answer;
        int beforeCalls;  // the callback runs when the table is asked
    } cases[] = {
        {12345, kFound, 1},
        {54321, kNotFound, 1},
        {0, kTooLittle, 0},
        {-12345, kTooLittle, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        g_beforeCalls = 0;
        CCmxCMDRequest request = Request(c.number, "", "", "", "");
        request.before = [] { ++g_beforeCalls; };
        CVorrTaxAccountantData out;
        int kind = -1;
        CString code;
        const int ran = source.FindTaxAccountant(request, out, kind, code);
        EXPECT_EQ((Answer{ran, kind, code.GetString()}), c.answer);
        EXPECT_EQ(g_beforeCalls, c.beforeCalls);
    }
    CVorrTaxAccountantData out;
    int kind = 0;
    CString code;
    ASSERT_EQ(1, source.FindTaxAccountant(Request(12345, "", "", "", ""), out, kind, code));
    EXPECT_EQ(std::string(out.m_strRegistrationNumber), "12345");
    EXPECT_EQ(std::string(out.m_strName), "山田太郎");
    EXPECT_EQ(std::string(out.m_strOfficeName), "山田税理士事務所");
    EXPECT_EQ(std::string(out.m_strAddress), "東京都千代田区千代田１－１");
    EXPECT_EQ(std::string(out.m_strTelNumber), "03-1234-5678");
}

TEST_P(MasterDataFixture, TaxOffices)
{
    struct Case {
        const char *code, *address, *name;
        Answer answer;
        const char* codeOut;
    } cases[] = {
        {"01101", "", "", kFound, "01101"},
        {"01101", "", "中央", kFound, "01101"},  // the code wins
        {"01199", "", "", kNotFound, ""},
        {"", "", "麹町税務署", kFound, "01101"},
        {"", "", "麹町", kFound, "01101"},  // the name without its ending
        {"", "", "麹", kNotFound, ""},
        {"", "", "中央", kFound, "01103"},              // two offices: the first by code
        {"", "大阪府", "中央税務署", kFound, "06101"},  // narrowed by the address
        {"", "京都府", "中央税務署", kNotFound, ""},
        {"", "", "O'Hara", kFound, "09999"},
        {"", "", "%", kNotFound, ""},
        {"", "東京都", "", kTooLittle, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + "|" + c.address + "|" + c.name);
        CVorrTaxOfficeData out;
        int kind = -1;
        CString code;
        const int ran = source.FindTaxOffice(Request(8, c.code, c.address, "", c.name), out, kind, code);
        EXPECT_EQ((Answer{ran, kind, code.GetString()}), c.answer);
        if (c.codeOut) {
            EXPECT_EQ(std::string(out.m_strCode), c.codeOut);
        }
    }
    CVorrTaxOfficeData out;
    int kind = 0;
    CString code;
    ASSERT_EQ(1, source.FindTaxOffice(Request(8, "", "", "", "麹町"), out, kind, code));
    EXPECT_EQ(std::string(out.m_strName), "麹町税務署");
    EXPECT_EQ(std::string(out.m_strAddress), "東京都千代田区九段南１－１－１５");
}

TEST_P(MasterDataFixture, FailuresGiveTheLayersCode)
{
    // A source that is not open, or a server without a common database.
    CVorrMasterDataSource closed;
    CVorrAddressData out;
    int kind = 0;
    CString code;
    EXPECT_EQ(0, closed.FindAddress(Request(0, "1000001", "", "", ""), out, kind, code));
    EXPECT_EQ(std::string(code), "ESD080");
    TempFolder empty;
    if (GetParam() == Engine::Postgres) {
        ASSERT_TRUE(PgTestCluster::Get().Admin("DROP DATABASE vanta_common WITH (FORCE)"));
        EXPECT_EQ(0, closed.Open(server.c_str()));
    } else {
        EXPECT_EQ(0, closed.Open(empty.path.c_str()));
    }
    EXPECT_EQ(LastCode(), "ESD050");
    EXPECT_EQ(0, closed.Open(GetParam() == Engine::Postgres ? "pg:vanta_nowhere" : (empty.path + "/missing").c_str()));
    EXPECT_EQ(LastCode(), "ESD060");
    // The tax-rate window cannot be shown here.
    EXPECT_EQ(0, source.ShowTaxRate(Request(1, "", "", "", ""), code));
    EXPECT_EQ(std::string(code), DbCode::kNoWindow);
}

// The lookups of values/util/CmxCommonMasterData.h with the source installed for
// the server folder: the client's settings say installed and logged in.
class InstalledMasterData : public MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        WriteFile(settings.File("user.settings"),
                  "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"NV-01\"\n[VESK\\Vesk\\Login]\ndword \"State\" = 1\n");
        ::setenv("VANTA_SETTINGS_DIR", settings.path.c_str(), 1);
        ASSERT_EQ(1, VorrInstallMasterDataSource(server.c_str())) << LastMessage();
    }
    void TearDown() override
    {
        VorrRemoveMasterDataSource();
        ::unsetenv("VANTA_SETTINGS_DIR");
    }
    TempFolder settings;
};

TEST_P(InstalledMasterData, LookupsReadTheCommonDatabase)
{
    CVorrAddressData address;
    CVorrAreaCodeData area;
    CVorrDurableYearsData years;
    CVorrTaxAccountantData accountant;
    CVorrTaxOfficeData office;
    struct Case {
        const char* what;
        BrelCMDResult result;
        std::function<BrelCMDResult()> call;
    } cases[] = {
        // Per lookup the found case last, so that its record is the one checked below.
        {"address none", BREL_CMD_RESULT_0,
         [&] { return CmxGetCMDAddress("SYOTOKU", "Rv52", "999", "", "大阪府", address, 0); }},
        {"address too little", BREL_CMD_TOO_LITTLE,
         [&] { return CmxGetCMDAddress("SYOTOKU", "Rv52", "--", "", "", address, 0); }},
        {"address several", BREL_CMD_RESULT_2,
         [&] { return CmxGetCMDAddress("SYOTOKU", "Rv52", "100", "", "", address, 0); }},
        // Half-width input is mapped to the full width of the stored addresses.
        {"address one", BREL_CMD_RESULT_1,
         [&] { return CmxGetCMDAddress("SYOTOKU", "Rv52", "", "", "東京都千代田区丸の内1-1", address, 0); }},
        {"area none", BREL_CMD_RESULT_2,
         [&] { return CmxGetCMDAreaCode("SYOTOKU", "Rv52", area, 1, "", "", "12345", "", 0); }},
        {"area too little", BREL_CMD_FAILED,
         [&] { return CmxGetCMDAreaCode("SYOTOKU", "Rv52", area, 1, "", "", "1234", "", 0); }},
        {"area", BREL_CMD_RESULT_1,
         [&] { return CmxGetCMDAreaCode("SYOTOKU", "Rv52", area, 3, "横浜市", "神奈川県横浜市", "", "鶴見区", 0); }},
        {"years none", BREL_CMD_RESULT_2,
         [&] { return CmxGetCMDDurableYears("SYOTOKU", "Rv52", years, 0, "船舶", 0); }},
        {"years", BREL_CMD_RESULT_1, [&] { return CmxGetCMDDurableYears("SYOTOKU", "Rv52", years, 0, "事務所用", 0); }},
        {"accountant too little", BREL_CMD_FAILED, [&] { return CmxGetCMDTaxAccountant(accountant, 0, 0); }},
        {"accountant", BREL_CMD_RESULT_1, [&] { return CmxGetCMDTaxAccountant(accountant, 12345, 0); }},
        {"office none", BREL_CMD_RESULT_2,
         [&] {
             return CmxGetCMDTaxOffice("SYOTOKU", "Rv52", office, 8, 0, "", "", "", "品川", CMX_CMD_TAXOFFICE_PLAIN, 0);
         }},
        {"office", BREL_CMD_RESULT_1,
         [&] {
             return CmxGetCMDTaxOffice("SYOTOKU", "Rv52", office, 8, 0, "", "", "", " 麹町 ", CMX_CMD_TAXOFFICE_PLAIN,
                                       0);
         }},
        {"rate", BREL_CMD_FAILED, [&] { return CmxShowCMDTaxRate(1, "", "", 0); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.call(), c.result) << c.what;
    EXPECT_EQ(std::string(address.m_strPostalCode), "1000005");
    EXPECT_EQ(std::string(area.m_strCode), "141011");
    EXPECT_EQ(years.m_nYears, 50);
    EXPECT_EQ(std::string(accountant.m_strName), "山田太郎");
    EXPECT_EQ(std::string(office.m_strName), "麹町");  // pattern 1 drops the ending again
}

TEST_P(InstalledMasterData, InstallingAnotherServer)
{
    CVorrTaxAccountantData out;
    // A server that cannot be opened leaves the installed source in place.
    EXPECT_EQ(
        0, VorrInstallMasterDataSource(
               (GetParam() == Engine::Postgres ? std::string("pg:vanta_nowhere") : folder.path + "/missing").c_str()));
    EXPECT_EQ(CmxGetCMDTaxAccountant(out, 12345, 0), BREL_CMD_RESULT_1);
    // Another server's master data is its own.
    TempFolder other;
    CVorrCommonDatabase common;
    ASSERT_EQ(1, common.Open(other.path.c_str(), 1));
    ASSERT_EQ(1, VorrInstallMasterDataSource(other.path.c_str()));
    EXPECT_EQ(CmxGetCMDTaxAccountant(out, 12345, 0), BREL_CMD_RESULT_2);
    VorrRemoveMasterDataSource();
    EXPECT_EQ(CmxGetMasterDataSource(), nullptr);
    EXPECT_EQ(CmxGetCMDTaxAccountant(out, 12345, 0), BREL_CMD_FAILED);
}

VANTA_ON_BOTH_ENGINES(MasterDataFixture);
VANTA_ON_BOTH_ENGINES(InstalledMasterData);
