// The summary table of assets and liabilities and its print copies, made
// through the kit's fixture: the sums by category and kind over the detail
// rows, the totals taken from the statement (given by hand where the
// statement is selected), the header block by the place-of-tax choice and
// the custom mode, and the print items under their options.
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/forms/attachments/ZAI/tests/ZaiTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <vector>

using namespace kittest;
using namespace zaitest;

namespace {

class Zai010 : public CRvKitTest {
protected:
    // The statement's totals are given by hand, as the statement would give
    // them; its own rules are the statement's tests.
    Zai010() { m_StandInFirst = {19908, 19909, 19911, 19912}; }
    helpertest::SettingsFolder m_Settings;
};

// Two land rows and a building row of category 1, a foreign deposit and a
// loan; the building has no amount.
std::vector<RvCell> FiveRows()
{
    return Join({Row(0, "1", "1", "1000000"), Row(1, "1", "1", "2000000"), Row(2, "2", "5", "500000"),
                 Row(3, "3", "26", "300000"), Row(4, "1", "2", RV_NULL)});
}

// The statement's totals of the five rows, as the statement gives them.
std::vector<RvCell> StatementTotals()
{
    return {{19908, 0, "500000"}, {19909, 0, RV_NULL}, {19911, 0, "3500000"}, {19912, 0, "300000"}};
}

TEST_F(Zai010, SumsByKindAndTheStatementsTotals)
{
    Run({"ZAI"}, {
        {__LINE__, "five rows, statement selected", Join({FiveRows(), StatementTotals()}),
         {{19798, 0, "3000000"}, {19799, 0, RV_NULL}, {19802, 0, RV_NULL}, {19833, 0, "300000"},
          {19829, 0, "500000"}, {19830, 0, "3500000"}, {19831, 0, RV_NULL}, {19832, 0, RV_NULL},
          {19836, 0, "300000"}}},
        {__LINE__, "five rows, statement not selected", FiveRows(),
         {{19798, 0, "3000000"}, {19833, 0, "300000"}, {19829, 0, RV_NULL}, {19830, 0, RV_NULL},
          {19831, 0, RV_NULL}, {19836, 0, RV_NULL}}},
        {__LINE__, "no rows: every sum is null", {},
         {{19798, 0, RV_NULL}, {19803, 0, RV_NULL}, {19833, 0, RV_NULL}, {19832, 0, RV_NULL}}},
        {__LINE__, "listed shares with a second amount, foreign securities and kind 9",
         Join({Row(0, "1", "6", "1000"), {{19744, 0, "500"}}, Row(1, "1", "9", "50"), {{19744, 1, "20"}},
               {{19909, 0, "200"}}}),
         {{19803, 0, "1000"}, {19804, 0, "500"}, {19809, 0, "50"}, {19832, 0, "1200"}}},
        {__LINE__, "each securities kind and its second amount",
         Join({Row(0, "1", "7", "1"), Row(1, "1", "8", "20"), Row(2, "1", "10", "300"), Row(3, "1", "11", "4000"),
               Row(4, "1", "12", "50000"), {{19744, 0, "6"}, {19744, 1, "7"}, {19744, 2, "8"}, {19744, 3, "9"},
               {19744, 4, "10"}}}),
         {{19805, 0, "1"}, {19806, 0, "6"}, {19807, 0, "20"}, {19808, 0, "7"}, {19810, 0, "300"},
          {19811, 0, "8"}, {19812, 0, "4000"}, {19813, 0, "9"}, {19814, 0, "50000"}, {19815, 0, "10"},
          {19832, 0, "54321"}}},
        {__LINE__, "a debt kind under category 1 and an asset kind under category 3 enter no sum",
         Join({Row(0, "1", "26", "7"), Row(1, "3", "1", "9"), Row(2, "1", "25", "11"), Row(3, "3", "28", "13"),
               Row(4, "1", "24", "15")}),
         {{19833, 0, RV_NULL}, {19798, 0, RV_NULL}, {19828, 0, "11"}, {19835, 0, "13"}, {19827, 0, "15"}}},
    });
}

// The header of a taxpayer with a home and a business place.
std::vector<RvCell> Places(const char* place)
{
    return {{25, 0, "100"},       {26, 0, "0001"},     {29, 0, "東京都千代田区"}, {30, 0, "一丁目"},
            {47, 0, "530"},       {48, 0, "0002"},     {51, 0, "大阪市北区"},     {52, 0, "二丁目"},
            {38, 0, "03"},        {39, 0, "1111"},     {40, 0, "2222"},           {54, 0, "06"},
            {55, 0, "3333"},      {56, 0, "4444"},     {42, 0, "1"},              {58, 0, "3"},
            {3294, 0, place, 2}};
}

TEST_F(Zai010, HeaderByThePlaceOfTax)
{
    Run({"ZAI"}, {
        {__LINE__, "home address: home set, no marks, no second address", Places("0"),
         {{19762, 0, "100"}, {19764, 0, "0001"}, {19766, 0, "東京都千代田区"}, {19768, 0, "一丁目"},
          {19770, 0, RV_NULL}, {19772, 0, RV_NULL}, {19791, 0, "03"}, {19793, 0, "1111"}, {19795, 0, "2222"},
          {19785, 0, "TRUE"}, {19787, 0, "FALSE"}, {19789, 0, "FALSE"},
          {19756, 0, "FALSE"}, {19758, 0, "FALSE"}, {19760, 0, "FALSE"}}},
        {__LINE__, "office: business set, the home lines as second address", Places("2"),
         {{19762, 0, "530"}, {19764, 0, "0002"}, {19766, 0, "大阪市北区"}, {19768, 0, "二丁目"},
          {19770, 0, "東京都千代田区"}, {19772, 0, "一丁目"}, {19791, 0, "06"}, {19793, 0, "3333"},
          {19795, 0, "4444"}, {19785, 0, "FALSE"}, {19787, 0, "FALSE"}, {19789, 0, "TRUE"},
          {19756, 0, "FALSE"}, {19758, 0, "TRUE"}, {19760, 0, "FALSE"}}},
        {__LINE__, "business place and residence marks", {{3294, 0, "1", 2}},
         {{19756, 0, "TRUE"}, {19758, 0, "FALSE"}, {19760, 0, "FALSE"}},
         {{{{3294, 0, "3", 2}}, {{19756, 0, "FALSE"}, {19760, 0, "TRUE"}}}}},
    });
}

TEST_F(Zai010, SecondAddressOfTheFirmModule)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n");
    Run({"ZAI"}, {
        {__LINE__, "the tax agent's lines", Join({Places("2"), {{25330, 0, "ABC"}, {25331, 0, "XYZ"}}}),
         {{19770, 0, "Tax Agent:ABC"}, {19772, 0, "XYZ"}}},
        {__LINE__, "no first line: no label alone", Join({Places("2"), {{25331, 0, "XYZ"}}}),
         {{19770, 0, RV_NULL}, {19772, 0, "XYZ"}}},
        {__LINE__, "an empty first line", {{25330, 0, ""}}, {{19770, 0, RV_NULL}, {19772, 0, RV_NULL}}},
    });
}

