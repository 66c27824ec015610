// The choice lists of the tax agent, the documents of other parties, the
// request for correction and the foreign-national sheets: sizes, the texts
// given as empty where a line does not apply, the document codes, the lists
// with a null first element, and the unlocalised names read from an item.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

const NamedList kLists[] = {
    {"ZeimuDairiSheet", RvxSentaku::ZeimuDairiSheet},
    {"ZeimuDairinin", RvxSentaku::ZeimuDairinin},
    {"TuikaKisaiZEM050A", RvxSentaku::TuikaKisaiZEM050A},
    {"TuikaKisaiZEM090A", RvxSentaku::TuikaKisaiZEM090A},
    {"ZeimuDairiZeimoku", RvxSentaku::ZeimuDairiZeimoku},
    {"ZeimuDairiNembunto", RvxSentaku::ZeimuDairiNembunto},
    {"IninNaiyoKubun", RvxSentaku::IninNaiyoKubun},
    {"D8010", RvxSentaku::D8010},
    {"FilingInstruction", RvxSentaku::FilingInstruction},
    {"JyuminSyuturyokuUmu", RvxSentaku::JyuminSyuturyokuUmu},
    {"GrossUpUmu", RvxSentaku::GrossUpUmu},
    {"GaikokuKyojyukeitai", RvxSentaku::GaikokuKyojyukeitai},
    {"GaikokuSyugyo", RvxSentaku::GaikokuSyugyo},
    {"GaikokuSheetSelectSyugyo", RvxSentaku::GaikokuSheetSelectSyugyo},
    {"GaikokuKisaiHouhou", RvxSentaku::GaikokuKisaiHouhou},
    {"GaikokuNouzeiSyuturyoku", RvxSentaku::GaikokuNouzeiSyuturyoku},
    {"CyousyuHou", RvxSentaku::CyousyuHou},
    {"TokkiTeikeibun", RvxSentaku::TokkiTeikeibun},
    {"KD0010", RvxSentaku::KD0010},
};

TEST(TaxAgentForeignLists, EveryRowIsReached)
{
    for (const NamedList& l : kLists)
        ExpectSoundList(l);
}

std::vector<std::string> Elements(const std::vector<CCmxIsValueString>& list)
{
    std::vector<std::string> texts;
    for (const CCmxIsValueString& s : list)
        texts.push_back(fieldtest::Str(s));
    return texts;
}

std::vector<std::string> Elements(const std::vector<CCmxIsValueBCD>& list)
{
    std::vector<std::string> codes;
    for (const CCmxIsValueBCD& v : list)
        codes.push_back(fieldtest::Str(v));
    return codes;
}

TEST(TaxAgentForeignLists, ElementListsByRow)
{
    EXPECT_EQ(Elements(RvxGetD8010ValueList()), (std::vector<std::string>{"10", "3", "4", "5", "6", "7"}));
    const std::vector<std::string> documents = Elements(RvxGetD8010StringList());
    ASSERT_EQ(documents.size(), 6u);
    EXPECT_EQ(documents[0], "送信票(兼送付書)");
    EXPECT_EQ(documents[5], "住宅取得資金に係る借入金の年末残高等証明書の記載事項");

    const std::vector<std::string> taxes = Elements(RvxGetZeimuDairiZeimokuStringList());
    ASSERT_EQ(taxes.size(), 15u);
    EXPECT_EQ(taxes[0], "<null>");
    EXPECT_EQ(taxes[14], "その他入力");
    EXPECT_EQ(Elements(RvxGetIninNaiyoKubunStringList()),
              (std::vector<std::string>{"<null>", "納税証明書の交付請求に記載した証明書における一切の権限", "その他"}));

    EXPECT_EQ(Elements(RvxGetKD0010StringList()), (std::vector<std::string>{"更正の請求書"}));
    EXPECT_EQ(Elements(RvxGetKD0010ValueList()), (std::vector<std::string>{"0"}));
}

