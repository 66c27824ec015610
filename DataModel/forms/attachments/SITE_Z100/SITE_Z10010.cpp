// The foreign tax credit statement for non-residents ("外国税額控除に関する明細
// 書(非居住者用)", sheet kind 7100, group "Z100X0Group"), first sheet: the rows
// of the foreign taxes paid and of those later reduced, with the totals of
// their amount columns, and the page rows with their date-headed blocks, whose
// differences may be negative.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z10010_00250, CRvChain<CIDInputCalcNumber>, 20728, (20795), "S");
RV_ITEM(CRvSITE_Z10010_00260, CRvChain<CIDInputCalcNumber>, 20729, (20801), "S");
RV_ITEM(CRvSITE_Z10010_00470, CRvChain<CIDInputCalcNumber>, 20730, (20835), "S");
RV_ITEM(CRvSITE_Z10010_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 20731, (20732));

// --- page rows ----------------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z10010_00500, CRvChain<CRvRows<CIDInputCalcNumber>>, 20735, (20733, 20734), "+-");
RV_ITEM(CRvSITE_Z10010_00530, CRvChain<CRvRows<CIDInputCalcNumber>>, 20738, (20736, 20737), "+-");
RV_ITEM(CRvSITE_Z10010_00570, CRvChain<CRvRows<CIDInputCalcNumber>>, 20746, (20744, 20745), "+-");
RV_ITEM(CRvSITE_Z10010_00610, CRvChain<CRvRows<CIDInputCalcNumber>>, 20754, (20752, 20753), "+-");
RV_ITEM(CRvSITE_Z10010_00650, CRvChain<CRvRows<CIDInputCalcNumber>>, 20762, (20760, 20761), "+-");
RV_ITEM(CRvSITE_Z10010_00660, CRvChain<CRvRows<CIDInputCalcNumber>>, 20763, (20745, 20753, 20761), "+++");
RV_ITEM(CRvSITE_Z10010_00690, CRvChain<CRvRows<CIDInputCalcNumber>>, 20766, (20764, 20765), "+-");

// --- the parts of the row dates -----------------------------------------------------------------

// The parts are no members of the row groups: each follows the row count of
// its date, which follows the group.
RV_ITEM(CRvSITE_Z10010_20740, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20740, (), 20739, 0);
RV_ITEM(CRvSITE_Z10010_20741, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20741, (), 20739);
RV_ITEM(CRvSITE_Z10010_20742, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20742, (), 20739);
RV_ITEM(CRvSITE_Z10010_20743, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20743, (), 20739);
RV_ITEM(CRvSITE_Z10010_20748, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20748, (), 20747, 0);
RV_ITEM(CRvSITE_Z10010_20749, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20749, (), 20747);
RV_ITEM(CRvSITE_Z10010_20750, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20750, (), 20747);
RV_ITEM(CRvSITE_Z10010_20751, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20751, (), 20747);
RV_ITEM(CRvSITE_Z10010_20756, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20756, (), 20755, 0);
RV_ITEM(CRvSITE_Z10010_20757, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20757, (), 20755);
RV_ITEM(CRvSITE_Z10010_20758, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20758, (), 20755);
RV_ITEM(CRvSITE_Z10010_20759, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20759, (), 20755);
RV_ITEM(CRvSITE_Z10010_20773, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20773, (), 20772, 0);
RV_ITEM(CRvSITE_Z10010_20774, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20774, (), 20772);
RV_ITEM(CRvSITE_Z10010_20775, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20775, (), 20772);
RV_ITEM(CRvSITE_Z10010_20776, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20776, (), 20772);
RV_ITEM(CRvSITE_Z10010_20778, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20778, (), 20777, 0);
RV_ITEM(CRvSITE_Z10010_20779, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20779, (), 20777);
RV_ITEM(CRvSITE_Z10010_20780, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20780, (), 20777);
RV_ITEM(CRvSITE_Z10010_20781, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20781, (), 20777);
RV_ITEM(CRvSITE_Z10010_20784, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20784, (), 20783, 0);
RV_ITEM(CRvSITE_Z10010_20785, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20785, (), 20783);
RV_ITEM(CRvSITE_Z10010_20786, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20786, (), 20783);
RV_ITEM(CRvSITE_Z10010_20787, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20787, (), 20783);
RV_ITEM(CRvSITE_Z10010_20789, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20789, (), 20788, 0);
RV_ITEM(CRvSITE_Z10010_20790, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20790, (), 20788);
RV_ITEM(CRvSITE_Z10010_20791, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20791, (), 20788);
RV_ITEM(CRvSITE_Z10010_20792, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20792, (), 20788);
RV_ITEM(CRvSITE_Z10010_20808, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20808, (), 20807, 0);
RV_ITEM(CRvSITE_Z10010_20809, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20809, (), 20807);
RV_ITEM(CRvSITE_Z10010_20810, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20810, (), 20807);
RV_ITEM(CRvSITE_Z10010_20811, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20811, (), 20807);
RV_ITEM(CRvSITE_Z10010_20814, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20814, (), 20813, 0);
RV_ITEM(CRvSITE_Z10010_20815, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20815, (), 20813);
RV_ITEM(CRvSITE_Z10010_20816, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20816, (), 20813);
RV_ITEM(CRvSITE_Z10010_20817, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20817, (), 20813);
RV_ITEM(CRvSITE_Z10010_20819, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20819, (), 20818, 0);
RV_ITEM(CRvSITE_Z10010_20820, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20820, (), 20818);
RV_ITEM(CRvSITE_Z10010_20821, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20821, (), 20818);
RV_ITEM(CRvSITE_Z10010_20822, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20822, (), 20818);
RV_ITEM(CRvSITE_Z10010_20824, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20824, (), 20823, 0);
RV_ITEM(CRvSITE_Z10010_20825, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20825, (), 20823);
RV_ITEM(CRvSITE_Z10010_20826, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20826, (), 20823);
RV_ITEM(CRvSITE_Z10010_20827, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20827, (), 20823);
RV_ITEM(CRvSITE_Z10010_20829, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20829, (), 20828, 0);
RV_ITEM(CRvSITE_Z10010_20830, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20830, (), 20828);
RV_ITEM(CRvSITE_Z10010_20831, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20831, (), 20828);
RV_ITEM(CRvSITE_Z10010_20832, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20832, (), 20828);

