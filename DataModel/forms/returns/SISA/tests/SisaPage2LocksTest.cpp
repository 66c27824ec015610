// Return form A, page 2: the lock flags of the screens. Scenarios worked out
// by hand from the page's rules; flag 173 of the basic information is given
// by hand.
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaPage2Locks : public CSisaPage2Test {
protected:
    SisaPage2Locks() { m_StandInFirst.push_back(173); }
};

TEST_F(SisaPage2Locks, TheFourLocks)
{
    // clang-format off
    Page2({
        {__LINE__, "nothing selected, 173 empty", {},
         {{8837, 0, "FALSE"}, {8839, 0, "FALSE"}, {8834, 0, "FALSE"}, {8835, 0, RV_NULL}}},
        {__LINE__, "donation and casualty documents selected", Selected({"3071", "3061"}),
         {{8837, 0, "TRUE"}, {8839, 0, "TRUE"}, {8834, 0, "FALSE"}}},
        {__LINE__, "salary documents selected: the social-insurance section", Selected({"3031"}),
         {{8834, 0, "TRUE"}, {8835, 0, RV_NULL}},
         {{{{8826, 0, "TRUE"}}, {{8834, 0, "FALSE"}, {8835, 0, "FALSE"}}}}},
        {__LINE__, "flag 173 locks both premium sections", {{173, 0, "TRUE"}},
         {{8834, 0, "TRUE"}, {8835, 0, "TRUE"}},
         {{{{173, 0, "FALSE"}}, {{8834, 0, "FALSE"}, {8835, 0, "FALSE"}}},
          {{{173, 0, "TRUE"}, {8826, 0, "TRUE"}}, {{8834, 0, "FALSE"}, {8835, 0, "FALSE"}}}}},
    });
    // clang-format on
}

}  // namespace
