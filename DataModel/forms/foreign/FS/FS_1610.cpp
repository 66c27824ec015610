// Page 2 of the foreign tax credit (FS_1610), the credit limits of the year:
// the income tax and the reconstruction tax of the year, the foreign-source
// and the total income, the national and reconstruction limits in their
// ratio, the prefectural and municipal limits at their rates, the total
// limit and, against the creditable foreign tax of the year, either the
// year's excess limits or its excess foreign tax. The local-limit switch
// 24810 sets both inhabitant-tax limits to 0 and turns the six inhabitant-tax
// used items of the prior years' excess limits into entries.
#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/items/RvItemValueOps.h"

namespace {

// Reads (credit of the distribution-time statement, tax after it, then the
// return's amounts): the tax after the credit while the credit is 1 or more
// (a null credit is not); otherwise the first return amount less the others.
// The return items are read at row 0.
class CRvFS1610Tax : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFS1610Tax(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD credit = NumAt(ReadAt(0), 0);
        if (!credit.IsNull() && !(credit < CCmxIsValueBCD("1"))) {
            m_Value = NumAt(ReadAt(1), 0);
            return 1;
        }
        CCmxIsValueBCD tax = NumAt(ReadAt(2), 0);
        for (int i = 3; i < ReadCount(); ++i)
            tax = tax - NumAt(ReadAt(i), 0);
        m_Value = tax;
        return 1;
    }
};

// Reads (computed total, entered total): the entered one while it holds a
// value, else the computed one.
class CRvFS1610Override : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFS1610Override(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD entered = GetBCDValue(ReadAt(1), nullptr);
        m_Value = entered.IsNull() ? GetBCDValue(ReadAt(0), nullptr) : entered;
        return 1;
    }
};

// Reads (total income of the return, foreign-source income): the total
// income, or the foreign-source income while the total is less (a null
// total is less than a set foreign-source income), so that the ratio of the
// limits never exceeds 1.
class CRvFS1610TotalIncome : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFS1610TotalIncome(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD total = GetBCDValue(ReadAt(0), nullptr);
        const CCmxIsValueBCD foreign = GetBCDValue(ReadAt(1), nullptr);
        const bool less = !foreign.IsNull() && (total.IsNull() || total < foreign);
        m_Value = less ? foreign : total;
        return 1;
    }
};

// Reads (total income, tax, foreign-source income): tax x foreign-source
// income / total income (the product first), cut toward zero at units;
// null while the total income is null or 0.
class CRvFS1610Limit : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFS1610Limit(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = GetBCDValue(ReadAt(0), nullptr);
        if (total.IsNull() || total == CCmxIsValueBCD(0))
            return 1;
        m_Value = CmxRoundBCD(GetBCDValue(ReadAt(1), nullptr) * GetBCDValue(ReadAt(2), nullptr) / total, 0,
                              CMX_ROUND_DOWN);
        return 1;
    }
};

// Reads (national limit, local-limit switch, designated city): null while the
// national limit is null; 0 while the switch is TRUE; else the national
// limit at the designated-city rate or at the ordinary rate. The base cuts
// the result toward zero at units.
class CRvFS1610LocalLimit : public CRvCalc<CCmxIDCalcRoundNumber> {
protected:
    CRvFS1610LocalLimit(const CRvIdMap& map, int id, const int* reads, const char* designated, const char* ordinary)
        : CRvCalc(map), m_Designated(designated), m_Ordinary(ordinary)
    {
        Register(id, reads);
        Init(0, 0);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD national = GetBCDValue(ReadAt(0), nullptr);
        if (national.IsNull())
            return 1;
        if (IsTrue(ReadAt(1)))
            m_Value = CCmxIsValueBCD(0);
        else
            m_Value = national * CCmxIsValueBCD(IsTrue(ReadAt(2)) ? m_Designated : m_Ordinary);
        return 1;
    }
    const char* m_Designated;
    const char* m_Ordinary;
};