TEST_F(Zai010, NameSexAndEra)
{
    Run({"ZAI"}, {
        {__LINE__, "14 bytes without Latin letters: short field", {{4, 0, "山田太郎花子一"}},
         {{19775, 0, "山田太郎花子一"}, {19777, 0, RV_NULL}}},
        {__LINE__, "15 bytes: long field", {{4, 0, "山田太郎花子一1"}},
         {{19775, 0, RV_NULL}, {19777, 0, "山田太郎花子一1"}}},
        {__LINE__, "one single-byte Latin letter: long field", {{4, 0, "山田A"}},
         {{19775, 0, RV_NULL}, {19777, 0, "山田A"}}},
        {__LINE__, "full-width letters do not count", {{4, 0, "ＡＢＣ"}},
         {{19775, 0, "ＡＢＣ"}, {19777, 0, RV_NULL}}},
        {__LINE__, "male", {{60, 0, "0"}}, {{19779, 0, "TRUE"}, {19780, 0, "FALSE"}}},
        {__LINE__, "female", {{60, 0, "1"}}, {{19779, 0, "FALSE"}, {19780, 0, "TRUE"}}},
        {__LINE__, "no sex chosen", {}, {{19779, 0, "FALSE"}, {19780, 0, "FALSE"}, {19781, 0, RV_NULL}}},
        {__LINE__, "era code of the birth date", {{62, 0, "4"}}, {{19781, 0, "4"}}},
    });
}

