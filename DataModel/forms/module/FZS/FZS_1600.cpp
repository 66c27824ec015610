// The payment schedule letter (RvFZS_1600), 26926 to 26955: for the year
// after the return year, the due dates as English texts and the amounts:
// the return's income tax (from the computation sheet), the non-resident
// tax, the two prepayment instalments of next year's income tax, and the
// local inhabitants tax in one payment or four instalments (by the choice
// 25376 of the module's basic data) or deducted from salary.
//
// Every amount line from 00180 to 00270 reads 25321 first and is empty while
// it is TRUE (no prepayment or local tax is shown); the year lines and the
// date texts stay filled. Line 00210 (26943) is also the data side's first
// instalment or single payment of the local inhabitants tax.
#include "DataModel/forms/module/FZS/RvFZSComputation.h"

namespace {

// The due dates of the schedule: month and day fixed, only the year computed
// (the return year + 1, once + 2). They are right for one tax year only.
constexpr RvFZSDate kMarch17 = {"March 17, %4d", 1, 1};
constexpr RvFZSDate kApril23 = {"(April 23, %4d for ABT)", 1, 1};
constexpr RvFZSDate kJune30 = {"June 30, %4d", 1, 1};
constexpr RvFZSDate kJuly31 = {"July 31, %4d", 1, 1};
constexpr RvFZSDate kSeptember1 = {"September 1, %4d", 1, 1};
constexpr RvFZSDate kOctober31 = {"October 31, %4d", 1, 1};
constexpr RvFZSDate kDecember1 = {"December 1, %4d", 1, 1};
constexpr RvFZSDate kFebruary2 = {"February 2, %4d", 2, 1};
constexpr RvFZSDate kJulyAndNovember = {"July and November, %4d.", 1, 1};
constexpr RvFZSDate kJuly31AndDecember1 = {"July 31, %4d and December 1, %4d.", 1, 2};
constexpr RvFZSDate kJune = {"June %4d.", 1, 1};
constexpr RvFZSDate kJune30OrInstalments = {
    "June 30, %4d, or otherwise in 4 installments on the respective dates indicated,", 1, 1};

// Reads (26441): the income tax still due, thousands separated; a refund
// (below 0) between "(" and ")"; an empty text for 0; null for null.
class CRvFZSIncomeTaxText : public CRvCalc<CIDCalcString> {
protected:
    CRvFZSIncomeTaxText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD v = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD zero(0);
        if (v.IsNull())
            return 1;
        if (v > zero)
            m_Value = CCmxIsValueString(v.GetString(64, -1, -1, -1, 0));
        else if (v < zero)
            m_Value = CCmxIsValueString("(" + (-v).GetString(64, -1, -1, -1, 0) + ")");
        else
            m_Value = CCmxIsValueString(CString(""));
        return 1;
    }
};

// Reads (26892): the non-resident tax while it is neither null nor 0, else null.
class CRvFZSNonResidentTax : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFZSNonResidentTax(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD v = GetBCDValue(ReadAt(0));
        m_Value = v.IsNullOrZero() ? CCmxIsValueBCD() : v;
        return 1;
    }
};

// Reads (25321, 25376, [the single payment,] the instalment): empty while
// 25321 is TRUE; with 25376 (a whole number) 0 the single payment (empty on
// the lines without one), any other value the instalment.
class CRvFZSLocalTaxPayment : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFZSLocalTaxPayment(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (IsTrue(ReadAt(0)))
            return 1;
        const bool single = GetBCDValue(ReadAt(1)).GetInt() == 0;
        const bool hasSingle = ReadCount() == 4;
        if (single && hasSingle)
            m_Value = GetBCDValue(ReadAt(2));
        else if (!single)
            m_Value = GetBCDValue(ReadAt(ReadCount() - 1));
        return 1;
    }
};

