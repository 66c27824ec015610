// The insurance-premium certificates, made through the kit's fixture:
// scenarios worked out by hand from the certificates' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace kittest;

namespace {

class Dais040 : public CRvKitTest {};

const std::vector<RvCell> kSalarySlips = Selected({"3011"});

TEST_F(Dais040, SocialInsuranceTakesTheSalarySlipsLessMutualAidAndThePensionSlips)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "no slips selected: only the certificate rows",
         {{17586, 0, "500000"}, {17843, 0, "国民年金"}, {17844, 0, "120000"}},
         {{17826, 0, RV_NULL}, {17827, 0, "120000"}, {17828, 0, RV_NULL}, {17816, 0, RV_NULL}}},
        {__LINE__, "two salary slips, the first with a mutual-aid part",
         Join(kSalarySlips, {{17586, 0, "500000"}, {17586, 1, "300000"}, {17585, 0, "100000"}}),
         {{17826, 0, "700000"}, {17827, 0, "700000"}, {17828, 0, "100000"}, {17816, 0, "100000"},
          {17815, 0, RV_NULL}}},
        {__LINE__, "and a pension slip with the pension slips selected",
         Join({Selected({"3011", "3031"}), {{17586, 0, "500000"}, {17586, 1, "300000"}, {17585, 0, "100000"},
                                            {17776, 0, "50000"}}}),
         {{17826, 0, "750000"}}},
        {__LINE__, "only the pension slips selected: their premiums alone",
         Join(Selected({"3031"}), {{17586, 0, "500000"}, {17776, 0, "50000"}, {17776, 1, "7000"}}),
         {{17826, 0, "57000"}}},
        {__LINE__, "the total adds both tables of rows",
         Join(kSalarySlips, {{17586, 0, "200000"}, {17844, 0, "1000"}, {17844, 1, "2000"}, {17849, 0, "30"}}),
         {{17826, 0, "200000"}, {17827, 0, "203030"}, {17818, 0, "3000"}}},
    });
    // clang-format on
}

TEST_F(Dais040, EachKindIsItsSlipColumnAndItsRows)
{
    struct Kind {
        int line;
        int slip, rows, part, total;
    };
    const Kind kinds[] = {
        {__LINE__, 17594, 17854, 17829, 17830}, {__LINE__, 17595, 17859, 17831, 17832},
        {__LINE__, 17597, 17864, 17833, 17834}, {__LINE__, 17598, 17869, 17835, 17836},
        {__LINE__, 17596, 17874, 17837, 17838}, {__LINE__, 17614, 17884, 17841, 17842},
    };
    std::vector<RvScenario> scenarios;
    for (const Kind& k : kinds) {
        const std::vector<RvCell> cells = {{k.slip, 0, "40000"}, {k.slip, 1, "2000"}, {k.rows, 0, "300"},
                                           {k.rows, 1, "5"}};
        scenarios.push_back({k.line, "slips selected", Join(kSalarySlips, cells),
                             {{k.part, 0, "42000"}, {k.total, 0, "42305"}}});
        scenarios.push_back({k.line, "slips not selected", cells, {{k.part, 0, RV_NULL}, {k.total, 0, "305"}}});
        scenarios.push_back({k.line, "nothing entered", kSalarySlips, {{k.part, 0, RV_NULL}, {k.total, 0, RV_NULL}}});
    }
    Run({"DAIS"}, scenarios);
}

