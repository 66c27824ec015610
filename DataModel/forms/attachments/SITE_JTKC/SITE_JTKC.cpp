// The statement of the credit for quake-proofing of a home and of the special
// credit for specified renovations ("住宅耐震改修特別控除額・住宅特定改修特別税額控除額の計算明細書",
// sheet kind 217, group "SITE_JTKCGroup"), four sheets SITE_JTKC1 to
// SITE_JTKC4. Section I works out the quake-proofing credit that the return
// takes (11328); section II is amounts that the user types, with the ten- and
// five-percent items beside them, which nothing outside the statement reads.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvNamedText.h"

namespace {

// The most of the quake-proofing cost that the credit takes, in yen.
constexpr const char* kQuakeProofingCap = "2500000";

// The note of the sheets: the results of section II go to no other form.
class CRvSITE_JTKC_Common_90500 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 11323;
    static constexpr int kReads[] = {-1};
    explicit CRvSITE_JTKC_Common_90500(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString(RvDxGetNamedText(
            "RvSITE_JTKC_Common_90500",
            "ご注意：「Ⅱ 住宅特定改修特別税額控除額の計算」で入力・計算された結果は、他の帳票へ転記されません。"));
        return 1;
    }
};

// Reads (cost): null while the cost is null; else the cost, at most the cap.
class CRvJtkcCapped : public CRvCalc<CIDCalcNumber> {
public:
    CRvJtkcCapped(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD cost = CIDObject::zGetBCDValue(ReadAt(0), 0);
        if (cost.IsNull())
            return 1;
        const CCmxIsValueBCD cap(kQuakeProofingCap);
        m_Value = cost < cap ? cost : cap;
        return 1;
    }
};

// Reads (amount): null while the amount is null; else the amount times the
// rate, cut to whole hundreds of yen by the round-number base.
class CRvJtkcCredit : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    CRvJtkcCredit(const CRvIdMap& map, int id, const int* reads, const char* rate) : CRvCalc(map), m_Rate(rate)
    {
        Register(id, reads);
        Init(2, CMX_ROUND_DOWN);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = CIDObject::zGetBCDValue(ReadAt(0), 0);
        if (!amount.IsNull())
            m_Value = amount * CCmxIsValueBCD(m_Rate);
        return 1;
    }

private:
    const char* m_Rate;
};

// The ten- and five-percent items of section II, which start calculated: in
// modes 3 and 4, reads (amount): null while the amount is null; else the
// amount times the rate, cut to whole hundreds of yen.
class CRvJtkcRate : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvJtkcRate(const CRvIdMap& map, int id, const int* reads, const char* rate) : CRvCalc(map), m_Rate(rate)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = CIDObject::zGetBCDValue(ReadAt(0), 0);
        if (!amount.IsNull())
            m_Value = CmxRoundBCD(amount * CCmxIsValueBCD(m_Rate), 2, CMX_ROUND_DOWN);
        return 1;
    }

private:
    const char* m_Rate;
};

// --- sheet 1: section I, the quake-proofing credit ----------------------------------------------

RV_ITEM(CRvSITE_JTKC1_00050, CRvChain<CCmxIDCalcPlusNumber>, 11326, (11324, 11325), "+-");
RV_ITEM(CRvSITE_JTKC1_00070, CRvJtkcCapped, 11327, (11326));
RV_ITEM(CRvSITE_JTKC1_00080, CRvJtkcCredit, 11328, (11327), "0.1");

// --- section II: the ten- and five-percent items, the difference of sheet 4 -------------------

RV_ITEM(CRvSITE_JTKC1_00300, CRvJtkcRate, 11350, (11349), "0.1");
RV_ITEM(CRvSITE_JTKC2_00070, CRvJtkcRate, 11362, (11361), "0.1");
RV_ITEM(CRvSITE_JTKC2_00140, CRvJtkcRate, 11368, (11367), "0.1");
RV_ITEM(CRvSITE_JTKC2_00250, CRvJtkcRate, 11378, (11377), "0.1");
RV_ITEM(CRvSITE_JTKC3_00140, CRvJtkcRate, 11393, (11392), "0.1");
RV_ITEM(CRvSITE_JTKC3_00330, CRvJtkcRate, 11401, (11400), "0.1");
// The difference of sheet 4, which may be below 0.
RV_ITEM(CRvSITE_JTKC4_00050, CRvChain<CIDInputCalcNumber>, 11408, (11406, 11407), "+-");
RV_ITEM(CRvSITE_JTKC4_00100, CRvJtkcRate, 11413, (11412), "0.05");

}  // namespace

// The date of sheet 1 with its era (two-kanji name), the row numbers of the
// two detail tables, the two flags of sheet 3 (unticked) and the number after
// the statement (0).
RV_MAKE(11329, CCmxIDGroupDate, RV_ID(11330), RV_ID(11331), RV_ID(11332), RV_ID(11333))
RV_MAKE(11330, CCmxIDInputGengo, 0)
RV_MAKE(11352, CCmxIDGrowAutoNumber, 0)
RV_MAKE(11354, CCmxIDGrowAutoNumber, 0)
RV_MAKE(11394, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(11395, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(11417, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/SITE_JTKC/SITE_JTKC.items.inc"
