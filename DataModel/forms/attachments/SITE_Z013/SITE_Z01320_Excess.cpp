// The second sheet of the residents' foreign tax credit statement: the excess
// foreign tax carried in from the three years before (after the reductions
// the first sheet sets against it) and its credit within the year's own limit
// margins, the oldest year's excess first and each year's excess against the
// national margin first, then the prefectural, then the municipal one; what
// is credited and left per year (years -2 and -1 only: the excess of year -3
// expires), the parts of the margins used and left, and the totals.
#include "DataModel/forms/attachments/SITE_Z013/SITE_Z013_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The smaller of the first two reads (null when either is null): a credit
// of one year's excess out of one margin or room.
class CRvZ013Credit : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ013Credit(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = RvZ013Smaller(GetBCDValue(ReadAt(0)), GetBCDValue(ReadAt(1)));
        return 1;
    }
};

// What is left of a margin for the younger years: first read less the
// second, never below 0 (the base raises a negative result to 0).
class CRvZ013Room : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvZ013Room(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(0)) - GetBCDValue(ReadAt(1));
        return 1;
    }
};

// The excess of a year credited. Reads (the year's excess carried in, its
// three credits): null while the excess is null, else the sum of the credits.
class CRvZ013Credited : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ013Credited(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (GetBCDValue(ReadAt(0)).IsNull())
            return 1;
        CCmxIsValueBCD sum;
        for (int i = 1; i < ReadCount(); ++i)
            sum = sum + GetBCDValue(ReadAt(i));
        m_Value = sum;
        return 1;
    }
};

// --- the excess carried in, credited and left ----------------------------------------------------------------

RV_ITEM(CRvSITE_Z01320_00290, CRvCopy<CIDInputCalcNumber>, 11573, (11435));
RV_ITEM(CRvSITE_Z01320_00300, CRvZ013Credited, 11574, (11573, 11678, 11680, 11682));
RV_ITEM(CRvSITE_Z01320_00410, CRvCopy<CIDInputCalcNumber>, 11592, (11443));
RV_ITEM(CRvSITE_Z01320_00420, CRvZ013Credited, 11593, (11592, 11683, 11685, 11687));
RV_ITEM(CRvSITE_Z01320_00430, CRvZ013Remains, 11594, (11592, 11593));
RV_ITEM(CRvSITE_Z01320_00540, CRvCopy<CIDInputCalcNumber>, 11612, (11451));
RV_ITEM(CRvSITE_Z01320_00550, CRvZ013Credited, 11613, (11612, 11688, 11690, 11692));
RV_ITEM(CRvSITE_Z01320_00560, CRvZ013Remains, 11614, (11612, 11613));
RV_ITEM(CRvSITE_Z01320_00690, CRvChain<CIDCalcNumber>, 11627, (11573, 11592, 11612), "+++");
RV_ITEM(CRvSITE_Z01320_00700, CRvChain<CIDCalcNumber>, 11628, (11574, 11593, 11613), "+++");
RV_ITEM(CRvSITE_Z01320_00710, CRvChain<CIDCalcNumber>, 11629, (11594, 11614), "++");

