// The statement of real-estate numbers for transfer special measures, made
// through the kit's fixture: the header by the jurisdiction basis with the
// joined telephone parts, and the check items of its detail rows. Expected
// values are worked out by hand from the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class RealEstateNumbers : public CRvKitTest {};

const std::vector<RvCell> kBasic = {{29, 0, "東京都千代田区"}, {30, 0, "一丁目1番"}, {38, 0, "03"}, {51, 0, "大阪市北区"},
                                    {52, 0, "二丁目2番"},      {54, 0, "06"}};

TEST_F(RealEstateNumbers, TheHeaderByTheJurisdictionBasis)
{
    // clang-format off
    Run({"SITE_JFB"}, {
        {__LINE__, "住所 with every part", Join({kBasic, {{19, 0, "0"}, {39, 0, "1234"}, {40, 0, "5678"}}}),
         {{13853, 0, "東京都千代田区"}, {13854, 0, "一丁目1番"}, {13855, 0, "03"}, {13856, 0, "1234-5678"}}},
        {__LINE__, "住所 without the second part", Join({kBasic, {{19, 0, "0"}, {40, 0, "5678"}}}),
         {{13856, 0, "-5678"}}},
        {__LINE__, "住所 without the third part", Join({kBasic, {{19, 0, "0"}, {39, 0, "1234"}}}),
         {{13856, 0, "1234-"}}},
        {__LINE__, "住所 without both: no lone hyphen",
         Join({kBasic, {{19, 0, "0"}, {55, 0, "3333"}, {56, 0, "4444"}}}), {{13856, 0, RV_NULL}}},
        {__LINE__, "居所 takes the other place's parts",
         Join({kBasic, {{19, 0, "1"}, {39, 0, "1234"}, {40, 0, "5678"}, {55, 0, "3333"}, {56, 0, "4444"}}}),
         {{13853, 0, "大阪市北区"}, {13854, 0, "二丁目2番"}, {13855, 0, "06"}, {13856, 0, "3333-4444"}}},
        {__LINE__, "事業所等", Join({kBasic, {{19, 0, "2"}, {55, 0, "3333"}}}),
         {{13853, 0, "大阪市北区"}, {13856, 0, "3333-"}}},
        {__LINE__, "no basis", Join({kBasic, {{19, 0, RV_NULL}, {39, 0, "1234"}, {56, 0, "4444"}}}),
         {{13853, 0, "大阪市北区"}, {13855, 0, "06"}, {13856, 0, "-4444"}}},
        {__LINE__, "a telephone typed in keeps its text",
         Join({kBasic, {{19, 0, "0"}, {39, 0, "1234"}, {13856, 0, "9999-0000", IDC_IC_INPUT}}}),
         {{13856, 0, "9999-0000"}}},
    });
    // clang-format on
}

TEST_F(RealEstateNumbers, ANewDetailRowHasItsSixChecksFalse)
{
    std::vector<RvCell> expects;
    for (int check : {13857, 13859, 13861, 13863, 13869, 13871}) {
        expects.push_back({check, 0, "FALSE"});
        expects.push_back({check, 1, "FALSE"});
    }
    expects.push_back({13876, 1, "2"});
    expects.push_back({13881, 0, "1"});
    Run({"SITE_JFB"}, {{__LINE__, "two detail rows, one sheet row", {{13877, 1, RV_ROWS}, {13882, 0, RV_ROWS}}, expects},
                       {__LINE__, "a check set in row 1 only", {{13877, 1, RV_ROWS}, {13863, 1, "TRUE"}},
                        {{13863, 1, "TRUE"}, {13863, 0, "FALSE"}, {13861, 1, "FALSE"}}}});
}

// The two texts that close the statement's stretch are its own plain texts.
TEST_F(RealEstateNumbers, TheClosingTextsAreStoredAsEntered)
{
    Run({"SITE_JFB"}, {"RvSITE_JFB"}, {{__LINE__, "two texts", {{13883, 0, "備考1"}, {13884, 0, "備考2"}},
                        {{13883, 0, "備考1"}, {13884, 0, "備考2"}}}});
}

}  // namespace
