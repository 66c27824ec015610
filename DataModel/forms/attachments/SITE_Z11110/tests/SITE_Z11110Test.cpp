// The statement of transfer income relating to a spouse's residence right,
// both pages: scenarios worked out by hand from the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z11110ResidenceRightTest : public CRvKitTest {
protected:
    // The tax accountant's lines and telephone of the basic information, given by hand.
    Z11110ResidenceRightTest() { m_StandInFirst = {184, 185, 186, 191, 192, 193}; }
};

// The single tables, so that the plain items no rule reads exist as in an opened record.
const std::vector<std::string> kModels = {"RvSITE_Z11110", "RvSITE_Z11120_Page"};

constexpr const char* N = RV_NULL;

// The domicile's and the other address's items of the basic information.
const std::vector<RvCell> kAddresses = {{29, 0, "住所1"},  {30, 0, "住所2"},  {38, 0, "03"},   {39, 0, "1111"},
                                        {40, 0, "2222"},   {51, 0, "居所1"},  {52, 0, "居所2"}, {54, 0, "06"},
                                        {55, 0, "3333"},   {56, 0, "4444"}};

// The head's address and telephone by the jurisdiction basis (item 19): the
// domicile's items at position 0 only.
TEST_F(Z11110ResidenceRightTest, AddressByTheJurisdictionBasis)
{
    const std::vector<RvCell> domicile = {{23363, 0, "住所1"}, {23364, 0, "住所2"}, {23365, 0, "03"},
                                          {23366, 0, "1111"},  {23367, 0, "2222"}};
    const std::vector<RvCell> other = {{23363, 0, "居所1"}, {23364, 0, "居所2"}, {23365, 0, "06"},
                                       {23366, 0, "3333"},  {23367, 0, "4444"}};
    // clang-format off
    Run({"SITE_Z11110"}, kModels, {
        {__LINE__, "basis emptied: the other address", Join({kAddresses, {{19, 0, RV_NULL}}}), other},
        {__LINE__, "position 0, the domicile", Join({kAddresses, {{19, 0, "0"}}}), domicile},
        {__LINE__, "position 1: the other address", Join({kAddresses, {{19, 0, "1"}}}), other},
        {__LINE__, "position 2: the other address", Join({kAddresses, {{19, 0, "2"}}}), other},
        {__LINE__, "an empty source gives an empty copy", {{19, 0, "0"}, {51, 0, "居所1"}},
         {{23363, 0, N}, {23365, 0, N}}},
        {__LINE__, "the basis changed afterwards", Join({kAddresses, {{19, 0, "0"}}}), domicile,
         {{{{19, 0, "2"}}, other}}},
    });
    // clang-format on
}

// The tax accountant's copies and the two differences of a page row.
TEST_F(Z11110ResidenceRightTest, AccountantAndDifferences)
{
    // clang-format off
    Run({"SITE_Z11110"}, kModels, {
        {__LINE__, "the tax accountant's lines and telephone",
         {{191, 0, "税理士法人"}, {192, 0, "東京都港区"}, {193, 0, "税理 太郎"}, {184, 0, "03"}, {185, 0, "5555"},
          {186, 0, "6666"}},
         {{23368, 0, "税理士法人"}, {23369, 0, "東京都港区"}, {23370, 0, "税理 太郎"}, {23371, 0, "03"},
          {23372, 0, "5555"}, {23373, 0, "6666"}}},
        {__LINE__, "5,000,000 less nothing; both empty null",
         {{23449, 0, "5000000"}}, {{23458, 0, "5000000"}, {23459, 0, N}, {23368, 0, N}}},
        {__LINE__, "the subtrahend above the minuend: a negative difference",
         {{23450, 0, "100"}, {23457, 0, "300"}, {23456, 0, "20"}}, {{23459, 0, "-200"}, {23458, 0, "-20"}}},
        {__LINE__, "rows apart", {{23449, 1, "10"}, {23456, 1, "3"}, {23449, 0, "1"}},
         {{23458, 1, "7"}, {23458, 0, "1"}}},
    });
    // clang-format on
}

// The input rows of both pages: dates, choice flags and texts stay with
// their rows.
TEST_F(Z11110ResidenceRightTest, InputRowsOfBothPages)
{
    // clang-format off
    Run({"SITE_Z11110"}, kModels, {
        {__LINE__, "first page: choice flags and a date",
         {{23438, 0, "1"}, {23453, 0, "2"}, {23444, 1, "20220315"}, {23432, 0, "TRUE"}},
         {{23439, 0, "1"}, {23454, 0, "0"}, {23455, 0, "1"}, {23445, 1, "5"}, {23446, 1, "4"}, {23447, 1, "3"},
          {23448, 1, "15"}, {23444, 0, N}, {23432, 0, "TRUE"}}},
        {__LINE__, "a new row's choices are 0", {{23374, 0, "x"}, {23465, 0, "y"}},
         {{23438, 0, "0"}, {23453, 0, "0"}, {23506, 0, "0"}, {23439, 0, "0"}}},
        {__LINE__, "second page: its single texts in row 0, a flag and dates",
         {{23462, 0, "a"}, {23464, 0, "c"}, {23506, 0, "1"}, {23526, 2, "20230401"}, {23467, 0, "20190501"}},
         {{23462, 0, "a"}, {23464, 0, "c"}, {23507, 0, "1"}, {23527, 2, "5"}, {23528, 2, "5"}, {23529, 2, "4"},
          {23530, 2, "1"}, {23468, 0, "5"}, {23469, 0, "1"}, {23526, 0, N}}},
    });
    // clang-format on
}

}  // namespace
