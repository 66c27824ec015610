// The header of the request for correction, as scenarios worked out by hand
// from the sheet's rules: the name in exactly one field or on the deceased
// person's line, the address lines by the jurisdiction basis, the print
// copies under their options, the notice text, the page lock and the copies
// of the common date. The calculated items of the basic information and the
// common data that the sheet copies stand in as plain inputs.
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class KousHeader : public CRvKitTest {
protected:
    KousHeader()
    {
        m_StandInFirst = {19, 37, 53, 182, 191, 192, 193, 2926, 2927, 2928, 2929, 2935, 2938};
        m_PrintOptionsOff = true;
    }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"KOUS"}, scenarios); }
};

// Seven double-byte characters are 14 bytes: the short field still; one more
// moves the name into the long field, and so does a single-byte letter at any
// length, while a double-byte letter does not count as one.
const char* const kSeven = "山田花子太郎次";
const char* const kEight = "山田花子太郎次郎";

std::vector<RvCell> Names(const char* shortName, const char* longName, const char* deceased)
{
    return {{20232, 0, shortName}, {20234, 0, longName}, {20236, 0, deceased}};
}

TEST_F(KousHeader, NameGoesIntoOneField)
{
    Run({
        {__LINE__, "14 bytes: short field", {{4, 0, kSeven}}, Names(kSeven, N, N)},
        {__LINE__, "16 bytes: long field", {{4, 0, kEight}}, Names(N, kEight, N)},
        {__LINE__, "a full-width letter: short field", {{4, 0, "山田Ａ"}}, Names("山田Ａ", N, N)},
        {__LINE__, "a single-byte letter: long field", {{4, 0, "Yamada"}}, Names(N, "Yamada", N)},
        {__LINE__, "one short letter among kanji: long field", {{4, 0, "山田a"}}, Names(N, "山田a", N)},
        {__LINE__, "no name: both empty", {}, Names(N, N, N)},
        {__LINE__,
         "a name entered then removed: both empty",
         {{4, 0, "山田"}},
         Names("山田", N, N),
         {{{{4, 0, N}}, Names(N, N, N)}}},
    });
}

// A deceased person's return (kind 410) puts the name on the deceased
// person's line, behind "被相続人 " with one single-byte blank, and leaves
// both name fields empty; the selection's change recalculates the fields.
TEST_F(KousHeader, DeceasedPersonsReturn)
{
    Run({
        {__LINE__,
         "kind 410 selected",
         Join({{{4, 0, "山田太郎"}}, Selected({"410"})}),
         Names(N, N, "被相続人 山田太郎"),
         {{{{371, 0, "FALSE"}}, Names("山田太郎", N, N)}}},
        {__LINE__, "a long name moves onto the line too", Join({{{4, 0, "Yamada Taro"}}, Selected({"50", "410"})}),
         Names(N, N, "被相続人 Yamada Taro")},
        {__LINE__, "kind 410 without a name: the words alone", Selected({"410"}), Names(N, N, "被相続人 ")},
    });
    EXPECT_STREQ(CIDObject::zGetStringValue(20236, 0).GetString(), "\x94\xed\x91\x8a\x91\xb1\x90\x6c\x20");
}

// With the firm-customised foreign module configured (mode 2) the
// deceased-person rule is off; the other add-ons leave it on.
TEST_F(KousHeader, DeceasedLineFollowsTheConfigurationMode)
{
    struct Case {
        int line;
        const char* settings;
        std::vector<RvCell> expects;
    };
    const Case cases[] = {
        {__LINE__, "dword \"ForeignTax02AddOn\" = 1\n", Names("山田太郎", N, N)},
        {__LINE__, "dword \"ForeignTaxAddOn\" = 1\n", Names(N, N, "被相続人 山田太郎")},
        {__LINE__, "dword \"ForeignTax03AddOn\" = 1\n", Names(N, N, "被相続人 山田太郎")},
    };
    for (const Case& c : cases) {
        helpertest::SettingsFolder folder;
        folder.Machine(std::string("[SYOTOKU\\Rv52\\Environment]\n") + c.settings);
        Run({{c.line, c.settings, Join({{{4, 0, "山田太郎"}}, Selected({"410"})}), c.expects}});
    }
}

// The address lines take the domicile with basis 0 and the business place
// with every other code, no basis (a position outside the list) included.
std::vector<RvCell> AddressSources()
{
    return {{25, 0, "100"}, {26, 0, "0001"}, {29, 0, "東京都"}, {30, 0, "千代田区1"}, {37, 0, "03-1111"},
            {47, 0, "530"}, {48, 0, "0002"}, {51, 0, "大阪市"}, {52, 0, "北区2"},     {53, 0, "06-2222"}};
}
const std::vector<RvCell> kDomicile = {
    {20228, 0, "100"}, {20229, 0, "0001"}, {20230, 0, "東京都千代田区1"}, {20239, 0, "03-1111"}};
const std::vector<RvCell> kBusiness = {
    {20228, 0, "530"}, {20229, 0, "0002"}, {20230, 0, "大阪市北区2"}, {20239, 0, "06-2222"}};

