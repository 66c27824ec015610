// The dividend detail rows that both listed-share attached tables print
// (group "BunriHaitouBessi"): the table of sheet kind 310 prints 5 rows, that
// of sheet kind 320 2; the settings of the first apply while it is selected,
// else those of the second. Rows beyond the printed ones go to a separate
// sheet as the table's entry method decides (0 nothing, 1 "別紙合計" in the
// last printed row, 2 "【別紙参照】" in the first).
//
// The rows are typed in, or, while item 174 is TRUE, rebuilt from the annual
// trading reports (sheet kind 3091) and the dividend payment notices (sheet
// kind 3101) around the reserved rows of the entry method. Each row keeps its
// own amounts in the value columns 12455 and 12458, which the attached tables
// add up; the shown amounts follow them, and the total row of method 1 shows
// the sum of the rows after the printed ones while its value columns stay
// empty, so that nothing is counted twice.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/items/RvRendoCodeETax.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

#include <map>
#include <string>

namespace {

constexpr int kLinked = 174;    // basic information: the rows follow the documents
constexpr int kKeys = 12452;    // the row's link key
constexpr int kNames = 12453;   // the row's name
constexpr int kShown1 = 12454;  // first amount as shown
constexpr int kValue1 = 12455;  // the row's own first amount
constexpr int kShown2 = 12457;  // second amount as shown
constexpr int kValue2 = 12458;  // the row's own second amount
constexpr int kRows = 12462;    // the row group
constexpr int kChoice = 18166;  // the documents' taxation choice

// --- the layout of the table --------------------------------------------------------------------

// The entry method (0, 1 or 2) and the printed rows of the table that applies.
struct RvKF1Layout {
    int method;
    int printed;
    // The separate sheet's total row (method 1), -1 without one.
    int TotalRow() const { return method == 1 ? printed - 1 : -1; }
};

RvKF1Layout KF1Layout()
{
    RvKF1Layout layout{};
    if (RvAxChkSinkokusyoKubun(310) != 0) {
        layout.method = RvxGetKIFKisaiHouhouSentaku(12038, 0);
        layout.printed = 5;
    } else {
        layout.method = RvxGetKTFKisaiHouhouSentaku(12360, 0);
        layout.printed = 2;
    }
    if (layout.method != 1 && layout.method != 2)
        layout.method = 0;
    return layout;
}

// The documents' taxation choice: 0 or 1, -1 for any other value (null
// included).
int TaxationChoice()
{
    const CCmxIsValueBCD choice = CIDObject::zGetBCDValue(kChoice, 0);
    if (choice == CCmxIsValueBCD(0))
        return 0;
    if (choice == CCmxIsValueBCD(1))
        return 1;
    return -1;
}

bool HasText(const CCmxIsValueString& text) { return !text.IsNull() && !text.IsEmpty(); }

// --- the rows ------------------------------------------------------------------------------------

class CRvSITE_KF1_00010 : public CRvCalc<CRvRows<CIDInputCalcString>> {
public:
    static constexpr int kId = 12453;
    static constexpr int kReads[] = {375,   371,   12038, 12360, 174,   12452, 18166, 18252, 18243,
                                     18247, 18298, 18275, 18322, 18301, 18346, 18325, -1};
    explicit CRvSITE_KF1_00010(const CRvIdMap& map = kRvSameIds) : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(kId, kReads);
    }

