// Page 2 of the share transfer statement for specified rights: so far list 2
// (the transfers outside specified accounts, each row marked general or
// listed shares, with its totals by class), the
// computation block (a product, which page 1 takes as the extra deduction of
// general column A, and a smaller-of) and the halved amounts of the half
// offset, which page 1's main columns take. Each
// main column is reduced by half of the smaller of its own result D and the
// result F of its halving column, rounded down to the yen: D - F / 2 while D
// is at least F, D / 2 while D is below F; both are empty while F is empty or
// not above 0.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvTransferAccountLists.h"

namespace {

// --- computation block ---------------------------------------------------------------------------------

// The product of the two factors, rounded down to the yen; an empty factor
// counts as 0 (empty only while both are).
class CRvSITE_KT2_20170 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12258;
    static constexpr int kReads[] = {12256, 12257, -1};
    explicit CRvSITE_KT2_20170(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CmxRoundBCD(Num(12256) * Num(12257), 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// The smaller of the two amounts, the first on a tie; an empty amount lies
// below every value, so either empty gives empty.
class CRvSITE_KT2_20210 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12261;
    static constexpr int kReads[] = {12259, 12260, -1};
    explicit CRvSITE_KT2_20210(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD first = Num(12259);
        const CCmxIsValueBCD second = Num(12260);
        m_Value = first > second ? second : first;
        return 1;
    }
};

// --- half offset ---------------------------------------------------------------------------------------

// The halved amount: D - F / 2 (above) or D / 2 (below), empty while F is
// empty or not above 0 or while D lies on the other side of F. An empty D
// counts as 0 and lies below F.
enum class RvHalf { Above, Below };
CCmxIsValueBCD Halved(const CCmxIsValueBCD& d, const CCmxIsValueBCD& f, RvHalf side)
{
    const CCmxIsValueBCD two(2);
    if (f.IsNull() || !(f > CCmxIsValueBCD(0)))
        return CCmxIsValueBCD();
    if (side == RvHalf::Above)
        return d >= f ? CmxRoundBCD(d - f / two, 0, CMX_ROUND_DOWN) : CCmxIsValueBCD();
    return d < f ? CmxRoundBCD(d / two, 0, CMX_ROUND_DOWN) : CCmxIsValueBCD();
}

class CRvSITE_KT2_20680 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12262;
    static constexpr int kReads[] = {12101, 12134, -1};
    explicit CRvSITE_KT2_20680(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12101), Num(12134), RvHalf::Above);
        return 1;
    }
};

class CRvSITE_KT2_20690 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12263;
    static constexpr int kReads[] = {12101, 12134, -1};
    explicit CRvSITE_KT2_20690(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12101), Num(12134), RvHalf::Below);
        return 1;
    }
};

class CRvSITE_KT2_20220 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12264;
    static constexpr int kReads[] = {12172, 12245, -1};
    explicit CRvSITE_KT2_20220(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12172), Num(12245), RvHalf::Above);
        return 1;
    }
};

class CRvSITE_KT2_20230 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12265;
    static constexpr int kReads[] = {12172, 12245, -1};
    explicit CRvSITE_KT2_20230(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12172), Num(12245), RvHalf::Below);
        return 1;
    }
};


// --- list 2: the transfers outside specified accounts ------------------------------------------------------

// The row codes of list 2 (the row group 12339 read last), a member tested by
// its kind; the counter of the codes given.
RV_ITEM(CRvSITE_KT2_Meisai2_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 12255,
        (12308, 12313, 12314, 12315, 12316, 12317, 12318, 12319, 12320, 12321, 12322, 12323, 12328, 12329, 12334, 12335,
         12339),
        12339, 12337, 12254, RvRowTest::ByKind);

// The texts of the share-class list, row r the text at position r.
CString ShareKindText(int position) { return RvxGetKabushikiKubunString(position); }
RV_ITEM(CRvSITE_KT2_D3770_List, CRvListText<CRvRows<CIDCalcString>>, 12336, (), ShareKindText);

