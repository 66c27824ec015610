// The non-resident tax return sheet: the header copies, the address block by
// the jurisdiction basis, the year of birth, the status of residence over two
// lines, the deduction-gated compensation lines and the bracket, the copies
// of the compensation summary's tax figures, the print copy gated by its
// option, the occupation's initial text and the three income-kind boxes with
// their flags. Scenarios worked out by hand from the sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

// The return's note texts, the return year, the joined telephones and the
// compensation summary's figures, which other items calculate, stand in by
// hand. The summary's tax control, which writes those figures, is not made:
// the scenarios over them make the sheet's model alone.
class Fs1700 : public CRvKitTest {
protected:
    Fs1700() { m_StandInFirst = {8431, 8928, 15, 37, 53, 24405, 24408, 24409, 24410, 24411, 24412}; }
};

TEST_F(Fs1700, TheHeader)
{
    const std::vector<RvCell> basics = {{29, 0, "domicile 1"}, {30, 0, "domicile 2"}, {37, 0, "03-1111"},
                                        {51, 0, "other 1"},    {52, 0, "other 2"},    {53, 0, "03-2222"},
                                        {8431, 0, "note A"},   {8928, 0, "note B"}};
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "form A with the domicile", Join(basics, {{5, 0, "0"}, {19, 0, "0"}}),
         {{25007, 0, "note A"}, {25008, 0, "domicile 1"}, {25009, 0, "domicile 2"}, {25010, 0, "03-1111"}}},
        {__LINE__, "form B with the business place", Join(basics, {{5, 0, "1"}, {19, 0, "2"}}),
         {{25007, 0, "note B"}, {25008, 0, "other 1"}, {25009, 0, "other 2"}, {25010, 0, "03-2222"}},
         {{{{19, 0, "1"}}, {{25008, 0, "other 1"}, {25010, 0, "03-2222"}}}}},
        {__LINE__, "no jurisdiction basis and no return kind: the residence lines, form B's note",
         Join(basics, {{5, 0, RV_NULL}, {19, 0, RV_NULL}}),
         {{25007, 0, "note B"}, {25008, 0, "other 1"}, {25009, 0, "other 2"}, {25010, 0, "03-2222"}}},
        {__LINE__, "a typed note survives a new note of the return",
         Join(basics, {{5, 0, "0"}, {25007, 0, "typed", IDC_IC_INPUT}}), {{25007, 0, "typed"}},
         {{{{8431, 0, "another"}}, {{25007, 0, "typed"}}},
          {{{25007, 0, RV_NULL, IDC_IC_CALC}}, {{25007, 0, "another"}}}}},
    });
    // clang-format on
}

