// The first sheet of the residents' foreign tax credit statement: the list of
// foreign income tax paid in the year and the list of foreign income tax
// reduced in the year, their totals and entry methods, the comparison of the
// two totals (the net foreign tax of the year or the reduction excess), and
// the setting of a reduction excess against the excess foreign tax carried in
// from the three years before, oldest year first.
#include "DataModel/forms/attachments/SITE_Z013/SITE_Z013_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/choices/RvTransferAccountLists.h"

namespace {

// The entry method of a list (the choice at row 0): 0 rows on the form, 1 the
// last row shows the separate sheet's total, 2 the list is on the separate
// sheet; an empty choice gives -1, which acts as 0.
int Z013Method(int methodId) { return RvxGetKisaiHohoSentaku(methodId, 0); }

// --- entry methods and the list text -------------------------------------------------------------

RV_ITEM(CRvSITE_Z01310_D3780_List, CRvListText<CIDCalcString>, 11418, (), RvxBessiItiranGaikokuzeiSentakuString);

// The flags of a list's entry method, never null: Disable and TopLock while
// the method is 2, LastLock while it is 1.
inline constexpr int kZ013Separate[] = {2, -1};
inline constexpr int kZ013LastRow[] = {1, -1};
RV_ITEM(CRvSITE_Z01310_NoufuMeisai_Disable, CRvFlagOf<CIDCalcBOOL>, 11493, (11456), RvxGetKisaiHohoSentaku,
        kZ013Separate);
RV_ITEM(CRvSITE_Z01310_NoufuMeisai_TopLock, CRvFlagOf<CIDCalcBOOL>, 11494, (11456), RvxGetKisaiHohoSentaku,
        kZ013Separate);
RV_ITEM(CRvSITE_Z01310_NoufuMeisai_LastLock, CRvFlagOf<CIDCalcBOOL>, 11495, (11456), RvxGetKisaiHohoSentaku,
        kZ013LastRow);
RV_ITEM(CRvSITE_Z01310_GengakuMeisai_Disable, CRvFlagOf<CIDCalcBOOL>, 11531, (11457), RvxGetKisaiHohoSentaku,
        kZ013Separate);
RV_ITEM(CRvSITE_Z01310_GengakuMeisai_TopLock, CRvFlagOf<CIDCalcBOOL>, 11532, (11457), RvxGetKisaiHohoSentaku,
        kZ013Separate);
RV_ITEM(CRvSITE_Z01310_GengakuMeisai_LastLock, CRvFlagOf<CIDCalcBOOL>, 11533, (11457), RvxGetKisaiHohoSentaku,
        kZ013LastRow);

// --- the rows of the two lists ----------------------------------------------------------------------

// The first text of a row. Reads (method). Entered (initial mode 1); while a
// row calculates it shows "別紙合計" under method 1 and "【別紙参照】" under
// method 2, else nothing.
class CRvZ013RowText : public CRvCalc<CRvRows<CIDInputCalcString>> {
public:
    CRvZ013RowText(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int method = Z013Method(ReadAt(0));
        if (method == 1)
            m_Value = CCmxIsValueString("別紙合計");
        else if (method == 2)
            m_Value = CCmxIsValueString("【別紙参照】");
        return 1;
    }
};

// A yen amount of a row. Reads (method, rest sum). Entered (initial mode 1);
// every amount the row takes is first written into its copy item, which the
// totals add, so that a calculated row never counts itself. A row that
// calculates refuses a value and leaves the copy alone: a refused value is
// not shown and must not be counted. While a row calculates it shows the
// rest sum under method 1, else nothing.
class CRvZ013RowAmount : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvZ013RowAmount(const CRvIdMap& map, int id, const int* reads, int copy)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED}), m_Copy(copy)
    {
        Register(id, reads);
    }

    int SetBCD(CCmxIsValueBCD value) override
    {
        if (IsCalc())
            return 0;
        CIDObject::zSetBCDValue(Id(m_Copy), GetIdx(), value);
        return CRvCalc::SetBCD(value);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Z013Method(ReadAt(0)) == 1)
            m_Value = CIDObject::zGetBCDValue(ReadAt(1), 0);
        return 1;
    }

private:
    int m_Copy;
};