// Reads (national limit, local-limit switch, designated city): TRUE while
// the national limit is set, the switch is not TRUE and the designated-city
// flag is TRUE (designated) or is not (ordinary); null otherwise.
class CRvFS1610RateMarker : public CRvCalc<CIDCalcBOOL> {
protected:
    CRvFS1610RateMarker(const CRvIdMap& map, int id, const int* reads, bool designated)
        : CRvCalc(map), m_Designated(designated)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL();
        if (GetBCDValue(ReadAt(0), nullptr).IsNull() || IsTrue(ReadAt(1)))
            return 1;
        if ((IsTrue(ReadAt(2)) == 1) == m_Designated)
            m_Value = CCmxIsValueBOOL(1);
        return 1;
    }
    bool m_Designated;
};

// The lines of the comparison of the creditable foreign tax (first read)
// with the total limit (second read).
enum class RvFS1610Excess { National, Prefectural, Municipal, Total, ExcessTax };

// Reads (foreign tax, total limit, then the line's amounts): with
// d = foreign tax - total limit, the excess limits while d is below 0 (a null
// d counts as below 0), each raised to 0 from below, and their total; the
// excess foreign tax d while d is above 0; null otherwise.
//   National     (.., national limit): national limit - foreign tax
//   Prefectural  (.., prefectural, national, reconstruction limit): the
//                smaller of the prefectural limit and national +
//                reconstruction + prefectural - foreign tax
//   Municipal    (.., municipal limit): the smaller of total - foreign tax
//                and the municipal limit
//   Total        (.., the three excess limits): their sum
class CRvFS1610Comparison : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS1610Comparison(const CRvIdMap& map, int id, const int* reads, RvFS1610Excess line)
        : CRvCalc(map), m_Line(line)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD tax = GetBCDValue(ReadAt(0), nullptr);
        const CCmxIsValueBCD total = GetBCDValue(ReadAt(1), nullptr);
        const CCmxIsValueBCD d = tax - total;
        const bool below = d.IsNull() || d < CCmxIsValueBCD(0);
        const bool above = !d.IsNull() && CCmxIsValueBCD(0) < d;
        auto at = [this](int i) { return GetBCDValue(ReadAt(i), nullptr); };
        CCmxIsValueBCD v;
        switch (m_Line) {
        case RvFS1610Excess::ExcessTax:
            if (above)
                m_Value = d;
            return 1;
        case RvFS1610Excess::National:
            v = at(2) - tax;
            break;
        case RvFS1610Excess::Prefectural:
            v = RvFSSmaller(at(2), at(3) + at(4) + at(2) - tax);
            break;
        case RvFS1610Excess::Municipal:
            v = RvFSSmaller(total - tax, at(2));
            break;
        case RvFS1610Excess::Total:
            v = at(2) + at(3) + at(4);
            break;
        }
        if (!below)
            return 1;
        if (m_Line != RvFS1610Excess::Total && !v.IsNull() && v < CCmxIsValueBCD(0))
            v = CCmxIsValueBCD(0);
        m_Value = v;
        return 1;
    }
    RvFS1610Excess m_Line;
};

// The six inhabitant-tax used items of the prior years' excess limits that
// the local-limit switch turns into entries.
constexpr int kRvFS1610Locked[] = {24842, 24844, 24851, 24854, 24863, 24866};

