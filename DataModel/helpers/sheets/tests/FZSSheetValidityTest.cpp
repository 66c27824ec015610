#include "DataModel/helpers/sheets/RvFZSSheetValidity.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "DataModel/tests/fixtures/SheetSelKit.h"

namespace {

using helpertest::BoolRows;
using helpertest::SheetRow;

// A company row of sheet FZS_0300: its code and kind.
struct Company {
    long code;
    long kind;
};

// A detail row: the company code it refers to and its NPR and PR flags.
struct Detail {
    long code;
    bool npr;
    bool pr;
};

class FZSSheetValidity : public helpertest::SheetSelItems {
protected:
    // The selected sheet kinds, the company rows and the detail rows.
    void Record(const std::vector<int>& selected, const std::vector<Company>& companies,
                const std::vector<Detail>& details)
    {
        std::vector<SheetRow> rows;
        for (int kind : selected)
            rows.push_back({kind, true});
        MakeSheetRows(rows);

        Input(RVX_ID_FZS0300_KAISHA_CODE, true);
        Input(RVX_ID_FZS0300_KAISHA_KIND, true);
        Group(RVX_ID_FZS0300_KAISHA_STRUCT, {RVX_ID_FZS0300_KAISHA_CODE, RVX_ID_FZS0300_KAISHA_KIND});
        Input(RVX_ID_FZS0300_MEISAI_CODE, true);
        Make(std::make_unique<BoolRows>(RVX_ID_FZS0300_MEISAI_NPR));
        Make(std::make_unique<BoolRows>(RVX_ID_FZS0300_MEISAI_PR));
        Group(RVX_ID_FZS0300_MEISAI_STRUCT,
              {RVX_ID_FZS0300_MEISAI_CODE, RVX_ID_FZS0300_MEISAI_NPR, RVX_ID_FZS0300_MEISAI_PR});

        ASSERT_TRUE(CIDObject::zSetArraySize(RVX_ID_FZS0300_KAISHA_STRUCT, static_cast<int>(companies.size())));
        for (std::size_t a = 0; a < companies.size(); ++a) {
            const int row = static_cast<int>(a);
            CIDObject::zSetBCDValue(RVX_ID_FZS0300_KAISHA_CODE, row, CCmxIsValueBCD(companies[a].code));
            CIDObject::zSetBCDValue(RVX_ID_FZS0300_KAISHA_KIND, row, CCmxIsValueBCD(companies[a].kind));
        }
        ASSERT_TRUE(CIDObject::zSetArraySize(RVX_ID_FZS0300_MEISAI_STRUCT, static_cast<int>(details.size())));
        for (std::size_t i = 0; i < details.size(); ++i) {
            const int row = static_cast<int>(i);
            CIDObject::zSetBCDValue(RVX_ID_FZS0300_MEISAI_CODE, row, CCmxIsValueBCD(details[i].code));
            CIDObject::zSetBOOLValue(RVX_ID_FZS0300_MEISAI_NPR, row, CCmxIsValueBOOL(details[i].npr ? 1 : 0));
            CIDObject::zSetBOOLValue(RVX_ID_FZS0300_MEISAI_PR, row, CCmxIsValueBOOL(details[i].pr ? 1 : 0));
        }
    }

