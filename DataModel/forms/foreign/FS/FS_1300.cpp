// The compensation summary, first page (FS_1300): the allocation rows of
// residence type "NPR" listed by DIDO group (a header row, one row per
// allocation row and a total row per group), one summary row per group that
// splits the group's totals into four columns the user may overwrite, and
// the page's totals, smaller-of rules and sums. The second page reads 24322,
// 24323 and 24325.
//
// The detail rows are rebuilt from the allocation sheet on every run of the
// control 24334; the summary rows are stored and rebuilt with them, the
// user's overwrites kept by group number.
#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/helpers/items/RvReferenceLookups.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include <map>
#include <vector>

namespace {

// The detail rows' kinds.
inline constexpr int kHeaderRow = 1;
inline constexpr int kSheetRow = 2;
inline constexpr int kTotalRow = 3;

// The row of a single item is 0.
int OwnRow(const CIDObject& item)
{
    const int row = item.GetIdx();
    return row < 0 ? 0 : row;
}

// Reads (row kind, amount): the sum of the detail amount over the group
// total rows (null when there is none).
class CRvFS13KindSum : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS13KindSum(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        CWordArray rows;
        CmxGetIndexArray(ReadAt(0), CCmxIDSearchKey(kTotalRow), rows, 1);
        m_Value = CmxRangeSum(ReadAt(1), rows);
        return 1;
    }
};

// --- the single items ------------------------------------------------------------------------------

RV_ITEM(CRvFS_1300_00130, CRvFS13KindSum, 24298, (24346, 24336));
RV_ITEM(CRvFS_1300_00140, CRvFS13KindSum, 24299, (24346, 24338));
RV_ITEM(CRvFS_1300_00150, CRvFS13KindSum, 24300, (24346, 24340));
RV_ITEM(CRvFS_1300_00160, CRvFS13KindSum, 24301, (24346, 24342));
RV_ITEM(CRvFS_1300_00170, CRvFS13KindSum, 24302, (24346, 24344));
RV_ITEM(CRvFS_1300_00240, CRvRowSum, 24303, (24349));
RV_ITEM(CRvFS_1300_00250, CRvRowSum, 24304, (24350));
RV_ITEM(CRvFS_1300_00260, CRvRowSum, 24305, (24351));
RV_ITEM(CRvFS_1300_00270, CRvRowSum, 24306, (24352));
RV_ITEM(CRvFS_1300_00280, CRvChain<CIDCalcNumber>, 24307, (24303, 24304, 24305, 24306), "++++");
RV_ITEM(CRvFS_1300_00290, CRvInput<CIDInputNumber>, 24308, (), "0");
RV_ITEM(CRvFS_1300_00300, CRvCopy<CIDInputCalcNumber>, 24309, (24303));
RV_ITEM(CRvFS_1300_00310, CRvCopy<CIDInputCalcNumber>, 24310, (24304));
RV_ITEM(CRvFS_1300_00320, CRvCopy<CIDInputCalcNumber>, 24311, (24305));
RV_ITEM(CRvFS_1300_00330, CRvCopy<CIDInputCalcNumber>, 24312, (24306));
RV_ITEM(CRvFS_1300_00340, CRvChain<CIDCalcNumber>, 24313, (24309, 24310, 24311, 24312), "++++");

// Reads (input amount, column 2 total): the smaller of the two, the column 2
// total when they are equal; 0 when the smaller is null (an empty input
// amount is below every value).
class CRvFS_1300_00350 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 24314;
    static constexpr int kReads[] = {24308, 24310, -1};
    explicit CRvFS_1300_00350(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD a = GetBCDValue(ReadAt(0), nullptr);
        const CCmxIsValueBCD b = GetBCDValue(ReadAt(1), nullptr);
        const CCmxIsValueBCD smaller = a < b ? a : b;
        m_Value = smaller.IsNull() ? CCmxIsValueBCD(0) : smaller;
        return 1;
    }
};

// Reads (input amount, 24314, column 4 total): the smaller of what remains
// of the input amount after 24314 and the column 4 total, the column 4 total
// when they are equal; null stays null.
class CRvFS_1300_00360 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 24315;
    static constexpr int kReads[] = {24308, 24314, 24312, -1};
    explicit CRvFS_1300_00360(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD rest = GetBCDValue(ReadAt(0), nullptr) - GetBCDValue(ReadAt(1), nullptr);
        const CCmxIsValueBCD b = GetBCDValue(ReadAt(2), nullptr);
        m_Value = rest < b ? rest : b;
        return 1;
    }
};