// Payment rows.
RV_ITEM(CRvSITE_Z01310_00030, CRvZ013RowText, 11461, (11456));
RV_ITEM(CRvSITE_Z01310_Noufu_KakuteiDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 11464, (), 11465, 11466, 11467,
        11468);
RV_ITEM(CRvSITE_Z01310_00710, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11465, (), 11464, 0);
RV_ITEM(CRvSITE_Z01310_00060, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11466, (), 11464);
RV_ITEM(CRvSITE_Z01310_00070, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11467, (), 11464);
RV_ITEM(CRvSITE_Z01310_00080, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11468, (), 11464);
RV_ITEM(CRvSITE_Z01310_Noufu_NoufuDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 11469, (), 11470, 11471, 11472, 11473);
RV_ITEM(CRvSITE_Z01310_00730, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11470, (), 11469, 0);
RV_ITEM(CRvSITE_Z01310_00090, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11471, (), 11469);
RV_ITEM(CRvSITE_Z01310_00100, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11472, (), 11469);
RV_ITEM(CRvSITE_Z01310_00110, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11473, (), 11469);
RV_ITEM(CRvSITE_Z01310_Noufu_KeisanKaishiDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 11475, (), 11476, 11477, 11478,
        11479);
RV_ITEM(CRvSITE_Z01310_00750, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11476, (), 11475, 0);
RV_ITEM(CRvSITE_Z01310_00130, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11477, (), 11475);
RV_ITEM(CRvSITE_Z01310_00140, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11478, (), 11475);
RV_ITEM(CRvSITE_Z01310_00150, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11479, (), 11475);
RV_ITEM(CRvSITE_Z01310_Noufu_KeisanShuryouDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 11480, (), 11481, 11482, 11483,
        11484);
RV_ITEM(CRvSITE_Z01310_00770, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11481, (), 11480, 0);
RV_ITEM(CRvSITE_Z01310_00160, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11482, (), 11480);
RV_ITEM(CRvSITE_Z01310_00170, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11483, (), 11480);
RV_ITEM(CRvSITE_Z01310_00180, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11484, (), 11480);
RV_ITEM(CRvSITE_Z01310_00210, CRvZ013RowAmount, 11487, (11456, 11458), 11488);
RV_ITEM(CRvSITE_Z01310_00240, CRvZ013RowAmount, 11491, (11456, 11459), 11492);
RV_GROUP(CRvSITE_Z01310_NoufuMeisai_Struct, 11497,
         (11461, 11462, 11463, 11464, 11469, 11474, 11475, 11480, 11485, 11486, 11487, 11488, 11489, 11490, 11491, 11492,
          11496));

// Reduction rows.
RV_ITEM(CRvSITE_Z01310_00270, CRvZ013RowText, 11498, (11457));
RV_ITEM(CRvSITE_Z01310_Gengaku_NoufuDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 11501, (), 11502, 11503, 11504,
        11505);
RV_ITEM(CRvSITE_Z01310_00790, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11502, (), 11501, 0);
RV_ITEM(CRvSITE_Z01310_00300, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11503, (), 11501);
RV_ITEM(CRvSITE_Z01310_00310, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11504, (), 11501);
RV_ITEM(CRvSITE_Z01310_00320, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11505, (), 11501);
RV_ITEM(CRvSITE_Z01310_Gengaku_KeisanKaishiDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 11507, (), 11508, 11509, 11510,
        11511);
RV_ITEM(CRvSITE_Z01310_00810, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11508, (), 11507, 0);
RV_ITEM(CRvSITE_Z01310_00340, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11509, (), 11507);
RV_ITEM(CRvSITE_Z01310_00350, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11510, (), 11507);
RV_ITEM(CRvSITE_Z01310_00360, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11511, (), 11507);
RV_ITEM(CRvSITE_Z01310_Gengaku_KeisanShuryouDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 11512, (), 11513, 11514,
        11515, 11516);
