// Return form B, page 2: the social-insurance and small-enterprise lists, the
// page's four premium lines (merged from the lists or copied from the typed
// rows), lines three and four, the locks of the deductions section and the
// casualty-loss switch. Scenarios worked out by hand from the page's rules;
// the basic information's flag 173 and the certificates' calculated figures
// 17826 and 17828 are given by hand.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

// A row that must not exist.
constexpr const char* kNoRow = "<no item>";

class SisbPage2Lists : public CSisbPage2ListsTest {
protected:
    SisbPage2Lists()
    {
        for (int id : {173, 17826, 17828})
            m_StandInFirst.push_back(id);
    }
};

// A row of a premium list or of the page's lines: (kind, name, paid, not covered).
std::vector<RvCell> Row(int kind, int row, const char* k, const char* name, const char* paid, const char* rest)
{
    return {{kind, row, k}, {kind + 1, row, name}, {kind + 2, row, paid}, {kind + 3, row, rest}};
}

// The page's four lines as a loaded record has them.
const std::vector<RvCell> kFourLines = {{9324, 3, RV_ROWS}, {9325, 3, RV_ROWS}, {9326, 3, RV_ROWS},
                                        {9327, 3, RV_ROWS}};

TEST_F(SisbPage2Lists, TheSocialInsuranceList)
{
    // clang-format off
    Lists({
        {__LINE__, "salary statements: social insurance less its small-enterprise part",
         Join(Selected({"3011"}), {{17586, 0, "200000"}, {17586, 1, "100000"}, {17585, 0, "50000"}}),
         Join(Row(9578, 0, "1", "源泉徴収分(社保)", "250000", RV_NULL), {{9578, 1, kNoRow}})},
        {__LINE__, "the pension statements' premiums added",
         Join(Selected({"3011", "3031"}), {{17586, 0, "300000"}, {17585, 0, "50000"}, {17776, 0, "30000"},
                                          {17776, 1, "10000"}}),
         Row(9578, 0, "1", "源泉徴収分(社保)", "290000", RV_NULL)},
        {__LINE__, "the pension statements alone",
         Join(Selected({"3031"}), {{17586, 0, "300000"}, {17776, 0, "30000"}}),
         Row(9578, 0, "1", "源泉徴収分(社保)", "30000", RV_NULL)},
        {__LINE__, "nothing left of the salary's premiums and no pension sum: no line",
         Join(Selected({"3011", "3031"}), {{17586, 0, "50000"}, {17585, 0, "50000"}}),
         {{9578, 0, kNoRow}, {9579, 0, kNoRow}}},
        {__LINE__, "certificates: no withheld line for 0, each detail row with a name or an amount",
         Join(Selected({"3041"}), {{17826, 0, "0"}, {17843, 0, "国民年金"}, {17844, 0, "150000"},
                                   {17849, 0, "20000"}, {17586, 0, "900000"}}),
         Join({Row(9578, 0, "1", "国民年金", "150000", "150000"), Row(9578, 1, "1", RV_NULL, "20000", "20000"),
               {{9578, 2, kNoRow}}})},
        {__LINE__, "certificates: the amount withheld first",
         Join(Selected({"3041"}), {{17826, 0, "80000"}, {17848, 0, "国民健康保険"}, {17849, 0, "60000"}}),
         Join(Row(9578, 0, "1", "源泉徴収分(社保)", "80000", RV_NULL),
              Row(9578, 1, "1", "国民健康保険", "60000", "60000"))},
    });
    // clang-format on
}

