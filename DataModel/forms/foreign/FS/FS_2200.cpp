// The local inhabitants tax sheet (FS_2200): the resident-tax computation of
// the return restated as English lines. The income lines take the return's
// items as the national income tax sheet does (the salary by the page-2 box
// of the resident-tax salary); from the dividend line on every line copies or
// adds the tax calculation sheet's items, by prefectural and municipal
// column. Everything is calculated; nothing rounds or is floored here.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// Reads (kind, form-A box, form-B box, resident-tax salary, form-A salary,
// form-B salary): the resident-tax salary while the form's box equals 1 (a
// null box is not 1), else the form's salary income.
class CRvFS22Salary : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS22Salary(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const bool formA = RvxGetSinkokuKubunSentaku(ReadAt(0), 0) == 0;
        const CCmxIsValueBOOL box = GetBOOLValue(ReadAt(formA ? 1 : 2));
        const bool set = !box.IsNull() && box == 1;
        m_Value = GetBCDValue(ReadAt(set ? 3 : (formA ? 4 : 5)), nullptr);
        return 1;
    }
};

// Reads (per-capita levy of the tax calculation sheet, no per-capita levy
// due): the sheet's per-capita levy while the taxpayer owes one, 0 while the
// return calculation finds none due (exempt by personal status or below the
// per-capita threshold) and the levy holds a value; as the sheet's own
// column tax and total line take it.
class CRvFS22PerCapita : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS22PerCapita(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD levy = GetBCDValue(ReadAt(0), nullptr);
        m_Value = RvIsTrue(ReadAt(1)) == 1 && !levy.IsNull() ? CCmxIsValueBCD(0) : levy;
        return 1;
    }
};

// Reads (levy on taxable income, levy on separately taxed income, adjustment
// credit, dividend credit, foreign tax credit, further credits, housing-loan
// credit, donation credit): the two levies less the credits, taken left to
// right as the sheet lists them (adjustment, dividend, housing loan,
// donation, foreign tax, further). Null only when every operand is null; not
// floored, so credits above the levy give a negative line.
class CRvFS22LevyAfterCredits : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS22LevyAfterCredits(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        static constexpr int kCredits[] = {2, 3, 6, 7, 4, 5};
        CCmxIsValueBCD levy = GetBCDValue(ReadAt(0), nullptr) + GetBCDValue(ReadAt(1), nullptr);
        for (int position : kCredits)
            levy = levy - GetBCDValue(ReadAt(position), nullptr);
        m_Value = levy;
        return 1;
    }
};

// --- income --------------------------------------------------------------------------------------

RV_ITEM(CRvFS_2200_00030, CRvCopy<CIDCalcNumber>, 25085, (7555));
RV_ITEM(CRvFS_2200_00040, CRvChain<CIDCalcNumber>, 25086, (25085, 25087), "+-");
RV_ITEM(CRvFS_2200_00050, CRvFS22Salary, 25087, (5, 8829, 9536, 7563, 8458, 9011));
RV_ITEM(CRvFS_2200_00060, CRvByForm<CIDCalcNumber>, 25088, (5, 9007), nullptr, ".+");
RV_ITEM(CRvFS_2200_00070, CRvByForm<CIDCalcNumber>, 25089, (5, 9008), nullptr, ".+");
RV_ITEM(CRvFS_2200_00080, CRvChain<CIDCalcNumber>, 25090, (14669, 14670), "++");
RV_ITEM(CRvFS_2200_00090, CRvByForm<CIDCalcNumber>, 25091, (5, 8464, 9017), ".+", "..+");
RV_ITEM(CRvFS_2200_00100, CRvByForm<CIDCalcNumber>, 25092, (5, 8466, 9003, 9005, 9018), ".+", "..+++");
RV_ITEM(CRvFS_2200_00110, CRvCopy<CIDCalcNumber>, 25093, (14671));
RV_ITEM(CRvFS_2200_00470, CRvCopy<CIDCalcNumber>, 25094, (14681));
RV_ITEM(CRvFS_2200_00480, CRvCopy<CIDCalcNumber>, 25095, (14682));
RV_ITEM(CRvFS_2200_00490, CRvChain<CIDCalcNumber>, 25096, (25093, 25094, 25095), "+++");

// --- deductions and taxable income ---------------------------------------------------------------

