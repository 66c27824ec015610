// The special repair reserve statement ("特別修繕準備金に関する明細書", sheet
// kind 7017, group "Z01700Group"): per page row the flags of two choices, a
// proportional amount and a copied amount with its difference; per detail
// row sums and differences, a three-quarter amount, a difference kept from
// going below 0, a proportional amount, a fifth and a remainder; the totals
// of nineteen detail columns over all rows and the sheet's disable flag.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// Reads (choice): null, then TRUE while the choice at the own row, read as a
// whole number (an empty choice reads 0), is one of two values.
class CRvZ017Flag : public CRvCalc<CRvRows<CIDCalcBOOL>> {
public:
    CRvZ017Flag(const CRvIdMap& map, int id, const int* reads, int first, int second)
        : CRvCalc(map), m_First(first), m_Second(second)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL();
        const int choice = GetBCDValue(ReadAt(0)).GetInt();
        if (choice == m_First || choice == m_Second)
            m_Value = CCmxIsValueBOOL(1);
        return 1;
    }

private:
    int m_First, m_Second;
};

inline constexpr RvProportion kProportional = {RvProportionOrder::ProductFirst, nullptr, 0, CMX_ROUND_DOWN};
inline constexpr RvProportion kThreeQuarters = {RvProportionOrder::ByRate, "0.75", 0, CMX_ROUND_DOWN};
inline constexpr RvProportion kOneFifth = {RvProportionOrder::ByRate, "0.2", 0, CMX_ROUND_DOWN};

// --- page rows ----------------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z01700_00032, CRvZ017Flag, 21068, (21067), 2, 3);
RV_ITEM(CRvSITE_Z01700_00034, CRvZ017Flag, 21069, (21067), 1, 3);
RV_ITEM(CRvSITE_Z01700_00036, CRvZ017Flag, 21070, (21067), 1, 3);
RV_ITEM(CRvSITE_Z01700_00038, CRvZ017Flag, 21071, (21067), 1, 2);
RV_ITEM(CRvSITE_Z01700_00622, CRvZ017Flag, 21074, (21073), 2, 2);
RV_ITEM(CRvSITE_Z01700_00624, CRvZ017Flag, 21075, (21073), 1, 1);
RV_ITEM(CRvSITE_Z01700_00560, CRvProportion<CRvRows<CIDInputCalcNumber>>, 21078, (21072, 21076, 21077), kProportional);
RV_ITEM(CRvSITE_Z01700_00600, CRvCopy<CRvRows<CIDInputCalcNumber>>, 21082, (21080));
RV_ITEM(CRvSITE_Z01700_00610, CRvChain<CRvRows<CIDInputCalcNumber>>, 21083, (21081, 21082), "+-");
RV_GROUP(CRvSITE_Z01700_Page_Struct, 21085,
         (21067, 21068, 21069, 21070, 21071, 21072, 21073, 21074, 21075, 21076, 21077, 21078, 21079, 21080, 21081,
          21082, 21083, 21084));

// --- detail rows --------------------------------------------------------------------------------

// The date's parts are no members of the row group: each follows the row
// count of the date, which follows the group.
RV_ITEM(CRvSITE_Z01700_21088, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21088, (), 21087, 1);
RV_ITEM(CRvSITE_Z01700_21089, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21089, (), 21087);
RV_ITEM(CRvSITE_Z01700_21090, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21090, (), 21087);
RV_ITEM(CRvSITE_Z01700_21091, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21091, (), 21087);