TEST_F(KousHeader, AddressByJurisdictionBasis)
{
    Run({
        {__LINE__, "domicile (0)", Join(AddressSources(), {{19, 0, "0"}}), kDomicile},
        {__LINE__, "residence (1)", Join(AddressSources(), {{19, 0, "1"}}), kBusiness},
        {__LINE__, "business place (2)", Join(AddressSources(), {{19, 0, "2"}}), kBusiness},
        {__LINE__, "no basis (-1)", Join(AddressSources(), {{19, 0, "7"}}), kBusiness},
        {__LINE__,
         "one of two address lines",
         {{19, 0, "0"}, {30, 0, "千代田区1"}},
         {{20230, 0, "千代田区1"}, {20228, 0, N}}},
        {__LINE__, "neither address line: empty", {{19, 0, "0"}, {51, 0, "大阪市"}}, {{20230, 0, N}}},
    });
}

// Each print copy copies its source only while its option is TRUE.
TEST_F(KousHeader, PrintCopiesFollowTheirOptions)
{
    const std::vector<RvCell> sources = {{3, 0, "ヤマダ"},     {4, 0, "山田"},   {24, 0, "123456789012"},
                                         {191, 0, "税理士甲"}, {192, 0, "東京"}, {193, 0, "03-3333"},
                                         {182, 0, "03-4444"}};
    const std::vector<RvCell> none = {{20231, 0, N}, {20233, 0, N}, {20238, 0, N}, {20313, 0, N},
                                      {20314, 0, N}, {20315, 0, N}, {20317, 0, N}, {20316, 0, "03-4444"}};
    Run({
        {__LINE__, "every option FALSE", sources, none},
        {__LINE__,
         "every option TRUE",
         Join(sources, {{1036, 0, "TRUE"}, {1037, 0, "TRUE"}, {1038, 0, "TRUE"}, {1039, 0, "TRUE"}, {1040, 0, "TRUE"}}),
         {{20231, 0, "ヤマダ"},
          {20233, 0, "山田"},
          {20235, 0, N},
          {20237, 0, N},
          {20238, 0, "123456789012"},
          {20313, 0, "税理士甲"},
          {20314, 0, "東京"},
          {20315, 0, "03-3333"},
          {20317, 0, "03-4444"}}},
        {__LINE__,
         "option 1038: FALSE, TRUE, null",
         Join(sources, {{1038, 0, "FALSE"}}),
         {{20233, 0, N}},
         {{{{1038, 0, "TRUE"}}, {{20233, 0, "山田"}}}, {{{1038, 0, N}}, {{20233, 0, N}}}}},
        {__LINE__,
         "the long name and the deceased line under 1038",
         Join({{{4, 0, "Yamada"}, {1038, 0, "TRUE"}}, Selected({"410"})}),
         {{20235, 0, N}, {20237, 0, "被相続人 Yamada"}},
         {{{{371, 0, "FALSE"}}, {{20235, 0, "Yamada"}, {20237, 0, N}}}}},
    });
}

// The individual number prints as the print options start: its option starts
// TRUE.
TEST_F(KousHeader, IndividualNumberPrintsByDefault)
{
    m_PrintOptionsOff = false;
    CRvKitTest::Run({"KOUS"}, {{__LINE__,
                                "option as it starts",
                                {{24, 0, "123456789012"}},
                                {{1036, 0, "TRUE"}, {20238, 0, "123456789012"}}}});
}

TEST_F(KousHeader, NoticeByETax)
{
    const char* const kNotice =
        "この手続に係る通知等がある場合、e-Taxによる通知を希望します。(□ 更正通知書等　□ 還付金振込)";
    Run({
        {__LINE__, "neither wish", {{2938, 0, "FALSE"}, {2935, 0, "FALSE"}}, {{20318, 0, N}}},
        {__LINE__, "2935 TRUE", {{2935, 0, "TRUE"}}, {{20318, 0, kNotice}}, {{{{2935, 0, "FALSE"}}, {{20318, 0, N}}}}},
        {__LINE__, "2938 TRUE", {{2938, 0, "TRUE"}}, {{20318, 0, kNotice}}},
    });
    // The blank before the second box is a full-width blank (0x81 0x40), the
    // one before the first a single-byte blank.
    const std::string text = CIDObject::zGetStringValue(20318, 0).GetString();
    EXPECT_NE(text.find("\x81\xa0\x20\x8d\x58\x90\xb3"), std::string::npos);
    EXPECT_NE(text.find("\x81\x40\x81\xa0\x20\x8a\xd2"), std::string::npos);
}

TEST_F(KousHeader, PageLock)
{
    Run({
        {__LINE__, "switch empty", {}, {{20220, 0, "TRUE"}}},
        {__LINE__, "switch 0", {{20218, 0, "0"}}, {{20220, 0, "TRUE"}}},
        {__LINE__, "switch 1", {{20218, 0, "1"}}, {{20220, 0, "FALSE"}}},
        {__LINE__, "switch 2", {{20218, 0, "2"}}, {{20220, 0, "TRUE"}}},
    });
}

// The common date is copied while the items calculate; switched to input,
// the user's value stands.
TEST_F(KousHeader, CommonDateCopies)
{
    constexpr int kInput = 2;
    Run({
        {__LINE__,
         "calculated",
         {{2926, 0, "5"}, {2927, 0, "7"}, {2928, 0, "3"}, {2929, 0, "15"}},
         {{20224, 0, "5"}, {20225, 0, "7"}, {20226, 0, "3"}, {20227, 0, "15"}}},
        {__LINE__,
         "switched to input",
         {{2927, 0, "7"}, {20225, 0, "8", kInput}},
         {{20225, 0, "8"}},
         {{{{2927, 0, "9"}}, {{20225, 0, "8"}}}}},
    });
}

}  // namespace
