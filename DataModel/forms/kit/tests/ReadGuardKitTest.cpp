// The read guard in the data model's tests: on in every test of this
// program, so that a read outside an item's read list fails the test that
// makes it, naming the reader, the item read and the row. Over test IDs
// (61300 and up, which no family has).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDReadGuard.h"

#include <string>

using namespace kittest;

namespace {

TEST(ReadGuardOfTheTests, IsOnInThisProgram) { EXPECT_EQ(CIDObject::zIsReadGuard(), 1); }

// Reads 61300 by its list and, deliberately unlisted, row 1 of 61301.
class CTestUnlistedReader : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 61302;
    static constexpr int kReads[] = {61300, -1};
    CTestUnlistedReader() : CRvCalc(kRvSameIds) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Num(61300) + NumAt(61301, 1);
        return 1;
    }
};

class KitReadGuard : public CRvKitTest {};

TEST_F(KitReadGuard, AnUnlistedReadFailsWithTheReaderTheItemAndTheRow)
{
    auto make = [this] {
        Input(61300, 4);
        Input(61301, 42);
        Keep(new CTestUnlistedReader);
    };
    std::string fault;
    try {
        RunOn(make, {{__LINE__, "the listed input given", {{61300, 0, "1"}}, {{61302, 0, "1"}}}});
    } catch (const CIDReadGuardFault& f) {
        fault = f.what();
    }
    const std::string expected =
        "read guard: CTestUnlistedReader (item 61302, row 0) read item 61301 at row 1, which is not in its read list";
    EXPECT_EQ(fault.substr(0, expected.size()), expected) << fault;
    // Reported here; the test program would report it once more at the
    // test's end.
    EXPECT_FALSE(CIDReadGuard::TakeFaults().empty());
}

}  // namespace
