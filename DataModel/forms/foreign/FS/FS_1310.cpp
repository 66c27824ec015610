// The compensation summary, second page (FS_1310): the allocation sheets of
// residence type "PR" and "NR" listed in two row tables, rebuilt from the
// sheets on every change; their totals, the whole-year figures that add the
// PR totals to three results of the NPR page; and the non-resident tax at
// 20 % with an addition of 2.1 % of it, optionally grossed up until the tax
// no longer changes, with the resident-tax output choice that passes the
// amount after the deduction on.
#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// Reads (sheet number): "From Sheet%d" with the number; empty without one.
class CRvFS1310SheetName : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFS1310SheetName(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CString name = RvxGetKeisanSheetName(GetBCDValue(ReadAt(0), nullptr));
        if (!name.IsEmpty())
            m_Value = CCmxIsValueString(name);
        return 1;
    }
};

// A column of the allocation sheet copied into a row of the table.
struct RvFS1310Column {
    int row;     // the table's item; ended by -1
    int source;  // the allocation sheet's item
    bool zeroWhenEmpty;
};

// The control that rebuilds a table: every row goes, then one row per
// allocation sheet of the residence type (code), in the order the sheets
// stand, each column copied.
class CRvFS1310RowsCtrl : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvFS1310RowsCtrl(const CRvIdMap& map, int id, const int* reads, int group, int code, const RvFS1310Column* columns)
        : CRvCalc(map), m_Group(group), m_Code(code), m_Columns(columns)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        const int group = Id(m_Group);
        CIDObject::zRemoveIDObject(group, -1);
        CWordArray rows;
        CmxGetIndexArray(Id(24490), CCmxIDSearchKey(RvxGetGaikokuKyojyukeitaiIndex(m_Code)), rows, 1);
        for (int i = 0; i < static_cast<int>(rows.GetSize()); ++i) {
            const int a = rows[i];
            CIDObject* row = CIDObject::zAddIDObject(group);
            const int r = row ? row->GetIdx() : i;
            for (const RvFS1310Column* c = m_Columns; c->row != -1; ++c) {
                const CCmxIsValueBCD v = CIDObject::zGetBCDValue(Id(c->source), a);
                CIDObject::zSetBCDValue(Id(c->row), r, c->zeroWhenEmpty && v.IsNull() ? CCmxIsValueBCD(0) : v);
            }
        }
        return 1;
    }
    int m_Group;
    int m_Code;
    const RvFS1310Column* m_Columns;
};

// Reads (choice, value): the value while the gross-up code is 1, else empty.
class CRvFS1310GrossUpGate : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFS1310GrossUpGate(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvxGetGrossUpUmuSentaku(ReadAt(0), 0) == 1)
            m_Value = GetBCDValue(ReadAt(1), nullptr);
        return 1;
    }
};

// Whether the resident-tax output choice passes the amount on: any code
// other than 0, an empty choice (-1) included.
bool IncludesResidentTax(int choice) { return RvxGetJyuminSyuturyokuUmuSentaku(choice, 0) != 0; }

// --- the PR rows -----------------------------------------------------------------------------------

RV_ITEM(CRvFS_1310_00030, CRvFS1310SheetName, 24423, (24422));
RV_ITEM(CRvFS_1310_00040, CRvChain<CRvRows<CIDCalcNumber>>, 24424, (24425, 24426), "++");
RV_GROUP(CRvFS_1310_Meisai1_Struct, 24428, (24422, 24423, 24424, 24425, 24426, 24427));

const RvFS1310Column kPrColumns[] = {
    {24422, 24466, false}, {24425, 24528, false}, {24426, 24530, false}, {24427, 24532, true}, {-1, -1, false}};
const RvFS1310Column kNrColumns[] = {{24430, 24466, false}, {24433, 24537, false}, {-1, -1, false}};

// Reads (order control, residence type, o, p, q): the PR rows.
RV_ITEM(CRvFS_1310_Meisai1_Ctrl, CRvFS1310RowsCtrl, 24429, (24544, 24490, 24528, 24530, 24532), 24428, 1, kPrColumns);

// --- the NR rows -----------------------------------------------------------------------------------

RV_ITEM(CRvFS_1310_00180, CRvFS1310SheetName, 24431, (24430));
RV_ITEM(CRvFS_1310_00190, CRvCopy<CRvRows<CIDCalcNumber>>, 24432, (24433));
RV_GROUP(CRvFS_1310_Meisai2_Struct, 24434, (24430, 24431, 24432, 24433));

// Reads (order control, residence type, the FTC box): the NR rows.
RV_ITEM(CRvFS_1310_Meisai2_Ctrl, CRvFS1310RowsCtrl, 24435, (24544, 24490, 24537), 24434, 2, kNrColumns);

RV_GROUP(CRvFS_1310_Prn_Struct, 24463,
         (24436, 24437, 24438, 24439, 24440, 24441, 24442, 24443, 24444, 24445, 24446, 24447, 24448, 24449, 24450,
          24451, 24452, 24453, 24454, 24455, 24456, 24457, 24458, 24459, 24460, 24461, 24462));

// --- the single items ------------------------------------------------------------------------------