// --- the year's margins, used and left --------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z01320_00720, CRvCopy<CIDCalcNumber>, 11630, (11555));
RV_ITEM(CRvSITE_Z01320_00730, CRvChain<CIDCalcNumber>, 11631, (11678, 11683, 11688), "+++");
RV_ITEM(CRvSITE_Z01320_00740, CRvZ013Remains, 11632, (11630, 11631));
RV_ITEM(CRvSITE_Z01320_00750, CRvCopy<CIDCalcNumber>, 11633, (11556));
RV_ITEM(CRvSITE_Z01320_00760, CRvChain<CIDCalcNumber>, 11634, (11680, 11685, 11690), "+++");
RV_ITEM(CRvSITE_Z01320_00770, CRvZ013Remains, 11635, (11633, 11634));
RV_ITEM(CRvSITE_Z01320_00780, CRvCopy<CIDCalcNumber>, 11636, (11557));
RV_ITEM(CRvSITE_Z01320_00790, CRvChain<CIDCalcNumber>, 11637, (11682, 11687, 11692), "+++");
RV_ITEM(CRvSITE_Z01320_00800, CRvZ013Remains, 11638, (11636, 11637));
RV_ITEM(CRvSITE_Z01320_00810, CRvChain<CIDCalcNumber>, 11639, (11630, 11633, 11636), "+++");
RV_ITEM(CRvSITE_Z01320_00820, CRvChain<CIDCalcNumber>, 11640, (11631, 11634, 11637), "+++");
RV_ITEM(CRvSITE_Z01320_00830, CRvChain<CIDCalcNumber>, 11641, (11632, 11635, 11638), "+++");

// --- work items: credits, rests and rooms ----------------------------------------------------------------------

// Year -3's excess against the year's margins.
RV_ITEM(CRvSITE_Z01320_A1, CRvZ013Credit, 11678, (11630, 11573));
RV_ITEM(CRvSITE_Z01320_A2, CRvChain<CIDCalcNumber>, 11679, (11573, 11678), "+-");
RV_ITEM(CRvSITE_Z01320_B1, CRvZ013Credit, 11680, (11633, 11679));
RV_ITEM(CRvSITE_Z01320_B2, CRvChain<CIDCalcNumber>, 11681, (11679, 11680), "+-");
RV_ITEM(CRvSITE_Z01320_C1, CRvZ013Credit, 11682, (11636, 11681));
// Year -2's excess against the rooms year -3 left.
RV_ITEM(CRvSITE_Z01320_D1, CRvZ013Credit, 11683, (11592, 11693));
RV_ITEM(CRvSITE_Z01320_D2, CRvChain<CIDCalcNumber>, 11684, (11592, 11683), "+-");
RV_ITEM(CRvSITE_Z01320_E1, CRvZ013Credit, 11685, (11684, 11694));
RV_ITEM(CRvSITE_Z01320_E2, CRvChain<CIDCalcNumber>, 11686, (11684, 11685), "+-");
RV_ITEM(CRvSITE_Z01320_F1, CRvZ013Credit, 11687, (11686, 11695));
// Year -1's excess against the rooms year -2 left.
RV_ITEM(CRvSITE_Z01320_G1, CRvZ013Credit, 11688, (11612, 11696));
RV_ITEM(CRvSITE_Z01320_G2, CRvChain<CIDCalcNumber>, 11689, (11612, 11688), "+-");
RV_ITEM(CRvSITE_Z01320_H1, CRvZ013Credit, 11690, (11689, 11697));
RV_ITEM(CRvSITE_Z01320_H2, CRvChain<CIDCalcNumber>, 11691, (11689, 11690), "+-");
RV_ITEM(CRvSITE_Z01320_I1, CRvZ013Credit, 11692, (11691, 11698));
// The rooms: the national one after year -3 is the margin less the whole
// excess of year -3 credited, so that it is 0 once that excess spilled over
// into the local margins.
RV_ITEM(CRvSITE_Z01320_W1, CRvZ013Room, 11693, (11630, 11574));
RV_ITEM(CRvSITE_Z01320_W2, CRvZ013Room, 11694, (11633, 11680));
RV_ITEM(CRvSITE_Z01320_W3, CRvZ013Room, 11695, (11636, 11682));
RV_ITEM(CRvSITE_Z01320_W4, CRvZ013Room, 11696, (11693, 11683));
RV_ITEM(CRvSITE_Z01320_W5, CRvZ013Room, 11697, (11694, 11685));
RV_ITEM(CRvSITE_Z01320_W6, CRvZ013Room, 11698, (11695, 11687));

}  // namespace

#include "DataModel/forms/attachments/SITE_Z013/SITE_Z01320_Excess.items.inc"