TEST_F(SisbPage2Lists, TheSmallEnterpriseList)
{
    // clang-format off
    Lists({
        {__LINE__, "salary statements: their sum", {{17585, 0, "30000"}, {17585, 1, "20000"}},
         Row(9584, 0, "2", "源泉徴収分(小企共)", "50000", RV_NULL)},
        {__LINE__, "no premiums: no row", {}, {{9584, 0, kNoRow}, {9585, 0, kNoRow}}},
        {__LINE__, "certificates with only the pensions", Join(Selected({"3041"}), {{17813, 0, "60000"},
                                                                                     {17585, 0, "30000"}}),
         Join(Row(9584, 0, "2", "企業型・個人型年金", "60000", "60000"), {{9584, 1, kNoRow}})},
        {__LINE__, "certificates: a withheld 0 still makes a row, then each figure in order",
         Join(Selected({"3041"}), {{17828, 0, "0"}, {17812, 0, "10000"}, {17814, 0, "5000"}}),
         Join({Row(9584, 0, "2", "源泉徴収分(小企共)", "0", RV_NULL),
               Row(9584, 1, "2", "小規模企業共済", "10000", "10000"),
               Row(9584, 2, "2", "心身障害者扶養共済", "5000", "5000")})},
    });
    // clang-format on
}

// The certificates with the figures given: social rows (withheld, then the
// detail rows), small-enterprise rows (withheld, then the three figures).
std::vector<RvCell> Certificates(std::vector<RvCell> cells)
{
    return Join({Selected({"3041"}), kFourLines, {{173, 0, "TRUE"}}, cells});
}

TEST_F(SisbPage2Lists, ThePremiumLinesMergeTheLists)
{
    // clang-format off
    Lists({
        {__LINE__, "three social and three small-enterprise rows: first rows and the rest of each",
         Certificates({{17826, 0, "100"}, {17843, 0, "A"}, {17844, 0, "200"}, {17843, 1, "B"}, {17844, 1, "300"},
                       {17828, 0, "10"}, {17812, 0, "20"}, {17813, 0, "30"}}),
         Join({Row(9324, 0, "1", "源泉徴収分(社保)", "100", RV_NULL),
               Row(9324, 1, "1", "その他合計(社保)", "500", "500"),
               Row(9324, 2, "2", "源泉徴収分(小企共)", "10", RV_NULL),
               Row(9324, 3, "2", "その他合計(小企共)", "50", "50"),
               // Line four holds something: lines three and four print as halves.
               Row(9329, 0, "2", "源泉徴収分(小企共)", "10", RV_NULL),
               Row(9337, 0, "2", "その他合計(小企共)", "50", "50"),
               Row(9333, 0, "0", RV_NULL, RV_NULL, RV_NULL)})},
        {__LINE__, "two social and four small-enterprise rows: the social rows whole",
         Certificates({{17826, 0, "100"}, {17843, 0, "A"}, {17844, 0, "200"},
                       {17828, 0, "10"}, {17812, 0, "20"}, {17813, 0, "30"}, {17814, 0, "40"}}),
         Join({Row(9324, 0, "1", "源泉徴収分(社保)", "100", RV_NULL), Row(9324, 1, "1", "A", "200", "200"),
               Row(9324, 2, "2", "源泉徴収分(小企共)", "10", RV_NULL),
               Row(9324, 3, "2", "その他合計(小企共)", "90", "90")})},
        {__LINE__, "three rows in all go as they are; line three prints tall",
         Certificates({{17826, 0, "100"}, {17812, 0, "20"}, {17813, 0, "30"}}),
         Join({Row(9324, 0, "1", "源泉徴収分(社保)", "100", RV_NULL),
               Row(9324, 1, "2", "小規模企業共済", "20", "20"), Row(9324, 2, "2", "企業型・個人型年金", "30", "30"),
               Row(9324, 3, "0", RV_NULL, RV_NULL, RV_NULL),
               Row(9333, 0, "2", "企業型・個人型年金", "30", "30"),
               Row(9329, 0, "0", RV_NULL, RV_NULL, RV_NULL), Row(9337, 0, "0", RV_NULL, RV_NULL, RV_NULL)})},
        {__LINE__, "the pension slips merge too, without flag 173",
         Join({Selected({"3031"}), kFourLines, {{17776, 0, "40000"}}}),
         Row(9324, 0, "1", "源泉徴収分(社保)", "40000", RV_NULL)},
    });
    // clang-format on
}

