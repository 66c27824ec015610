// What the tests of the income-breakdown source calculation share: items made
// for one case (made as a record makes them, or stood in by hand), cells set
// as a user's entries, and values as the scenarios write them.
#pragma once

#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"

#include <functional>
#include <string>
#include <vector>

namespace sitesyotest {

using namespace kittest;

inline RvSyotokuSyurui Kind(int kind) { return static_cast<RvSyotokuSyurui>(kind); }

// A value as the scenarios write it; "<null>" for null.
inline std::string Show(const CCmxIsValueString& v) { return v.IsNull() ? "<null>" : std::string(v.GetString()); }
inline std::string Show(const CCmxIsValueBCD& v)
{
    return v.IsNull() ? "<null>" : std::string(v.GetString(264, -1, -1, -1, 0).GetString());
}
inline std::string Show(const CCmxIsValueFmDate& v) { return v.IsNull() ? "<null>" : "<date>"; }
inline std::string Show(const char* v) { return v ? std::string(v) : "<null>"; }

class CSiteSyoTest : public CRvKitTest {
protected:
    // A fresh registry with the stand-ins of m_StandInFirst, what own() makes
    // and the items given (each made with what it needs), recalculated; then
    // the cells set one by one.
    void Given(const std::vector<int>& items, const std::vector<RvCell>& cells,
               const std::function<void()>& own = nullptr)
    {
        Fresh();
        {
            CIDModeScope opening(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
            GivenByHand();
            if (own)
                own();
            for (int id : items)
                EXPECT_EQ(m_Factory->Make(id), 1) << "item " << id << " cannot be made";
        }
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
        Set(cells);
    }

    // Sets the cells as a user's entries; a refused cell fails the test.
    static void Set(const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells) {
            std::string why;
            if (!SetValue(c, why))
                ADD_FAILURE() << why;
        }
    }
};

}  // namespace sitesyotest