    // The name of a document row by its key: the first key column that holds it
    // (the annual reports' rows, the notices' listed-share rows, then, unless the
    // choice is 0, their open-ended fund and dividend rows); null when none does.
    static CCmxIsValueString GetRendoName(const CCmxIsValueString& key)
    {
        struct Source {
            int key;
            int name;
            int nameAfter;
        };
        static constexpr Source kSources[] = {
            {18252, 18243, 18247}, {18298, 18275, -1}, {18322, 18301, -1}, {18346, 18325, -1}};
        const int count = TaxationChoice() == 0 ? 2 : 4;
        for (int i = 0; i < count; ++i) {
            const int row = CmxSearchValue(kSources[i].key, CCmxIDSearchKey(key), 0);
            if (row < 0)
                continue;
            CCmxIsValueString name = CIDObject::zGetStringValue(kSources[i].name, row);
            if (kSources[i].nameAfter != -1)
                name = name + CIDObject::zGetStringValue(kSources[i].nameAfter, row);
            return name;
        }
        return CCmxIsValueString();
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const RvKF1Layout layout = KF1Layout();
        const int row = GetIdx();
        if (row == layout.TotalRow())
            m_Value = CCmxIsValueString("別紙合計");
        else if (layout.method == 2 && row == 0)
            m_Value = CCmxIsValueString("【別紙参照】");
        else if (IsTrue(kLinked)) {
            const CCmxIsValueString key = TextAt(kKeys, row);
            if (!key.IsNull())
                m_Value = GetRendoName(key);
        }
        return 1;
    }
};

// A shown amount of a row. An amount stored into it reaches the row's value
// column first (also while the row calculates), then the row itself as the
// base class stores it. While it calculates it shows the value column of
// its row, or, on the total row, the sum of the value column over the rows
// after the printed ones.
class CRvKF1Amount : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvKF1Amount(const CRvIdMap& map, int id, const int* reads, int value)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED}), m_ValueColumn(value)
    {
        Register(id, reads);
    }

    int SetBCD(CCmxIsValueBCD value) override
    {
        CIDObject::zSetBCDValue(Id(m_ValueColumn), GetIdx(), value);
        return CRvCalc::SetBCD(value);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const RvKF1Layout layout = KF1Layout();
        const int row = GetIdx();
        if (row == layout.TotalRow())
            m_Value = CmxSum(Id(m_ValueColumn), layout.printed, -1);
        else
            m_Value = NumAt(m_ValueColumn, row);
        return 1;
    }

private:
    int m_ValueColumn;
};

RV_ITEM(CRvSITE_KF1_00020, CRvKF1Amount, 12454, (375, 371, 12038, 12360, 12456), 12455);
RV_ITEM(CRvSITE_KF1_00030, CRvKF1Amount, 12457, (375, 371, 12038, 12360, 12459), 12458);

// A control without effect: its read list makes every row of the shown
// amount depend on every row of the value column.
class CRvKF1Relation : public CRvCalc<CCmxIDCtrl> {
public:
    CRvKF1Relation(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override { return 1; }
};

RV_ITEM(CRvSITE_KF1_00020_Relation, CRvKF1Relation, 12456, (12455));
RV_ITEM(CRvSITE_KF1_00030_Relation, CRvKF1Relation, 12459, (12458));

RV_GROUP(CRvSITE_KF1_Meisai_Struct, 12462, (12452, 12453, 12454, 12455, 12457, 12458, 12460, 12461));

// The row codes: a row with a name or an amount of its own gets a code from
// the counter 12450; a row without them loses its code.
RV_ITEM(CRvSITE_KF1_Meisai_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 12451, (12453, 12455, 12458, 12462), 12462, 12460,
        12450, RvRowTest::ByKind);

// --- the link with the documents -----------------------------------------------------------------

// Rebuilds the rows from the documents while they are linked: every row is
// saved, the table emptied and one row added per document row taken, in the
// order of the sources; a saved row whose key comes again is written back
// into its new row (a later saved row with the same key wins), then the
// key is copied. Saved rows whose key does not come again, and rows without
// a key, are gone. The table is then padded to its printed rows.
class CRvSITE_KF1_Meisai_RendoCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 12463;
    static constexpr int kReads[] = {174,   375,   371,   12038, 12360, 18166, 18206, 18220, 18252, 18258, 18279,
                                     18276, 18298, 18300, 18302, 18322, 18324, 18326, 18346, 18348, -1};
    explicit CRvSITE_KF1_Meisai_RendoCtrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

    // Sets the input-or-calculated mode of a row's name and shown amounts.
    static void SetRowICMode(int row, IDC_IC_MODE mode)
    {
        for (int id : {kNames, kShown1, kShown2})
            CBrelIDHelper::SetICMode(id, row, mode);
    }

