// The page numbers of the four page sets of the share transfer statements:
// scenarios worked out by hand from the sets' rule, the same for each set.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SharePageNumbers : public CRvKitTest {};

// A set: its page count and its page-number rows.
struct PageSet {
    int count;
    int numbers;
};
constexpr PageSet kSets[] = {{12430, 12432}, {12435, 12437}, {12440, 12442}, {12445, 12447}};

TEST_F(SharePageNumbers, EachSetNumbersItsPages)
{
    for (const PageSet& s : kSets) {
        // clang-format off
        Run({"SITE_KI"}, {
            {__LINE__, "three pages", {{s.count, 0, "3"}},
             {{s.numbers, 0, "1/3"}, {s.numbers, 1, "2/3"}, {s.numbers, 2, "3/3"}, {s.numbers, 3, "<no item>"}},
             {{{{s.count, 0, "2"}}, {{s.numbers, 0, "1/2"}, {s.numbers, 1, "2/2"}, {s.numbers, 2, "<no item>"}}}}},
            {__LINE__, "one page is numbered too", {{s.count, 0, "1"}},
             {{s.numbers, 0, "1/1"}, {s.numbers, 1, "<no item>"}}},
            {__LINE__, "no pages", {{s.count, 0, "0"}}, {{s.numbers, 0, "<no item>"}}},
            {__LINE__, "a count taken back: no rows", {{s.count, 0, "2"}},
             {{s.numbers, 1, "2/2"}}, {{{{s.count, 0, RV_NULL}}, {{s.numbers, 0, "<no item>"}}}}},
        });
        // clang-format on
    }
}

}  // namespace
