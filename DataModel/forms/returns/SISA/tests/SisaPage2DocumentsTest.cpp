// Return form A, page 2: the casualty-loss and donation details filled from
// the documents of other parties (the casualty-loss documents, sheet kind
// 3061, and the donation receipts, 3071), with the controls that switch them.
// Scenarios worked out by hand from the page's rules; the documents' rows are
// entered on their own sheets.
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaPage2Documents : public CSisaPage2Test {
protected:
    void Page2WithModes(const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            Page2({s.run});
            ExpectModesOf(s);
        }
    }
};

std::vector<RvModeAt> Both(std::vector<RvModeAt> a, const std::vector<RvModeAt>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<RvCell> Casualty(const std::vector<RvCell>& cells) { return Join(Selected({"3061"}), cells); }
std::vector<RvCell> Donations(const std::vector<RvCell>& cells) { return Join(Selected({"3071"}), cells); }

TEST_F(SisaPage2Documents, TheCasualtyTextsAmountsAndDate)
{
    // 30 single-byte characters; 16 of them and a double-byte character at
    // bytes 17 and 18.
    const char* thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    const char* splitAt17 = "ABCDEFGHIJKLMNOP家X";
    // clang-format off
    Page2({
        {__LINE__, "one row in use: its texts whole, the sums and its date",
         Casualty({{17966, 0, thirty}, {17972, 0, "家財"}, {17973, 0, "500000"}, {17974, 0, "100000"},
                   {17967, 0, "20260310"}}),
         {{8766, 0, thirty}, {8772, 0, "家財"}, {8773, 0, "500000"}, {8774, 0, "100000"}, {8775, 0, RV_NULL},
          {8767, 0, "20260310"}, {8768, 0, "5"}, {8769, 0, "8"}, {8770, 0, "3"}, {8771, 0, "10"}}},
        {__LINE__, "two rows in use: the first row's texts cut, then \" ほか\"",
         Casualty({{17966, 0, thirty}, {17972, 0, "家財道具一式とその他の家具類"}, {17966, 1, "第二"},
                   {17973, 1, "1000"}}),
         {{8766, 0, "ABCDEFGHIJKLMNOPQ ほか"}, {8772, 0, "家財道具一式とその他の家 ほか"}, {8773, 0, "1000"}}},
        {__LINE__, "a double-byte character at bytes 17 and 18: 16 bytes kept",
         Casualty({{17966, 0, splitAt17}, {17966, 1, "第二"}}),
         {{8766, 0, "ABCDEFGHIJKLMNOP ほか"}}},
        {__LINE__, "an empty first row is skipped; a row with only its date counts",
         Casualty({{17978, 1, RV_ROWS}, {17967, 1, "20250901"}}),
         {{8767, 0, "20250901"}, {8766, 0, RV_NULL}, {8772, 0, RV_NULL}}},
        {__LINE__, "no row in use: texts and date empty", Casualty({{17978, 2, RV_ROWS}}),
         {{8766, 0, RV_NULL}, {8772, 0, RV_NULL}, {8767, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Documents, TheDoneeTextAndTheDonationAmount)
{
    const char* name25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    // clang-format off
    Page2({
        {__LINE__, "one donee: the name alone",
         Donations({{18047, 0, "日本赤十字社"}, {18050, 0, "10000"}}),
         {{8776, 0, "日本赤十字社"}, {8777, 0, RV_NULL}, {8778, 0, "10000"}}},
        {__LINE__, "a 25-byte name and a second donee: the blank ends line 1, \"他\" is line 2",
         Donations({{18047, 0, name25}, {18050, 0, "5000"}, {18060, 0, "政党"}, {18061, 0, "3000"}}),
         {{8776, 0, "ABCDEFGHIJKLMNOPQRSTUVWXY "}, {8777, 0, "他"}, {8778, 0, "8000"}}},
        {__LINE__, "a political-party group taken as a tax credit is neither named nor added",
         Donations({{18025, 0, "1"}, {18047, 0, "A団体"}, {18050, 0, "1000"}, {18060, 0, "B党"}, {18061, 0, "2000"}}),
         {{8776, 0, "A団体"}, {8777, 0, RV_NULL}, {8778, 0, "1000"}}},
        {__LINE__, "selectors 0, 1, 0: the specified total and two group totals",
         Donations({{18047, 0, "甲"}, {18050, 0, "10000"}, {18060, 0, "乙"}, {18061, 0, "5000"}, {18027, 0, "1"},
                    {18071, 0, "丙"}, {18074, 0, "8000"}, {18084, 0, "丁"}, {18087, 0, "3000"}}),
         {{8776, 0, "甲 他"}, {8777, 0, RV_NULL}, {8778, 0, "18000"}}},
        {__LINE__, "rows of amount 0 or none are not named",
         Donations({{18047, 0, "零"}, {18050, 0, "0"}, {18047, 1, "空"}, {18047, 2, "丙"}, {18050, 2, "100"}}),
         {{8776, 0, "丙"}, {8778, 0, "100"}}},
        {__LINE__, "a donee of a later group only",
         Donations({{18084, 0, "公益財団"}, {18087, 0, "2000"}}),
         {{8776, 0, "公益財団"}, {8778, 0, "2000"}}},
        {__LINE__, "an empty selector does not count as 0",
         Donations({{18029, 0, RV_NULL}, {18084, 0, "公益財団"}, {18087, 0, "2000"}}),
         {{8776, 0, RV_NULL}, {8778, 0, RV_NULL}}},
        {__LINE__, "every group empty: the amount empty", Donations({}), {{8776, 0, RV_NULL}, {8778, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Documents, TheDonationSheetsAmountsAreCopied)
{
    // The sheet's sums by class code are calculated there; here they are
    // given by hand.
    m_StandInFirst = OtherFamilies();
    for (int id : {18032, 18033, 18034, 18035})
        m_StandInFirst.push_back(id);
    // clang-format off
    Page2({
        {__LINE__, "the four amounts",
         Donations({{18032, 0, "30000"}, {18033, 0, "2000"}, {18034, 0, RV_NULL}, {18035, 0, "0"}}),
         {{8814, 0, "30000"}, {8815, 0, "2000"}, {8816, 0, RV_NULL}, {8817, 0, "0"}}},
        {__LINE__, "not in the return: inputs, empty", {{18032, 0, "30000"}}, {{8814, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Documents, TheSheetsSwitchTheDetailsBetweenInputAndCalculation)
{
    const std::vector<int> donations = {8814, 8815, 8816, 8817, 8776, 8777, 8778};
    const std::vector<int> casualty = {8766, 8767, 8772, 8773, 8774, 8775};
    auto modes = [](const std::vector<int>& ids, std::initializer_list<std::pair<int, int>> except, int mode) {
        std::vector<RvModeAt> m;
        for (int id : ids) {
            int wanted = mode;
            for (const auto& e : except)
                if (e.first == id)
                    wanted = e.second;
            m.push_back({id, 0, wanted});
        }
        return m;
    };
    // clang-format off
    Page2WithModes({
        {{__LINE__, "nothing in the return: every detail a fixed input", {}, {{8778, 0, RV_NULL}}},
         Both(modes(donations, {}, 1), modes(casualty, {}, 1))},
        {{__LINE__, "the donation receipts: amounts fixed, donee lines switchable",
          Donations({{18047, 0, "甲"}, {18050, 0, "10000"}}), {{8778, 0, "10000"}, {8776, 0, "甲"}}},
         Both(modes(donations, {{8776, 3}, {8777, 3}}, 4), modes(casualty, {}, 1))},
        {{__LINE__, "deselected again: inputs, emptied",
          Donations({{18047, 0, "甲"}, {18050, 0, "10000"}}), {{8778, 0, "10000"}},
          {{{{371, 0, "FALSE"}}, {{8778, 0, RV_NULL}, {8776, 0, RV_NULL}}}}},
         modes(donations, {}, 1)},
        {{__LINE__, "a donee line switched to input (2) stays typed, an amount put to input goes back to 4",
          Donations({{18047, 0, "甲"}, {18050, 0, "10000"}, {8776, 0, "手書き", IDC_IC_INPUT},
                     {8778, 0, "500", IDC_IC_INPUT}}),
          {{8776, 0, "手書き"}}},
         modes(donations, {{8776, 2}, {8777, 3}}, 4)},
        {{__LINE__, "the casualty-loss documents: the six details fixed calculations",
          Casualty({{17966, 0, "台風"}, {17973, 0, "800000"}}), {{8766, 0, "台風"}, {8773, 0, "800000"}},
          {{{{371, 0, "FALSE"}}, {{8766, 0, RV_NULL}, {8773, 0, RV_NULL}}}}},
         modes(casualty, {}, 1)},
        {{__LINE__, "a typed casualty text goes back to calculation",
          Join({{{8766, 0, "手書き", IDC_IC_INPUT}}, Casualty({{17966, 0, "台風"}})}), {{8766, 0, "台風"}}},
         Both(modes(casualty, {}, 4), modes(donations, {}, 1))},
    });
    // clang-format on
}

}  // namespace
