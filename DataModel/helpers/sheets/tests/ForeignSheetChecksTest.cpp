#include "DataModel/helpers/sheets/RvForeignSheetChecks.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "idlib/CmxIDInput.h"

namespace {

using helpertest::SettingsFolder;

const char kAddOnOn[] = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n";
const char kAddOnOff[] = "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 0\n";

// A single input flag.
class Flag : public CIDInputBOOL {
public:
    explicit Flag(int id) : CIDInputBOOL(-1) { IDEntry(id, nullptr); }

private:
    CIDObject* CreateIDObject() override { return new Flag(GetID()); }
};

class ForeignSheetChecks : public helpertest::Items {
protected:
    void Fresh()
    {
        objects.clear();
        Reset();
    }
};

// The two e-filing targets share one test over their own item lists: each
// item alone makes the sheet a target, but only with the add-on on.
TEST_F(ForeignSheetChecks, EtaxTargetIsAnySetAmountWithTheAddOnOn)
{
    struct Sheet {
        const char* name;
        std::vector<int> ids;
        std::vector<int> others;  // the other sheet's items, which must not count
        int (*test)();
    };
    const std::vector<int> fs1100(std::begin(RVX_IDS_FS1100_ETAX), std::end(RVX_IDS_FS1100_ETAX));
    const std::vector<int> fs1610(std::begin(RVX_IDS_FS1610_ETAX), std::end(RVX_IDS_FS1610_ETAX));
    EXPECT_EQ(fs1100, (std::vector<int>{24144, 24145, 24146, 24147, 24148, 24149, 24150, 24151}));
    EXPECT_EQ(fs1610, (std::vector<int>{24880, 24882, 24892, 24894, 24903, 24905, 24906, 24908}));
    const Sheet sheets[] = {
        {"FS_1100", fs1100, fs1610, RvxIsEtaxTargetFS_1100},
        {"FS_1610", fs1610, fs1100, RvxIsEtaxTargetFS_1610},
    };
    for (const Sheet& s : sheets) {
        SettingsFolder folder;
        folder.Machine(kAddOnOn);
        // Every item alone, 0 included (0 is set, not null).
        for (int set : s.ids) {
            Fresh();
            for (int id : s.ids)
                Number(id, id == set ? "0" : nullptr);
            EXPECT_EQ(s.test(), 1) << s.name << " item " << set;
        }
        // All null; the other sheet's amounts set do not count.
        Fresh();
        for (int id : s.ids)
            Number(id, nullptr);
        for (int id : s.others)
            Number(id, "5");
        EXPECT_EQ(s.test(), 0) << s.name << " all null";
        // Missing items read as null.
        Fresh();
        EXPECT_EQ(s.test(), 0) << s.name << " no items";
    }
}

TEST_F(ForeignSheetChecks, EtaxTargetIsNeverWithTheAddOnOffOrUnreadable)
{
    const char* settings[] = {kAddOnOff, "[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 2\n",
                              "[SYOTOKU\\Rv52\\Environment]\n", nullptr};
    for (const char* machine : settings) {
        SettingsFolder folder;
        if (machine)
            folder.Machine(machine);
        Fresh();
        for (int id : RVX_IDS_FS1100_ETAX)
            Number(id, "100");
        for (int id : RVX_IDS_FS1610_ETAX)
            Number(id, "100");
        EXPECT_EQ(RvxIsEtaxTargetFS_1100(), 0) << (machine ? machine : "no settings");
        EXPECT_EQ(RvxIsEtaxTargetFS_1610(), 0) << (machine ? machine : "no settings");
    }
}

TEST_F(ForeignSheetChecks, SheetFS1500IsValidUnlessBothAmountsSayNegative)
{
    struct Case {
        const char* input;   // 24668
        const char* amount;  // 24667
        int valid;
    };
    const Case cases[] = {
        {"-1", "-5", 0},   {"-1", "0", 1},        {"-1", nullptr, 1},  {"0", "-5", 1},
        {"0", nullptr, 1}, {"3", "-5", 1},        {nullptr, "-5", 0},  {nullptr, "0", 1},
        {nullptr, "7", 1}, {nullptr, nullptr, 1}, {"-0.5", "-0.5", 0}, {nullptr, "-0.1", 0},
    };
    for (const Case& c : cases) {
        Fresh();
        Number(RVX_ID_FS1500_INPUT, c.input);
        Number(RVX_ID_FS1500_00400, c.amount);
        EXPECT_EQ(RvxValidateSheetFS_1500(), c.valid)
            << (c.input ? c.input : "null") << " / " << (c.amount ? c.amount : "null");
    }
}

TEST_F(ForeignSheetChecks, BackupCopiesTheCurrentTotal)
{
    struct Case {
        const char* current;
        const char* backupBefore;
    };
    const Case cases[] = {{"1200", nullptr}, {"1200", "5"}, {nullptr, "5"}};
    for (const Case& c : cases) {
        Fresh();
        Number(RVX_ID_FS1500_TOTAL_CURRENT, c.current);
        Number(RVX_ID_FS1500_TOTAL_BACKUP, c.backupBefore);
        RvxFS1500DataBackup();
        EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(RVX_ID_FS1500_TOTAL_BACKUP, 0)),
                  fieldtest::Str(CIDObject::zGetBCDValue(RVX_ID_FS1500_TOTAL_CURRENT, 0)));
        EXPECT_EQ(fieldtest::Str(CIDObject::zGetBCDValue(RVX_ID_FS1500_TOTAL_CURRENT, 0)),
                  c.current ? c.current : "<null>")
            << "the source is left alone";
    }
}

