// The donation receipts, made through the kit's fixture: scenarios worked out
// by hand from the receipts' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include "DataModel/helpers/sheets/RvOtherPartyDocs.h"
#include "fields/IDObject.h"

#include <vector>

using namespace kittest;

namespace {

class Dais070 : public CRvKitTest {};

constexpr const char* kNotForResidentTax = "住民税控除対象外";
constexpr const char* kHometown = "都道府県、市区町村分(ふるさと納税)";
constexpr const char* kCommunityChest = "共同募金、日赤その他分";
constexpr const char* kOrdinanceBoth = "条例指定：都道府県・市区町村分";
constexpr const char* kOrdinancePrefecture = "条例指定：都道府県分";
constexpr const char* kOrdinanceMunicipal = "条例指定：市区町村分";

TEST_F(Dais070, TheResidentTaxSumsOfTheExampleReceipts)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "Tokutei 10,000 (code 2) and 20,000 (code 4), Koueki 5,000 (code 2)",
         {{18048, 0, "2"}, {18050, 0, "10000"}, {18048, 1, "4"}, {18050, 1, "20000"}, {18085, 0, "2"}, {18087, 0, "5000"}},
         {{18032, 0, "10000"}, {18033, 0, "5000"}, {18034, 0, "20000"}, {18035, 0, "20000"},
          {18024, 0, "30000"}, {18036, 0, "30000"}, {18020, 0, "30000"}, {18031, 0, "5000"}, {18039, 0, "5000"},
          {18049, 0, kHometown}, {18049, 1, kOrdinanceBoth}, {18086, 0, kCommunityChest}}},
        {__LINE__, "a selected row with an empty amount adds nothing",
         {{18048, 0, "2"}, {18048, 1, "2"}, {18050, 1, "300"}, {18072, 0, "2"}},
         {{18032, 0, "300"}, {18034, 0, RV_NULL}, {18035, 0, RV_NULL}}},
        {__LINE__, "no selected row: every sum null, the totals still add",
         {{18048, 0, "1"}, {18050, 0, "700"}, {18061, 0, "800"}, {18094, 0, "900"}},
         {{18032, 0, RV_NULL}, {18033, 0, RV_NULL}, {18034, 0, RV_NULL}, {18035, 0, RV_NULL},
          {18024, 0, "700"}, {18037, 0, "800"}, {18021, 0, "800"}, {18040, 0, "900"}}},
        {__LINE__, "rows of several tables add up",
         {{18048, 0, "5"}, {18050, 0, "1"}, {18072, 0, "3"}, {18074, 0, "20"}, {18085, 0, "4"}, {18087, 0, "300"},
          {18092, 0, "2"}, {18094, 0, "4000"}, {18092, 1, "1"}, {18094, 1, "50000"}},
         {{18034, 0, "54321"}, {18035, 0, "50000"}}},
    });
    // clang-format on
}

TEST_F(Dais070, EachTreatmentCodeHasItsTextAndItsSums)
{
    struct Case {
        int line;
        int code;    // the code column; the text is the next item
        int amount;  // the amount column
        const char* value;
        const char* text;
        bool in32, in33, in34, in35;
    };
    // clang-format off
    const Case cases[] = {
        {__LINE__, 18048, 18050, "0", RV_NULL, false, false, false, false},
        {__LINE__, 18048, 18050, "1", kNotForResidentTax, false, false, false, false},
        {__LINE__, 18048, 18050, "2", kHometown, true, false, false, false},
        {__LINE__, 18048, 18050, "3", kCommunityChest, false, true, false, false},
        {__LINE__, 18048, 18050, "4", kOrdinanceBoth, false, false, true, true},
        {__LINE__, 18048, 18050, "5", kOrdinancePrefecture, false, false, true, false},
        {__LINE__, 18048, 18050, "6", kOrdinanceMunicipal, false, false, false, true},
        {__LINE__, 18048, 18050, "7", RV_NULL, false, false, false, false},
        {__LINE__, 18072, 18074, "1", kNotForResidentTax, false, false, false, false},
        {__LINE__, 18072, 18074, "2", kOrdinanceBoth, false, false, true, true},
        {__LINE__, 18072, 18074, "3", kOrdinancePrefecture, false, false, true, false},
        {__LINE__, 18072, 18074, "4", kOrdinanceMunicipal, false, false, false, true},
        {__LINE__, 18072, 18074, "5", RV_NULL, false, false, false, false},
        {__LINE__, 18085, 18087, "1", kNotForResidentTax, false, false, false, false},
        {__LINE__, 18085, 18087, "2", kCommunityChest, false, true, false, false},
        {__LINE__, 18085, 18087, "3", kOrdinanceBoth, false, false, true, true},
        {__LINE__, 18085, 18087, "4", kOrdinancePrefecture, false, false, true, false},
        {__LINE__, 18085, 18087, "5", kOrdinanceMunicipal, false, false, false, true},
        {__LINE__, 18085, 18087, "6", RV_NULL, false, false, false, false},
        {__LINE__, 18092, 18094, "0", RV_NULL, false, false, false, false},
        {__LINE__, 18092, 18094, "1", kOrdinanceBoth, false, false, true, true},
        {__LINE__, 18092, 18094, "2", kOrdinancePrefecture, false, false, true, false},
        {__LINE__, 18092, 18094, "3", kOrdinanceMunicipal, false, false, false, true},
        {__LINE__, 18092, 18094, "4", RV_NULL, false, false, false, false},
    };
    // clang-format on
    std::vector<RvScenario> scenarios;
    for (const Case& c : cases) {
        auto sum = [](bool in) { return in ? "1000" : RV_NULL; };
        // The second row, so that the text follows its own row.
        scenarios.push_back({c.line, "one row of 1,000",
                             {{c.code, 1, c.value}, {c.amount, 1, "1000"}},
                             {{c.code + 1, 1, c.text},
                              {c.code + 1, 0, RV_NULL},
                              {18032, 0, sum(c.in32)},
                              {18033, 0, sum(c.in33)},
                              {18034, 0, sum(c.in34)},
                              {18035, 0, sum(c.in35)}}});
    }
    Run({"DAIS"}, scenarios);
}