// --- row groups ---------------------------------------------------------------------------------

RV_GROUP(CRvSITE_Z10010_Page_Struct, 20768,
         (20733, 20734, 20735, 20736, 20737, 20738, 20739, 20744, 20745, 20746, 20747, 20752, 20753,
          20754, 20755, 20760, 20761, 20762, 20763, 20764, 20765, 20766, 20767));
RV_GROUP(CRvSITE_Z10010_NoufuMeisai_Struct, 20803,
         (20769, 20770, 20771, 20772, 20777, 20782, 20783, 20788, 20793, 20794, 20795, 20796, 20797,
          20798, 20799, 20800, 20801, 20802));
RV_GROUP(CRvSITE_Z10010_GengakuMeisai_Struct, 20837,
         (20804, 20805, 20806, 20807, 20812, 20813, 20818, 20823, 20828, 20833, 20834, 20835, 20836));

}  // namespace

RV_MAKE(20739, CCmxIDGrowGroupDate, RV_ID(20740), RV_ID(20741), RV_ID(20742), RV_ID(20743))
RV_MAKE(20747, CCmxIDGrowGroupDate, RV_ID(20748), RV_ID(20749), RV_ID(20750), RV_ID(20751))
RV_MAKE(20755, CCmxIDGrowGroupDate, RV_ID(20756), RV_ID(20757), RV_ID(20758), RV_ID(20759))
RV_MAKE(20772, CCmxIDGrowGroupDate, RV_ID(20773), RV_ID(20774), RV_ID(20775), RV_ID(20776))
RV_MAKE(20777, CCmxIDGrowGroupDate, RV_ID(20778), RV_ID(20779), RV_ID(20780), RV_ID(20781))
RV_MAKE(20783, CCmxIDGrowGroupDate, RV_ID(20784), RV_ID(20785), RV_ID(20786), RV_ID(20787))
RV_MAKE(20788, CCmxIDGrowGroupDate, RV_ID(20789), RV_ID(20790), RV_ID(20791), RV_ID(20792))
RV_MAKE(20807, CCmxIDGrowGroupDate, RV_ID(20808), RV_ID(20809), RV_ID(20810), RV_ID(20811))
RV_MAKE(20813, CCmxIDGrowGroupDate, RV_ID(20814), RV_ID(20815), RV_ID(20816), RV_ID(20817))
RV_MAKE(20818, CCmxIDGrowGroupDate, RV_ID(20819), RV_ID(20820), RV_ID(20821), RV_ID(20822))
RV_MAKE(20823, CCmxIDGrowGroupDate, RV_ID(20824), RV_ID(20825), RV_ID(20826), RV_ID(20827))
RV_MAKE(20828, CCmxIDGrowGroupDate, RV_ID(20829), RV_ID(20830), RV_ID(20831), RV_ID(20832))
RV_MAKE(20794, CCmxIDGrowInputZeroNum, 10, 2, 1, 0, 1)
RV_MAKE(20797, CCmxIDGrowInputZeroNum, 10, 2, 1, 0, 1)
RV_MAKE(20834, CCmxIDGrowInputZeroNum, 10, 2, 1, 0, 1)
RV_MAKE(20767, CCmxIDGrowAutoNumber, 0)
RV_MAKE(20802, CCmxIDGrowAutoNumber, 0)
RV_MAKE(20836, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z100/SITE_Z10010.items.inc"