TEST_F(ForeignSheetChecks, ReminderWhenTheFlaggedTotalChangedSinceTheBackup)
{
    struct Case {
        const char* what;
        const char* backup;
        const char* current;
        std::optional<bool> flag;
        int reminder;
    };
    const Case cases[] = {
        {"no back-up yet", nullptr, "100", true, 0},    {"unchanged", "100", "100", true, 0},
        {"changed, flag off", "100", "200", false, 0},  {"changed, flag null", "100", "200", std::nullopt, 0},
        {"changed, flag on", "100", "200", true, 1},    {"total cleared since the back-up", "100", nullptr, true, 1},
        {"back-up of 0, total set", "0", "1", true, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        Number(RVX_ID_FS1500_TOTAL_BACKUP, c.backup);
        Number(RVX_ID_FS1500_TOTAL_CURRENT, c.current);
        Make(std::make_unique<Flag>(RVX_ID_FS1500_FOREIGN_EXIST));
        if (c.flag)
            CIDObject::zSetBOOLValue(RVX_ID_FS1500_FOREIGN_EXIST, 0, CCmxIsValueBOOL(*c.flag ? 1 : 0));
        EXPECT_EQ(RvxFS1500IsReminderMsg(), c.reminder) << c.what;
    }
}

TEST_F(ForeignSheetChecks, ReminderAfterBackupOnlyOnceTheTotalChanges)
{
    Number(RVX_ID_FS1500_TOTAL_BACKUP, nullptr);
    Number(RVX_ID_FS1500_TOTAL_CURRENT, "300");
    Make(std::make_unique<Flag>(RVX_ID_FS1500_FOREIGN_EXIST));
    CIDObject::zSetBOOLValue(RVX_ID_FS1500_FOREIGN_EXIST, 0, CCmxIsValueBOOL(1));
    RvxFS1500DataBackup();
    EXPECT_EQ(RvxFS1500IsReminderMsg(), 0);
    CIDObject::zSetBCDValue(RVX_ID_FS1500_TOTAL_CURRENT, 0, CCmxIsValueBCD(301));
    EXPECT_EQ(RvxFS1500IsReminderMsg(), 1);
    RvxFS1500DataBackup();
    EXPECT_EQ(RvxFS1500IsReminderMsg(), 0);
}

}  // namespace