// The totals of amounts 1 to 3 over the rows marked general (12306) and
// listed (12307); page 1 takes them.
RV_ITEM(CRvSITE_KT2_20620, CRvMarkTotal<CIDCalcNumber>, 12270, (12339, 12306, 12320));
RV_ITEM(CRvSITE_KT2_20630, CRvMarkTotal<CIDCalcNumber>, 12271, (12339, 12306, 12321));
RV_ITEM(CRvSITE_KT2_20640, CRvMarkTotal<CIDCalcNumber>, 12272, (12339, 12306, 12322));
RV_ITEM(CRvSITE_KT2_20650, CRvMarkTotal<CIDCalcNumber>, 12273, (12339, 12307, 12320));
RV_ITEM(CRvSITE_KT2_20660, CRvMarkTotal<CIDCalcNumber>, 12274, (12339, 12307, 12321));
RV_ITEM(CRvSITE_KT2_20670, CRvMarkTotal<CIDCalcNumber>, 12275, (12339, 12307, 12322));

// The marks of the share class: general (code 1), listed (code 2).
int ShareKindCode(int id, int row) { return RvxGetKabushikiKubunValue(id, row); }
RV_ITEM(CRvSITE_KT2_20240, CRvMark<CRvRows<CIDCalcBOOL>>, 12306, (12335), ShareKindCode, 1);
RV_ITEM(CRvSITE_KT2_20250, CRvMark<CRvRows<CIDCalcBOOL>>, 12307, (12335), ShareKindCode, 2);

// The parts of the three dates are no members of the row group; each
// follows the row count of its date.
RV_ITEM(CRvSITE_KT2_12309, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12309, (), 12308, 0);
RV_ITEM(CRvSITE_KT2_12310, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12310, (), 12308);
RV_ITEM(CRvSITE_KT2_12311, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12311, (), 12308);
RV_ITEM(CRvSITE_KT2_12312, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12312, (), 12308);
RV_ITEM(CRvSITE_KT2_12324, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12324, (), 12323, 0);
RV_ITEM(CRvSITE_KT2_12325, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12325, (), 12323);
RV_ITEM(CRvSITE_KT2_12326, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12326, (), 12323);
RV_ITEM(CRvSITE_KT2_12327, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12327, (), 12323);
RV_ITEM(CRvSITE_KT2_12330, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12330, (), 12329, 0);
RV_ITEM(CRvSITE_KT2_12331, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12331, (), 12329);
RV_ITEM(CRvSITE_KT2_12332, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12332, (), 12329);
RV_ITEM(CRvSITE_KT2_12333, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12333, (), 12329);

// The era texts of the second and the third date.
RV_ITEM(CRvSITE_KT2_20700, CRvEraText<CRvRows<CIDInputCalcString>>, 12328, (12324));
RV_ITEM(CRvSITE_KT2_20710, CRvEraText<CRvRows<CIDInputCalcString>>, 12334, (12330));

RV_GROUP(CRvSITE_KT2_Mei2_Struct, 12339,
         (12306, 12307, 12308, 12313, 12314, 12315, 12316, 12317, 12318, 12319, 12320, 12321, 12322, 12323, 12328,
          12329, 12334, 12335, 12337, 12338));

}  // namespace

RV_MAKE(12254, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(12308, CCmxIDGrowGroupDate, RV_ID(12309), RV_ID(12310), RV_ID(12311), RV_ID(12312))
RV_MAKE(12323, CCmxIDGrowGroupDate, RV_ID(12324), RV_ID(12325), RV_ID(12326), RV_ID(12327))
RV_MAKE(12329, CCmxIDGrowGroupDate, RV_ID(12330), RV_ID(12331), RV_ID(12332), RV_ID(12333))
RV_MAKE(12335, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(12338, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_KT/SITE_KT2.items.inc"