TEST_F(Zai010, PrintItemsUnderTheirOptions)
{
    const std::vector<RvCell> header = Join({Places("0"), {{16, 0, "麹町"}, {20, 0, "0123"}, {3, 0, "ヤマダ"},
                                                           {4, 0, "山田"}, {24, 0, "123456789012"}}});
    Run({"ZAI"}, {
        {__LINE__, "every option on: each copy equals its source", header,
         {{19749, 0, "麹町"}, {19755, 0, "0123"}, {19763, 0, "100"}, {19767, 0, "東京都千代田区"},
          {19771, 0, RV_NULL}, {19774, 0, "ヤマダ"}, {19776, 0, "山田"}, {19778, 0, RV_NULL},
          {19786, 0, "TRUE"}, {19788, 0, "FALSE"}, {19792, 0, "03"}, {19757, 0, "FALSE"},
          {19847, 0, "麹町"}, {19850, 0, "0123"}, {19854, 0, "100"}, {19860, 0, "123456789012"},
          {19862, 0, "山田"}, {19864, 0, "TRUE"}, {19867, 0, "03"}, {19851, 0, "FALSE"}}},
        {__LINE__, "telephone off: kind marks FALSE, numbers null", Join({header, {{864, 0, "FALSE"}, {876, 0, "FALSE"}}}),
         {{19786, 0, "FALSE"}, {19788, 0, "FALSE"}, {19790, 0, "FALSE"}, {19792, 0, RV_NULL}, {19796, 0, RV_NULL},
          {19864, 0, "FALSE"}, {19867, 0, RV_NULL}}},
        {__LINE__, "address off: address and place marks null", Join({header, {{861, 0, "FALSE"}, {873, 0, "FALSE"}}}),
         {{19763, 0, RV_NULL}, {19767, 0, RV_NULL}, {19757, 0, RV_NULL}, {19759, 0, RV_NULL}, {19761, 0, RV_NULL},
          {19854, 0, RV_NULL}, {19851, 0, RV_NULL}}},
        {__LINE__, "personal number off", Join({header, {{872, 0, "FALSE"}}}), {{19860, 0, RV_NULL}}},
        {__LINE__, "tax accountant's telephone", {{184, 0, "03"}, {185, 0, "5555"}, {186, 0, "6666"}, {879, 0, "FALSE"}},
         {{19843, 0, "03"}, {19844, 0, "5555"}, {19845, 0, "6666"}, {19873, 0, RV_NULL}, {19875, 0, RV_NULL}}},
    });
}

TEST_F(Zai010, YearAndBirthDateTexts)
{
    Run({"ZAI"}, {
        {__LINE__, "birth year 7, no month", {{63, 0, "7"}, {65, 0, "21"}},
         {{19782, 0, "07"}, {19783, 0, RV_NULL}, {19784, 0, "21"}}},
        {__LINE__, "birth date whatever the options", {{63, 0, "7"}, {860, 0, "FALSE"}, {871, 0, "FALSE"}},
         {{19782, 0, "07"}}},
        {__LINE__, "year 6 on both sets", {{12, 0, "6"}},
         {{19754, 0, "06"}, {19848, 0, "6"}, {19849, 0, "06"}}},
        {__LINE__, "first set off", {{12, 0, "6"}, {860, 0, "FALSE"}},
         {{19754, 0, RV_NULL}, {19848, 0, "6"}, {19849, 0, "06"}}},
        {__LINE__, "second copy off", {{12, 0, "6"}, {871, 0, "FALSE"}},
         {{19754, 0, "06"}, {19848, 0, RV_NULL}, {19849, 0, RV_NULL}}},
        // With the option on and no year, the number stays null, so that the
        // text does not print "00".
        {__LINE__, "second copy on, no year", {}, {{19754, 0, RV_NULL}, {19848, 0, RV_NULL}, {19849, 0, RV_NULL}}},
    });
}

}  // namespace
