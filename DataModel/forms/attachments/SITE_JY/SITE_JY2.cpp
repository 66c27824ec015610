// Page 2 of the land and building transfer breakdown (sheet kind 230): per
// property, the description of the land and the building and the details of
// the sale. Almost everything is entered; the printed form's check boxes
// follow the check items of the input dialogs, and five bracket frames are
// printed beside texts that hold a value.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/forms/attachments/SITE_JY/SITE_JY_Kinds.h"
#include "DataModel/helpers/choices/RvInitialValues.h"

namespace {

// The form checks: TRUE while the dialog check holds TRUE at the own row, else FALSE.
RV_ITEM(CRvSITE_JY2_20245, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12753, (12817), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20255, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12754, (12818), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20265, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12755, (12819), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20275, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12756, (12820), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20285, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12757, (12821), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20295, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12758, (12822), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20305, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12759, (12823), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20355, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12764, (12824), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20365, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12765, (12825), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20375, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12766, (12826), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20385, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12767, (12827), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20395, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12768, (12828), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20425, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12771, (12829), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20435, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12782, (12830), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20445, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12783, (12831), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20455, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12784, (12832), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20465, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12785, (12833), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20795, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12877, (12883), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20805, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12878, (12885), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20815, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12879, (12886), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20825, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12880, (12884), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY2_20835, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12881, (12887), RvTest::IsTrue);

// The dialog checks, FALSE in a new row.
RV_ITEM(CRvSITE_JY2_D3490_Sentaku1, CRvInput<CRvRows<CIDInputBOOL>>, 12817, (), RvxGetTakutiInitValue);
RV_ITEM(CRvSITE_JY2_D3490_Sentaku2, CRvInput<CRvRows<CIDInputBOOL>>, 12818, (), RvxGetTaInitValue);
RV_ITEM(CRvSITE_JY2_D3490_Sentaku3, CRvInput<CRvRows<CIDInputBOOL>>, 12819, (), RvxGetSanrinInitValue);
RV_ITEM(CRvSITE_JY2_D3490_Sentaku4, CRvInput<CRvRows<CIDInputBOOL>>, 12820, (), RvxGetHatakeInitValue);
RV_ITEM(CRvSITE_JY2_D3490_Sentaku5, CRvInput<CRvRows<CIDInputBOOL>>, 12821, (), RvxGetZasyuInitValue);
RV_ITEM(CRvSITE_JY2_D3490_Sentaku6, CRvInput<CRvRows<CIDInputBOOL>>, 12822, (), RvxGetSyakutiInitValue);
RV_ITEM(CRvSITE_JY2_D3490_Sentaku7, CRvInput<CRvRows<CIDInputBOOL>>, 12823, (), RvxGetTotiSonotaInitValue);
RV_ITEM(CRvSITE_JY2_D3500_Sentaku1, CRvInput<CRvRows<CIDInputBOOL>>, 12824, (), RvxGetKyotakuInitValue);
RV_ITEM(CRvSITE_JY2_D3500_Sentaku2, CRvInput<CRvRows<CIDInputBOOL>>, 12825, (), RvxGetMansyonInitValue);
RV_ITEM(CRvSITE_JY2_D3500_Sentaku3, CRvInput<CRvRows<CIDInputBOOL>>, 12826, (), RvxGetTenpoInitValue);
RV_ITEM(CRvSITE_JY2_D3500_Sentaku4, CRvInput<CRvRows<CIDInputBOOL>>, 12827, (), RvxGetZimusyoInitValue);
RV_ITEM(CRvSITE_JY2_D3500_Sentaku5, CRvInput<CRvRows<CIDInputBOOL>>, 12828, (), RvxGetTatemonoSonotaInitValue);
RV_ITEM(CRvSITE_JY2_D3510_Sentaku1, CRvInput<CRvRows<CIDInputBOOL>>, 12829, (), RvxGetKyojuuInitValue);
RV_ITEM(CRvSITE_JY2_D3510_Sentaku2, CRvInput<CRvRows<CIDInputBOOL>>, 12830, (), RvxGetJigyouInitValue);
RV_ITEM(CRvSITE_JY2_D3510_Sentaku3, CRvInput<CRvRows<CIDInputBOOL>>, 12831, (), RvxGetKashitukeInitValue);
RV_ITEM(CRvSITE_JY2_D3510_Sentaku4, CRvInput<CRvRows<CIDInputBOOL>>, 12832, (), RvxGetMiriyouInitValue);
RV_ITEM(CRvSITE_JY2_D3510_Sentaku5, CRvInput<CRvRows<CIDInputBOOL>>, 12833, (), RvxGetRiyouSonotaInitValue);
RV_ITEM(CRvSITE_JY2_D3520_Sentaku1, CRvInput<CRvRows<CIDInputBOOL>>, 12883, (), RvxGetKainushiInitValue);
RV_ITEM(CRvSITE_JY2_D3520_Sentaku2, CRvInput<CRvRows<CIDInputBOOL>>, 12884, (), RvxGetKriireInitValue);
RV_ITEM(CRvSITE_JY2_D3520_Sentaku3, CRvInput<CRvRows<CIDInputBOOL>>, 12885, (), RvxGetShisanInitValue);
RV_ITEM(CRvSITE_JY2_D3520_Sentaku4, CRvInput<CRvRows<CIDInputBOOL>>, 12886, (), RvxGetJigyouSikinInitValue);
RV_ITEM(CRvSITE_JY2_D3520_Sentaku5, CRvInput<CRvRows<CIDInputBOOL>>, 12887, (), RvxGetUriSonotaInitValue);

// The bracket frames beside a text while it holds one.
RV_ITEM(CRvSITE_JY2_20704, CRvFixedText<CRvRows<CIDCalcString>>, 12844, (12843), kRvJyFrame);
RV_ITEM(CRvSITE_JY2_20724, CRvFixedText<CRvRows<CIDCalcString>>, 12852, (12851), kRvJyFrame);
RV_ITEM(CRvSITE_JY2_20744, CRvFixedText<CRvRows<CIDCalcString>>, 12860, (12859), kRvJyFrame);
RV_ITEM(CRvSITE_JY2_20764, CRvFixedText<CRvRows<CIDCalcString>>, 12868, (12867), kRvJyFrame);
RV_ITEM(CRvSITE_JY2_20784, CRvFixedText<CRvRows<CIDCalcString>>, 12876, (12875), kRvJyFrame);

// The parts of the dates, no members of the row groups: each follows its date's rows.
RV_ITEM(CRvSITE_JY2_12773, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12773, (), 12772, 0);
RV_ITEM(CRvSITE_JY2_12774, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12774, (), 12772);
RV_ITEM(CRvSITE_JY2_12775, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12775, (), 12772);
RV_ITEM(CRvSITE_JY2_12776, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12776, (), 12772);
RV_ITEM(CRvSITE_JY2_12778, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12778, (), 12777, 0);
RV_ITEM(CRvSITE_JY2_12779, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12779, (), 12777);
RV_ITEM(CRvSITE_JY2_12780, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12780, (), 12777);
RV_ITEM(CRvSITE_JY2_12781, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12781, (), 12777);
RV_ITEM(CRvSITE_JY2_12788, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12788, (), 12787, 0);
RV_ITEM(CRvSITE_JY2_12789, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12789, (), 12787);
RV_ITEM(CRvSITE_JY2_12790, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12790, (), 12787);
RV_ITEM(CRvSITE_JY2_12791, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12791, (), 12787);
RV_ITEM(CRvSITE_JY2_12793, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12793, (), 12792, 0);
RV_ITEM(CRvSITE_JY2_12794, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12794, (), 12792);
RV_ITEM(CRvSITE_JY2_12795, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12795, (), 12792);
RV_ITEM(CRvSITE_JY2_12796, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12796, (), 12792);
RV_ITEM(CRvSITE_JY2_12846, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12846, (), 12845, 0);
RV_ITEM(CRvSITE_JY2_12847, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12847, (), 12845);
RV_ITEM(CRvSITE_JY2_12848, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12848, (), 12845);
RV_ITEM(CRvSITE_JY2_12849, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12849, (), 12845);
RV_ITEM(CRvSITE_JY2_12854, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12854, (), 12853, 0);
RV_ITEM(CRvSITE_JY2_12855, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12855, (), 12853);
RV_ITEM(CRvSITE_JY2_12856, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12856, (), 12853);
RV_ITEM(CRvSITE_JY2_12857, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12857, (), 12853);
RV_ITEM(CRvSITE_JY2_12862, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12862, (), 12861, 0);
RV_ITEM(CRvSITE_JY2_12863, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12863, (), 12861);
RV_ITEM(CRvSITE_JY2_12864, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12864, (), 12861);
RV_ITEM(CRvSITE_JY2_12865, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12865, (), 12861);
RV_ITEM(CRvSITE_JY2_12870, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12870, (), 12869, 0);
RV_ITEM(CRvSITE_JY2_12871, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12871, (), 12869);
RV_ITEM(CRvSITE_JY2_12872, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12872, (), 12869);
RV_ITEM(CRvSITE_JY2_12873, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12873, (), 12869);

// The property's description and the sale, both row groups of the property
// rows (page 1), so that row N is property N.
RV_GROUP(CRvSITE_JY2_Mei1_Struct, 12835,
         (12750, 12751, 12752, 12753, 12754, 12755, 12756, 12757, 12758, 12759, 12760, 12761, 12762, 12763,
          12764, 12765, 12766, 12767, 12768, 12769, 12770, 12771, 12772, 12777, 12782, 12783, 12784, 12785,
          12786, 12787, 12792, 12797, 12798, 12799, 12800, 12801, 12802, 12803, 12804, 12805, 12806, 12807,
          12808, 12809, 12810, 12811, 12812, 12813, 12814, 12815, 12816, 12817, 12818, 12819, 12820, 12821,
          12822, 12823, 12824, 12825, 12826, 12827, 12828, 12829, 12830, 12831, 12832, 12833, 12834));
RV_GROUP(CRvSITE_JY2_Mei2_Struct, 12889,
         (12836, 12837, 12838, 12839, 12840, 12841, 12842, 12843, 12844, 12845, 12850, 12851, 12852, 12853,
          12858, 12859, 12860, 12861, 12866, 12867, 12868, 12869, 12874, 12875, 12876, 12877, 12878, 12879,
          12880, 12881, 12882, 12883, 12884, 12885, 12886, 12887, 12888));

}  // namespace