// Reads (local-limit switch): while it is TRUE, each of the six items that is
// a fixed calculation (mode 4) becomes a fixed entry (mode 1) and is emptied;
// otherwise each fixed entry goes back to a fixed calculation. An item that
// the user may switch (modes 2 and 3) is left alone.
class CRvFS_1610_FD1640_Lock_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 24933;
    static constexpr int kReads[] = {24810, -1};
    explicit CRvFS_1610_FD1640_Lock_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int row = 0;  // the control is a single item, as are the six
        const bool locked = IsTrue(24810) == 1;
        for (int item : kRvFS1610Locked) {
            const int id = Id(item);
            const IDC_IC_MODE mode = CBrelIDHelper::GetICMode(id, row);
            if (locked && mode == IDC_IC_CALC_FIXED)
                RvxChangeCI(id, row, IDC_IC_INPUT_FIXED, 1);
            else if (!locked && mode == IDC_IC_INPUT_FIXED)
                RvxChangeCI(id, row, IDC_IC_CALC_FIXED);
        }
        return 1;
    }
};

// --- the taxes and incomes of the year -------------------------------------------------------------

RV_ITEM(CRvFS_1610_00010, CRvFS1610Tax, 24802, (11731, 11736, 9085, 9086));
RV_ITEM(CRvFS_1610_00890, CRvFS1610Tax, 24803, (11737, 11738, 9093));
RV_ITEM(CRvFS_1610_00020, CRvFS1610TotalIncome, 24804, (7625, 24805));
RV_ITEM(CRvFS_1610_00030, CRvFS1610Override, 24805, (24667, 24668));

// --- the limits ------------------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_00040, CRvFS1610Limit, 24806, (24804, 24802, 24805));
RV_ITEM(CRvFS_1610_00920, CRvFS1610Limit, 24807, (24804, 24803, 24805));
RV_ITEM(CRvFS_1610_00050, CRvCopy<CIDCalcNumber>, 24808, (24806));
RV_ITEM(CRvFS_1610_00930, CRvCopy<CIDCalcNumber>, 24809, (24807));
RV_ITEM(CRvFS_1610_00960, CRvFS1610RateMarker, 24811, (24808, 24810, 36), true);
RV_ITEM(CRvFS_1610_00970, CRvFS1610RateMarker, 24812, (24808, 24810, 36), false);
RV_ITEM(CRvFS_1610_00060, CRvFS1610LocalLimit, 24813, (24808, 24810, 36), "0.06", "0.12");
RV_ITEM(CRvFS_1610_00980, CRvFS1610RateMarker, 24814, (24808, 24810, 36), true);
RV_ITEM(CRvFS_1610_00990, CRvFS1610RateMarker, 24815, (24808, 24810, 36), false);
RV_ITEM(CRvFS_1610_00070, CRvFS1610LocalLimit, 24816, (24808, 24810, 36), "0.24", "0.18");
RV_ITEM(CRvFS_1610_00080, CRvFSWhenSet, 24817, (24808, 24813, 24816, 24809), 0, "++++");

// --- the comparison with the foreign tax of the year -----------------------------------------------

RV_ITEM(CRvFS_1610_00090, CRvCopy<CIDCalcNumber>, 24818, (24687));
RV_ITEM(CRvFS_1610_00100, CRvFS1610Comparison, 24819, (24818, 24817, 24808), RvFS1610Excess::National);
RV_ITEM(CRvFS_1610_00110, CRvFS1610Comparison, 24820, (24818, 24817, 24813, 24808, 24809),
        RvFS1610Excess::Prefectural);
RV_ITEM(CRvFS_1610_00120, CRvFS1610Comparison, 24821, (24818, 24817, 24816), RvFS1610Excess::Municipal);
RV_ITEM(CRvFS_1610_00130, CRvFS1610Comparison, 24822, (24818, 24817, 24819, 24820, 24821), RvFS1610Excess::Total);
RV_ITEM(CRvFS_1610_00140, CRvFS1610Comparison, 24823, (24818, 24817), RvFS1610Excess::ExcessTax);

// --- the local-limit switch ------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_FD1640_Lock, CRvFlagOf<CIDCalcBOOL>, 24932, (24810), RvTest::IsTrue, true);

}  // namespace

// The local-limit switch, off at first.
RV_MAKE(24810, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/foreign/FS/FS_1610.items.inc"