RV_ITEM(CRvFS_1300_00370, CRvChain<CIDCalcNumber>, 24316, (24314, 24315), "++");
RV_ITEM(CRvFS_1300_00380, CRvCopy<CIDCalcNumber>, 24317, (24309));
RV_ITEM(CRvFS_1300_00390, CRvCopy<CIDCalcNumber>, 24318, (24310));
RV_ITEM(CRvFS_1300_00400, CRvCopy<CIDCalcNumber>, 24319, (24311));
RV_ITEM(CRvFS_1300_00410, CRvCopy<CIDCalcNumber>, 24320, (24315));
RV_ITEM(CRvFS_1300_00420, CRvChain<CIDCalcNumber>, 24321, (24317, 24318, 24319, 24320), "++++");
RV_ITEM(CRvFS_1300_00430, CRvCopy<CIDCalcNumber>, 24322, (24321));
RV_ITEM(CRvFS_1300_00440, CRvChain<CIDCalcNumber>, 24323, (24319, 24320), "++");
RV_ITEM(CRvFS_1300_00450, CRvCopy<CIDInputCalcNumber>, 24324, (24302));
RV_ITEM(CRvFS_1300_00460, CRvChain<CIDInputCalcNumber>, 24325, (24323, 24324), "++");

// --- the rows --------------------------------------------------------------------------------------

RV_GROUP(CRvFS_1300_Meisai1_Struct, 24347,
         (24335, 24336, 24337, 24338, 24339, 24340, 24341, 24342, 24343, 24344, 24346, 24345));

// The summary columns read the total row of their group: T = 24355 of the
// own row is its row among the detail rows.
class CRvFS13Column : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
protected:
    using CRvCalc::CRvCalc;
    // The detail amount at the group's total row, and whether the own row
    // names one.
    bool TotalRow(int& row) const
    {
        const CCmxIsValueBCD t = CIDObject::zGetBCDValue(Id(24355), OwnRow(*this));
        if (t.IsNull())
            return false;
        row = t.GetInt();
        return true;
    }
    CCmxIsValueBCD AtTotal(int id, int row) const { return CIDObject::zGetBCDValue(Id(id), row); }
    CCmxIsValueBCD Own(int id) const { return CIDObject::zGetBCDValue(Id(id), OwnRow(*this)); }
};

// Column 1: the smaller of amount 2 and amount 4 of the total row, amount 4
// when they are equal.
class CRvFS_1300_00190 : public CRvFS13Column {
public:
    static constexpr int kId = 24349;
    static constexpr int kReads[] = {24334, -1};
    explicit CRvFS_1300_00190(const CRvIdMap& map = kRvSameIds) : CRvFS13Column(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        int r = 0;
        if (!TotalRow(r))
            return 1;
        const CCmxIsValueBCD two = AtTotal(24338, r);
        const CCmxIsValueBCD four = AtTotal(24342, r);
        m_Value = two < four ? two : four;
        return 1;
    }
    CIDObject* CreateIDObject() override { return new CRvFS_1300_00190(*m_Map); }
};

// Column 2: amount 2 of the total row less column 1.
class CRvFS_1300_00200 : public CRvFS13Column {
public:
    static constexpr int kId = 24350;
    static constexpr int kReads[] = {24334, 24349, -1};
    explicit CRvFS_1300_00200(const CRvIdMap& map = kRvSameIds) : CRvFS13Column(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        int r = 0;
        if (!TotalRow(r))
            return 1;
        m_Value = AtTotal(24338, r) - Own(24349);
        return 1;
    }
    CIDObject* CreateIDObject() override { return new CRvFS_1300_00200(*m_Map); }
};

// Column 3: amount 4 of the total row less amount 2 when that is above 0,
// else 0 (null included).
class CRvFS_1300_00210 : public CRvFS13Column {
public:
    static constexpr int kId = 24351;
    static constexpr int kReads[] = {24334, -1};
    explicit CRvFS_1300_00210(const CRvIdMap& map = kRvSameIds) : CRvFS13Column(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        int r = 0;
        if (!TotalRow(r))
            return 1;
        const CCmxIsValueBCD x = AtTotal(24342, r) - AtTotal(24338, r);
        m_Value = x > CCmxIsValueBCD(0) ? x : CCmxIsValueBCD(0);
        return 1;
    }
    CIDObject* CreateIDObject() override { return new CRvFS_1300_00210(*m_Map); }
};

