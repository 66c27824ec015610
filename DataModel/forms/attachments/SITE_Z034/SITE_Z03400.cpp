// The share donation deduction statement of new small companies ("特定新規中小
// 会社が発行した株式の取得金額の寄附金控除額の計算明細書", sheet kind 7034): the whole
// statement repeats per page, each page row with its own sum, 40 % of an
// amount, two amounts less 2,000 and four differences, each worked out from
// its own row; the amounts less 2,000 and the differences do not go below 0.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

inline constexpr RvProportion kZ034Forty = {RvProportionOrder::ByRate, "0.4", 0, CMX_ROUND_DOWN};

// The amount less 2,000, at least 0; null while the amount is null.
class CRvZ034LessTwoThousand : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvZ034LessTwoThousand(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(0));
        if (!amount.IsNull())
            m_Value = (amount - CCmxIsValueBCD("2000")).MinusToZero();
        return 1;
    }
};

RV_ITEM(CRvSITE_Z03400_00050, CRvChain<CRvRows<CIDInputCalcNumber>>, 21570, (21568, 21569), "++");
RV_ITEM(CRvSITE_Z03400_00080, CRvProportion<CRvRows<CIDInputCalcNumber>>, 21572, (21571), kZ034Forty);
RV_ITEM(CRvSITE_Z03400_00130, CRvZ034LessTwoThousand, 21574, (21573));
RV_ITEM(CRvSITE_Z03400_00140, CRvChain<CRvRows<CIDInputCalcNumber>>, 21575, (21572, 21569), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z03400_00160, CRvZ034LessTwoThousand, 21577, (21576));
RV_ITEM(CRvSITE_Z03400_00220, CRvChain<CRvRows<CIDInputCalcNumber>>, 21583, (21581, 21582), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z03400_00280, CRvChain<CRvRows<CIDInputCalcNumber>>, 21589, (21587, 21588), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z03400_00340, CRvChain<CRvRows<CIDInputCalcNumber>>, 21595, (21593, 21594), "+-", RvFloorAtZero);

RV_GROUP(CRvSITE_Z03400_Page_Struct, 21599,
         (21568, 21569, 21570, 21571, 21572, 21573, 21574, 21575, 21576, 21577, 21578, 21579, 21580, 21581, 21582,
          21583, 21584, 21585, 21586, 21587, 21588, 21589, 21590, 21591, 21592, 21593, 21594, 21595, 21596, 21597,
          21598));

}  // namespace

RV_MAKE(21580, CCmxIDGrowInputZeroNum, 3, 2, 1, 0, 1)
RV_MAKE(21586, CCmxIDGrowInputZeroNum, 3, 2, 1, 0, 1)
RV_MAKE(21592, CCmxIDGrowInputZeroNum, 3, 2, 1, 0, 1)
RV_MAKE(21598, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z034/SITE_Z03400.items.inc"
