// The resident-tax collection choices of the return and the foreign module
// brought into step.
#include <gtest/gtest.h>

#include "DataModel/helpers/tax/RvJuuminzeiSynchro.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

class Synchro : public Items {
protected:
    // -1 leaves the item null.
    void Hold(int payment, int salary, int collection)
    {
        const int ids[] = {3308, 3309, 25193};
        const int values[] = {payment, salary, collection};
        for (int i = 0; i < 3; ++i) {
            Input(ids[i]);
            if (values[i] >= 0)
                CIDObject::zSetBCDValue(ids[i], 0, CCmxIsValueBCD(values[i]));
        }
    }
    static std::string Held(int id) { return fieldtest::Str(CIDObject::zGetBCDValue(id, 0)); }
};

const char kAddOnOn[] = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n";

TEST_F(Synchro, EachCaseOfBothSides)
{
    struct Case {
        int mode;
        int payment, salary, collection;  // held before (-1 null)
        const char* after[3];             // 3308, 3309, 25193 afterwards
    };
    const Case cases[] = {
        {1, 0, 0, 3, {"0", "0", "3"}},  // special collection, already 3: unchanged
        {1, 0, 0, 1, {"0", "0", "2"}},
        {1, 0, 0, -1, {"0", "0", "2"}},
        {1, 1, 1, 2, {"1", "1", "0"}},
        {1, 1, 1, 1, {"1", "1", "1"}},
        {1, 1, 2, 3, {"1", "2", "3"}},
        {1, 1, -1, 2, {"1", "<null>", "0"}},  // a null salary choice is not special collection
        {0, 1, 0, 2, {"1", "0", "2"}},        // the foreign module leads
        {0, 0, 2, 2, {"1", "0", "2"}},
        {2, 2, 1, 2, {"1", "0", "2"}},
        {0, 0, 2, 0, {"0", "2", "0"}},  // nothing written
        {0, 1, 0, 0, {"2", "1", "0"}},
        {0, 2, 1, 1, {"2", "1", "1"}},
        {0, 1, 1, 3, {"0", "1", "3"}},
        {0, 2, 1, -1, {"0", "1", "<null>"}},
    };
    for (const Case& c : cases) {
        objects.clear();
        Reset();
        SettingsFolder folder;
        folder.Machine(kAddOnOn);
        Hold(c.payment, c.salary, c.collection);
        EXPECT_EQ(RvDxJuuminzeiSynchroValue(c.mode), 1);
        EXPECT_EQ(Held(3308), c.after[0]) << c.mode << " " << c.payment << c.salary << c.collection;
        EXPECT_EQ(Held(3309), c.after[1]) << c.mode << " " << c.payment << c.salary << c.collection;
        EXPECT_EQ(Held(25193), c.after[2]) << c.mode << " " << c.payment << c.salary << c.collection;
    }
}

TEST_F(Synchro, AddOnOffOrUnreadable)
{
    Hold(1, 0, 1);
    {
        SettingsFolder folder;
        folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 0\n");
        EXPECT_EQ(RvDxJuuminzeiSynchroValue(1), 1);
    }
    {
        SettingsFolder folder;  // no settings: the switch can not be read
        EXPECT_EQ(RvDxJuuminzeiSynchroValue(1), 0);
    }
    EXPECT_EQ(Held(25193), "1");
    EXPECT_EQ(Held(3309), "0");
    EXPECT_EQ(Held(3308), "1");
}

}  // namespace
