// Return form A, page 2: the nine premium lines with their totals and the
// person-status marks 00410 to 00460, each through its visible item too.
// Scenarios worked out by hand from the page's rules; the widow and
// working-student deductions are entered on dialog D3360 (switched to input).
// The premium lines calculate while the social-insurance certificates (sheet
// kind 3041) are in the return, which sets flag 173; without them the page's
// control makes them inputs (tests of the controls).
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaPage2Premiums : public CSisaPage2Test {};

// The social-insurance certificates in the return: the premium lines calculate.
std::vector<RvCell> WithCertificates(const std::vector<RvCell>& cells) { return Join(Selected({"3041"}), cells); }

TEST_F(SisaPage2Premiums, ThePremiumLinesCopyTheSharedItems)
{
    // clang-format off
    Page2({
        {__LINE__, "four pairs, each twin and its visible item",
         WithCertificates({{9686, 0, "生命保険"}, {9687, 0, "50000"}, {9692, 0, "個人年金"}, {9693, 0, "40000"},
                           {9698, 0, "地震保険"}, {9699, 0, "30000"}, {9701, 0, "旧長期"}, {9702, 0, "0"}}),
         {{8711, 0, "生命保険"}, {8710, 0, "生命保険"}, {8713, 0, "50000"}, {8712, 0, "50000"},
          {8723, 0, "個人年金"}, {8722, 0, "個人年金"}, {8725, 0, "40000"}, {8724, 0, "40000"},
          {8735, 0, "地震保険"}, {8734, 0, "地震保険"}, {8737, 0, "30000"}, {8736, 0, "30000"},
          {8741, 0, "旧長期"}, {8740, 0, "旧長期"}, {8743, 0, "0"}, {8742, 0, "0"}},
         {{{{9687, 0, RV_NULL}}, {{8713, 0, RV_NULL}, {8712, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Premiums, ThePersonStatusMarks)
{
    const std::vector<int> reasons = {8749, 8751, 8753, 8755};
    auto onlyReason = [&](int id) {
        std::vector<RvCell> cells;
        for (int r : reasons)
            cells.push_back({r, 0, r == id ? "TRUE" : "FALSE"});
        return cells;
    };
    // clang-format off
    Page2({
        {__LINE__, "no deductions: every mark FALSE", {{72, 0, "3"}},
         Join(onlyReason(0), {{8747, 0, "FALSE"}, {8746, 0, "FALSE"}, {8759, 0, "FALSE"}, {8758, 0, "FALSE"}})},
        {__LINE__, "a widow deduction of 0 counts", {{8818, 0, "0", IDC_IC_INPUT}},
         Join(onlyReason(0), {{8747, 0, "TRUE"}, {8746, 0, "TRUE"}})},
        {__LINE__, "divorced: only its reason", {{8818, 0, "270000", IDC_IC_INPUT}, {72, 0, "3"}},
         Join(onlyReason(8753), {{8747, 0, "TRUE"}, {8752, 0, "TRUE"}, {8748, 0, "FALSE"}}),
         {{{{72, 0, "1"}}, onlyReason(8749)}, {{{72, 0, "2"}}, onlyReason(8751)}, {{{72, 0, "4"}}, onlyReason(8755)},
          {{{72, 0, "0"}}, onlyReason(0)}}},
        {__LINE__, "working student", {{8820, 0, "270000", IDC_IC_INPUT}},
         {{8759, 0, "TRUE"}, {8758, 0, "TRUE"}, {8747, 0, "FALSE"}}},
    });
    // clang-format on
}

}  // namespace

namespace {

// Lines 1 and 2 repeat: a record brings the page's rows with its tables
// (three rows each here), the shared lines bring theirs.
class SisaPage2PremiumRows : public CSisaPage2Test {
protected:
    void Rows(const std::vector<RvScenario>& scenarios)
    {
        std::vector<std::pair<int, int>> rows;
        for (int id = 8855; id <= 8868; ++id)
            rows.push_back({id, 3});
        RunLoaded({"SISA"}, {"RvSISA_100", "RvSISA_10P", "RvSISA_200", "RvSISA_20P"}, rows, scenarios);
    }
};

TEST_F(SisaPage2PremiumRows, EachRowCopiesItsSharedRowAndTheTotalsSumTheRows)
{
    // clang-format off
    Rows({
        {__LINE__, "two social-insurance rows on a page of three",
         WithCertificates({{9677, 0, "国民年金"}, {9677, 1, "国民健康保険"}, {9678, 0, "120000"}, {9678, 1, "30000"},
                           {9679, 0, "5000"}}),
         {{8856, 0, "国民年金"}, {8855, 0, "国民年金"}, {8856, 1, "国民健康保険"}, {8855, 1, "国民健康保険"},
          {8858, 0, "120000"}, {8857, 0, "120000"}, {8858, 1, "30000"}, {8857, 1, "30000"}, {8858, 2, RV_NULL},
          {8860, 0, "5000"}, {8859, 0, "5000"}, {8860, 1, RV_NULL},
          {8697, 0, "150000"}, {8696, 0, "150000"}, {8699, 0, "5000"}, {8698, 0, "5000"},
          {8861, 0, "1"}, {8861, 1, "2"}, {8861, 2, "3"}, {8701, 0, RV_NULL}, {8703, 0, RV_NULL}}},
        {__LINE__, "no documents: the rows are typed on the page and the totals add them up",
         {{9678, 0, "999"}, {8858, 0, "120000"}, {8858, 1, "50000"}, {8865, 2, "7000"}},
         {{8857, 0, "120000"}, {8857, 1, "50000"}, {8697, 0, "170000"}, {8696, 0, "170000"},
          {8864, 2, "7000"}, {8701, 0, "7000"}, {8700, 0, "7000"}}},
        {__LINE__, "small-enterprise rows",
         WithCertificates({{9680, 0, "小規模企業共済"}, {9681, 0, "10000"}, {9681, 2, "20000"}, {9682, 2, "700"}}),
         {{8863, 0, "小規模企業共済"}, {8862, 0, "小規模企業共済"}, {8865, 0, "10000"}, {8865, 1, RV_NULL},
          {8864, 2, "20000"}, {8866, 2, "700"}, {8867, 0, RV_NULL},
          {8701, 0, "30000"}, {8700, 0, "30000"}, {8703, 0, "700"}, {8702, 0, "700"}, {8868, 2, "3"},
          {8697, 0, RV_NULL}}},
        {__LINE__, "nothing entered: every total empty", WithCertificates({}),
         {{8697, 0, RV_NULL}, {8699, 0, RV_NULL}, {8701, 0, RV_NULL}, {8703, 0, RV_NULL}, {8856, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaPage2Premiums, TheSingleLinesCopyRowZeroOfTheSharedLines)
{
    // clang-format off
    Page2({
        {__LINE__, "lines 3 to 9: the texts and amounts the earlier test does not cover",
         WithCertificates({{9683, 0, "一般"}, {9684, 0, "80000"}, {9685, 0, "40000"}, {9688, 0, "12000"},
                           {9689, 0, "介護医療"}, {9690, 0, "60000"}, {9691, 0, "30000"}, {9694, 0, "9000"},
                           {9695, 0, "個人年金"}, {9696, 0, "70000"}, {9697, 0, "35000"}, {9700, 0, "2000"},
                           {9703, 0, "1000"}}),
         {{8705, 0, "一般"}, {8704, 0, "一般"}, {8707, 0, "80000"}, {8706, 0, "80000"}, {8709, 0, "40000"},
          {8708, 0, "40000"}, {8715, 0, "12000"}, {8714, 0, "12000"}, {8717, 0, "介護医療"}, {8716, 0, "介護医療"},
          {8719, 0, "60000"}, {8718, 0, "60000"}, {8721, 0, "30000"}, {8720, 0, "30000"}, {8727, 0, "9000"},
          {8726, 0, "9000"}, {8729, 0, "個人年金"}, {8728, 0, "個人年金"}, {8731, 0, "70000"}, {8730, 0, "70000"},
          {8733, 0, "35000"}, {8732, 0, "35000"}, {8739, 0, "2000"}, {8738, 0, "2000"}, {8745, 0, "1000"},
          {8744, 0, "1000"}},
         {{{{9684, 0, RV_NULL}, {9703, 0, "0"}}, {{8707, 0, RV_NULL}, {8706, 0, RV_NULL}, {8745, 0, "0"}}}}},
    });
    // clang-format on
}

}  // namespace

namespace {

class SisaPage2PremiumModes : public SisaPage2PremiumRows {
protected:
    // The modes of the 27 premium items (every row of the repeating ones:
    // line 1's three first, then line 2's, then the single lines) and of the
    // four totals.
    static std::vector<RvModeAt> Modes(int line1, int others, int totals1, int totals2)
    {
        std::vector<RvModeAt> m;
        for (int id : {8856, 8858, 8860, 8863, 8865, 8867})
            for (int row = 0; row < 3; ++row)
                m.push_back({id, row, id < 8862 ? line1 : others});
        for (int id = 8705; id <= 8745; id += 2)
            m.push_back({id, 0, others});
        for (int id : {8697, 8699})
            m.push_back({id, 0, totals1});
        for (int id : {8701, 8703})
            m.push_back({id, 0, totals2});
        return m;
    }

    void RowsWithModes(const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            Rows({s.run});
            ExpectModesOf(s);
        }
    }
};

TEST_F(SisaPage2PremiumModes, TheDocumentsSwitchThePremiumLines)
{
    const std::vector<RvCell> shared = {{9678, 1, "30000"}, {9681, 0, "1000"}, {9684, 0, "80000"}};
    // clang-format off
    RowsWithModes({
        {{__LINE__, "salary or social-insurance documents (173 TRUE): every item and total fixed calculations",
          Join(Selected({"3041"}), shared), {{8858, 1, "30000"}, {8865, 0, "1000"}, {8707, 0, "80000"}}},
         Modes(4, 4, 4, 4)},
        {{__LINE__, "only the pension slips: line 1 calculated, the other lines inputs, emptied",
          Join(Selected({"3031"}), shared),
          {{8858, 1, "30000"}, {8697, 0, "30000"}, {8865, 0, RV_NULL}, {8707, 0, RV_NULL}, {8701, 0, RV_NULL}}},
         Modes(4, 1, 4, 3)},
        {{__LINE__, "no documents: every item an input, the totals calculated", shared,
          {{8858, 1, RV_NULL}, {8707, 0, RV_NULL}, {8697, 0, RV_NULL}}},
         Modes(1, 1, 3, 3)},
        {{__LINE__, "documents deselected: every row of every line emptied",
          Join(Selected({"3041"}), {{9680, 0, "甲"}, {9680, 1, "乙"}, {9681, 2, "500"}}),
          {{8863, 1, "乙"}, {8865, 2, "500"}, {8701, 0, "500"}},
          {{{{371, 0, "FALSE"}}, {{8863, 0, RV_NULL}, {8863, 1, RV_NULL}, {8865, 2, RV_NULL}, {8701, 0, RV_NULL}}}}},
         Modes(1, 1, 3, 3)},
    });
    // clang-format on
}

}  // namespace
