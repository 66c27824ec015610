// The tax treatment shared by the dividend documents and the locks of their
// separate-taxation choice, made through the kit's fixture.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Dais09X10X : public CRvKitTest {};

TEST_F(Dais09X10X, TheTreatmentTextFollowsTheSharedChoice)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "the initial choice 0: aggregate taxation", {}, {{18166, 0, "0"}, {18167, 0, "総合課税"}}},
        {__LINE__, "1: separate taxation", {{18166, 0, "1"}}, {{18167, 0, "分離課税"}},
         {{{{18166, 0, "0"}}, {{18167, 0, "総合課税"}}}}},
        {__LINE__, "2: no text", {{18166, 0, "2"}}, {{18167, 0, RV_NULL}}},
        {__LINE__, "a cleared choice reads 0", {{18166, 0, RV_NULL}}, {{18167, 0, "総合課税"}}},
    });
    // clang-format on
}

TEST_F(Dais09X10X, TheLocksAreOffWhileThirdOrFourthPageIsSelected)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "no page selected", {}, {{18174, 0, "TRUE"}, {18377, 0, "TRUE"}}},
        {__LINE__, "pages 1 and 2 only", Selected({"10", "20"}), {{18174, 0, "TRUE"}, {18377, 0, "TRUE"}}},
        {__LINE__, "page 3", Selected({"10", "50"}), {{18174, 0, "FALSE"}, {18377, 0, "FALSE"}},
         {{{{371, 1, "FALSE"}}, {{18174, 0, "TRUE"}, {18377, 0, "TRUE"}}}}},
        {__LINE__, "page 4", Selected({"60"}), {{18174, 0, "FALSE"}, {18377, 0, "FALSE"}}},
        {__LINE__, "the lock turns off when page 3 is selected later", Selected({"10"}),
         {{18174, 0, "TRUE"}}, {{{{375, 1, "50"}, {371, 1, "TRUE"}}, {{18174, 0, "FALSE"}, {18377, 0, "FALSE"}}}}},
    });
    // clang-format on
}

}  // namespace