// Typed rows 0 and 2 (row 1 empty).
const std::vector<RvCell> kTypedRows = Join(
    {kFourLines, {{9572, 2, RV_ROWS}, {9573, 2, RV_ROWS}, {9574, 2, RV_ROWS}, {9575, 2, RV_ROWS}},
     Row(9572, 0, "1", "国民健康保険", "120000", RV_NULL), Row(9572, 2, "2", "小規模企業共済", "60000", "60000")});

TEST_F(SisbPage2Lists, ThePremiumLinesCopyTheTypedRows)
{
    // clang-format off
    Lists({
        {__LINE__, "the filled typed rows in their order", kTypedRows,
         Join({Row(9324, 0, "1", "国民健康保険", "120000", RV_NULL),
               Row(9324, 1, "2", "小規模企業共済", "60000", "60000"),
               Row(9324, 2, "0", RV_NULL, RV_NULL, RV_NULL),
               {{9540, 0, "FALSE"}}}),
         {// The deductions switch: the lines stay empty and the typed rows go.
          {{{9531, 0, "TRUE"}},
           Join({Row(9324, 0, "0", RV_NULL, RV_NULL, RV_NULL), Row(9324, 1, "0", RV_NULL, RV_NULL, RV_NULL),
                 Row(9572, 0, "0", RV_NULL, RV_NULL, RV_NULL), Row(9572, 2, "0", RV_NULL, RV_NULL, RV_NULL),
                 {{9540, 0, "TRUE"}}})}}},
        {__LINE__, "a typed kind alone counts as filled",
         Join(kFourLines, {{9572, 1, RV_ROWS}, {9572, 1, "2"}}),
         Join(Row(9324, 0, "2", RV_NULL, RV_NULL, RV_NULL), {{9324, 1, "0"}})},
        {__LINE__, "flag 173 locks the typed rows: they go, the lists fill the lines",
         Join(kTypedRows, {{173, 0, "TRUE"}}),
         Join({Row(9572, 0, "0", RV_NULL, RV_NULL, RV_NULL), Row(9324, 0, "0", RV_NULL, RV_NULL, RV_NULL),
               {{9540, 0, "TRUE"}}})},
    });
    // clang-format on
}

TEST_F(SisbPage2Lists, TheLocksOfTheDeductions)
{
    // clang-format off
    Lists({
        {__LINE__, "nothing", {}, {{9540, 0, "FALSE"}, {9543, 0, "FALSE"}, {9547, 0, "FALSE"}}},
        {__LINE__, "flag 173", {{173, 0, "TRUE"}}, {{9540, 0, "TRUE"}, {9543, 0, "TRUE"}},
         {{{{9531, 0, "TRUE"}}, {{9540, 0, "TRUE"}, {9543, 0, "FALSE"}}}}},
        {__LINE__, "the pension slips lock the typed rows only", Selected({"3031"}),
         {{9540, 0, "TRUE"}, {9543, 0, "FALSE"}}},
        {__LINE__, "the casualty-loss receipts", Selected({"3061"}), {{9547, 0, "TRUE"}, {9540, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(SisbPage2Lists, TheCasualtyBoxesCalculateWithTheReceipts)
{
    const std::vector<RvModeAt> calculated = {{9411, 0, 4}, {9412, 0, 4}, {9417, 0, 4},
                                              {9418, 0, 4}, {9419, 0, 4}, {9420, 0, 4}};
    const std::vector<RvModeAt> typed = {{9411, 0, 1}, {9412, 0, 1}, {9417, 0, 1},
                                         {9418, 0, 1}, {9419, 0, 1}, {9420, 0, 1}};
    // clang-format off
    ListsWithModes({
        {{__LINE__, "no receipts: fixed inputs", {{9418, 0, "300000"}}, {{9418, 0, "300000"}}}, typed},
        {{__LINE__, "with the receipts: calculated and fixed", Selected({"3061"}), {}}, calculated},
        {{__LINE__, "the receipts taken out: fixed inputs again, emptied", Selected({"3061"}),
          {{9418, 0, RV_NULL}}, {{{{371, 0, "FALSE"}}, {{9418, 0, RV_NULL}}}}}, typed},
    });
    // clang-format on
}

}  // namespace
