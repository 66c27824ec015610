// Return form A, page 1: the refund account and its print copies, the other
// figures and the account-transfer and margin texts. Worked out by hand from
// the page's rules; the basic information is real, the withheld tax of page 2
// (which makes the refund) stands in.
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaRefund : public CSisaTest {};

// An account: second institution class ("金庫"), head office, deposit kind
// "その他" with its text.
const std::vector<RvCell> kAccount = {{147, 0, "城南"}, {148, 0, "2"},    {149, 0, "本店営業部"}, {150, 0, "1"},
                                      {151, 0, "5"},    {152, 0, "外貨"}, {153, 0, "郵便局"},     {154, 0, "1234567"}};

// The refund account's boxes on the page and their copies on the page and on
// the taxpayer's copy: institution class 8550 to 8558, branch class 8562 to
// 8570, deposit kind 8574 to 8582.
std::vector<RvCell> Boxes(std::initializer_list<int> on)
{
    std::vector<RvCell> cells;
    const int boxes[] = {8550, 8552, 8554, 8556, 8558, 8562, 8564, 8566, 8568, 8570, 8574, 8576, 8578, 8580, 8582};
    const int copies[] = {8640, 8641, 8642, 8643, 8644, 8646, 8647, 8648, 8649, 8650, 8652, 8653, 8654, 8655, 8656};
    for (int i = 0; i < 15; ++i) {
        bool isOn = false;
        for (int id : on)
            isOn = isOn || id == boxes[i];
        const char* v = isOn ? "TRUE" : "FALSE";
        cells.push_back({boxes[i], 0, v});
        cells.push_back({boxes[i] + 1, 0, v});
        cells.push_back({copies[i], 0, v});
    }
    return cells;
}

TEST_F(SisaRefund, TheAccountOnlyWhileThereIsARefund)
{
    const std::vector<RvCell> texts = {{8548, 0, "城南"},       {8549, 0, "城南"},       {8639, 0, "城南"},
                                       {8560, 0, "本店営業部"}, {8561, 0, "本店営業部"}, {8645, 0, "本店営業部"},
                                       {8572, 0, "郵便局"},     {8573, 0, "郵便局"},     {8651, 0, "郵便局"},
                                       {8584, 0, "外貨"},       {8585, 0, "外貨"},       {8657, 0, "外貨"},
                                       {8586, 0, "1234567"},    {8587, 0, "1234567"},    {8658, 0, "1234567"}};
    std::vector<RvCell> blank = Boxes({});
    for (int id : {8548, 8549, 8639, 8560, 8561, 8645, 8572, 8573, 8651, 8584, 8585, 8657, 8586, 8587, 8658})
        blank.push_back({id, 0, RV_NULL});
    // clang-format off
    Page({
        {__LINE__, "a refund of 12,345: the account with its chosen boxes", Join(kAccount, {{8689, 0, "12345"}}),
         Join({{{8537, 0, "12345"}}, texts, Boxes({8552, 8562, 8582})}),
         {{{{8689, 0, RV_NULL}}, blank}}},
        {__LINE__, "no refund: blank whatever the basic information holds", kAccount, blank},
        {__LINE__, "a tax to pay of 0 is no refund", Join(kAccount, {{8689, 0, "0"}}),
         {{8535, 0, "0"}, {8548, 0, RV_NULL}, {8552, 0, "FALSE"}}},
        {__LINE__, "the blank choice ticks no box", {{148, 0, "0"}, {150, 0, "0"}, {151, 0, "0"}, {8689, 0, "1"}},
         Boxes({})},
        {__LINE__, "every other position", {{148, 0, "5"}, {150, 0, "3"}, {151, 0, "2"}, {8689, 0, "1"}},
         Boxes({8558, 8566, 8576})},
        {__LINE__, "the remaining positions", {{148, 0, "1"}, {150, 0, "5"}, {151, 0, "1"}, {8689, 0, "1"}},
         Boxes({8550, 8570, 8574})},
        {__LINE__, "positions 3 and 4", {{148, 0, "3"}, {150, 0, "4"}, {151, 0, "3"}, {8689, 0, "1"}},
         Boxes({8554, 8568, 8578})},
        {__LINE__, "positions 4 and 2", {{148, 0, "4"}, {150, 0, "2"}, {151, 0, "4"}, {8689, 0, "1"}},
         Boxes({8556, 8564, 8580})},
    });
    // clang-format on
}

