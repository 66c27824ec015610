// The foreign tax credit sheet, page 1 (RvFZS_1100 with its rows
// RvFZS_1100_Meisai1 and RvFZS_1100_Meisai2, group "FZS_11X0Group"), 26552 to
// 26673: the foreign taxes of the year (row group 26631) and the foreign taxes
// that were reduced (row group 26672), each row with free texts, dates shown
// with their era, a payment kind and amounts converted into yen at a rate of
// the exchange-rate master. The yen total A of the first rows' second amounts
// is compared with the yen total B of the reduced taxes: A - B, when not
// negative, is the creditable foreign tax of the year (26557); otherwise the
// net reduction B - A (26560) is absorbed by the excess foreign tax carried
// from the three years before, oldest first, and what is left of each year's
// excess (26578, 26581, 26584) goes to page 2 with 26557.
//
// The rates and currencies of the three amount blocks (26619, 26620; 26625,
// 26626; 26666, 26667) are plain row inputs that the module's reference
// control 25265 keeps in step with the master by the blocks' codes.
#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

namespace {

// The era year of a date, 0 when the date does not convert to an era.
inline int RvFZS11EraYearOf(const CCmxIsValueFmDate& date, CmxGENGO& era)
{
    int year = 0, month = 0, day = 0;
    era = CMX_GENGO_NONE;
    return date.GetWareki(era, year, month, day) ? year : 0;
}

// 1 January of a Western year given as a number (read as a whole number, so
// an empty year is 0), as the era table counts it: a year of 2019 is the
// first year of the newest era. Null when that is no calendar date.
inline CCmxIsValueFmDate RvFZS11NewYear(const CCmxIsValueBCD& year)
{
    CCmxIsValueFmDate date;
    if (!date.SetSeireki(year.GetInt(), 1, 1))
        return CCmxIsValueFmDate();
    return RvxGetDate_H31toR01(date);
}

// What the era items of a row show: the era of a date item, or the era of
// 1 January of a year item (RvFZS11NewYear).
enum class RvFZS11From { Date, Year };

// Reads (date) or (year): the era's two-kanji name of a date read (empty when
// the date does not convert to an era), or of the new year of a year read, by
// the date format "ＷＷ" (empty when the year forms no date).
class CRvFZS11EraName : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZS11EraName(const CRvIdMap& map, int id, const int* reads, RvFZS11From from) : CRvCalc(map), m_From(from)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (m_From == RvFZS11From::Year) {
            const CCmxIsValueFmDate date = RvFZS11NewYear(GetBCDValue(ReadAt(0)));
            if (!date.IsNull())
                m_Value = CCmxIsValueString(date.GetFormat("ＷＷ", 1, 1, 0));
            return 1;
        }
        CmxGENGO era;
        if (RvFZS11EraYearOf(GetDateValue(ReadAt(0)), era) > 0)
            m_Value = CCmxIsValueString(CmxGetGengoString(0, era));
        return 1;
    }
    RvFZS11From m_From;
};

// Reads (date) or (year): the year within the era of the date, or of the new
// year of the year read; null when there is none. Two integer digits.
class CRvFZS11EraYear : public CRvCalc<CRvRows<CCmxIDCalcZeroNum>> {
protected:
    CRvFZS11EraYear(const CRvIdMap& map, int id, const int* reads, RvFZS11From from) : CRvCalc(map), m_From(from)
    {
        Register(id, reads);
        SetIntegerFigure(2);
        SetDecimalFigure(0);
        SetIntSuppressMode(0, 0);
        SetDecSuppressMode(0, 0);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueFmDate date =
            m_From == RvFZS11From::Year ? RvFZS11NewYear(GetBCDValue(ReadAt(0))) : GetDateValue(ReadAt(0));
        CmxGENGO era;
        if (const int year = RvFZS11EraYearOf(date, era); year > 0)
            m_Value = CCmxIsValueBCD(year);
        return 1;
    }
    RvFZS11From m_From;
};