RV_ITEM(CRvFS_1310_00080, CRvRowSum, 24389, (24424));
RV_ITEM(CRvFS_1310_00090, CRvRowSum, 24390, (24425));
RV_ITEM(CRvFS_1310_00100, CRvRowSum, 24391, (24426));
RV_ITEM(CRvFS_1310_00110, CRvRowSum, 24392, (24427));
RV_ITEM(CRvFS_1310_00120, CRvCopy<CIDInputCalcNumber>, 24393, (24389));
RV_ITEM(CRvFS_1310_00130, CRvCopy<CIDInputCalcNumber>, 24394, (24391));
RV_ITEM(CRvFS_1310_00140, CRvChain<CIDInputCalcNumber>, 24395, (24392, 24394), "++");
RV_ITEM(CRvFS_1310_00150, CRvChain<CIDCalcNumber>, 24396, (24322, 24393), "++");
RV_ITEM(CRvFS_1310_00160, CRvChain<CIDCalcNumber>, 24397, (24323, 24394), "++");
RV_ITEM(CRvFS_1310_00170, CRvChain<CIDCalcNumber>, 24398, (24325, 24395), "++");
RV_ITEM(CRvFS_1310_00210, CRvRowSum, 24399, (24432));
RV_ITEM(CRvFS_1310_00220, CRvRowSum, 24400, (24433));
RV_ITEM(CRvFS_1310_00230, CRvCopy<CIDInputCalcNumber>, 24401, (24399));
RV_ITEM(CRvFS_1310_FD1320_Sentaku, CRvInput<CIDInputNumber>, 24402, (), "0");
RV_ITEM(CRvFS_1310_00240, CRvFS1310GrossUpGate, 24403, (24402, 24401));
RV_ITEM(CRvFS_1310_00340, CRvFS1310GrossUpGate, 24407, (24402, 24406));

// Reads (resident-tax output choice): "Include (AI)" for any code but 0,
// "None" for 0.
class CRvFS_1310_00290 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 24413;
    static constexpr int kReads[] = {24418, -1};
    explicit CRvFS_1310_00290(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString(CString(IncludesResidentTax(ReadAt(0)) ? "Include (AI)" : "None"));
        return 1;
    }
};

// Reads (amount after the deduction, choice): the amount while the choice
// passes it on, else empty.
class CRvFS_1310_00300 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 24414;
    static constexpr int kReads[] = {24408, 24418, -1};
    explicit CRvFS_1310_00300(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (IncludesResidentTax(ReadAt(1)))
            m_Value = GetBCDValue(ReadAt(0), nullptr);
        return 1;
    }
};

RV_ITEM(CRvFS_1310_00320, CRvChain<CIDCalcNumber>, 24416, (24414, 24415), "++");
RV_ITEM(CRvFS_1310_D1310_List, CRvListText<CIDCalcString>, 24417, (), RvxGetJyuminSyuturyokuUmuString);
RV_ITEM(CRvFS_1310_D1310_Sentaku, CRvInput<CIDInputNumber>, 24418, (), RvxGetJyuminSyuturyokuUmuInitValue);

// Reads (gross-up base, NR amount, deduction, gated deduction): the tax of
// the NR amount. One pass of the formula for a value v, a deduction d and
// the added tax E: D = v + E, C = D - d, B = C cut to thousands, A = 20 % of
// B, X = 2.1 % of A cut to yen, Y = A + X cut to hundreds. With a gross-up
// (a base or a gated deduction) E starts at the base and takes the last Y
// until a pass gives Y = E (at most 500 passes); the last run takes the
// ungated amount and deduction with that E.
class CRvFS_1310_Calc_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 24419;
    static constexpr int kReads[] = {24403, 24401, 24406, 24407, -1};
    static constexpr int kMaxPasses = 500;
    explicit CRvFS_1310_Calc_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    struct Pass {
        CCmxIsValueBCD D, C, B, A, X, Y;
    };
    static Pass Formula(const CCmxIsValueBCD& v, const CCmxIsValueBCD& d, const CCmxIsValueBCD& e)
    {
        Pass p;
        p.D = v + e;
        p.C = p.D - d;
        p.B = CmxRoundBCD(p.C, 3, CMX_ROUND_DOWN);
        p.A = p.B * CCmxIsValueBCD("0.2");
        p.X = CmxRoundBCD(p.A * CCmxIsValueBCD("0.021"), 0, CMX_ROUND_DOWN);
        p.Y = CmxRoundBCD(p.A + p.X, 2, CMX_ROUND_DOWN);
        return p;
    }
    int Calc() override
    {
        const CCmxIsValueBCD base = CIDObject::zGetBCDValue(Id(24403), 0);
        const CCmxIsValueBCD gated = CIDObject::zGetBCDValue(Id(24407), 0);
        CCmxIsValueBCD e(0);
        if (!base.IsNull() || !gated.IsNull()) {
            e = base;
            for (int pass = 0; pass < kMaxPasses; ++pass) {
                const Pass p = Formula(base, gated, e);
                if (p.Y == e)
                    break;
                if (pass + 1 < kMaxPasses)
                    e = p.Y;
            }
        }
        const Pass last = Formula(CIDObject::zGetBCDValue(Id(24401), 0), CIDObject::zGetBCDValue(Id(24406), 0), e);
        CIDObject::zSetBCDValue(Id(24404), 0, e);
        CIDObject::zSetBCDValue(Id(24405), 0, last.D);
        CIDObject::zSetBCDValue(Id(24408), 0, last.C);
        CIDObject::zSetBCDValue(Id(24409), 0, last.B);
        CIDObject::zSetBCDValue(Id(24410), 0, last.A);
        CIDObject::zSetBCDValue(Id(24411), 0, last.X);
        CIDObject::zSetBCDValue(Id(24412), 0, last.Y);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/foreign/FS/FS_1310.items.inc"