RV_ITEM(CRvSITE_Z01310_00830, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11513, (), 11512, 0);
RV_ITEM(CRvSITE_Z01310_00370, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11514, (), 11512);
RV_ITEM(CRvSITE_Z01310_00380, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11515, (), 11512);
RV_ITEM(CRvSITE_Z01310_00390, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11516, (), 11512);
RV_ITEM(CRvSITE_Z01310_Gengaku_Date, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 11522, (), 11523, 11524, 11525, 11526);
RV_ITEM(CRvSITE_Z01310_00850, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11523, (), 11522, 0);
RV_ITEM(CRvSITE_Z01310_00410, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11524, (), 11522);
RV_ITEM(CRvSITE_Z01310_00420, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11525, (), 11522);
RV_ITEM(CRvSITE_Z01310_00430, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11526, (), 11522);
RV_ITEM(CRvSITE_Z01310_00460, CRvZ013RowAmount, 11529, (11457, 11460), 11530);
RV_GROUP(CRvSITE_Z01310_GengakuMeisai_Struct, 11535,
         (11498, 11499, 11500, 11501, 11506, 11507, 11512, 11517, 11522, 11527, 11528, 11529, 11530, 11534));

// --- comparison of the totals --------------------------------------------------------------------------

// Which figure of the comparison an item holds. With d = paid - reduced
// (null only when both totals are null, and a null d counts as below 0):
// d >= 0 gives the paid, the reduced and d; d < 0 gives the reduced, the paid
// and the excess reduced - paid.
enum class Z013Compare { Paid, Reduced, Net, ExcessReduced, ExcessPaid, Excess };

// Reads (paid total, reduced total).
class CRvZ013Comparison : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ013Comparison(const CRvIdMap& map, int id, const int* reads, Z013Compare figure)
        : CRvCalc(map), m_Figure(figure)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD paid = Num(11420);
        const CCmxIsValueBCD reduced = Num(11421);
        const CCmxIsValueBCD d = paid - reduced;
        const bool net = !d.IsNull() && d >= CCmxIsValueBCD(0);
        switch (m_Figure) {
        case Z013Compare::Paid: if (net) m_Value = paid; break;
        case Z013Compare::Reduced: if (net) m_Value = reduced; break;
        case Z013Compare::Net: if (net) m_Value = d; break;
        case Z013Compare::ExcessReduced: if (!net) m_Value = reduced; break;
        case Z013Compare::ExcessPaid: if (!net) m_Value = paid; break;
        case Z013Compare::Excess: if (!net) m_Value = reduced - paid; break;
        }
        return 1;
    }

private:
    Z013Compare m_Figure;
};

RV_ITEM(CRvSITE_Z01310_00480, CRvZ013Comparison, 11422, (11420, 11421), Z013Compare::Paid);
RV_ITEM(CRvSITE_Z01310_00490, CRvZ013Comparison, 11423, (11420, 11421), Z013Compare::Reduced);
RV_ITEM(CRvSITE_Z01310_00500, CRvZ013Comparison, 11424, (11420, 11421), Z013Compare::Net);
RV_ITEM(CRvSITE_Z01310_00510, CRvZ013Comparison, 11425, (11420, 11421), Z013Compare::ExcessReduced);
RV_ITEM(CRvSITE_Z01310_00520, CRvZ013Comparison, 11426, (11420, 11421), Z013Compare::ExcessPaid);
RV_ITEM(CRvSITE_Z01310_00530, CRvZ013Comparison, 11427, (11420, 11421), Z013Compare::Excess);

// --- the three years before and the set-off of the reduction excess -----------------------------------

RV_ITEM(CRvSITE_Z01310_00540, CRvYearBefore<CCmxIDCalcGroupDate>, 11428, (10), 3, 11429, 11430, 11431, 11432);
RV_ITEM(CRvSITE_Z01310_00580, CRvYearBefore<CCmxIDCalcGroupDate>, 11436, (10), 2, 11437, 11438, 11439, 11440);
RV_ITEM(CRvSITE_Z01310_00620, CRvYearBefore<CCmxIDCalcGroupDate>, 11444, (10), 1, 11445, 11446, 11447, 11448);

// The part of the reduction excess E (11427) taken from one year's excess
// foreign tax carried in, oldest year first. Reads (E, the amounts taken by
// the older years..., the year's amount): null while the year's amount is
// null; else the remainder R = E less what the older years took, and the
// year's amount when R is above it, else R. For the oldest year this is the
// smaller of E and the amount (E when equal, null when E is null).
class CRvZ013SetOff : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ013SetOff(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int last = ReadCount() - 1;
        const CCmxIsValueBCD carried = GetBCDValue(ReadAt(last));
        if (carried.IsNull())
            return 1;
        CCmxIsValueBCD rest = GetBCDValue(ReadAt(0));
        for (int i = 1; i < last; ++i)
            rest = rest - GetBCDValue(ReadAt(i));
        m_Value = rest > carried ? carried : rest;
        return 1;
    }
};