// Reads (payment kind): "W/H" (withheld) for 1, "T/R Filing" (paid with the
// return) for 2, empty for any other kind.
class CRvFZS11PaymentKind : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZS11PaymentKind(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int kind = GetBCDValue(ReadAt(0)).GetInt();
        if (kind == 1)
            m_Value = CCmxIsValueString(CString("W/H"));
        else if (kind == 2)
            m_Value = CCmxIsValueString(CString("T/R Filing"));
        return 1;
    }
};

// Reads (flag, amount, rate): while the row's conversion flag is not 0, the
// amount times the rate rounded up to whole yen (a rate still empty gives 0);
// with the flag 0 the amount as entered. An empty flag counts as 0.
class CRvFZS11InYen : public CRvCalc<CRvRows<CIDCalcNumber>> {
protected:
    CRvFZS11InYen(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(1));
        m_Value = GetBCDValue(ReadAt(0)).GetInt() != 0 ? CmxRoundBCD(amount * GetBCDValue(ReadAt(2)), 0, CMX_ROUND_UP)
                                                       : amount;
        return 1;
    }
};

// Reads (flag, amount): the amount as entered, shown beside its yen amount
// while the row's amounts are converted (flag not 0); else empty.
class CRvFZS11AsEntered : public CRvCalc<CRvRows<CIDCalcNumber>> {
protected:
    CRvFZS11AsEntered(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (GetBCDValue(ReadAt(0)).GetInt() != 0)
            m_Value = GetBCDValue(ReadAt(1));
        return 1;
    }
};

// Which of the two amounts comes first to the smaller-of helper.
enum class RvFZS11Order { RestFirst, CarriedFirst };

// Reads (net reduction, absorbed by the older years..., excess carried from
// the year): the part of the net reduction that the year's carried excess
// absorbs. Null while nothing is carried from the year (its excess empty);
// else the smaller (RvxGetSmalKingaku, which counts null as 0) of the excess
// carried and what the older years left of the reduction, in the order
// given. The carried excess is the last read.
class CRvFZS11Absorbed : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFZS11Absorbed(const CRvIdMap& map, int id, const int* reads, RvFZS11Order order) : CRvCalc(map), m_Order(order)
    {
        Register(id, reads);
    }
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
        m_Value =
            m_Order == RvFZS11Order::RestFirst ? RvxGetSmalKingaku(rest, carried) : RvxGetSmalKingaku(carried, rest);
        return 1;
    }
    RvFZS11Order m_Order;
};

// --- the foreign taxes of the year: rows of 26631 -------------------------------------------------

RV_ITEM(CRvFZS_1100_00060, CRvFSRowDate, 26592, (26595, 26596, 26597));
RV_ITEM(CRvFZS_1100_00061, CRvFZS11EraName, 26593, (26592), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00062, CRvFZS11EraYear, 26594, (26592), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00090, CRvFSRowDate, 26598, (26601, 26602, 26603));
RV_ITEM(CRvFZS_1100_00091, CRvFZS11EraName, 26599, (26598), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00092, CRvFZS11EraYear, 26600, (26598), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00120_View, CRvFZS11PaymentKind, 26605, (26604));
RV_ITEM(CRvFZS_1100_00130, CRvFSRowDate, 26606, (26609, 26610, 26611));
RV_ITEM(CRvFZS_1100_00131, CRvFZS11EraName, 26607, (26606), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00132, CRvFZS11EraYear, 26608, (26606), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00160, CRvFSRowDate, 26612, (26615, 26616, 26617));
RV_ITEM(CRvFZS_1100_00161, CRvFZS11EraName, 26613, (26612), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00162, CRvFZS11EraYear, 26614, (26612), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00194, CRvFZS11AsEntered, 26622, (26630, 26621));
RV_ITEM(CRvFZS_1100_00193, CRvFZS11InYen, 26623, (26630, 26621, 26619));
RV_ITEM(CRvFZS_1100_00224, CRvFZS11AsEntered, 26628, (26630, 26627));
RV_ITEM(CRvFZS_1100_00223, CRvFZS11InYen, 26629, (26630, 26627, 26625));
RV_GROUP(CRvFZS_1100_Meisai1_Struct, 26631,
         (26589, 26590, 26591, 26592, 26593, 26594, 26595, 26596, 26597, 26598, 26599, 26600, 26601, 26602, 26603,
          26604, 26605, 26606, 26607, 26608, 26609, 26610, 26611, 26612, 26613, 26614, 26615, 26616, 26617, 26618,
          26619, 26620, 26621, 26622, 26623, 26624, 26625, 26626, 26627, 26628, 26629, 26630, 26632));