RV_ITEM(CRvFZS_1600_00020, CRvFZSYear, 26926, (15), 1);
RV_ITEM(CRvFZS_1600_00030, CRvFZSDateText, 26927, (15), kMarch17);
RV_ITEM(CRvFZS_1600_00040, CRvFZSDateText, 26928, (15), kApril23);
RV_ITEM(CRvFZS_1600_00050, CRvFZSDateText, 26929, (15), kJune30);
RV_ITEM(CRvFZS_1600_00060, CRvFZSDateText, 26930, (15), kJuly31);
RV_ITEM(CRvFZS_1600_00070, CRvFZSDateText, 26931, (15), kSeptember1);
RV_ITEM(CRvFZS_1600_00080, CRvFZSDateText, 26932, (15), kOctober31);
RV_ITEM(CRvFZS_1600_00090, CRvFZSDateText, 26933, (15), kDecember1);
RV_ITEM(CRvFZS_1600_00100, CRvFZSDateText, 26934, (15), kFebruary2);
RV_ITEM(CRvFZS_1600_00120, CRvFZSIncomeTaxText, 26935, (26441));
RV_ITEM(CRvFZS_1600_00130, CRvCopy<CIDCalcString>, 26936, (26935));
RV_ITEM(CRvFZS_1600_00150, CRvFZSNonResidentTax, 26937, (26892));
RV_ITEM(CRvFZS_1600_00160, CRvCopy<CIDCalcNumber>, 26938, (26937));
RV_ITEM(CRvFZS_1600_00170, CRvFZSYear, 26939, (15), 1);
// The prepayment instalments of next year's income tax and their sum.
RV_ITEM(CRvFZS_1600_00180, CRvChain<CIDCalcNumber>, 26940, (25321, 14588), "G+");
RV_ITEM(CRvFZS_1600_00190, CRvChain<CIDCalcNumber>, 26941, (25321, 14589), "G+");
RV_ITEM(CRvFZS_1600_00200, CRvChain<CIDCalcNumber>, 26942, (25321, 26940, 26941), "G++");
// The local inhabitants tax: the single payment or the first instalment,
// then the second to the fourth, and their sum.
RV_ITEM(CRvFZS_1600_00210, CRvFZSLocalTaxPayment, 26943, (25321, 25376, 14605, 14592));
RV_ITEM(CRvFZS_1600_00220, CRvFZSLocalTaxPayment, 26944, (25321, 25376, 14593));
RV_ITEM(CRvFZS_1600_00230, CRvFZSLocalTaxPayment, 26945, (25321, 25376, 14594));
RV_ITEM(CRvFZS_1600_00240, CRvFZSLocalTaxPayment, 26946, (25321, 25376, 14595));
RV_ITEM(CRvFZS_1600_00250, CRvChain<CIDCalcNumber>, 26947, (25321, 26943, 26944, 26945, 26946), "G++++");
// The local inhabitants tax deducted from salary.
RV_ITEM(CRvFZS_1600_00260, CRvChain<CIDCalcNumber>, 26948, (25321, 14606), "G+");
RV_ITEM(CRvFZS_1600_00270, CRvChain<CIDCalcNumber>, 26949, (25321, 26948), "G+");
RV_ITEM(CRvFZS_1600_00280, CRvFZSDateText, 26950, (15), kJulyAndNovember);
RV_ITEM(CRvFZS_1600_00290, CRvFZSDateText, 26951, (15), kJuly31AndDecember1);
RV_ITEM(CRvFZS_1600_00320, CRvFZSDateText, 26952, (15), kJune);
RV_ITEM(CRvFZS_1600_00330, CRvFZSDateText, 26953, (15), kJune30OrInstalments);
RV_ITEM(CRvFZS_1600_00340, CRvFZSYear, 26954, (15), 1);
RV_ITEM(CRvFZS_1600_00350, CRvFZSYear, 26955, (15), 2);

}  // namespace

#include "DataModel/forms/module/FZS/FZS_1600.items.inc"
