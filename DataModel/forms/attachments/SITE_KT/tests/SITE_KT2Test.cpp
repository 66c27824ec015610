// Page 2 of the share transfer statement for specified rights, list 2: the
// share-class marks and the totals by class that page 1 takes, worked out by
// hand from the page's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class RightsShareTransfers : public CRvKitTest {};

TEST_F(RightsShareTransfers, TheTotalsByShareClass)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "a general row and a listed row",
         {{12335, 0, "1"}, {12320, 0, "1000"}, {12321, 0, "400"}, {12322, 0, "100"},
          {12335, 1, "2"}, {12320, 1, "2000"}, {12321, 1, "900"}, {12322, 1, "50"}},
         {{12306, 0, "TRUE"}, {12307, 0, RV_NULL}, {12306, 1, RV_NULL}, {12307, 1, "TRUE"},
          {12270, 0, "1000"}, {12271, 0, "400"}, {12272, 0, "100"},
          {12273, 0, "2000"}, {12274, 0, "900"}, {12275, 0, "50"},
          {12091, 0, "1000"}, {12094, 0, "400"}, {12095, 0, "100"},
          {12138, 0, "2000"}, {12150, 0, "900"}, {12154, 0, "50"}}},
        {__LINE__, "a row without a class counts in neither",
         {{12335, 0, "0"}, {12320, 0, "1000"}, {12335, 1, "1"}, {12320, 1, "300"}},
         {{12306, 0, RV_NULL}, {12307, 0, RV_NULL}, {12270, 0, "300"}, {12273, 0, RV_NULL}}},
        {__LINE__, "no rows", {}, {{12270, 0, RV_NULL}, {12275, 0, RV_NULL}, {12091, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