RV_ITEM(CRvSITE_Z01310_00560, CRvZ013SetOff, 11434, (11427, 11433));
RV_ITEM(CRvSITE_Z01310_00570, CRvZ013Remains, 11435, (11433, 11434));
RV_ITEM(CRvSITE_Z01310_00600, CRvZ013SetOff, 11442, (11427, 11434, 11441));
RV_ITEM(CRvSITE_Z01310_00610, CRvZ013Remains, 11443, (11441, 11442));
RV_ITEM(CRvSITE_Z01310_00640, CRvZ013SetOff, 11450, (11427, 11434, 11442, 11449));
RV_ITEM(CRvSITE_Z01310_00650, CRvZ013Remains, 11451, (11449, 11450));
RV_ITEM(CRvSITE_Z01310_00660, CRvChain<CIDCalcNumber>, 11452, (11434, 11442, 11450), "+++");
RV_ITEM(CRvSITE_Z01310_00670, CRvCopy<CIDCalcNumber>, 11453, (11427));
RV_ITEM(CRvSITE_Z01310_00680, CRvCopy<CIDCalcNumber>, 11454, (11452));
RV_ITEM(CRvSITE_Z01310_00690, CRvChain<CIDCalcNumber>, 11455, (11453, 11454), "+-");

}  // namespace

// Sums of the row copies: every row, and the rows from the fourth on.
RV_MAKE(11419, CCmxIDAutoSum, 0, -1, RV_ID(11488))
RV_MAKE(11420, CCmxIDAutoSum, 0, -1, RV_ID(11492))
RV_MAKE(11421, CCmxIDAutoSum, 0, -1, RV_ID(11530))
RV_MAKE(11458, CCmxIDAutoSum, 3, -1, RV_ID(11488))
RV_MAKE(11459, CCmxIDAutoSum, 3, -1, RV_ID(11492))
RV_MAKE(11460, CCmxIDAutoSum, 3, -1, RV_ID(11530))
// Eras of the three years' labels.
RV_MAKE(11429, CCmxIDInputGengo, 0)
RV_MAKE(11437, CCmxIDInputGengo, 0)
RV_MAKE(11445, CCmxIDInputGengo, 0)
// Entry methods of the two lists.
RV_MAKE(11456, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(11457, CIDInputNumber, CCmxIsValueBCD("0"))
// Row inputs, copies and numbers.
RV_MAKE(11486, CCmxIDGrowInputZeroNum, 10, 2, 1, 0, 1)
RV_MAKE(11488, CCmxIDGrowValueNumber, RV_ID(11487))
RV_MAKE(11490, CCmxIDGrowInputZeroNum, 10, 2, 1, 0, 1)
RV_MAKE(11492, CCmxIDGrowValueNumber, RV_ID(11491))
RV_MAKE(11496, CCmxIDGrowAutoNumber, 0)
RV_MAKE(11517, CCmxIDGrowGroupDate, RV_ID(11518), RV_ID(11519), RV_ID(11520), RV_ID(11521))
RV_MAKE(11528, CCmxIDGrowInputZeroNum, 10, 2, 1, 0, 1)
RV_MAKE(11530, CCmxIDGrowValueNumber, RV_ID(11529))
RV_MAKE(11534, CCmxIDGrowAutoNumber, 0)

namespace {

// The era, year, month and day of the reduction rows' further date follow the rows of
// their date (11517), so that each row's date has its own parts.
RV_ITEM(CRvSITE_Z01310_GengakuMeisai_11518, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11518, (), 11517, 0);
RV_ITEM(CRvSITE_Z01310_GengakuMeisai_11519, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11519, (), 11517);
RV_ITEM(CRvSITE_Z01310_GengakuMeisai_11520, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11520, (), 11517);
RV_ITEM(CRvSITE_Z01310_GengakuMeisai_11521, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11521, (), 11517);

}  // namespace

#include "DataModel/forms/attachments/SITE_Z013/SITE_Z01310.items.inc"