TEST(TaxAgentForeignLists, TextsOfPositionsAndCodes)
{
    struct Case {
        const char* what;
        std::function<CString()> got;
        std::string want;
    };
    const Case cases[] = {
        {"calculations: does not apply, as a choice", [] { return RvxGetTuikaKisaiZEM050ASentakuString(0); }, ""},
        {"calculations: does not apply, as a text", [] { return RvxGetTuikaKisaiZEM050AString(0); }, "該当なし"},
        {"calculations: a line", [] { return RvxGetTuikaKisaiZEM050ASentakuString(3); },
         "３ 計算し、整理した主な事項(1)"},
        {"review: does not apply, as a choice", [] { return RvxGetTuikaKisaiZEM090ASentakuString(0); }, ""},
        {"review: a line", [] { return RvxGetTuikaKisaiZEM090ASentakuString(6); }, "４ 審査結果"},
        {"review: no tenth line", [] { return RvxGetTuikaKisaiZEM090ASentakuString(9); }, ""},
        {"review statement", [] { return RvxGetZeimuDairiSheetString(2); }, "申告書に関する審査事項等記載書面"},
        {"agent, a corporation", [] { return RvxGetZeimuDairininString(2); }, "税理士法人"},
        {"tobacco tax", [] { return RvxGetZeimuDairiZeimokuString(9); }, "たばこ税及びたばこ特別税（手持品課税）"},
        {"period by date", [] { return RvxGetZeimuDairiNembuntoString(4); }, "年月日指定"},
        {"donation receipts", [] { return RvxGetDaisanshaSheetString(4); }, "寄附金の受領証等の記載事項"},
        {"request for correction", [] { return RvxGetKouseiSheetString(0); }, "更正の請求書"},
        {"filing instruction", [] { return RvxGetFilingInstructionString(0); }, "Pay Voucher"},
        {"resident-tax output", [] { return RvxGetJyuminSyuturyokuUmuString(1); }, "Include(AI)"},
        {"residence form by code", [] { return RvxGetGaikokuKyojyukeitaiSentakuName(1); }, "PR"},
        {"no residence form 3", [] { return RvxGetGaikokuKyojyukeitaiSentakuName(3); }, ""},
        {"director", [] { return RvxGetGaikokuSyugyoString(1); }, "DIR"},
        {"director in full", [] { return RvxGetGaikokuSheetSelectSyugyoString(1); }, "Director"},
        {"standard remark", [] { return RvxGetTokkiTeikeibunString(1); }, "Bank Account Number for Refund"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(c.got()), c.want) << c.what;
    EXPECT_EQ(RvxGetDaisanshaSheetValue(0), 10);
    EXPECT_EQ(RvxGetDaisanshaSheetValue(6), -1);
    EXPECT_EQ(RvxGetKouseiSheetValue(0), 0);
    EXPECT_EQ(RvxGetZeimuDairiSheetValue(1), 1);
    EXPECT_EQ(RvxGetGaikokuKyojyukeitaiIndex(2), 2);
    EXPECT_EQ(RvxGetCyousyuHouSelect(3), 3);
    EXPECT_EQ(RvxGetCyousyuHouSelect(4), -1);
}

// The "該当なし" that the choice members leave out is the system's text.
TEST(TaxAgentForeignLists, NotApplicableIsTheSystemsBytes)
{
    EXPECT_EQ(Hex(S(RvxGetTuikaKisaiZEM050AString(0))), "8A 59 93 96 82 C8 82 B5");
}

class TaxAgentForeignItems : public Items {};

TEST_F(TaxAgentForeignItems, SentakuMembersGiveTheCodeOfTheStoredPosition)
{
    struct Case {
        const char* what;
        const char* stored;  // nullptr: null
        std::function<int(int, int)> member;
        int want;
    };
    const Case cases[] = {
        {"filing instruction, position 0 is code 1", "0", RvxGetFilingInstructionSentaku, 1},
        {"filing instruction, no position 1", "1", RvxGetFilingInstructionSentaku, -1},
        {"which document", "2", RvxGetZeimuDairiSheet, 2},
        {"kind of agent, null", nullptr, RvxGetZeimuDairinin, -1},
        {"calculations line", "8", RvxGetTuikaKisaiZEM050A, 8},
        {"tax of the power of attorney", "14", RvxGetZeimuDairiZeimokuSentaku, 14},
        {"collection method", "3", RvxGetCyousyuHouSentaku, 3},
        {"gross-up", "1", RvxGetGrossUpUmuSentaku, 1},
        {"residence form", "2", RvxGetGaikokuKyojyukeitaiSentaku, 2},
    };
    const int id = 1300;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Number(id, c.stored);
        EXPECT_EQ(c.member(id, 0), c.want) << c.what;
        EXPECT_EQ(c.member(id + 1, 0), -1) << c.what << ": an item that does not exist";
    }
}

// The names read from an item are the default texts as they stand.
TEST_F(TaxAgentForeignItems, NamesReadFromAnItem)
{
    struct Case {
        const char* stored;  // nullptr: null
        std::string residence;
        std::string employment;
    };
    const Case cases[] = {
        {"2", "NR", ""}, {"1", "PR", "DIR"}, {"0", "NPR", "EE"}, {nullptr, "", ""}, {"1.5", "", ""}, {"-1", "", ""},
    };
    const int id = 1310;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Number(id, c.stored);
        const std::string what = c.stored ? c.stored : "null";
        EXPECT_EQ(S(RvxGetGaikokuKyojyukeitaiSentakuName(id, 0)), c.residence) << what;
        EXPECT_EQ(S(RvxGetGaikokuSyugyoSentakuName(id, 0)), c.employment) << what;
    }
    EXPECT_EQ(S(RvxGetGaikokuKyojyukeitaiSentakuName(id + 1, 0)), "") << "an item that does not exist";
}

TEST(TaxAgentForeignLists, InitialPositionsAreZero)
{
    const std::function<int()> members[] = {RvxGetZeimuDairiZeimokuInitValue,       RvxGetZeimuDairiNembuntoInitValue,
                                            RvxGetIninNaiyoKubunInitValue,          RvxGetFilingInstructionInitValue,
                                            RvxGetJyuminSyuturyokuUmuInitValue,     RvxGetGaikokuKyojyukeitaiInitValue,
                                            RvxGetGaikokuSyugyoInitValue,           RvxGetGaikokuKisaiHouhouInitValue,
                                            RvxGetGaikokuNouzeiSyuturyokuInitValue, RvxGetCyousyuHouInitValue};
    for (const auto& m : members)
        EXPECT_EQ(m(), 0);
}

}  // namespace