TEST_F(Fs1700, TheDatesAndCopiesOfThePartSheets)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "the return year, the year of birth, the entry date and the NR period",
         {{12, 0, "6"}, {15, 0, "2024"}, {61, 0, "19800515"}, {24126, 0, "France"}, {24130, 0, "2023"},
          {24131, 0, "4"}, {24132, 0, "1"}, {24140, 0, "1"}, {24141, 0, "2"}, {24142, 0, "3"}, {24143, 0, "4"}},
         {{25006, 0, "6"}, {25011, 0, "1980"}, {25012, 0, "France"}, {25013, 0, "2023"}, {25014, 0, "4"},
          {25015, 0, "1"}, {25024, 0, "2024"}, {25025, 0, "1"}, {25026, 0, "2"}, {25027, 0, "2024"},
          {25028, 0, "3"}, {25029, 0, "4"}},
         {{{{61, 0, RV_NULL}}, {{25011, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(Fs1700, TheDeductionGatedLines)
{
    const std::vector<RvCell> summary = {{24405, 0, "1250000"}, {24408, 0, "1200000"}, {24409, 0, "1200000"},
                                         {24410, 0, "240000"},  {24411, 0, "5040"},    {24412, 0, "245000"}};
    // clang-format off
    RunOn([this] { m_Factory->MakeModels({"RvFS_1700"}); }, {
        {__LINE__, "no deduction", summary,
         {{25039, 0, RV_NULL}, {25040, 0, "1200000"}, {25041, 0, RV_NULL}, {25042, 0, RV_NULL},
          {25038, 0, "1250000"}, {25043, 0, "1200000"}, {25044, 0, "240000"}, {25045, 0, "240000"},
          {25046, 0, "5040"}, {25047, 0, "245000"}},
         {{{{24406, 0, "0"}}, {{25039, 0, RV_NULL}, {25040, 0, "1200000"}, {25041, 0, RV_NULL},
                                {25042, 0, RV_NULL}}},
          {{{24406, 0, "50000"}}, {{25039, 0, "1200000"}, {25040, 0, RV_NULL}, {25041, 0, "1250000"},
                                    {25042, 0, "(            )"}}},
          {{{24405, 0, RV_NULL}}, {{25041, 0, RV_NULL}, {25042, 0, RV_NULL}, {25039, 0, "1200000"}}}}},
    });
    // clang-format on
}

TEST_F(Fs1700, TheBracketKeepsItsBytes)
{
    MakeFamilies({}, {"RvFS_1700"});
    std::string why;
    ASSERT_TRUE(SetValue({24406, 0, "1"}, why)) << why;
    ASSERT_TRUE(SetValue({24405, 0, "1"}, why)) << why;
    EXPECT_EQ(ValueText(25042, 0), std::string("(") + std::string(12, ' ') + ")");
}

TEST_F(Fs1700, TheStatusOfResidenceOverTwoLines)
{
    // One single-byte letter and twenty double-byte characters: 41 bytes and
    // no blank, so the cut at 30 bytes moves back to the fifteenth
    // character's lead byte.
    std::string wide;
    for (int i = 0; i < 20; ++i)
        wide += "あ";
    const std::string letterAndWide = "a" + wide;
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "exactly 30 bytes", {{24133, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"}},
         {{25022, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"}, {25023, 0, ""}}},
        {__LINE__, "40 characters whose only blank is the 25th",
         {{24133, 0, "ABCDEFGHIJKLMNOPQRSTUVWX YZ0123456789abc"}},
         {{25022, 0, "ABCDEFGHIJKLMNOPQRSTUVWX"}, {25023, 0, "YZ0123456789abc"}}},
        {__LINE__, "no status", {}, {{25022, 0, RV_NULL}, {25023, 0, RV_NULL}}},
        {__LINE__, "a double-byte character is not split", {{24133, 0, Stored(letterAndWide)}},
         {{25022, 0, Stored("a" + wide.substr(0, 28))}, {25023, 0, Stored(wide.substr(0, 12))}}},
    });
    // clang-format on
    EXPECT_EQ(wide.size(), 40u);  // two bytes each in CP932
}

TEST_F(Fs1700, ThePrintCopyAndTheNewRecord)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "a new record", {},
         {{25030, 0, "Company Employee"}, {25048, 0, "FALSE"}, {25049, 0, "FALSE"}, {25050, 0, "FALSE"},
          {25031, 0, "0"}, {25032, 0, "0"}, {25033, 0, "0"}}},
        {__LINE__, "the print copy by its option", {{24, 0, "name"}, {1067, 0, "TRUE"}}, {{25005, 0, "name"}},
         {{{{1067, 0, "FALSE"}}, {{25005, 0, RV_NULL}}},
          {{{1067, 0, RV_NULL}}, {{25005, 0, RV_NULL}}}}},
        {__LINE__, "the boxes and their flags", {{25048, 0, "TRUE"}},
         {{25031, 0, "1"}, {25032, 0, "0"}, {25033, 0, "0"}},
         {{{{25049, 0, "TRUE"}, {25050, 0, "TRUE"}}, {{25032, 0, "1"}, {25033, 0, "1"}}},
          {{{25048, 0, "FALSE"}}, {{25031, 0, "0"}}}}},
    });
    // clang-format on
}

}  // namespace