RV_ITEM(CRvSITE_Z01700_00110, CRvChain<CRvRows<CIDInputCalcNumber>>, 21095, (21093, 21094), "++");
RV_ITEM(CRvSITE_Z01700_00140, CRvChain<CRvRows<CIDInputCalcNumber>>, 21098, (21096, 21097), "++");
RV_ITEM(CRvSITE_Z01700_00150, CRvChain<CRvRows<CIDInputCalcNumber>>, 21099, (21092, 21095, 21098), "+--");
RV_ITEM(CRvSITE_Z01700_00190, CRvProportion<CRvRows<CIDInputCalcNumber>>, 21103, (21102), kThreeQuarters);
RV_ITEM(CRvSITE_Z01700_00200, CRvChain<CRvRows<CIDInputCalcNumber>>, 21104, (21103, 21099), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z01700_00230, CRvProportion<CRvRows<CIDInputCalcNumber>>, 21107, (21103, 21105, 21106), kProportional);
RV_ITEM(CRvSITE_Z01700_00250, CRvChain<CRvRows<CIDInputCalcNumber>>, 21109, (21101, 21108), "+-");
RV_ITEM(CRvSITE_Z01700_00300, CRvProportion<CRvRows<CIDInputCalcNumber>>, 21114, (21111), kOneFifth);
RV_ITEM(CRvSITE_Z01700_00330, CRvChain<CRvRows<CIDInputCalcNumber>>, 21117, (21112, 21113, 21114, 21115, 21116),
        "+---+");
RV_GROUP(CRvSITE_Z01700_Meisai_Struct, 21119,
         (21086, 21087, 21092, 21093, 21094, 21095, 21096, 21097, 21098, 21099, 21100, 21101, 21102, 21103, 21104,
          21105, 21106, 21107, 21108, 21109, 21110, 21111, 21112, 21113, 21114, 21115, 21116, 21117, 21118));

// --- totals over the detail rows ----------------------------------------------------------------

RV_ITEM(CRvSITE_Z01700_00340, CRvChain<CIDInputCalcNumber>, 21120, (21092), "S");
RV_ITEM(CRvSITE_Z01700_00350, CRvChain<CIDInputCalcNumber>, 21121, (21093), "S");
RV_ITEM(CRvSITE_Z01700_00360, CRvChain<CIDInputCalcNumber>, 21122, (21094), "S");
RV_ITEM(CRvSITE_Z01700_00370, CRvChain<CIDInputCalcNumber>, 21123, (21095), "S");
RV_ITEM(CRvSITE_Z01700_00380, CRvChain<CIDInputCalcNumber>, 21124, (21096), "S");
RV_ITEM(CRvSITE_Z01700_00390, CRvChain<CIDInputCalcNumber>, 21125, (21097), "S");
RV_ITEM(CRvSITE_Z01700_00400, CRvChain<CIDInputCalcNumber>, 21126, (21098), "S");
RV_ITEM(CRvSITE_Z01700_00410, CRvChain<CIDInputCalcNumber>, 21127, (21099), "S");
RV_ITEM(CRvSITE_Z01700_00420, CRvChain<CIDInputCalcNumber>, 21128, (21100), "S");
RV_ITEM(CRvSITE_Z01700_00430, CRvChain<CIDInputCalcNumber>, 21129, (21101), "S");
RV_ITEM(CRvSITE_Z01700_00440, CRvChain<CIDInputCalcNumber>, 21130, (21109), "S");
RV_ITEM(CRvSITE_Z01700_00450, CRvChain<CIDInputCalcNumber>, 21131, (21110), "S");
RV_ITEM(CRvSITE_Z01700_00460, CRvChain<CIDInputCalcNumber>, 21132, (21111), "S");
RV_ITEM(CRvSITE_Z01700_00470, CRvChain<CIDInputCalcNumber>, 21133, (21112), "S");
RV_ITEM(CRvSITE_Z01700_00480, CRvChain<CIDInputCalcNumber>, 21134, (21113), "S");
RV_ITEM(CRvSITE_Z01700_00490, CRvChain<CIDInputCalcNumber>, 21135, (21114), "S");
RV_ITEM(CRvSITE_Z01700_00500, CRvChain<CIDInputCalcNumber>, 21136, (21115), "S");
RV_ITEM(CRvSITE_Z01700_00510, CRvChain<CIDInputCalcNumber>, 21137, (21116), "S");
RV_ITEM(CRvSITE_Z01700_00520, CRvChain<CIDInputCalcNumber>, 21138, (21117), "S");

RV_ITEM(CRvSITE_Z01700_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 21139, (21140));

}  // namespace

RV_MAKE(21067, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21073, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21084, CCmxIDGrowAutoNumber, 0)
RV_MAKE(21087, CCmxIDGrowGroupDate, RV_ID(21088), RV_ID(21089), RV_ID(21090), RV_ID(21091))
RV_MAKE(21118, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z017/SITE_Z01700.items.inc"