    static int AddRow()
    {
        CIDObject::zAddIDObject(kRows);
        return CIDObject::zGetArraySize(kRows) - 1;
    }

    // Adds the row that the next linked document row fills: the reserved rows
    // of the entry method come first where the new row falls on them (the total
    // row of method 1, the printed rows of method 2), each in mode 4; the row to
    // fill is in mode 3.
    static int AddRendoRow(int method, int printed)
    {
        int row = AddRow();
        if (method == 1 && row == printed - 1) {
            SetRowICMode(row, IDC_IC_CALC_FIXED);
            row = AddRow();
        } else if (method == 2 && row == 0) {
            SetRowICMode(row, IDC_IC_CALC_FIXED);
            for (int i = 1; i < printed; ++i)
                SetRowICMode(AddRow(), IDC_IC_CALC_FIXED);
            row = AddRow();
        }
        SetRowICMode(row, IDC_IC_CALC);
        return row;
    }

protected:
    int Calc() override
    {
        if (!IsTrue(kLinked))
            return 1;
        const RvKF1Layout layout = KF1Layout();

        static constexpr int kSaved[] = {kKeys, kNames, kShown1, kShown2, 12460, -1};
        CBrelIDObjectPushBackRowManage saved(kSaved);
        std::map<std::string, CBrelIDObjectPushBackRow*> byKey;
        const int oldRows = CIDObject::zGetArraySize(kRows);
        for (int row = 0; row < oldRows; ++row) {
            CBrelIDObjectPushBackRow* pushed = saved.CreatePushBackRow();
            pushed->Push(row);
            const CCmxIsValueString key = CIDObject::zGetStringValue(kKeys, row);
            if (HasText(key))
                byKey[std::string(key.GetString())] = pushed;
        }
        CIDObject::zRemoveIDObjectAll(kRows);

        const int choice = TaxationChoice();
        const bool reports = RvAxChkSinkokusyoKubun(3091) != 0;
        const bool notices = RvAxChkSinkokusyoKubun(3101) != 0;
        auto take = [&](int group, int keyColumn, auto taken) {
            const int rows = CIDObject::zGetArraySize(group);
            for (int row = 0; row < rows; ++row) {
                if (!taken(row))
                    continue;
                const int newRow = AddRendoRow(layout.method, layout.printed);
                const CCmxIsValueString key = CIDObject::zGetStringValue(keyColumn, row);
                if (HasText(key)) {
                    auto found = byKey.find(std::string(key.GetString()));
                    if (found != byKey.end())
                        found->second->Back(newRow);
                }
                CBrelIDHelper::Copy(kKeys, newRow, keyColumn, row, 1);
            }
        };
        auto set = [](int id, int row) { return !CIDObject::zGetBCDValue(id, row).IsNull(); };
        auto is = [](int id, int row, int n) { return CIDObject::zGetBCDValue(id, row) == CCmxIsValueBCD(n); };
        if (choice == 0) {
            if (reports)
                take(18258, 18252, [&](int r) { return set(18220, r); });
            if (notices)
                take(18300, 18298, [&](int r) { return is(18279, r, 2) && set(18276, r); });
        } else if (choice == 1) {
            if (reports)
                take(18258, 18252, [&](int r) { return set(18206, r) || set(18220, r); });
            if (notices) {
                take(18300, 18298, [&](int r) { return (is(18279, r, 1) || is(18279, r, 2)) && set(18276, r); });
                take(18324, 18322, [&](int r) { return set(18302, r); });
                take(18348, 18346, [&](int r) { return set(18326, r); });
            }
        }

        const int rows = CIDObject::zGetArraySize(kRows);
        if (layout.method == 1 && rows < layout.printed) {
            for (int row = rows; row < layout.printed - 1; ++row)
                SetRowICMode(AddRow(), IDC_IC_CALC);
            SetRowICMode(AddRow(), IDC_IC_CALC_FIXED);
        } else if (layout.method == 2 && rows == 0) {
            SetRowICMode(AddRow(), IDC_IC_CALC_FIXED);
        } else if (layout.method == 0) {
            for (int row = rows; row < layout.printed; ++row)
                SetRowICMode(AddRow(), IDC_IC_CALC);
        }
        return 1;
    }
};

