// Sheet 1 of the housing-loan credit statement: the residential ratios of
// the year-end balance columns (E dwelling, F land, G dwelling and land, H
// extension) in percent with one decimal, and their printed whole and
// decimal parts. The ratios come from the areas and the residential part of
// the extension's cost in the acquisition data.
#include "DataModel/forms/attachments/SITE_J11/SITE_J11_Rules.h"

namespace {

// part / whole x 100, cut to two decimals and then raised to one; null when
// either is null or the whole is 0.
CCmxIsValueBCD RvJ11Ratio(const CCmxIsValueBCD& part, const CCmxIsValueBCD& whole)
{
    if (part.IsNull() || whole.IsNull() || whole == CCmxIsValueBCD(0))
        return CCmxIsValueBCD();
    CCmxIsValueBCD r = part / whole * CCmxIsValueBCD("100");
    r = CmxRoundBCD(r, -2, CMX_ROUND_DOWN);
    return CmxRoundBCD(r, -1, CMX_ROUND_UP);
}

// A ratio of 90.0 or more counts as 100.0.
CCmxIsValueBCD RvJ11Full(const CCmxIsValueBCD& r)
{
    if (!r.IsNull() && r >= CCmxIsValueBCD("90.0"))
        return CCmxIsValueBCD("100.0");
    return r;
}

// The ratio of the dwelling or of the extension. Reads (part, whole).
class CRvJ11PlainRatio : public CRvCalc<CIDCalcNumber> {
public:
    CRvJ11PlainRatio(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = RvJ11Full(RvJ11Ratio(CIDObject::zGetBCDValue(ReadAt(0), 0), CIDObject::zGetBCDValue(ReadAt(1), 0)));
        return 1;
    }
};

RV_ITEM(CRvSITE_J11_00370, CRvJ11PlainRatio, 10956, (10887, 10886));
RV_ITEM(CRvSITE_J11_00550, CRvJ11PlainRatio, 10986, (10917, 10914));

// The land's ratio: the dwelling's ratio 10956 when the dwelling's own
// ratio lies 0.0 to 10.0 above the land's, else the land's (100.0 from
// 90.0 on); null while the land's ratio is null.
class CRvSITE_J11_00430 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10966;
    static constexpr int kReads[] = {10899, 10898, 10956, 10886, 10887, -1};
    explicit CRvSITE_J11_00430(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD land = RvJ11Ratio(Num(10899), Num(10898));
        const CCmxIsValueBCD dwelling = RvJ11Ratio(Num(10887), Num(10886));
        if (land.IsNull())
            return 1;
        const CCmxIsValueBCD above = dwelling - land;
        if (!Num(10956).IsNull() && above >= CCmxIsValueBCD("0.0") && above <= CCmxIsValueBCD("10.0"))
            m_Value = Num(10956);
        else
            m_Value = RvJ11Full(land);
        return 1;
    }
};

// The ratio of column G: the dwelling's ratio while the dwelling's and the
// land's agree (equal, both null, or one null and the other 0), else null.
class CRvSITE_J11_00490 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10976;
    static constexpr int kReads[] = {10956, 10966, -1};
    explicit CRvSITE_J11_00490(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD dwelling = Num(10956);
        const CCmxIsValueBCD land = Num(10966);
        const CCmxIsValueBCD zero(0);
        bool agree = false;
        if (dwelling.IsNull() || land.IsNull())
            agree = (dwelling.IsNull() && land.IsNull()) || (dwelling.IsNull() && land == zero) ||
                    (land.IsNull() && dwelling == zero);
        else
            agree = dwelling == land;
        if (agree)
            m_Value = dwelling;
        return 1;
    }
};

// --- the printed parts: one decimal; only the land's keeps the sign -------------------------------

RV_ITEM(CRvSITE_J11_00372_Prn, CRvJ11Whole, 10957, (10956));
RV_ITEM(CRvSITE_J11_00374_Prn, CRvJ11Decimals, 10958, (10956), 1, RvJ11Sign::Positive);
RV_ITEM(CRvSITE_J11_00432_Prn, CRvJ11Whole, 10967, (10966));
RV_ITEM(CRvSITE_J11_00434_Prn, CRvJ11Decimals, 10968, (10966), 1, RvJ11Sign::Keep);
RV_ITEM(CRvSITE_J11_00492_Prn, CRvJ11Whole, 10977, (10976));
RV_ITEM(CRvSITE_J11_00494_Prn, CRvJ11Decimals, 10978, (10976), 1, RvJ11Sign::Positive);
RV_ITEM(CRvSITE_J11_00552_Prn, CRvJ11Whole, 10987, (10986));
RV_ITEM(CRvSITE_J11_00554_Prn, CRvJ11Decimals, 10988, (10986), 1, RvJ11Sign::Positive);

}  // namespace

#include "DataModel/forms/attachments/SITE_J11/SITE_J11_Ratios.items.inc"
