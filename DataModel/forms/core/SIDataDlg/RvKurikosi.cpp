// The figures a return hands over to the following year: the taxpayer's
// personal code (362), the return's date moved on by one year (363) and the
// split of the three losses of page 4 of the loss return into the part left
// over and the part used up (364, which writes 365 to 370). Nothing of the
// data model reads them; they are the carry-over data of the next year.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/dates/RvDateUtilities.h"

namespace {

RV_ITEM(CRvKurikosi_KojinCode, CRvCopy<CIDCalcString>, 362, (2));

// Item 363: the return's date (10) one year on, kept to the year (1 January
// of it, in the era of that day), a year from 1 January to 30 April 2019
// taken as the first year of the new era.
class CRvKurikosi_SinkokuDate : public CRvCalc<CIDCalcDate> {
public:
    static constexpr int kId = 363;
    static constexpr int kReads[] = {10, -1};
    explicit CRvKurikosi_SinkokuDate(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CCmxIsValueFmDate date = CIDObject::zGetDateValue(Id(10), 0);
        date.AddYear(1);
        date.Truncate(2);
        m_Value = RvxGetDate_H31toR01(date);
        return 1;
    }
};

// Item 364: the split of the three losses A (10319), B (10320) and C (10321)
// of page 4 over the amount T (9994) that they are set against, with the
// parts P (10361) and Q (10362) and the whole K (7762). Each loss makes a
// pair of outputs, the part left over first and the part used up second:
// (365, 366) for A, (367, 368) for B, (369, 370) for C. Every run writes all
// six, null where its case leaves an output empty. The amounts follow the
// amount rules: a sum or difference is null only when both sides are null,
// and a null amount is not above 0. The other amounts of page 4 in the read
// list run the control when they change but change no result.
class CRvKurikosi_ZennenSonshitsu_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 364;
    static constexpr int kReads[] = {10319, 10320, 10321, 7762,  9994,  10335, 10336,
                                     10337, 10338, 10349, 10350, 10361, 10362, -1};
    explicit CRvKurikosi_ZennenSonshitsu_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override;

private:
    // A loss as a positive amount: null when the item is null or 0, else the
    // item negated.
    CCmxIsValueBCD Loss(int id, int row)
    {
        const CCmxIsValueBCD v = NumAt(id, row);
        return v.IsNullOrZero() ? CCmxIsValueBCD() : -v;
    }
    // An amount below 0 as a positive amount; null for null, 0 and above.
    CCmxIsValueBCD Shortfall(int id, int row)
    {
        const CCmxIsValueBCD v = NumAt(id, row);
        return !v.IsNull() && v < CCmxIsValueBCD(0) ? -v : CCmxIsValueBCD();
    }

    // The six outputs, 365 to 370.
    struct Split {
        CCmxIsValueBCD leftA, usedA, leftB, usedB, leftC, usedC;
    };

    // X distributed over B and C (367 to 370). The last way, B less X, is
    // taken only while lastWayAllowed holds.
    static void Distribute(Split& s, const CCmxIsValueBCD& x, const CCmxIsValueBCD& b, const CCmxIsValueBCD& c,
                           const CCmxIsValueBCD& p, const CCmxIsValueBCD& q, bool lastWayAllowed)
    {
        const CCmxIsValueBCD zero(0);
        if (c > zero && q > zero && x - p > zero) {
            if ((c + p) - x > zero) {
                s.leftB = b - p;
                s.usedB = p;
                s.leftC = c - (x - p);
                s.usedC = x - p;
            } else {
                s.leftB = b - (x - c);
                s.usedB = x - c;
                s.usedC = c;
            }
        } else if (c > zero && x - b > zero) {
            s.usedB = b;
            s.leftC = c - (x - b);
            s.usedC = x - b;
        } else if (lastWayAllowed) {
            s.leftB = b - x;
            s.usedB = x;
            s.leftC = c;
        }
    }
};

int CRvKurikosi_ZennenSonshitsu_Ctrl::Calc()
{
    const CCmxIsValueBCD zero(0);
    const CCmxIsValueBCD a = Loss(10319, 0);
    const CCmxIsValueBCD b = Loss(10320, 0);
    const CCmxIsValueBCD c = Loss(10321, 0);
    const CCmxIsValueBCD t = Shortfall(9994, 0);
    const CCmxIsValueBCD whole = NumAt(7762, 0);
    const CCmxIsValueBCD k = whole.IsNull() ? whole : -whole;
    const CCmxIsValueBCD p = NumAt(10361, 0);
    const CCmxIsValueBCD q = NumAt(10362, 0);

    Split s;
    if (a.IsNull()) {
        Distribute(s, t, b, c, p, q, b - t > zero);
    } else {
        const CCmxIsValueBCD r = (t - p) - q;
        if (a - r > zero && r > zero) {
            s.leftA = (k - t) - (((b - p) + c) - q);
            s.usedA = r;
            s.leftB = b - p;
            s.usedB = p;
            s.leftC = c - q;
            s.usedC = q;
        } else if (a - r > zero) {
            s.leftA = a;
            Distribute(s, t, b, c, p, q, true);
        } else {
            s.usedA = a;
            Distribute(s, t - a, b, c, p, q, true);
        }
    }
    CIDObject::zSetBCDValue(Id(365), 0, s.leftA);
    CIDObject::zSetBCDValue(Id(366), 0, s.usedA);
    CIDObject::zSetBCDValue(Id(367), 0, s.leftB);
    CIDObject::zSetBCDValue(Id(368), 0, s.usedB);
    CIDObject::zSetBCDValue(Id(369), 0, s.leftC);
    CIDObject::zSetBCDValue(Id(370), 0, s.usedC);
    return 1;
}

}  // namespace

#include "DataModel/forms/core/SIDataDlg/RvKurikosi.items.inc"