// --- the reduced foreign taxes: rows of 26672 -----------------------------------------------------

RV_ITEM(CRvFZS_1100_00300, CRvFSRowDate, 26636, (26639, 26640, 26641));
RV_ITEM(CRvFZS_1100_00301, CRvFZS11EraName, 26637, (26636), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00302, CRvFZS11EraYear, 26638, (26636), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00330_View, CRvFZS11PaymentKind, 26643, (26642));
RV_ITEM(CRvFZS_1100_00340, CRvFSRowDate, 26644, (26647, 26648, 26649));
RV_ITEM(CRvFZS_1100_00341, CRvFZS11EraName, 26645, (26644), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00342, CRvFZS11EraYear, 26646, (26644), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00370, CRvFSRowDate, 26650, (26653, 26654, 26655));
RV_ITEM(CRvFZS_1100_00371, CRvFZS11EraName, 26651, (26650), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00372, CRvFZS11EraYear, 26652, (26650), RvFZS11From::Date);
// The year of the row (a Western year): its era and era year.
RV_ITEM(CRvFZS_1100_00720, CRvFZS11EraName, 26657, (26656), RvFZS11From::Year);
RV_ITEM(CRvFZS_1100_00400_View, CRvFZS11EraYear, 26658, (26656), RvFZS11From::Year);
RV_ITEM(CRvFZS_1100_00410, CRvFSRowDate, 26659, (26662, 26663, 26664));
RV_ITEM(CRvFZS_1100_00411, CRvFZS11EraName, 26660, (26659), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00412, CRvFZS11EraYear, 26661, (26659), RvFZS11From::Date);
RV_ITEM(CRvFZS_1100_00444, CRvFZS11AsEntered, 26669, (26671, 26668));
RV_ITEM(CRvFZS_1100_00443, CRvFZS11InYen, 26670, (26671, 26668, 26666));
RV_GROUP(CRvFZS_1100_Meisai2_Struct, 26672,
         (26633, 26634, 26635, 26636, 26637, 26638, 26639, 26640, 26641, 26642, 26643, 26644, 26645, 26646, 26647,
          26648, 26649, 26650, 26651, 26652, 26653, 26654, 26655, 26656, 26657, 26658, 26659, 26660, 26661, 26662,
          26663, 26664, 26665, 26666, 26667, 26668, 26669, 26670, 26671, 26673));

// --- the comparison of A (26553) and B (26554) ----------------------------------------------------

RV_ITEM(CRvFZS_1100_00480, CRvFSCompare, 26555, (26553, 26554), RvFSCompareLine::NetA);
RV_ITEM(CRvFZS_1100_00490, CRvFSCompare, 26556, (26553, 26554), RvFSCompareLine::NetB);
RV_ITEM(CRvFZS_1100_00500, CRvFSCompare, 26557, (26553, 26554), RvFSCompareLine::Net);
RV_ITEM(CRvFZS_1100_00510, CRvFSCompare, 26558, (26553, 26554), RvFSCompareLine::ExcessB);
RV_ITEM(CRvFZS_1100_00520, CRvFSCompare, 26559, (26553, 26554), RvFSCompareLine::ExcessA);
RV_ITEM(CRvFZS_1100_00530, CRvFSCompare, 26560, (26553, 26554), RvFSCompareLine::Excess);