// Column 4: amount 3 of the total row less column 3.
class CRvFS_1300_00220 : public CRvFS13Column {
public:
    static constexpr int kId = 24352;
    static constexpr int kReads[] = {24334, 24351, -1};
    explicit CRvFS_1300_00220(const CRvIdMap& map = kRvSameIds) : CRvFS13Column(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        int r = 0;
        if (!TotalRow(r))
            return 1;
        m_Value = AtTotal(24340, r) - Own(24351);
        return 1;
    }
    CIDObject* CreateIDObject() override { return new CRvFS_1300_00220(*m_Map); }
};

// The row total: the four columns of the own row.
class CRvFS_1300_00230 : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    static constexpr int kId = 24353;
    static constexpr int kReads[] = {24349, 24350, 24351, 24352, -1};
    explicit CRvFS_1300_00230(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(0), nullptr) + GetBCDValue(ReadAt(1), nullptr) + GetBCDValue(ReadAt(2), nullptr) +
                  GetBCDValue(ReadAt(3), nullptr);
        return 1;
    }
    CIDObject* CreateIDObject() override { return new CRvFS_1300_00230(*m_Map); }
};

RV_GROUP(CRvFS_1300_Meisai2_Struct, 24357, (24348, 24349, 24350, 24351, 24352, 24353, 24354, 24355, 24356));
RV_GROUP(CRvFS_1300_Prn_Struct, 24386,
         (24358, 24359, 24360, 24361, 24362, 24363, 24364, 24365, 24366, 24367, 24368, 24369, 24370, 24371, 24372,
          24373, 24374, 24375, 24376, 24377, 24378, 24379, 24380, 24381, 24382, 24383, 24384, 24385));

// --- the control -----------------------------------------------------------------------------------

