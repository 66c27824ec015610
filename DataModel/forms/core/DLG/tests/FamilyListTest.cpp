// The family list of dialog D0070: the full list and the list without the
// taxpayer, rebuilt from the basic information (its real items: the spouse's
// title 80 comes from the taxpayer's sex 60, the dependants' rows from their
// row group 333).
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

// What a row that does not exist reads as.
constexpr const char* kNoRow = "<no item>";

class FamilyList : public CRvKitTest {
protected:
    void Scenarios(const std::vector<RvScenario>& scenarios)
    {
        RunOn([this] { m_Factory->MakeFamilies({"DLG"}); }, scenarios);
    }
    // The same with the spouse's title a plain input, for a relation text
    // that the basic information never gives the spouse (the taxpayer's sex,
    // which the title reads, is made for the family's cells).
    void ScenariosWithTheTitleTyped(const std::vector<RvScenario>& scenarios)
    {
        m_StandInFirst = {80};
        RunOn(
            [this] {
                m_Factory->MakeFamilies({"DLG"});
                m_Factory->Make(60);
            },
            scenarios);
    }

    // The taxpayer 甲 (a man: the spouse's title is "妻"), the spouse 乙 and
    // the dependants 丙, one without a name, and 丁.
    static std::vector<RvCell> Family()
    {
        return {{4, 0, "甲"},        {24, 0, "甲二"},      {61, 0, "19850703"}, {79, 0, "乙"},    {78, 0, "乙二"},
                {81, 0, "19870401"}, {60, 0, "0"},         {261, 0, "丙"},      {260, 0, "丙二"}, {263, 0, "20100505"},
                {262, 0, "長男"},    {261, 1, RV_NULL},    {260, 1, "名無し"},  {262, 1, "長女"}, {261, 2, "丁"},
                {260, 2, "丁二"},    {263, 2, "20200101"}, {262, 2, "次女"}};
    }
    static std::vector<RvCell> With(std::vector<RvCell> more)
    {
        std::vector<RvCell> all = Family();
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }
};

TEST_F(FamilyList, TheFullListAndTheListWithoutTheTaxpayer)
{
    Scenarios({
        {__LINE__,
         "taxpayer, spouse and the named dependants in row order",
         Family(),
         {{1918, 0, "甲"},         {1919, 0, "甲二"},       {1920, 0, "19850703"},   {1921, 0, "S.60･07･03"},
          {1922, 0, "本人"},       {1918, 1, "乙"},         {1919, 1, "乙二"},       {1920, 1, "19870401"},
          {1921, 1, "S.62･04･01"}, {1922, 1, "妻"},         {1918, 2, "丙"},         {1919, 2, "丙二"},
          {1920, 2, "20100505"},   {1921, 2, "H.22･05･05"}, {1922, 2, "長男"},       {1918, 3, "丁"},
          {1919, 3, "丁二"},       {1920, 3, "20200101"},   {1921, 3, "R.02･01･01"}, {1922, 3, "次女"},
          {1918, 4, kNoRow},       {1926, 0, "乙"},         {1927, 0, "乙二"},       {1928, 0, "19870401"},
          {1929, 0, "S.62･04･01"}, {1930, 0, "妻"},         {1926, 1, "丙"},         {1929, 1, "H.22･05･05"},
          {1930, 1, "長男"},       {1926, 2, "丁"},         {1927, 2, "丁二"},       {1928, 2, "20200101"},
          {1930, 2, "次女"},       {1926, 3, kNoRow}}},
        {__LINE__,
         "no spouse name and no dependants: the taxpayer alone, the second list empty",
         {{4, 0, "甲"}, {78, 0, "乙二"}, {60, 0, "0"}, {81, 0, "19870401"}},
         {{1918, 0, "甲"}, {1922, 0, "本人"}, {1918, 1, kNoRow}, {1926, 0, kNoRow}}},
        {__LINE__,
         "nothing entered: the taxpayer's row with its relation only",
         {},
         {{1918, 0, RV_NULL}, {1920, 0, RV_NULL}, {1921, 0, " .  ･  ･  "}, {1922, 0, "本人"}, {1926, 0, kNoRow}}},
        {__LINE__,
         "a dependant whose relation is exactly 本人 likewise; an empty relation is kept",
         With({{262, 0, "本人"}, {262, 2, RV_NULL}}),
         {{1926, 0, "乙"}, {1926, 1, "丁"}, {1930, 1, RV_NULL}, {1926, 2, kNoRow}}},
        {__LINE__,
         "both lists follow the basic information",
         Family(),
         {{1918, 1, "乙"}, {1926, 0, "乙"}},
         {{{{79, 0, "乙子"}}, {{1918, 1, "乙子"}, {1926, 0, "乙子"}}},
          {{{81, 0, "19900202"}}, {{1921, 1, "H.02･02･02"}, {1928, 0, "19900202"}, {1929, 0, "H.02･02･02"}}},
          {{{79, 0, RV_NULL}}, {{1918, 1, "丙"}, {1918, 3, kNoRow}, {1926, 0, "丙"}, {1926, 2, kNoRow}}},
          {{{261, 1, "戊"}}, {{1918, 2, "戊"}, {1922, 2, "長女"}, {1926, 1, "戊"}, {1926, 3, kNoRow}}},
          {{{4, 0, "甲太"}}, {{1918, 0, "甲太"}, {1926, 0, "丙"}}}}},
    });
}

TEST_F(FamilyList, ALocalisedRelationOfTheTaxpayerIsNotRecognised)
{
    helpertest::InstalledCatalogue catalogue(helpertest::U8(u8"key D0090_00010_01 = \"Self\"\n"));
    Scenarios({
        {__LINE__,
         "the taxpayer's row is copied into the second list too",
         {{4, 0, "甲"}, {79, 0, "乙"}, {60, 0, "0"}},
         {{1922, 0, "Self"}, {1926, 0, "甲"}, {1930, 0, "Self"}, {1926, 1, "乙"}, {1926, 2, kNoRow}}},
    });
}

TEST_F(FamilyList, ASpouseWhoseRelationIsTheTaxpayersIsLeftOut)
{
    ScenariosWithTheTitleTyped({
        {__LINE__,
         "a spouse whose relation is exactly 本人 is left out of the second list",
         With({{80, 0, "本人"}}),
         {{1922, 1, "本人"}, {1926, 0, "丙"}, {1926, 1, "丁"}, {1926, 2, kNoRow}}},
    });
}

}  // namespace