// Pulls the amounts of the linked rows into the value columns while the rows
// are linked; the total row of method 1 keeps its value columns empty.
class CRvSITE_KF1_Meisai_RendoValueCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 12464;
    static constexpr int kReads[] = {12463, 174,   375,   371,   12038, 12360, 18166, 18206, 18220, 18238, 18252,
                                     18279, 18276, 18291, 18298, 18302, 18315, 18322, 18326, 18341, 18346, -1};
    explicit CRvSITE_KF1_Meisai_RendoValueCtrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        if (!IsTrue(kLinked))
            return 1;
        const RvKF1Layout layout = KF1Layout();
        const int rows = CIDObject::zGetArraySize(kRows);
        for (int row = 0; row < rows; ++row) {
            if (row == layout.TotalRow()) {
                CIDObject::zSetBCDValue(kValue1, row, CCmxIsValueBCD());
                CIDObject::zSetBCDValue(kValue2, row, CCmxIsValueBCD());
                continue;
            }
            const CCmxIsValueString key = CIDObject::zGetStringValue(kKeys, row);
            if (key.IsNull())
                continue;
            CIDObject::zSetBCDValue(kValue1, row, RvxGetKF1RendoValue(key, kShown1));
            CIDObject::zSetBCDValue(kValue2, row, RvxGetKF1RendoValue(key, kShown2));
        }
        return 1;
    }
};

// TRUE while the rows are linked (the value of 174).
RV_ITEM(CRvSITE_KF1_Meisai_RendoLock, CRvCopy<CIDCalcBOOL>, 12465, (174));

// Switches the rows between input (mode 1, unlinked) and calculation (mode 3,
// linked). Rows in mode 4 (the reserved rows) keep their mode and content. On
// the way to input a row item is also put back to its initial state (a shown
// amount with its value column), and then every key is put back too.
class CRvSITE_KF1_Meisai_Rendo_CI_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 12466;
    static constexpr int kReads[] = {174, -1};
    explicit CRvSITE_KF1_Meisai_Rendo_CI_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        const bool linked = IsTrue(kLinked) != 0;
        const IDC_IC_MODE wanted = linked ? IDC_IC_CALC : IDC_IC_INPUT_FIXED;
        const int rows = CIDObject::zGetArraySize(kRows);
        bool changed = false;
        for (int row = 0; row < rows; ++row) {
            for (int id : {kNames, kShown1, kShown2}) {
                const IDC_IC_MODE mode = CBrelIDHelper::GetICMode(id, row);
                if (mode == 0 || mode == IDC_IC_CALC_FIXED || mode == wanted)
                    continue;
                CBrelIDHelper::SetICMode(id, row, wanted);
                if (!linked) {
                    CBrelIDHelper::InitializeValue(id, row);
                    // The row's own amount goes with the shown one: the
                    // attached tables add the value columns, and an emptied
                    // row must not count with its old linked amount.
                    if (id == kShown1)
                        CBrelIDHelper::InitializeValue(kValue1, row);
                    else if (id == kShown2)
                        CBrelIDHelper::InitializeValue(kValue2, row);
                    changed = true;
                }
            }
        }
        if (changed)
            for (int row = 0; row < rows; ++row)
                CBrelIDHelper::InitializeValue(kKeys, row);
        return 1;
    }
};

// --- pages ---------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_KF1_PageCtrl, CRvPageCount<CCmxIDCtrl>, 12468, (12467), 12469, RvPageRows::FromOnePage);
RV_ITEM(CRvSITE_KF1_00040, CRvPageNumber<CRvRows<CIDCalcString>>, 12469, (12467, 12468), 12467);

}  // namespace

RV_MAKE(12450, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(12455, CCmxIDGrowValueNumber, RV_ID(12454))
RV_MAKE(12458, CCmxIDGrowValueNumber, RV_ID(12457))
RV_MAKE(12461, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_KF1/SITE_KF1.items.inc"