// --- the three years before the return year -------------------------------------------------------

RV_ITEM(CRvFZS_1100_00540, CRvFSPriorYear, 26561, (10), 3, RvFSDateGroup{26562, 26563, 26564, 26565});
RV_ITEM(CRvFZS_1100_00550, CRvFSPriorYear, 26566, (10), 2, RvFSDateGroup{26567, 26568, 26569, 26570});
RV_ITEM(CRvFZS_1100_00560, CRvFSPriorYear, 26571, (10), 1, RvFSDateGroup{26572, 26573, 26574, 26575});

// --- the net reduction absorbed by the excess carried, oldest year first -------------------------

RV_ITEM(CRvFZS_1100_00580, CRvFZS11Absorbed, 26577, (26560, 26576), RvFZS11Order::RestFirst);
RV_ITEM(CRvFZS_1100_00590, CRvFSWhenSet, 26578, (26576, 26577), 0, "+-");
RV_ITEM(CRvFZS_1100_00610, CRvFZS11Absorbed, 26580, (26560, 26577, 26579), RvFZS11Order::CarriedFirst);
RV_ITEM(CRvFZS_1100_00620, CRvFSWhenSet, 26581, (26579, 26580), 0, "+-");
RV_ITEM(CRvFZS_1100_00640, CRvFZS11Absorbed, 26583, (26560, 26577, 26580, 26582), RvFZS11Order::CarriedFirst);
RV_ITEM(CRvFZS_1100_00650, CRvFSWhenSet, 26584, (26582, 26583), 0, "+-");
RV_ITEM(CRvFZS_1100_00660, CRvChain<CIDCalcNumber>, 26585, (26577, 26580, 26583), "+++");
RV_ITEM(CRvFZS_1100_00670, CRvCopy<CIDCalcNumber>, 26586, (26560));
RV_ITEM(CRvFZS_1100_00680, CRvCopy<CIDCalcNumber>, 26587, (26585));
RV_ITEM(CRvFZS_1100_00690, CRvChain<CIDCalcNumber>, 26588, (26586, 26587), "+-");

}  // namespace

// The yen totals: of the first amounts (read by no calculation), A and B.
RV_MAKE(26552, CCmxIDAutoSum, 0, -1, RV_ID(26623))
RV_MAKE(26553, CCmxIDAutoSum, 0, -1, RV_ID(26629))
RV_MAKE(26554, CCmxIDAutoSum, 0, -1, RV_ID(26670))
// The eras of the three year headings.
RV_MAKE(26562, CCmxIDInputGengo, 0)
RV_MAKE(26567, CCmxIDInputGengo, 0)
RV_MAKE(26572, CCmxIDInputGengo, 0)
// The years of the row dates, and the year of the reduced taxes' rows.
RV_MAKE(26595, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(26601, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(26609, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(26615, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(26639, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(26647, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(26653, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(26656, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
RV_MAKE(26662, CCmxIDGrowInputZeroNum, 4, 0, 0, 0, 1)
// The months and days of the row dates.
RV_MAKE(26596, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26597, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26602, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26603, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26610, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26611, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26616, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26617, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26640, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26641, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26648, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26649, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26654, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26655, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26663, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
RV_MAKE(26664, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)
// The payment kinds (a new row starts at 0) and the conversion flags (at 1).
RV_MAKE(26604, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(26642, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(26630, CCmxIDGrowInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(26671, CCmxIDGrowInputNumber, CCmxIsValueBCD("1"))
// The row numbers.
RV_MAKE(26632, CCmxIDGrowAutoNumber, 0)
RV_MAKE(26673, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/module/FZS/FZS_1100.items.inc"
