// The statement's and the attachment's results as the income by kind reads
// them: the family made together with the income-by-kind sheet, the
// income-detail dialog's figures typed in. Worked out by hand from the
// statement's rules and the readers' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class ShareTransferReaders : public CRvKitTest {
protected:
    ShareTransferReaders() { m_StandInFirst = {3200, 3209, 3276, {18258, {18178, 18191}}}; }
    void RunWithIncomeByKind(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                // The return calculation's loss-offsetting controls are not
                // built here: the income by kind is read, not offset.
                for (int id = 7597; id <= 7618; ++id)
                    m_Factory->MadeByTest(id);
                m_Factory->MakeFamilies({"SITE_KI", "SIST"});
            },
            scenarios);
    }
};

TEST_F(ShareTransferReaders, IncomeByKindTakesTheStatementsFigures)
{
    // clang-format off
    RunWithIncomeByKind({
        {__LINE__, "the statement's general income after carry-forward",
         Join({Selected({"220"}), {{3194, 0, "0"}, {3200, 0, "600000"}, {12019, 0, "1"}, {12004, 0, "1500000"}}}),
         {{11900, 0, "1500000"}, {8267, 0, "1500000"}}},
        {__LINE__, "a general loss leaves 11900 empty: the dialog's income",
         Join({Selected({"220"}), {{3194, 0, "0"}, {3200, 0, "600000"}, {12019, 0, "1"}, {12005, 0, "10"}}}),
         {{11900, 0, RV_NULL}, {8267, 0, "600000"}}},
        {__LINE__, "the statement's listed income after carry-forward",
         Join({Selected({"220"}), {{3194, 0, "0"}, {3209, 0, "50000"}, {11980, 0, "900000"}, {11981, 0, "200000"}}}),
         {{11940, 0, "700000"}, {8334, 0, "700000"}}},
        {__LINE__, "the attachment's loss left, with its sign reversed",
         Join({Selected({"3091", "310"}), {{3194, 0, "0"}, {3209, 0, "50000"}, {18191, 0, "-400000"}}}),
         {{12036, 0, "400000"}, {8333, 0, "-400000"}}},
        {__LINE__, "the attachment's dividend income left after the offset",
         Join({Selected({"3091", "310"}), {{3274, 0, "0"}, {3276, 0, "500000"}, {18191, 0, "-100000"},
               {12455, 0, "430000"}}}),
         {{12037, 0, "330000"}, {8344, 0, "330000"}}},
    });
    // clang-format on
}

}  // namespace