RV_MAKE(12772, CCmxIDGrowGroupDate, RV_ID(12773), RV_ID(12774), RV_ID(12775), RV_ID(12776))
RV_MAKE(12777, CCmxIDGrowGroupDate, RV_ID(12778), RV_ID(12779), RV_ID(12780), RV_ID(12781))
RV_MAKE(12787, CCmxIDGrowGroupDate, RV_ID(12788), RV_ID(12789), RV_ID(12790), RV_ID(12791))
RV_MAKE(12792, CCmxIDGrowGroupDate, RV_ID(12793), RV_ID(12794), RV_ID(12795), RV_ID(12796))
RV_MAKE(12834, CCmxIDGrowAutoNumber, 0)
RV_MAKE(12845, CCmxIDGrowGroupDate, RV_ID(12846), RV_ID(12847), RV_ID(12848), RV_ID(12849))
RV_MAKE(12853, CCmxIDGrowGroupDate, RV_ID(12854), RV_ID(12855), RV_ID(12856), RV_ID(12857))
RV_MAKE(12861, CCmxIDGrowGroupDate, RV_ID(12862), RV_ID(12863), RV_ID(12864), RV_ID(12865))
RV_MAKE(12869, CCmxIDGrowGroupDate, RV_ID(12870), RV_ID(12871), RV_ID(12872), RV_ID(12873))
RV_MAKE(12888, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_JY/SITE_JY2.items.inc"