// Reads (allocation order control, DIDO group, o, p, yen total, q, residence
// type): rebuilds the detail rows from the "NPR" allocation rows, grouped by
// DIDO group in ascending order (an empty group is group 0), each group's
// rows in row order; then the summary rows, one per group total row, with
// the values the user entered in their columns carried over by group
// number. Without an "NPR" row both tables are empty.
class CRvFS_1300_Meisai_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 24334;
    static constexpr int kReads[] = {24544, 24492, 24528, 24530, 24499, 24532, 24490, -1};
    explicit CRvFS_1300_Meisai_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int position = RvxGetGaikokuKyojyukeitaiIndex(0);
        CWordArray rows;
        CmxGetIndexArray(Id(24490), CCmxIDSearchKey(position), rows, 1);
        CIDObject::zRemoveIDObject(Id(24347), -1);
        if (rows.GetSize() == 0) {
            CIDObject::zRemoveIDObject(Id(24357), -1);
            return 1;
        }
        std::map<int, std::vector<int>> groups;  // ascending by group number
        for (int i = 0; i < static_cast<int>(rows.GetSize()); ++i) {
            const int r = rows[i];
            groups[CIDObject::zGetBCDValue(Id(24492), r).GetInt()].push_back(r);
        }
        std::vector<int> numbers;
        for (const auto& g : groups)
            numbers.push_back(g.first);
        BuildGroupRows(static_cast<int>(numbers.size()), numbers.data(), groups);
        RebuildSummaryRows();
        return 1;
    }

    // A new detail row of the kind and group; its row number.
    int AddRow(int kind, int group)
    {
        CIDObject* row = CIDObject::zAddIDObject(Id(24347));
        const int r = row ? row->GetIdx() : CIDObject::zGetArraySize(Id(24346)) - 1;
        CIDObject::zSetBCDValue(Id(24346), r, CCmxIsValueBCD(kind));
        CIDObject::zSetBCDValue(Id(24345), r, CCmxIsValueBCD(group));
        return r;
    }

    void AddHeaderRow(int group)
    {
        const int r = AddRow(kHeaderRow, group);
        CIDObject::zSetStringValue(Id(24335), r, CCmxIsValueString(RvxGetDidoGroupName(CCmxIsValueBCD(group))));
    }

    void AddTotalRow(int group, const CCmxIsValueBCD* s)
    {
        const int r = AddRow(kTotalRow, group);
        CIDObject::zSetStringValue(Id(24335), r, CCmxIsValueString(CString("　DIDO GROUP Total")));
        WriteAmounts(r, s);
        const int marks[] = {24337, 24339, 24341, 24343};
        const char* letters[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i)
            CIDObject::zSetStringValue(Id(marks[i]), r, CCmxIsValueString(CString(letters[i])));
    }

    // Amounts 1 to 5; an empty fifth amount shows 0.
    void WriteAmounts(int r, const CCmxIsValueBCD* a)
    {
        const int amounts[] = {24336, 24338, 24340, 24342};
        for (int i = 0; i < 4; ++i)
            CIDObject::zSetBCDValue(Id(amounts[i]), r, a[i]);
        CIDObject::zSetBCDValue(Id(24344), r, a[4].IsNull() ? CCmxIsValueBCD(0) : a[4]);
    }

    void BuildGroupRows(int count, const int* numbers, const std::map<int, std::vector<int>>& groups)
    {
        for (int g = 0; g < count; ++g) {
            const int group = numbers[g];
            AddHeaderRow(group);
            CCmxIsValueBCD sums[5];
            for (const int src : groups.at(group)) {
                const int r = AddRow(kSheetRow, group);
                char label[64];
                std::snprintf(label, sizeof label, "　%s",
                              static_cast<const char*>(RvxGetKeisanSheetName(CIDObject::zGetBCDValue(Id(24466), src))));
                CIDObject::zSetStringValue(Id(24335), r, CCmxIsValueString(CString(label)));
                const CCmxIsValueBCD d = CIDObject::zGetBCDValue(Id(24528), src);
                const CCmxIsValueBCD e = CIDObject::zGetBCDValue(Id(24530), src);
                const CCmxIsValueBCD a[5] = {d + e, d, e, CIDObject::zGetBCDValue(Id(24499), src),
                                             CIDObject::zGetBCDValue(Id(24532), src)};
                WriteAmounts(r, a);
                for (int i = 0; i < 5; ++i)
                    sums[i] = sums[i] + a[i];
            }
            AddTotalRow(group, sums);
        }
    }

    // One saved column value and its mode.
    struct _CIValue_ {
        int id;
        CCmxIsValueBCD value;
        IDC_IC_MODE mode;
    };
    // The saved columns of one summary row.
    struct _PushBack_ {
        std::vector<_CIValue_> values;
        std::vector<int> ids;
    };

    void RebuildSummaryRows()
    {
        const int columns[] = {24349, 24350, 24351, 24352};
        const int summary = Id(24357);
        std::map<int, _PushBack_> saved;
        int n = 0;
        {
            CIDModeScope quiet(CIDModeScope::IDException, 0);
            n = CIDObject::zGetArraySize(Id(24354));
        }
        for (int i = 0; i < n; ++i) {
            const CCmxIsValueBCD group = CIDObject::zGetBCDValue(Id(24354), i);
            if (group.IsNull())
                continue;
            _PushBack_ record;
            for (const int c : columns) {
                record.ids.push_back(c);
                CIDObject* item = CIDObject::zGetIDObject(Id(c), i);
                auto* ic = dynamic_cast<CIDInputCalc*>(item);
                record.values.push_back({c, CIDObject::zGetBCDValue(Id(c), i), ic ? ic->GetICMode() : IDC_IC_CALC});
            }
            saved[group.GetInt()] = record;
        }
        CIDObject::zRemoveIDObject(summary, -1);

        int details = 0;
        {
            CIDModeScope quiet(CIDModeScope::IDException, 0);
            details = CIDObject::zGetArraySize(Id(24346));
        }
        CCmxIsValueString name(CString(""));
        for (int r = 0; r < details; ++r) {
            const int kind = CIDObject::zGetBCDValue(Id(24346), r).GetInt();
            if (kind == kHeaderRow)
                name = CIDObject::zGetStringValue(Id(24335), r);
            if (kind != kTotalRow)
                continue;
            CIDObject* row = CIDObject::zAddIDObject(summary);
            const int s = row ? row->GetIdx() : CIDObject::zGetArraySize(Id(24354)) - 1;
            CIDObject::zSetStringValue(Id(24348), s, name);
            CIDObject::zSetBCDValue(Id(24354), s, CCmxIsValueBCD(CIDObject::zGetBCDValue(Id(24345), r).GetInt()));
            CIDObject::zSetBCDValue(Id(24355), s, CCmxIsValueBCD(r));
            const auto found = saved.find(CIDObject::zGetBCDValue(Id(24354), s).GetInt());
            if (found == saved.end())
                continue;
            for (const _CIValue_& v : found->second.values) {
                if (v.mode != IDC_IC_INPUT)
                    continue;
                auto* ic = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(Id(v.id), s));
                if (!ic)
                    continue;
                ic->SetICMode(IDC_IC_INPUT);
                ic->SetBCDValue(v.value);
            }
        }
    }
};

}  // namespace

// The serial of a summary row.
RV_MAKE(24356, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/foreign/FS/FS_1300.items.inc"
