// The summary table of assets and liabilities ("財産債務調書合計表", sheet kind
// 6010, model RvZAI_010 of the group "ZAI_010Group"): the header from the
// basic information, the detail rows added by category and kind, the totals
// taken over from the statement of assets and liabilities, and the form's
// own print items under the print options 859 to 867.
//
// The header block picks the home or the business set (address, telephone
// and its kind) by the place-of-tax choice 3294: 0 the home set, every other
// value the business set. The totals of foreign assets, of all assets and of
// debts are the statement's (model RvZAI_020): with that statement not
// selected they are null.
#include "DataModel/forms/attachments/ZAI/RvZAIRules.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"

namespace {

// clang-format off
RV_ITEM(CRvZAI_010_00021, CRvCopy<CIDInputCalcNumber>, 19750, (2926));
RV_ITEM(CRvZAI_010_00022, CRvCopy<CIDInputCalcNumber>, 19751, (2927));
RV_ITEM(CRvZAI_010_00023, CRvCopy<CIDInputCalcNumber>, 19752, (2928));
RV_ITEM(CRvZAI_010_00024, CRvCopy<CIDInputCalcNumber>, 19753, (2929));
RV_ITEM(CRvZAI_010_00080, CRvByCode<CIDCalcString>, 19762, (3294, 25, 47), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_010_00090, CRvByCode<CIDCalcString>, 19764, (3294, 26, 48), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_010_00100, CRvByCode<CIDCalcString>, 19766, (3294, 29, 51), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_010_00110, CRvByCode<CIDCalcString>, 19768, (3294, 30, 52), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_010_00270, CRvByCode<CIDCalcString>, 19791, (3294, 38, 54), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_010_00280, CRvByCode<CIDCalcString>, 19793, (3294, 39, 55), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_010_00290, CRvByCode<CIDCalcString>, 19795, (3294, 40, 56), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_010_00120, CRvZAISecondAddress, 19770, (25330, 3294, 29), "Tax Agent:");
RV_ITEM(CRvZAI_010_00130, CRvZAISecondAddress, 19772, (25331, 3294, 30));
RV_ITEM(CRvZAI_010_00180, CRvZAIName, 19775, (4), CRvZAIName::Short);
RV_ITEM(CRvZAI_010_00190, CRvZAIName, 19777, (4), CRvZAIName::Long);
RV_ITEM(CRvZAI_010_00200, CRvFlagOf<CIDCalcBOOL>, 19779, (60), rvzai::SexCode, rvzai::kCode1);
RV_ITEM(CRvZAI_010_00210, CRvFlagOf<CIDCalcBOOL>, 19780, (60), rvzai::SexCode, rvzai::kCode2);
RV_ITEM(CRvZAI_010_00231, CRvHelper<CIDCalcString>, 19781, (62), RvxGetGengoKubunString, RvItemArg(62));
RV_ITEM(CRvZAI_010_00240, CRvFlagOf<CIDCalcBOOL>, 19785, (3294, 42, 58), rvzai::TelephoneKind, rvzai::kCode1);
RV_ITEM(CRvZAI_010_00250, CRvFlagOf<CIDCalcBOOL>, 19787, (3294, 42, 58), rvzai::TelephoneKind, rvzai::kCode2);
RV_ITEM(CRvZAI_010_00260, CRvFlagOf<CIDCalcBOOL>, 19789, (3294, 42, 58), rvzai::TelephoneKind, rvzai::kCode3);
RV_ITEM(CRvZAI_010_00810, CRvFlagOf<CIDCalcBOOL>, 19756, (3294), rvzai::PlaceCode, rvzai::kCode1);
RV_ITEM(CRvZAI_010_00820, CRvFlagOf<CIDCalcBOOL>, 19758, (3294), rvzai::PlaceCode, rvzai::kCode2);
RV_ITEM(CRvZAI_010_00830, CRvFlagOf<CIDCalcBOOL>, 19760, (3294), rvzai::PlaceCode, rvzai::kCode3);
RV_ITEM(CRvZAI_010_00320, CRvZAIRowSum, 19798, (19748, 19735, 19736, 19745), 1, 1);
RV_ITEM(CRvZAI_010_00330, CRvZAIRowSum, 19799, (19748, 19735, 19736, 19745), 1, 2);
RV_ITEM(CRvZAI_010_00340, CRvZAIRowSum, 19800, (19748, 19735, 19736, 19745), 1, 3);
RV_ITEM(CRvZAI_010_00350, CRvZAIRowSum, 19801, (19748, 19735, 19736, 19745), 1, 4);
RV_ITEM(CRvZAI_010_00360, CRvZAIRowSum, 19802, (19748, 19735, 19736, 19745), 1, 5);
RV_ITEM(CRvZAI_010_00370, CRvZAIRowSum, 19803, (19748, 19735, 19736, 19745), 1, 6);
RV_ITEM(CRvZAI_010_00380, CRvZAIRowSum, 19804, (19748, 19735, 19736, 19744), 1, 6);
RV_ITEM(CRvZAI_010_00390, CRvZAIRowSum, 19805, (19748, 19735, 19736, 19745), 1, 7);
RV_ITEM(CRvZAI_010_00400, CRvZAIRowSum, 19806, (19748, 19735, 19736, 19744), 1, 7);
RV_ITEM(CRvZAI_010_00410, CRvZAIRowSum, 19807, (19748, 19735, 19736, 19745), 1, 8);
RV_ITEM(CRvZAI_010_00420, CRvZAIRowSum, 19808, (19748, 19735, 19736, 19744), 1, 8);
RV_ITEM(CRvZAI_010_00430, CRvZAIRowSum, 19809, (19748, 19735, 19736, 19745), 1, 9);
RV_ITEM(CRvZAI_010_00440, CRvZAIRowSum, 19810, (19748, 19735, 19736, 19745), 1, 10);
RV_ITEM(CRvZAI_010_00450, CRvZAIRowSum, 19811, (19748, 19735, 19736, 19744), 1, 10);
RV_ITEM(CRvZAI_010_00460, CRvZAIRowSum, 19812, (19748, 19735, 19736, 19745), 1, 11);
RV_ITEM(CRvZAI_010_00470, CRvZAIRowSum, 19813, (19748, 19735, 19736, 19744), 1, 11);
RV_ITEM(CRvZAI_010_00480, CRvZAIRowSum, 19814, (19748, 19735, 19736, 19745), 1, 12);
RV_ITEM(CRvZAI_010_00490, CRvZAIRowSum, 19815, (19748, 19735, 19736, 19744), 1, 12);
RV_ITEM(CRvZAI_010_00500, CRvZAIRowSum, 19816, (19748, 19735, 19736, 19745), 1, 13);
RV_ITEM(CRvZAI_010_00510, CRvZAIRowSum, 19817, (19748, 19735, 19736, 19745), 1, 14);
RV_ITEM(CRvZAI_010_00520, CRvZAIRowSum, 19818, (19748, 19735, 19736, 19745), 1, 15);
RV_ITEM(CRvZAI_010_00530, CRvZAIRowSum, 19819, (19748, 19735, 19736, 19745), 1, 16);
RV_ITEM(CRvZAI_010_00540, CRvZAIRowSum, 19820, (19748, 19735, 19736, 19745), 1, 17);
RV_ITEM(CRvZAI_010_00550, CRvZAIRowSum, 19821, (19748, 19735, 19736, 19745), 1, 18);
RV_ITEM(CRvZAI_010_00560, CRvZAIRowSum, 19822, (19748, 19735, 19736, 19745), 1, 19);
RV_ITEM(CRvZAI_010_00570, CRvZAIRowSum, 19823, (19748, 19735, 19736, 19745), 1, 20);
RV_ITEM(CRvZAI_010_00580, CRvZAIRowSum, 19824, (19748, 19735, 19736, 19745), 1, 21);
RV_ITEM(CRvZAI_010_00590, CRvZAIRowSum, 19825, (19748, 19735, 19736, 19745), 1, 22);
RV_ITEM(CRvZAI_010_00600, CRvZAIRowSum, 19826, (19748, 19735, 19736, 19745), 1, 23);
RV_ITEM(CRvZAI_010_00610, CRvZAIRowSum, 19827, (19748, 19735, 19736, 19745), 1, 24);
RV_ITEM(CRvZAI_010_00620, CRvZAIRowSum, 19828, (19748, 19735, 19736, 19745), 1, 25);
RV_ITEM(CRvZAI_010_00670, CRvZAIRowSum, 19833, (19748, 19735, 19736, 19745), 3, 26);
RV_ITEM(CRvZAI_010_00680, CRvZAIRowSum, 19834, (19748, 19735, 19736, 19745), 3, 27);
RV_ITEM(CRvZAI_010_00690, CRvZAIRowSum, 19835, (19748, 19735, 19736, 19745), 3, 28);
RV_ITEM(CRvZAI_010_00630, CRvCopy<CIDCalcNumber>, 19829, (19908));
RV_ITEM(CRvZAI_010_00640, CRvCopy<CIDCalcNumber>, 19830, (19911));
RV_ITEM(CRvZAI_010_00650, CRvCopy<CIDCalcNumber>, 19831, (19909));
RV_ITEM(CRvZAI_010_00660, CRvChain<CIDCalcNumber>, 19832, (19803, 19805, 19807, 19810, 19812, 19814, 19831), "+++++++");
RV_ITEM(CRvZAI_010_00700, CRvCopy<CIDCalcNumber>, 19836, (19912));
RV_ITEM(CRvZAI_010_00010_Prn, CRvGatedCopy<CIDCalcString>, 19749, (859, 16));
RV_ITEM(CRvZAI_010_00032_PrnStr, CRvZAIYearText, 19754, (860, 12));
RV_ITEM(CRvZAI_010_00040_Prn, CRvGatedCopy<CIDCalcString>, 19755, (865, 20));
RV_ITEM(CRvZAI_010_00080_Prn, CRvGatedCopy<CIDCalcString>, 19763, (861, 19762));
RV_ITEM(CRvZAI_010_00090_Prn, CRvGatedCopy<CIDCalcString>, 19765, (861, 19764));
RV_ITEM(CRvZAI_010_00100_Prn, CRvGatedCopy<CIDCalcString>, 19767, (861, 19766));
RV_ITEM(CRvZAI_010_00110_Prn, CRvGatedCopy<CIDCalcString>, 19769, (861, 19768));
RV_ITEM(CRvZAI_010_00120_Prn, CRvGatedCopy<CIDCalcString>, 19771, (861, 19770));
RV_ITEM(CRvZAI_010_00130_Prn, CRvGatedCopy<CIDCalcString>, 19773, (861, 19772));
RV_ITEM(CRvZAI_010_00170_Prn, CRvGatedCopy<CIDCalcString>, 19774, (862, 3));
RV_ITEM(CRvZAI_010_00180_Prn, CRvGatedCopy<CIDCalcString>, 19776, (863, 19775));
RV_ITEM(CRvZAI_010_00190_Prn, CRvGatedCopy<CIDCalcString>, 19778, (863, 19777));
RV_ITEM(CRvZAI_010_00232_PrnStr, CRvFormat<CIDCalcString>, 19782, (63), "%02d");
RV_ITEM(CRvZAI_010_00233_PrnStr, CRvFormat<CIDCalcString>, 19783, (64), "%02d");
RV_ITEM(CRvZAI_010_00234_PrnStr, CRvFormat<CIDCalcString>, 19784, (65), "%02d");
RV_ITEM(CRvZAI_010_00240_Prn, CRvGatedFlag<CIDCalcBOOL>, 19786, (864, 19785));
RV_ITEM(CRvZAI_010_00250_Prn, CRvGatedFlag<CIDCalcBOOL>, 19788, (864, 19787));
RV_ITEM(CRvZAI_010_00260_Prn, CRvGatedFlag<CIDCalcBOOL>, 19790, (864, 19789));
RV_ITEM(CRvZAI_010_00270_Prn, CRvGatedCopy<CIDCalcString>, 19792, (864, 19791));
RV_ITEM(CRvZAI_010_00280_Prn, CRvGatedCopy<CIDCalcString>, 19794, (864, 19793));
RV_ITEM(CRvZAI_010_00290_Prn, CRvGatedCopy<CIDCalcString>, 19796, (864, 19795));
RV_ITEM(CRvZAI_010_00740_Prn, CRvGatedCopy<CIDCalcString>, 19840, (866, 191));
RV_ITEM(CRvZAI_010_00750_Prn, CRvGatedCopy<CIDCalcString>, 19841, (866, 192));
RV_ITEM(CRvZAI_010_00760_Prn, CRvGatedCopy<CIDCalcString>, 19842, (866, 193));
RV_ITEM(CRvZAI_010_00770_Prn, CRvGatedCopy<CIDCalcString>, 19843, (867, 184));
RV_ITEM(CRvZAI_010_00780_Prn, CRvGatedCopy<CIDCalcString>, 19844, (867, 185));
RV_ITEM(CRvZAI_010_00790_Prn, CRvGatedCopy<CIDCalcString>, 19845, (867, 186));
RV_ITEM(CRvZAI_010_00810_Prn, CRvGatedCopy<CIDCalcBOOL>, 19757, (861, 19756));
RV_ITEM(CRvZAI_010_00820_Prn, CRvGatedCopy<CIDCalcBOOL>, 19759, (861, 19758));
RV_ITEM(CRvZAI_010_00830_Prn, CRvGatedCopy<CIDCalcBOOL>, 19761, (861, 19760));
// clang-format on

}  // namespace

#include "DataModel/forms/attachments/ZAI/ZAI_010.items.inc"