    static std::vector<int> Enabled()
    {
        std::vector<int> pages;
        for (int p = 0; p < 38; ++p)
            if (RvxIsValidFZSSheet(static_cast<RvxFZSSheet>(p)))
                pages.push_back(p);
        return pages;
    }
    static std::vector<int> Shown()
    {
        std::vector<int> pages;
        for (int p = 0; p < 38; ++p)
            if (RvxIsValidFZSSheetDisplay(static_cast<RvxFZSSheet>(p)))
                pages.push_back(p);
        return pages;
    }
};

// Each sheet kind alone enables exactly its own pages (no data rows, so the
// data-tested pages stay off).
TEST_F(FZSSheetValidity, EachSheetKindEnablesItsPages)
{
    struct Case {
        int kind;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {4010, {0, 1}}, {4020, {2}},  {4030, {3}},  {4040, {}},   {4050, {8}},  {4060, {10}}, {4070, {11, 12, 13}},
        {4080, {14}},   {4090, {}},   {4100, {21}}, {4110, {22}}, {4120, {23}}, {4130, {24}}, {4140, {25}},
        {4150, {26}},   {4160, {27}}, {4170, {28}}, {4180, {29}}, {4190, {30}}, {4200, {31}}, {4210, {32}},
        {4220, {33}},   {4230, {34}}, {4240, {35}}, {4250, {36}}, {4260, {37}}, {4270, {}},   {50, {}},
    };
    for (const Case& c : cases) {
        objects.clear();
        Reset();
        Record({c.kind}, {}, {});
        EXPECT_EQ(Enabled(), c.pages) << "sheet kind " << c.kind;
    }
}

TEST_F(FZSSheetValidity, DataTestedPagesFollowTheCompensationRows)
{
    struct Case {
        const char* what;
        std::vector<Company> companies;
        std::vector<Detail> details;
        std::vector<int> enabled;
        std::vector<int> shown;
    };
    const std::vector<int> emptyShown = {4, 15, 16, 17};
    const Case cases[] = {
        {"no rows: families empty, first pages shown", {}, {}, {}, emptyShown},
        {"rows without flags", {{1, 0}}, {{1, false, false}}, {}, emptyShown},
        {"kind 0, NPR flag", {{1, 0}}, {{1, true, false}}, {4, 15, 16, 17}, {4, 15, 16, 17}},
        {"kind 1, NPR flag: page 5 but not page 4", {{1, 1}}, {{1, true, false}}, {5, 15, 16, 17}, {5, 15, 16, 17}},
        {"kind 0, PR flag", {{1, 0}}, {{1, false, true}}, {6, 18, 19, 20}, {6, 18, 19, 20}},
        {"kind 1, PR flag", {{1, 1}}, {{1, false, true}}, {7, 18, 19, 20}, {7, 18, 19, 20}},
        {"both flags on one row of a kind-1 company",
         {{7, 1}},
         {{7, true, true}},
         {5, 7, 15, 16, 17, 18, 19, 20},
         {5, 7, 15, 16, 17, 18, 19, 20}},
        {"detail row of an unknown company counts only for the workpapers",
         {{1, 0}},
         {{2, true, false}},
         {15, 16, 17},
         {4, 15, 16, 17}},
        {"flag on the second detail row, second company",
         {{1, 0}, {2, 1}},
         {{1, false, false}, {2, false, true}},
         {7, 18, 19, 20},
         {7, 18, 19, 20}},
        {"company kind other than 0 and 1 enables no final page",
         {{1, 2}},
         {{1, true, true}},
         {15, 16, 17, 18, 19, 20},
         {4, 15, 16, 17, 18, 19, 20}},
    };
    for (const Case& c : cases) {
        objects.clear();
        Reset();
        Record({4040, 4090}, c.companies, c.details);
        EXPECT_EQ(Enabled(), c.enabled) << c.what;
        EXPECT_EQ(Shown(), c.shown) << c.what;
    }
}

TEST_F(FZSSheetValidity, FlaggedRowsEnableNothingWhileTheSheetKindIsOff)
{
    Record({4010}, {{1, 0}}, {{1, true, true}});
    EXPECT_EQ(Enabled(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1})) << "the families hold data, so nothing extra is shown";
    EXPECT_EQ(RvxIsValidFZS_0700(), 1) << "the data tests themselves do not look at the sheet kind";
}

TEST_F(FZSSheetValidity, ComputationPage2NeedsReturnPage3Or4)
{
    struct Case {
        std::vector<int> selected;
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {{4050}, {8}},
        {{4050, 50}, {8, 9}},
        {{4050, 60}, {8, 9}},
        {{50, 60}, {}},
    };
    for (const Case& c : cases) {
        objects.clear();
        Reset();
        Record(c.selected, {}, {});
        EXPECT_EQ(Enabled(), c.enabled);
    }
}

TEST_F(FZSSheetValidity, PagesOutsideTheTableAreNeitherEnabledNorShown)
{
    Record({4010, 4040, 4090}, {}, {});
    for (int page : {-1, 38, 1000}) {
        EXPECT_EQ(RvxIsValidFZSSheet(static_cast<RvxFZSSheet>(page)), 0) << page;
        EXPECT_EQ(RvxIsValidFZSSheetDisplay(static_cast<RvxFZSSheet>(page)), 0) << page;
    }
}

TEST_F(FZSSheetValidity, MissingItemsReadAsNoRows)
{
    // A record without the FZS_0300 items: no data page enabled, families empty.
    MakeSheetRows({{4040, true}, {4090, true}});
    EXPECT_EQ(Enabled(), std::vector<int>{});
    EXPECT_EQ(Shown(), (std::vector<int>{4, 15, 16, 17}));
}

}  // namespace