TEST_F(SisaRefund, PageAndCopyPrintTheAccountUnderTheirOwnOptions)
{
    // clang-format off
    Page({
        {__LINE__, "the page's option off, the copy's on", Join(kAccount, {{8689, 0, "12345"}, {623, 0, "FALSE"}}),
         {{8549, 0, RV_NULL}, {8553, 0, "FALSE"}, {8563, 0, "FALSE"}, {8583, 0, "FALSE"}, {8585, 0, RV_NULL},
          {8587, 0, RV_NULL}, {8552, 0, "TRUE"}, {8639, 0, "城南"}, {8641, 0, "TRUE"}, {8646, 0, "TRUE"},
          {8656, 0, "TRUE"}, {8657, 0, "外貨"}},
         {{{{623, 0, "TRUE"}, {638, 0, "FALSE"}},
           {{8549, 0, "城南"}, {8553, 0, "TRUE"}, {8639, 0, RV_NULL}, {8641, 0, "FALSE"}, {8645, 0, RV_NULL},
            {8656, 0, "FALSE"}, {8658, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(SisaRefund, TheOtherFiguresAndTexts)
{
    // clang-format off
    Page({
        {__LINE__, "the spouse mark and a spouse deduction above 0: the spouse's income",
         {{8822, 0, "300000"}, {8823, 0, "80000"}, {87, 0, "900000"}},
         {{8485, 0, "1"}, {8484, 0, "1"}, {8488, 0, "380000"}, {8539, 0, "900000"}}},
        {__LINE__, "the mark with a spouse deduction of 0: none",
         {{8485, 0, "1", IDC_IC_INPUT}, {8489, 0, "0", IDC_IC_INPUT}, {87, 0, "900000"}},
         {{8484, 0, "1"}, {8539, 0, RV_NULL}}},
        {__LINE__, "a spouse deduction without the mark: none", {{8822, 0, "380000"}, {87, 0, "900000"}},
         {{8484, 0, RV_NULL}, {8539, 0, RV_NULL}}},
        {__LINE__, "the withheld tax of the four dialogs and line 00150 of page 2",
         {{3021, 0, "1"}, {3031, 0, "2"}, {3040, 0, "4"}, {3074, 0, "8"}, {8686, 0, "300"}},
         {{8540, 0, "15"}, {8541, 0, "300"}}},
        {__LINE__, "the parts not yet paid do not count",
         {{3021, 0, "1"}, {3022, 0, "100"}, {3032, 0, "100"}, {3041, 0, "100"}, {3075, 0, "100"}},
         {{8540, 0, "1"}}},
        {__LINE__, "account-transfer texts and the copy's margin text",
         {{8588, 0, "口座振替"}, {8590, 0, "第二"}, {8592, 0, "欄外の記載"}},
         {{8589, 0, "口座振替"}, {8591, 0, "第二"}, {8659, 0, "口座振替"}, {8660, 0, "第二"},
          {8661, 0, "欄外の記載"}},
         {{{{624, 0, "FALSE"}, {642, 0, "FALSE"}},
           {{8589, 0, RV_NULL}, {8591, 0, RV_NULL}, {8659, 0, "口座振替"}, {8661, 0, RV_NULL}}},
          {{{639, 0, "FALSE"}, {624, 0, "TRUE"}}, {{8589, 0, "口座振替"}, {8659, 0, RV_NULL}, {8660, 0, RV_NULL}}}}},
    });
    // clang-format on
}

}  // namespace
