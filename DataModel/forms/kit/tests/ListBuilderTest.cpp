// The list builder, the page-number rows and the era dates of the attached
// sheets, over test IDs (61000 and up, which no family has).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

#include <string>

using namespace kittest;

namespace {

constexpr int kTextRows = 43, kAmountRows = 42;
constexpr const char* kNoRow = "<no item>";

std::string Str(const CCmxIsValueString& v) { return v.IsNull() ? "<null>" : std::string(v.GetString()); }

TEST(AttachedSheetDates, TheThreeFormsOfAnEraDate)
{
    struct Case {
        int line;
        long date;  // 0: null
        const char* full;
        const char* shortForm;
        const char* spaced;
    };
    // clang-format off
    const Case cases[] = {
        {__LINE__, 20250317, "令和 7年 3月17日", "令 7・ 3・17", "令  7・ 3・17"},
        {__LINE__, 19750304, "昭和50年 3月 4日", "昭50・ 3・ 4", "昭 50・ 3・ 4"},
        {__LINE__, 19890107, "昭和64年 1月 7日", "昭64・ 1・ 7", "昭 64・ 1・ 7"},
        {__LINE__, 19890108, "平成 1年 1月 8日", "平 1・ 1・ 8", "平  1・ 1・ 8"},
        {__LINE__, 19121231, "大正 1年12月31日", "大 1・12・31", "大  1・12・31"},
        {__LINE__, 18680101, "明治 1年 1月 1日", "明 1・ 1・ 1", "明  1・ 1・ 1"},
        {__LINE__, 0, "<null>", "<null>", "<null>"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        CCmxIsValueFmDate date;
        if (c.date) {
            ASSERT_EQ(date.SetSeireki(c.date), 1);
        }
        EXPECT_EQ(helpertest::Hex(Str(RvFullEraDate(date))), helpertest::Hex(c.full));
        EXPECT_EQ(helpertest::Hex(Str(RvShortEraDate(date))), helpertest::Hex(c.shortForm));
        EXPECT_EQ(helpertest::Hex(Str(RvSpacedEraDate(date))), helpertest::Hex(c.spaced));
    }
}

// A list of two members (61001 text, 61002 amount) in group 61003, the
// page-number item 61004, and a control 61010 that rebuilds the list from
// the count 61005 and writes one page number per three rows.
RV_GROUP(CTestList, 61003, (61001, 61002));

class CTestListCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 61010;
    static constexpr int kReads[] = {61005, -1};
    CTestListCtrl() : CRvCalc(kRvSameIds) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CRvListBuilder list(61003);
        const int n = Num(61005).GetInt();
        for (int i = 0; i < n; ++i) {
            const int row = list.Append();
            list.Text(61001, row, CCmxIsValueString(std::to_string(i).c_str()));
            list.Amount(61002, row, CCmxIsValueBCD(i * 10));
        }
        RvWritePageNumbers(61004, (list.Rows() + 2) / 3);
        // Nothing happens for a list or a member that does not exist.
        CRvListBuilder missing(61099);
        missing.Size(3);
        missing.Text(61098, 0, CCmxIsValueString("x"));
        return 1;
    }
};

class ListBuilder : public CRvKitTest {};

TEST_F(ListBuilder, RowsAreRebuiltAndPagesNumbered)
{
    // clang-format off
    RunOn(
        [this] {
            Input(61001, kTextRows);
            Input(61002, kAmountRows);
            Input(61004, kTextRows);
            Input(61005, 4);
            Keep(new CTestList);
            Keep(new CTestListCtrl);
        },
        {
            {__LINE__, "no rows, no page number", {}, {{61001, 0, kNoRow}, {61004, 0, kNoRow}}},
            {__LINE__, "four rows on two pages", {{61005, 0, "4"}},
             {{61001, 0, "0"}, {61002, 3, "30"}, {61001, 4, kNoRow}, {61004, 0, "1/2"}, {61004, 1, "2/2"},
              {61004, 2, kNoRow}},
             {{{{61001, 1, "typed"}, {61005, 0, "2"}}, {{61001, 1, "1"}, {61001, 2, kNoRow}, {61004, 0, "1/1"},
                                                        {61004, 1, kNoRow}}},
              {{{61005, 0, "0"}}, {{61001, 0, kNoRow}, {61004, 0, kNoRow}}}}},
        });
    // clang-format on
}

}  // namespace
