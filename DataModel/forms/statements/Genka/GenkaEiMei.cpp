// The depreciation asset rows: one row per depreciable asset, 36 members at
// offsets 0 to 35 from the family's first item. The business rows (3590 to
// 3625, row group 3624) are written here; the rows of other income (3626),
// real estate (3662), agriculture (3698) and miscellaneous business (3734)
// are offset copies of them, 36 IDs apart.
//
// Each calculated member stores what its depreciation calculator gives for
// its family and its own row (null included); the calculator reads the other
// members of the row itself. The family is the one whose first item (the
// asset name) the copy moves 3590 to, so one declaration serves all five.
//
// Plain members (kind map): names and remarks 3590, 3592, 3622, 3623; cost,
// balance at the start of the year, life and special depreciation 3597, 3599,
// 3604, 3617. The formatted inputs are the maker lines at the end.
#include "DataModel/forms/statements/Genka/RvGenkaKinds.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvStatementLists.h"

namespace {

// --- calculated members -------------------------------------------------------------------------------

// Item 3596: the acquisition date, the first day of the acquisition month.
class CRvGenkaEiMei_Date : public CRvCalc<CRvRows<CIDCalcDate>> {
public:
    static constexpr int kId = 3596;
    static constexpr int kReads[] = {3593, 3594, 3595, -1};
    explicit CRvGenkaEiMei_Date(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxCalcGenkaGetDate(RvGenkaFamilyOf(Id(3590)), GetIdx() < 0 ? 0 : GetIdx());
        return 1;
    }
};

RV_ITEM(CRvGenkaEiMei_Hosyougaku, CRvHelper<CRvRows<CIDInputCalcNumber>>, 3598, (3601, 3596, 167, 3597, 3609),
        RvGenkaAmount<RvxCalcGenkaGetHosyougaku>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_Kiso, CRvHelper<CRvRows<CIDInputCalcNumber>>, 3600,
        (3601, 3596, 10, 168, 3599, 3597, 3610, 3612, 3598), RvGenkaAmount<RvxCalcGenkaGetKiso>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_Hou_Sentaku, CRvInput<CRvRows<CIDInputNumber>>, 3601, (), RvxGetSyoukyakuInitValue);
RV_ITEM(CRvGenkaEiMei_HouMei, CRvHelper<CRvRows<CIDInputCalcString>>, 3602, (3601, 3596),
        RvGenkaText<RvxCalcGenkaGetHouMei>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_Ritu, CRvHelper<CRvRows<CIDInputCalcString>>, 3605, (3601, 3596, 3604, 3603),
        RvGenkaText<RvxCalcGenkaGetRitu>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_RituUp, CRvHelper<CRvRows<CIDCalcString>>, 3606, (3601, 3596, 3612, 3598, 3608),
        RvGenkaText<RvxCalcGenkaGetRituUp>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_RituDownKakko, CRvHelper<CRvRows<CIDCalcString>>, 3607, (3601, 3596, 3606, 3605),
        RvGenkaText<RvxCalcGenkaGetRituDownKakko>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_KaiteiRitu, CRvHelper<CRvRows<CIDInputCalcString>>, 3608, (3601, 3596, 3604, 3612, 3598, 3603),
        RvGenkaText<RvxCalcGenkaGetKaiteiRitu>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_HosyouRitu, CRvHelper<CRvRows<CIDCalcString>>, 3609, (3601, 3596, 3604, 3603),
        RvGenkaText<RvxCalcGenkaGetHosyouRitu>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_KaiteiSyutoku, CRvHelper<CRvRows<CIDInputCalcNumber>>, 3610,
        (3601, 3596, 167, 3604, 3598, 3597, 3605, 3595), RvGenkaAmount<RvxCalcGenkaGetKaiteiSyutoku>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_Kikan, CRvHelper<CRvRows<CIDInputCalcNumber>>, 3611, (3601, 3596, 15, 3593, 3594, 3595),
        RvGenkaAmount<RvxCalcGenkaGetKikan>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_ChouseiMae, CRvHelper<CRvRows<CIDInputCalcNumber>>, 3612, (3601, 3596, 167, 3599, 3605, 3597),
        RvGenkaAmount<RvxCalcGenkaGetChouseiMae>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_Hutuu, CRvHelper<CRvRows<CIDInputCalcNumber>>, 3613,
        (3601, 3596, 10, 167, 168, 3597, 3599, 3600, 3604, 3605, 3608, 3611, 3612, 3598),
        RvGenkaAmount<RvxCalcGenkaGetHutuu>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_HutuuUp, CRvHelper<CRvRows<CIDCalcNumber>>, 3614, (3601, 3596, 3612, 3598, 3613),
        RvGenkaAmount<RvxCalcGenkaGetHutuuUp>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_HutuuDownKakko, CRvHelper<CRvRows<CIDCalcString>>, 3615, (3601, 3596, 3614, 3616),
        RvGenkaText<RvxCalcGenkaGetHutuuDownKakko>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_HutuuDown, CRvHelper<CRvRows<CIDCalcNumber>>, 3616, (3601, 3596, 3612, 3598, 3613),
        RvGenkaAmount<RvxCalcGenkaGetHutuuDown>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_Kei, CRvHelper<CRvRows<CIDCalcNumber>>, 3618, (3601, 3596, 3613, 3617),
        RvGenkaAmount<RvxCalcGenkaGetKei>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_Hituyou, CRvHelper<CRvRows<CIDInputCalcNumber>>, 3620, (3601, 3596, 167, 3619, 3618),
        RvGenkaAmount<RvxCalcGenkaGetHituyou>, RvItemArg(3590));
RV_ITEM(CRvGenkaEiMei_Zandaka, CRvHelper<CRvRows<CIDInputCalcNumber>>, 3621, (3601, 3596, 3599, 3597, 3618),
        RvGenkaAmount<RvxCalcGenkaGetZandaka>, RvItemArg(3590));

// Item 3624: the row group over offsets 0 to 33 and 35.
RV_GROUP(CRvGenkaEiMei_Struct, 3624,
         (3590, 3591, 3592, 3593, 3594, 3595, 3596, 3597, 3598, 3599, 3600, 3601, 3602, 3603, 3604, 3605, 3606, 3607,
          3608, 3609, 3610, 3611, 3612, 3613, 3614, 3615, 3616, 3617, 3618, 3619, 3620, 3621, 3622, 3623, 3625));

}  // namespace