TEST_F(Dais040, TheMutualAidAmounts)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "the three amounts and the slips' part",
         Join(kSalarySlips, {{17812, 0, "240000"}, {17814, 0, "10000"}, {17585, 0, "60000"}}),
         {{17815, 0, "250000"}, {17816, 0, "310000"}, {17828, 0, "60000"}}},
        {__LINE__, "the amounts without slips", {{17813, 0, "120000"}},
         {{17815, 0, "120000"}, {17816, 0, "120000"}, {17828, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Dais040, TheEarthquakePartFromTheSlips)
{
    struct Case {
        int line;
        const char* deduction;  // 17587
        const char* casualty;   // 17614
        const char* paid;       // 17589
        const char* part;       // 17839
        const char* total;      // 17840, with a Jisin row of 1,000
    };
    const Case cases[] = {
        {__LINE__, "42000", "14000", RV_NULL, "30000", "31000"},  // 7,000 + 5,000
        {__LINE__, "42000", "40000", RV_NULL, "27000", "28000"},  // capped at 15,000
        {__LINE__, "42000", "8000", RV_NULL, "34000", "35000"},
        {__LINE__, "42000", "10000", RV_NULL, "32000", "33000"},  // up to 10,000 the whole premium
        {__LINE__, "42000", "10001", RV_NULL, "31999", "32999"},  // 10,000.5 rounded up
        {__LINE__, "42000", "20000", RV_NULL, "27000", "28000"},  // exactly 15,000
        {__LINE__, "42000", RV_NULL, RV_NULL, "42000", "43000"},
        {__LINE__, "49999", RV_NULL, RV_NULL, "49999", "50999"},
        {__LINE__, "50000", "14000", RV_NULL, RV_NULL, RV_NULL},  // the premiums are unknown
        {__LINE__, "50000", "14000", "40000", "40000", "41000"},  // the premiums paid
        {__LINE__, RV_NULL, RV_NULL, "0", "0", "1000"},
    };
    std::vector<RvScenario> scenarios;
    for (const Case& c : cases) {
        std::vector<RvCell> cells = Join(kSalarySlips, {{17878, 0, "地震保険"}, {17879, 0, "1000"}, {17622, 0, RV_ROWS}});
        for (auto [id, value] : {std::pair{17587, c.deduction}, {17614, c.casualty}, {17589, c.paid}})
            if (value)
                cells.push_back({id, 0, value});
        scenarios.push_back({c.line, "one slip", cells, {{17839, 0, c.part}, {17840, 0, c.total}}});
    }
    // clang-format off
    scenarios.insert(scenarios.end(), {
        {__LINE__, "two slips add their parts",
         Join(kSalarySlips, {{17587, 0, "42000"}, {17614, 0, "14000"}, {17587, 1, "20000"}}),
         {{17839, 0, "50000"}, {17840, 0, "50000"}}},
        // Every slip counts: the first slip's deduction, 50,000, and the
        // second's premiums paid, 40,000 (a deduction of 50,000 all the same).
        {__LINE__, "a full deduction on one slip and the premiums paid on another",
         Join(kSalarySlips, {{17587, 0, "50000"}, {17587, 1, "30000"}, {17589, 1, "40000"}}),
         {{17839, 0, "90000"}, {17840, 0, "90000"}}},
        {__LINE__, "the premiums paid on one slip and a deduction on another",
         Join(kSalarySlips, {{17587, 0, "20000"}, {17589, 0, "20000"}, {17587, 1, "42000"}, {17614, 1, "14000"}}),
         {{17839, 0, "50000"}, {17840, 0, "50000"}}},
        {__LINE__, "a full deduction on the second slip only",
         Join(kSalarySlips, {{17587, 0, "30000"}, {17587, 1, "50000"}, {17879, 0, "1000"}}),
         {{17839, 0, RV_NULL}, {17840, 0, RV_NULL}}},
        {__LINE__, "slips not selected: the rows alone, even after a full deduction",
         {{17587, 0, "50000"}, {17879, 0, "1000"}, {17879, 1, "500"}},
         {{17839, 0, RV_NULL}, {17840, 0, "1500"}, {17824, 0, "1500"}}},
    });
    // clang-format on
    Run({"DAIS"}, scenarios);
}

TEST_F(Dais040, TheRowCodesOfTheSingleRecordAndOfTheNineTables)
{
    // With every item of the single record made, as an opened record has
    // them: the code of the single record is read by no item.
    // clang-format off
    Run({"DAIS"}, {"RvDAIS_040_Single"}, {
        {__LINE__, "no mutual-aid amount: no code", {{17809, 0, "1"}}, {{17817, 0, RV_NULL}, {17789, 0, "0"}}},
        {__LINE__, "an amount gives the code of table 1; cleared, the code goes",
         {{17813, 0, "1000"}},
         {{17817, 0, "00000304101000000001"}, {17789, 0, "1"}},
         {{{{17813, 0, RV_NULL}}, {{17817, 0, RV_NULL}}},
          {{{17812, 0, "5"}}, {{17817, 0, "00000304101000000002"}, {17789, 0, "2"}}}}},
    });
    // clang-format on
    std::vector<RvScenario> scenarios;
    for (int k = 0; k < 9; ++k) {
        const int text = 17843 + 5 * k;
        char code[32];
        std::snprintf(code, sizeof code, "000003041%02d000000001", 2 + k);
        char second[32];
        std::snprintf(second, sizeof second, "000003041%02d000000002", 2 + k);
        scenarios.push_back({__LINE__, "a text, then an amount on a second row",
                             {{text, 0, "証明書"}, {text + 1, 1, "100"}},
                             {{text + 2, 0, Stored(code)}, {text + 2, 1, Stored(second)}, {text + 3, 1, "2"},
                              {17791 + 2 * k, 0, "2"}}});
        scenarios.push_back({__LINE__, "only the row number", {{text + 4, 0, RV_ROWS}},
                             {{text + 2, 0, RV_NULL}, {text + 3, 0, "1"}}});
    }
    Run({"DAIS"}, scenarios);
}

TEST_F(Dais040, TheSheetLockAndTheDisableFlags)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "only 3040", Join(Selected({"3040"}), {{17809, 0, "1"}, {17890, 0, "0"}}),
         {{17811, 0, "FALSE"}, {17810, 0, "FALSE"}, {17891, 0, "TRUE"}}},
        {__LINE__, "only 3041", Join(Selected({"3041"}), {{17809, 0, "2"}, {17890, 0, "1"}}),
         {{17811, 0, "FALSE"}, {17810, 0, "TRUE"}, {17891, 0, "FALSE"}}},
        {__LINE__, "both", Selected({"3040", "3041"}), {{17811, 0, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
