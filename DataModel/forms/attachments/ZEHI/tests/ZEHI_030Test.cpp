// The prior-year comparison of the general statement for other income, as
// scenarios worked out by hand from the sheet's own tables: the business
// comparison moved (every item 219 higher, the blue other-income statement's
// items read in place of the blue business statement's, the white ones in
// place of the white), and sharing no source with it but the basic
// information.
#include "DataModel/forms/attachments/ZEHI/tests/ZEHIFixedLines.h"

#include <typeinfo>

using namespace kittest;
using namespace zehitest;

namespace {

constexpr const char* N = RV_NULL;

const std::vector<Fixed> kLines = {
    {19333, 7, 6245, 6645},                // 00860-00920
    {19340, 10, 6252, 6658},               // 00930-01020
    {19350, 1, 6262, 6654},                // 01030
    {19351, 1, 6263, 6668},                // 01040
    {19352, 2, 6264, 6652},                // 01050, 01060
    {19354, 1, 6266, 6657},                // 01070
    {19355, 1, 6267, 6656},                // 01080
    {19356, 1, 6268, 6655},                // 01090
    {19357, 1, 6281, 6679},                // 01130
    {19358, 2, 6282, 6681},                // 01140, 01150
    {19360, 1, 6284, 0, Rule::BlueOnly},   // 01160
    {19361, 1, 6289, 0, Rule::BlueOnly},   // 01200
    {19362, 1, 6290, 6683},                // 01210
    {19363, 1, 6291, 0, Rule::BlueOnly},   // 01220
    {19364, 1, 6296, 19362, Rule::Own},    // 01260
    {19365, 1, 6297, 6684, Rule::Text},    // 01270
    {19366, 1, 6298, 6685, Rule::Sum},     // 01280: 6298 + 6299, 6685 + 6686
    {19367, 1, 6300, 6687, Rule::Text},    // 01290
    {19368, 1, 6303, 0, Rule::BlueOnly},   // 01300
    {19369, 1, 6305, 19366, Rule::Own},    // 01310
    {19370, 11, 6583, 0, Rule::BlueOnly},  // 01320-01420
    {19381, 7, 6594, 0, Rule::BlueOnly},   // 01460-01520
    {19389, 1, 6306, 6691, Rule::Text},    // 01560
};

// The business comparison's lines beside them.
const std::vector<Fixed> kBusiness = {
    {19114, 7, 3897, 5018},
    {19121, 10, 3904, 5031},
    {19138, 1, 3933, 5052},
    {19147, 1, 3950, 5058, Rule::Sum},
    {19170, 1, 3958, 5064, Rule::Text},
};

class ZEHI030 : public CRvKitTest {
protected:
    ZEHI030()
    {
        for (const auto* lines : {&kLines, &kBusiness})
            for (int id : Sources(*lines))
                m_StandInFirst.push_back(id);
        for (int id = 6269; id <= 6280; ++id)
            m_StandInFirst.push_back(id);
        for (int id = 6669; id <= 6678; ++id)
            m_StandInFirst.push_back(id);
        for (int id = 3921; id <= 3932; ++id)
            m_StandInFirst.push_back(id);
    }
    void Run(const std::vector<RvScenario>& scenarios)
    {
        CRvKitTest::Run({"ZEHI"}, {"RvZEHI_020", "RvZEHI_030"}, scenarios);
    }
};

TEST_F(ZEHI030, FixedLinesFollowTheOtherIncomeStatements)
{
    Run({
        {__LINE__,
         "blue: the blue statement",
         Join({{{9, 0, "0"}}, Filled(kLines)}),
         Shown(kLines, true),
         {{{{9, 0, "1"}}, Shown(kLines, false)}, {{{9, 0, N}}, Shown(kLines, false)}}},
        {__LINE__,
         "01280 blue: 6298 null and 6299 500",
         {{9, 0, "0"}, {6299, 0, "500"}},
         {{19366, 0, "500"}},
         {{{{6299, 0, N}}, {{19366, 0, N}}}}},
    });
}

TEST_F(ZEHI030, TheTwoComparisonsShareNoStatementLine)
{
    Run({
        {__LINE__,
         "the business statements filled: this sheet stays empty",
         Join({{{9, 0, "0"}, {3921, 0, "A"}, {3922, 0, "1"}}, Filled(kBusiness)}),
         Join({Shown(kBusiness, true), Nulls(kLines), {{19474, 0, "<no item>"}, {19255, 0, "A"}}}),
         {{{{9, 0, "1"}}, Join({Shown(kBusiness, false), Nulls(kLines)})}}},
        {__LINE__, "the other-income statements filled: the business sheet stays empty",
         Join({{{9, 0, "0"}, {6269, 0, "A"}, {6270, 0, "1"}}, Filled(kLines)}),
         Join({Nulls(kBusiness), {{19255, 0, "<no item>"}, {19474, 0, "A"}, {19476, 0, "1"}}})},
    });
}

TEST_F(ZEHI030, NamedSectionsOnTheirOwnLines)
{
    Run({
        {__LINE__,
         "blue Keihi, six this year and six last year sharing one name: 11 rows",
         {{9, 0, "0"},      {6269, 0, "A1"},  {6270, 0, "1"},   {6271, 0, "A2"},  {6272, 0, "2"},   {6273, 0, "A3"},
          {6274, 0, "3"},   {6275, 0, "A4"},  {6276, 0, "4"},   {6277, 0, "A5"},  {6278, 0, "5"},   {6279, 0, "A6"},
          {6280, 0, "6"},   {19390, 0, "A2"}, {19391, 0, "20"}, {19392, 0, "B1"}, {19394, 0, "B2"}, {19396, 0, "B3"},
          {19398, 0, "B4"}, {19400, 0, "B5"}, {19401, 0, "50"}},
         {{19474, 1, "A2"},
          {19475, 1, "20"},
          {19476, 1, "2"},
          {19474, 10, "B5"},
          {19475, 10, "50"},
          {19474, 11, "<no item>"},
          {19435, 0, "A1"},
          {19434, 1, "A2"},
          {19436, 1, "A3"},
          {19434, 5, "B4"},
          {19436, 5, "B5"},
          {19439, 5, "50"},
          {19435, 6, "<no item>"}}},
        {__LINE__,
         "white: the five white lines",
         {{9, 0, "1"}, {6269, 0, "A1"}, {6270, 0, "1"}, {6677, 0, "W5"}, {6678, 0, "5"}},
         {{19474, 0, "W5"}, {19476, 0, "5"}, {19474, 1, "<no item>"}}},
        {__LINE__,
         "Sonota: the one line of 6613/6614 against last year's",
         {{9, 0, "0"}, {6613, 0, "S"}, {6614, 0, "7"}, {19424, 0, "S"}, {19425, 0, "70"}},
         {{19486, 0, "S"},
          {19487, 0, "70"},
          {19488, 0, "7"},
          {19486, 1, "<no item>"},
          {19465, 0, "S"},
          {19464, 7, N},
          {19464, 8, "<no item>"}}},
    });
}

// Each class of the sheet is the business comparison's namesake under its
// own name.
TEST_F(ZEHI030, ClassesAreTheNamesakesOfTheBusinessComparison)
{
    MakeFamilies({"ZEHI"}, {"RvZEHI_020", "RvZEHI_030"});
    struct Namesake {
        int id;
        const char* name;
    };
    const Namesake kNames[] = {{19272, "CRvZEHI_030_00020"},
                               {19273, "CRvZEHI_030_00030"},
                               {19333, "CRvZEHI_030_00860"},
                               {19366, "CRvZEHI_030_01280"},
                               {19389, "CRvZEHI_030_01560"},
                               {19426, "CRvZEHI_030_Keihi_Ctrl"},
                               {19427, "CRvZEHI_030_Keihi_Matching_Ctrl"},
                               {19443, "CRvZEHI_030_Keihi_Struct"},
                               {19477, "CRvZEHI_030_Keihi_Matching_Struct"},
                               {19489, "CRvZEHI_030_Sonota_Matching_Struct"}};
    for (const Namesake& n : kNames) {
        CIDObject* o = CIDObject::zGetGrowIDObject(n.id);
        if (!o)
            o = CIDObject::zGetIDObject(n.id, 0);
        ASSERT_NE(o, nullptr) << n.id;
        const std::string name = typeid(*o).name();
        EXPECT_NE(name.find(n.name), std::string::npos) << n.id << " " << name;
    }
}

TEST_F(ZEHI030, HeadingAndLastYearsDate)
{
    Run({
        {__LINE__,
         "a return of 2020: 2019 as Reiwa 1",
         {{2, 0, "K9"}, {4, 0, "佐藤"}, {10, 0, "20201231"}},
         {{19272, 0, "K9 佐藤"},
          {19273, 0, "20190101"},
          {19274, 0, "5"},
          {19275, 0, "1"},
          {19276, 0, "1"},
          {19277, 0, "1"}},
         {{{{10, 0, N}}, {{19273, 0, N}, {19274, 0, N}, {19275, 0, N}}}}},
    });
}

}  // namespace