RV_ITEM(CRvFS_2200_00120, CRvCopy<CIDCalcNumber>, 25097, (14694));
RV_ITEM(CRvFS_2200_00130, CRvCopy<CIDCalcNumber>, 25098, (14691));
RV_ITEM(CRvFS_2200_00140, CRvCopy<CIDCalcNumber>, 25099, (14692));
RV_ITEM(CRvFS_2200_00150, CRvCopy<CIDCalcNumber>, 25100, (14693));
RV_ITEM(CRvFS_2200_00160, CRvCopy<CIDCalcNumber>, 25101, (14683));
RV_ITEM(CRvFS_2200_00170, CRvCopy<CIDCalcNumber>, 25102, (14686));
RV_ITEM(CRvFS_2200_00180, CRvCopy<CIDCalcNumber>, 25103, (14685));
RV_ITEM(CRvFS_2200_00190, CRvCopy<CIDCalcNumber>, 25104, (14696));
RV_ITEM(CRvFS_2200_00200, CRvChain<CIDCalcNumber>, 25105, (14695, 14684, 14687, 14688, 14689, 14690), "++++++");
RV_ITEM(CRvFS_2200_00210, CRvCopy<CIDCalcNumber>, 25106, (14697));
RV_ITEM(CRvFS_2200_00220, CRvChain<CIDCalcNumber>, 25107, (14698, 14720, 14722), "+++");
RV_ITEM(CRvFS_2200_00230, CRvChain<CIDCalcNumber>, 25108, (14699, 14704, 14711, 14716, 14718), "+++++");

// --- the prefectural column ----------------------------------------------------------------------

RV_ITEM(CRvFS_2200_00240, CRvChain<CIDCalcNumber>, 25109, (14749, 14755, 14756), "+++");
RV_ITEM(CRvFS_2200_00250, CRvChain<CIDCalcNumber>, 25110, (14750, 14751, 14752, 14753, 14754), "+++++");
RV_ITEM(CRvFS_2200_00260, CRvCopy<CIDCalcNumber>, 25111, (14759));
RV_ITEM(CRvFS_2200_00270, CRvCopy<CIDCalcNumber>, 25112, (14760));
RV_ITEM(CRvFS_2200_00430, CRvCopy<CIDCalcNumber>, 25113, (14761));
RV_ITEM(CRvFS_2200_00450, CRvCopy<CIDCalcNumber>, 25114, (14762));
RV_ITEM(CRvFS_2200_00280, CRvCopy<CIDCalcNumber>, 25115, (14763));
RV_ITEM(CRvFS_2200_00290, CRvChain<CIDCalcNumber>, 25116, (14764, 14765, 14767, 14768), "++++");
RV_ITEM(CRvFS_2200_00300, CRvFS22LevyAfterCredits, 25117, (25109, 25110, 25111, 25112, 25115, 25116, 25113, 25114));
RV_ITEM(CRvFS_2200_00310, CRvFS22PerCapita, 25118, (14748, 7742));
RV_ITEM(CRvFS_2200_00320, CRvCopy<CIDCalcNumber>, 25119, (14769));

// --- the municipal column ------------------------------------------------------------------------

RV_ITEM(CRvFS_2200_00330, CRvChain<CIDCalcNumber>, 25120, (14727, 14733, 14734), "+++");
RV_ITEM(CRvFS_2200_00340, CRvChain<CIDCalcNumber>, 25121, (14728, 14729, 14730, 14731, 14732), "+++++");
RV_ITEM(CRvFS_2200_00350, CRvCopy<CIDCalcNumber>, 25122, (14737));
RV_ITEM(CRvFS_2200_00360, CRvCopy<CIDCalcNumber>, 25123, (14738));
RV_ITEM(CRvFS_2200_00440, CRvCopy<CIDCalcNumber>, 25124, (14739));
RV_ITEM(CRvFS_2200_00460, CRvCopy<CIDCalcNumber>, 25125, (14740));
RV_ITEM(CRvFS_2200_00370, CRvCopy<CIDCalcNumber>, 25126, (14741));
RV_ITEM(CRvFS_2200_00380, CRvChain<CIDCalcNumber>, 25127, (14742, 14743, 14745, 14746), "++++");
RV_ITEM(CRvFS_2200_00390, CRvFS22LevyAfterCredits, 25128, (25120, 25121, 25122, 25123, 25126, 25127, 25124, 25125));
RV_ITEM(CRvFS_2200_00400, CRvFS22PerCapita, 25129, (14726, 7742));
RV_ITEM(CRvFS_2200_00410, CRvCopy<CIDCalcNumber>, 25130, (14747));

// --- the totals ----------------------------------------------------------------------------------

RV_ITEM(CRvFS_2200_00500, CRvCopy<CIDCalcNumber>, 25131, (14792));
RV_ITEM(CRvFS_2200_00420, CRvCopy<CIDCalcNumber>, 25132, (14793));

}  // namespace

#include "DataModel/forms/foreign/FS/FS_2200.items.inc"
