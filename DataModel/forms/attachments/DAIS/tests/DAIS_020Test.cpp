// The retirement-income withholding slips, made through the kit's fixture:
// scenarios worked out by hand from the slips' rules. Dates are written
// YYYYMMDD.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>

using namespace kittest;

namespace {

class Dais020 : public CRvKitTest {};

// The value of an item at a row that does not exist.
constexpr const char* kNoRow = "<no item>";

TEST_F(Dais020, TheFlagsOfTheTestedSlip)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "slip 2 of kind 3: only the kind-3 amounts open",
         {{17634, 0, "1"}, {17634, 1, "3"}, {17629, 0, "2"}},
         {{17630, 0, "TRUE"}, {17631, 0, "TRUE"}, {17632, 0, "FALSE"}, {17633, 0, "FALSE"}},
         {{{{17629, 0, "1"}}, {{17630, 0, "FALSE"}, {17631, 0, "TRUE"}, {17632, 0, "TRUE"}, {17633, 0, "FALSE"}}},
          {{{17634, 0, "2"}}, {{17630, 0, "TRUE"}, {17631, 0, "FALSE"}, {17632, 0, "TRUE"}, {17633, 0, "TRUE"}}}}},
        {__LINE__, "no slip number: no kind", {{17634, 0, "2"}},
         {{17630, 0, "TRUE"}, {17631, 0, "TRUE"}, {17632, 0, "TRUE"}, {17633, 0, "FALSE"}}},
        {__LINE__, "a number beyond the slips: no kind", {{17634, 0, "2"}, {17629, 0, "2"}},
         {{17630, 0, "TRUE"}, {17631, 0, "TRUE"}, {17632, 0, "TRUE"}, {17633, 0, "FALSE"}}},
        {__LINE__, "slip number 0: no kind", {{17634, 0, "1"}, {17629, 0, "0"}},
         {{17630, 0, "TRUE"}, {17631, 0, "TRUE"}, {17632, 0, "TRUE"}, {17633, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(Dais020, ASlipKeepsOnlyTheAmountsOfItsKind)
{
    // Every amount of the three kinds, the overlap period, a further period
    // and what no kind touches (the years of service, the short-term amount,
    // the provision code).
    const std::vector<RvCell> all = {
        {17635, 0, "101"}, {17636, 0, "102"}, {17637, 0, "103"}, {17638, 0, "201"}, {17639, 0, "202"},
        {17640, 0, "203"}, {17641, 0, "301"}, {17642, 0, "302"}, {17643, 0, "303"}, {17665, 0, "20140401"},
        {17666, 0, "20150331"}, {17672, 0, "20240401"}, {17673, 0, "20250331"}, {17644, 0, "14"},
        {17657, 0, "500"}, {17655, 0, "1"}};
    const std::vector<RvCell> untouched = {{17644, 0, "14"}, {17657, 0, "500"}, {17655, 0, "1"}};
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "kind 2: the kind-2 amounts and the further periods; the overlap period goes",
         Join(all, {{17634, 0, "2"}}),
         Join({{{17635, 0, RV_NULL}, {17636, 0, RV_NULL}, {17637, 0, RV_NULL}, {17638, 0, "201"}, {17639, 0, "202"},
                 {17640, 0, "203"}, {17641, 0, RV_NULL}, {17642, 0, RV_NULL}, {17643, 0, RV_NULL},
                 {17665, 0, RV_NULL}, {17666, 0, RV_NULL}, {17672, 0, "20240401"}, {17673, 0, "20250331"}},
               untouched})},
        {__LINE__, "kind 1: the kind-1 amounts and the overlap period",
         Join(all, {{17634, 0, "1"}}),
         Join({{{17635, 0, "101"}, {17636, 0, "102"}, {17637, 0, "103"}, {17638, 0, RV_NULL}, {17640, 0, RV_NULL},
                 {17641, 0, RV_NULL}, {17643, 0, RV_NULL}, {17665, 0, "20140401"}, {17666, 0, "20150331"},
                 {17672, 0, RV_NULL}, {17673, 0, RV_NULL}}, untouched})},
        {__LINE__, "kind 3: the kind-3 amounts",
         Join(all, {{17634, 0, "3"}}),
         {{17635, 0, RV_NULL}, {17639, 0, RV_NULL}, {17641, 0, "301"}, {17642, 0, "302"}, {17643, 0, "303"},
          {17665, 0, "20140401"}, {17672, 0, RV_NULL}}},
        {__LINE__, "each row by its own kind; nothing comes back",
         {{17635, 1, "101"}, {17638, 1, "201"}, {17634, 1, "1"}, {17638, 0, "201"}, {17634, 0, "2"}},
         {{17638, 0, "201"}, {17635, 1, "101"}, {17638, 1, RV_NULL}},
         {{{{17634, 1, "2"}}, {{17635, 1, RV_NULL}, {17638, 1, RV_NULL}, {17638, 0, "201"}}}}},
    });
    // clang-format on
}

