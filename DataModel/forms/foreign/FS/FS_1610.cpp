// Page 2 of the foreign tax credit (FS_1610), the credit limits of the year:
// the income tax and the reconstruction tax of the year, the foreign-source
// and the total income, the national and reconstruction limits in their
// ratio, the prefectural and municipal limits at their rates, the total
// limit and, against the creditable foreign tax of the year, either the
// year's excess limits or its excess foreign tax. The local-limit switch
// 24810 sets both inhabitant-tax limits to 0 and turns the six inhabitant-tax
// used items of the prior years' excess limits into entries.
#include "DataModel/forms/foreign/FS/RvFSCreditRules.h"
#include "DataModel/helpers/items/RvItemValueOps.h"

namespace {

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

RV_ITEM(CRvFS_1610_00010, CRvFSCreditTax, 24802, (11731, 11736, 9085, 9086, 9089));
RV_ITEM(CRvFS_1610_00890, CRvFSCreditTax, 24803, (11737, 11738, 9093));
RV_ITEM(CRvFS_1610_00020, CRvFS1610TotalIncome, 24804, (7625, 24805));
RV_ITEM(CRvFS_1610_00030, CRvFS1610Override, 24805, (24667, 24668));

// --- the limits ------------------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_00040, CRvFSCreditLimit, 24806, (24804, 24802, 24805));
RV_ITEM(CRvFS_1610_00920, CRvFSCreditLimit, 24807, (24804, 24803, 24805));
RV_ITEM(CRvFS_1610_00050, CRvCopy<CIDCalcNumber>, 24808, (24806));
RV_ITEM(CRvFS_1610_00930, CRvCopy<CIDCalcNumber>, 24809, (24807));
RV_ITEM(CRvFS_1610_00960, CRvFSCreditRateMarker, 24811, (24808, 24810, 36), true);
RV_ITEM(CRvFS_1610_00970, CRvFSCreditRateMarker, 24812, (24808, 24810, 36), false);
RV_ITEM(CRvFS_1610_00060, CRvFSCreditLocalLimit, 24813, (24808, 24810, 36), "0.06", "0.12");
RV_ITEM(CRvFS_1610_00980, CRvFSCreditRateMarker, 24814, (24808, 24810, 36), true);
RV_ITEM(CRvFS_1610_00990, CRvFSCreditRateMarker, 24815, (24808, 24810, 36), false);
RV_ITEM(CRvFS_1610_00070, CRvFSCreditLocalLimit, 24816, (24808, 24810, 36), "0.24", "0.18");
RV_ITEM(CRvFS_1610_00080, CRvFSWhenSet, 24817, (24808, 24813, 24816, 24809), 0, "++++");

// --- the comparison with the foreign tax of the year -----------------------------------------------

RV_ITEM(CRvFS_1610_00090, CRvCopy<CIDCalcNumber>, 24818, (24687));
RV_ITEM(CRvFS_1610_00100, CRvFSCreditComparison, 24819, (24818, 24817, 24808), RvFSCreditExcess::National);
RV_ITEM(CRvFS_1610_00110, CRvFSCreditComparison, 24820, (24818, 24817, 24813, 24808, 24809),
        RvFSCreditExcess::Prefectural);
RV_ITEM(CRvFS_1610_00120, CRvFSCreditComparison, 24821, (24818, 24817, 24816), RvFSCreditExcess::Municipal);
RV_ITEM(CRvFS_1610_00130, CRvFSCreditComparison, 24822, (24818, 24817, 24819, 24820, 24821), RvFSCreditExcess::Total);
RV_ITEM(CRvFS_1610_00140, CRvFSCreditComparison, 24823, (24818, 24817), RvFSCreditExcess::ExcessTax);

// --- the local-limit switch ------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_FD1640_Lock, CRvFlagOf<CIDCalcBOOL>, 24932, (24810), RvTest::IsTrue, true);

}  // namespace

// The local-limit switch, off at first.
RV_MAKE(24810, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/foreign/FS/FS_1610.items.inc"