TEST_F(Dais070, TheDeductionChoiceTexts)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "all at their initial 0", {{18017, 0, "0"}},
         {{18025, 0, "0"}, {18026, 0, "所得控除"}, {18028, 0, "所得控除"}, {18030, 0, "所得控除"}}},
        {__LINE__, "1, 2 and 1", {{18025, 0, "1"}, {18027, 0, "2"}, {18029, 0, "1"}},
         {{18026, 0, "税額控除"}, {18028, 0, RV_NULL}, {18030, 0, "税額控除"}}},
        {__LINE__, "no choice", {{18025, 0, RV_NULL}}, {{18026, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Dais070, TheRowCodesOfTheFiveTables)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "a row in each table: sheet kind 3071, tables 1 to 5",
         {{18046, 0, "A"}, {18061, 0, "1"}, {18065, 0, "20240501"}, {18084, 0, "B"}, {18091, 0, "C"}},
         {{18051, 0, "00000307101000000001"}, {18062, 0, "00000307102000000001"}, {18075, 0, "00000307103000000001"},
          {18088, 0, "00000307104000000001"}, {18095, 0, "00000307105000000001"},
          {18007, 0, "1"}, {18009, 0, "1"}, {18011, 0, "1"}, {18013, 0, "1"}, {18015, 0, "1"}}},
        {__LINE__, "a treatment code counts as input; back at 0 the code goes",
         {{18092, 0, "2"}},
         {{18095, 0, "00000307105000000001"}},
         {{{{18092, 0, "0"}}, {{18095, 0, RV_NULL}, {18015, 0, "1"}}}}},
        {__LINE__, "new rows: code 0, no row code",
         {{18053, 0, RV_ROWS}, {18097, 0, RV_ROWS}},
         {{18048, 0, "0"}, {18051, 0, RV_NULL}, {18092, 0, "0"}, {18095, 0, RV_NULL}, {18052, 0, "1"}}},
    });
    // clang-format on
}

TEST_F(Dais070, TheSheetLockAndTheDisableFlags)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "only 3070", Join(Selected({"3070"}), {{18017, 0, "1"}, {18100, 0, "0"}, {18104, 0, "1"}}),
         {{18019, 0, "FALSE"}, {18018, 0, "FALSE"}, {18101, 0, "TRUE"}, {18105, 0, "FALSE"}}},
        {__LINE__, "only 3071", Join(Selected({"3071"}), {{18017, 0, "2"}, {18100, 0, "1"}}),
         {{18019, 0, "FALSE"}, {18018, 0, "TRUE"}, {18101, 0, "FALSE"}, {18105, 0, "TRUE"}}},
        {__LINE__, "both", Selected({"3070", "3071"}), {{18019, 0, "TRUE"}}},
    });
    // clang-format on
}

TEST_F(Dais070, BringingTheCreditStatementRowsTwiceRebuildsThePoliticalDonationRows)
{
    // The political-donation credit statement's rows (two name texts, the
    // date and the amount) stand in as plain rows; the donation receipts are
    // the real items.
    RunOn(
        [this] {
            Input(11259, 43);
            Input(11260, 43);
            Input(11261, 44);
            Input(11266, 42);
            m_Factory->MakeFamilies({"DAIS"});
        },
        {{__LINE__, "no rows yet", {}, {{18064, 0, "<no item>"}}}});
    for (int id : {11259, 11260, 11261, 11266})
        CIDObject::zSetArraySize(id, 2);
    CIDObject::zSetStringValue(11259, 0, CCmxIsValueString("自由"));
    CIDObject::zSetStringValue(11260, 0, CCmxIsValueString("党"));
    CIDObject::zSetBCDValue(11266, 0, CCmxIsValueBCD("10000"));
    CIDObject::zSetStringValue(11260, 1, CCmxIsValueString("政治団体"));
    CIDObject::zSetBCDValue(11266, 1, CCmxIsValueBCD("5000"));
    RvxBringDais070Data();
    RvxBringDais070Data();
    EXPECT_EQ(CIDObject::zGetArraySize(18064), 2);
    EXPECT_EQ(ValueText(18060, 0), "自由党");
    EXPECT_EQ(ValueText(18060, 1), "政治団体");
    EXPECT_EQ(ValueText(18061, 0), "10000");
    EXPECT_EQ(ValueText(18061, 1), "5000");
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(18037, 0), "15000");
    EXPECT_EQ(ValueText(18063, 1), "2");
}

}  // namespace