TEST_F(Dais020, TheFirstSlipOfAnotherKindThan2RemovesThePayerRows)
{
    // The slips' kinds first: a new slip row holds no kind, which would take
    // the payer rows at once.
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "the second slip of kind 1 leaves them; the first of kind 1 removes them",
         {{17634, 0, "2"}, {17634, 1, "2"}, {17704, 0, "支払者A"}, {17705, 0, "1000"}, {17704, 1, "支払者B"}},
         {{17704, 0, "支払者A"}, {17704, 1, "支払者B"}},
         {{{{17634, 1, "1"}}, {{17704, 0, "支払者A"}, {17704, 1, "支払者B"}, {17705, 0, "1000"}}},
          {{{17634, 0, "1"}}, {{17704, 0, kNoRow}, {17705, 0, kNoRow}, {17715, 0, kNoRow}}},
          {{{17634, 0, "2"}}, {{17704, 0, kNoRow}}}}},
        {__LINE__, "a first slip of kind 3 removes them too",
         {{17634, 0, "2"}, {17704, 0, "支払者A"}},
         {{17704, 0, "支払者A"}},
         {{{{17634, 0, "3"}}, {{17704, 0, kNoRow}}}}},
    });
    // clang-format on
}

TEST_F(Dais020, TheProvisionCodeText)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "0, as a new row holds it", {{17644, 0, "30"}}, {{17655, 0, "0"}, {17656, 0, "非該当"}}},
        {__LINE__, "1", {{17655, 0, "1"}}, {{17656, 0, "該当"}}},
        {__LINE__, "2 prints nothing", {{17655, 0, "2"}}, {{17656, 0, RV_NULL}}},
        {__LINE__, "null prints nothing", {{17655, 0, RV_NULL}}, {{17656, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Dais020, PeriodTexts)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "the specified-officer period in era form",
         {{17662, 0, "20100401"}, {17663, 0, "20150331"}},
         {{17664, 0, "平成22年 4月 1日 ～ 平成27年 3月31日"}}},
        {__LINE__, "a short-term period across two eras",
         {{17658, 0, "19890101"}, {17659, 0, "20190501"}},
         {{17660, 0, "昭和64年 1月 1日 ～ 令和 1年 5月 1日"}}},
        {__LINE__, "the overlap period, one date only: nothing",
         {{17665, 0, "20140401"}}, {{17667, 0, RV_NULL}},
         {{{{17666, 0, "20150331"}}, {{17667, 0, "平成26年 4月 1日 ～ 平成27年 3月31日"}}}}},
        {__LINE__, "the further periods in calendar form (a slip of kind 2 keeps them)",
         {{17634, 0, "2"}, {17672, 0, "20240401"}, {17673, 0, "20250331"}, {17675, 0, "20100101"},
          {17676, 0, "20191231"}, {17678, 0, "19890107"}, {17679, 0, "19890108"}, {17681, 0, "20200101"}},
         {{17674, 0, "令和06年04月01日 ～ 令和07年03月31日"}, {17677, 0, "平成22年01月01日 ～ 令和01年12月31日"},
          {17680, 0, "昭和64年01月07日 ～ 平成01年01月08日"}, {17683, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Dais020, TheGeneralServicePeriod)
{
    const std::vector<RvCell> service = {{17645, 0, "20100401"}, {17650, 0, "20240331"}};
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "no short-term, no specified-officer period: the service",
         service,
         {{17670, 0, "20100401"}, {17671, 0, "20240331"}, {17668, 0, "20100401"}, {17669, 0, "20240331"}}},
        {__LINE__, "a specified-officer period at the start of the service: from the day after it",
         Join(service, {{17662, 0, "20100401"}, {17663, 0, "20150331"}}),
         {{17670, 0, "20150401"}, {17671, 0, "20240331"}, {17668, 0, "20150401"}, {17669, 0, "20240331"}}},
        {__LINE__, "with a short-term period text: no candidates",
         Join(service, {{17662, 0, "20100401"}, {17663, 0, "20150331"}, {17658, 0, "20150401"},
                        {17659, 0, "20180331"}}),
         {{17670, 0, RV_NULL}, {17671, 0, RV_NULL}, {17668, 0, RV_NULL}, {17669, 0, RV_NULL}}},
        {__LINE__, "a short-term period alone: no candidates",
         Join(service, {{17658, 0, "20150401"}, {17659, 0, "20180331"}}),
         {{17670, 0, RV_NULL}, {17671, 0, RV_NULL}}},
        {__LINE__, "a specified-officer period strictly inside: the whole service",
         Join(service, {{17662, 0, "20120401"}, {17663, 0, "20150331"}}),
         {{17668, 0, "20100401"}, {17669, 0, "20240331"}}},
        {__LINE__, "a specified-officer period at the end: up to the day before it",
         Join(service, {{17662, 0, "20150401"}, {17663, 0, "20240331"}}),
         {{17670, 0, "20100401"}, {17671, 0, "20150331"}, {17668, 0, "20100401"}, {17669, 0, "20150331"}}},
        {__LINE__, "with an overlap period: from its start",
         Join(service, {{17662, 0, "20100401"}, {17663, 0, "20150331"}, {17665, 0, "20140401"},
                        {17666, 0, "20150331"}}),
         {{17670, 0, "20140401"}, {17671, 0, "20240331"}, {17668, 0, "20140401"}}},
        {__LINE__, "an overlap period at the end: up to its end",
         Join(service, {{17662, 0, "20150401"}, {17663, 0, "20240331"}, {17665, 0, "20150401"},
                        {17666, 0, "20160331"}}),
         {{17670, 0, "20100401"}, {17671, 0, "20160331"}, {17669, 0, "20160331"}}},
        {__LINE__, "a specified-officer period over the whole service: the start after the end, nothing",
         {{17645, 0, "20100401"}, {17650, 0, "20150331"}, {17662, 0, "20100401"}, {17663, 0, "20150331"}},
         {{17670, 0, "20150401"}, {17671, 0, "20100331"}, {17668, 0, RV_NULL}, {17669, 0, RV_NULL}}},
        {__LINE__, "a specified-officer period without a service start: no start",
         {{17650, 0, "20240331"}, {17662, 0, "20100401"}, {17663, 0, "20150331"}},
         {{17670, 0, RV_NULL}, {17671, 0, "20240331"}, {17668, 0, RV_NULL}, {17669, 0, "20240331"}}},
        {__LINE__, "nothing", {{17644, 0, "10"}}, {{17668, 0, RV_NULL}, {17669, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Dais020, TheNoticeLinesByteForByte)
{
    Run({"DAIS"}, {{__LINE__, "fixed texts", {}, {}}});
    EXPECT_EQ(ValueText(17720, 0),
              "ご注意：複数の支払者から退職所得の源泉徴収票・特別徴収票を交付されている場合、「所得データの登録－【分離課税】"
              "退職」ダイアログボックスの");
    // Four full-width blanks (CP932 0x81 0x40) first.
    const std::string second = ValueText(17721, 0);
    ASSERT_GE(second.size(), 8u);
    EXPECT_EQ(second.substr(0, 8), std::string("\x81\x40\x81\x40\x81\x40\x81\x40"));
    EXPECT_EQ(second, "　　　　[勤続年数]等の年数に誤りがないかご確認ください。");
}

TEST_F(Dais020, RowCodesOfTheSlipsAndOfThePayerRows)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "a slip and a payer: each table its own counter",
         {{17634, 0, "2"}, {17638, 0, "100"}, {17644, 1, "20"}, {17705, 0, "200"}},
         {{17689, 0, "00000302101000000001"}, {17689, 1, "00000302101000000002"}, {17625, 0, "2"},
          {17715, 0, "00000302102000000001"}, {17627, 0, "1"}}},
        {__LINE__, "a slip with only its codes at their start gets none",
         {{17691, 0, RV_ROWS}},
         {{17689, 0, RV_NULL}, {17634, 0, "0"}, {17655, 0, "0"}, {17625, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