// --- the other four families ----------------------------------------------------------------------------

RV_OFFSET_COPY(GenkaTaMei, CRvGenkaEiMei_, CRvGenkaTaMei_, RV_SHIFT(3590, 3625, 36), , );
RV_OFFSET_COPY(GenkaFuMei, CRvGenkaEiMei_, CRvGenkaFuMei_, RV_SHIFT(3590, 3625, 72), , );
RV_OFFSET_COPY(GenkaNoMei, CRvGenkaEiMei_, CRvGenkaNoMei_, RV_SHIFT(3590, 3625, 108), , );
RV_OFFSET_COPY(GenkaZaMei, CRvGenkaEiMei_, CRvGenkaZaMei_, RV_SHIFT(3590, 3625, 144), , );

// --- formatted inputs ---------------------------------------------------------------------------------

RV_MAKE(3591, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1)    // area or quantity
RV_MAKE(3593, CCmxIDGrowInputGengo, 0)                  // era of acquisition
RV_MAKE(3594, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)    // year of acquisition within the era
RV_MAKE(3595, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1)    // month of acquisition
RV_MAKE(3603, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))  // keep the 250 % rates
RV_MAKE(3619, CCmxIDGrowInputZeroNum, 3, 1, 1, 0, 1)    // business-use ratio in percent
RV_MAKE(3625, CCmxIDGrowAutoNumber, 0)                  // row number

#include "DataModel/forms/statements/Genka/GenkaEiMei.items.inc"
