// The summary table of foreign assets ("国外財産調書合計表", sheet kind 6040,
// model RvZAI_040 of the group "ZAI_040Group"): the twin of the summary table
// of assets and liabilities for the foreign rows (category 2). The header
// block is the same under this form's IDs; the sums by kind take the
// category-2 rows (no sum for kind 24, which the foreign list does not
// offer); the one total is the statement of foreign assets' total, null
// while that statement is not selected. Its own print items run under the
// print options 911 to 919.
#include "DataModel/forms/attachments/ZAI/RvZAIRules.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"

namespace {

// clang-format off
RV_ITEM(CRvZAI_040_00021, CRvCopy<CIDInputCalcNumber>, 20013, (2926));
RV_ITEM(CRvZAI_040_00022, CRvCopy<CIDInputCalcNumber>, 20014, (2927));
RV_ITEM(CRvZAI_040_00023, CRvCopy<CIDInputCalcNumber>, 20015, (2928));
RV_ITEM(CRvZAI_040_00024, CRvCopy<CIDInputCalcNumber>, 20016, (2929));
RV_ITEM(CRvZAI_040_00080, CRvByCode<CIDCalcString>, 20025, (3294, 25, 47), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_040_00090, CRvByCode<CIDCalcString>, 20027, (3294, 26, 48), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_040_00100, CRvByCode<CIDCalcString>, 20029, (3294, 29, 51), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_040_00110, CRvByCode<CIDCalcString>, 20031, (3294, 30, 52), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_040_00270, CRvByCode<CIDCalcString>, 20054, (3294, 38, 54), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_040_00280, CRvByCode<CIDCalcString>, 20056, (3294, 39, 55), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_040_00290, CRvByCode<CIDCalcString>, 20058, (3294, 40, 56), rvzai::HomeOrBusiness, rvzai::kHomeOrBusiness);
RV_ITEM(CRvZAI_040_00120, CRvZAISecondAddress, 20033, (25330, 3294, 29), "Tax Agent:");
RV_ITEM(CRvZAI_040_00130, CRvZAISecondAddress, 20035, (25331, 3294, 30));
RV_ITEM(CRvZAI_040_00180, CRvZAIName, 20038, (4), CRvZAIName::Short);
RV_ITEM(CRvZAI_040_00190, CRvZAIName, 20040, (4), CRvZAIName::Long);
RV_ITEM(CRvZAI_040_00200, CRvFlagOf<CIDCalcBOOL>, 20042, (60), rvzai::SexCode, rvzai::kCode1);
RV_ITEM(CRvZAI_040_00210, CRvFlagOf<CIDCalcBOOL>, 20043, (60), rvzai::SexCode, rvzai::kCode2);
RV_ITEM(CRvZAI_040_00231, CRvHelper<CIDCalcString>, 20044, (62), RvxGetGengoKubunString, RvItemArg(62));
RV_ITEM(CRvZAI_040_00240, CRvFlagOf<CIDCalcBOOL>, 20048, (3294, 42, 58), rvzai::TelephoneKind, rvzai::kCode1);
RV_ITEM(CRvZAI_040_00250, CRvFlagOf<CIDCalcBOOL>, 20050, (3294, 42, 58), rvzai::TelephoneKind, rvzai::kCode2);
RV_ITEM(CRvZAI_040_00260, CRvFlagOf<CIDCalcBOOL>, 20052, (3294, 42, 58), rvzai::TelephoneKind, rvzai::kCode3);
RV_ITEM(CRvZAI_040_00780, CRvFlagOf<CIDCalcBOOL>, 20019, (3294), rvzai::PlaceCode, rvzai::kCode1);
RV_ITEM(CRvZAI_040_00790, CRvFlagOf<CIDCalcBOOL>, 20021, (3294), rvzai::PlaceCode, rvzai::kCode2);
RV_ITEM(CRvZAI_040_00800, CRvFlagOf<CIDCalcBOOL>, 20023, (3294), rvzai::PlaceCode, rvzai::kCode3);
RV_ITEM(CRvZAI_040_00320, CRvZAIRowSum, 20061, (19748, 19735, 19736, 19745), 2, 1);
RV_ITEM(CRvZAI_040_00330, CRvZAIRowSum, 20062, (19748, 19735, 19736, 19745), 2, 2);
RV_ITEM(CRvZAI_040_00340, CRvZAIRowSum, 20063, (19748, 19735, 19736, 19745), 2, 3);
RV_ITEM(CRvZAI_040_00350, CRvZAIRowSum, 20064, (19748, 19735, 19736, 19745), 2, 4);
RV_ITEM(CRvZAI_040_00360, CRvZAIRowSum, 20065, (19748, 19735, 19736, 19745), 2, 5);
RV_ITEM(CRvZAI_040_00370, CRvZAIRowSum, 20066, (19748, 19735, 19736, 19745), 2, 6);
RV_ITEM(CRvZAI_040_00380, CRvZAIRowSum, 20067, (19748, 19735, 19736, 19744), 2, 6);
RV_ITEM(CRvZAI_040_00390, CRvZAIRowSum, 20068, (19748, 19735, 19736, 19745), 2, 7);
RV_ITEM(CRvZAI_040_00400, CRvZAIRowSum, 20069, (19748, 19735, 19736, 19744), 2, 7);
RV_ITEM(CRvZAI_040_00410, CRvZAIRowSum, 20070, (19748, 19735, 19736, 19745), 2, 8);
RV_ITEM(CRvZAI_040_00420, CRvZAIRowSum, 20071, (19748, 19735, 19736, 19744), 2, 8);
RV_ITEM(CRvZAI_040_00430, CRvZAIRowSum, 20072, (19748, 19735, 19736, 19745), 2, 9);
RV_ITEM(CRvZAI_040_00440, CRvZAIRowSum, 20073, (19748, 19735, 19736, 19745), 2, 10);
RV_ITEM(CRvZAI_040_00450, CRvZAIRowSum, 20074, (19748, 19735, 19736, 19744), 2, 10);
RV_ITEM(CRvZAI_040_00460, CRvZAIRowSum, 20075, (19748, 19735, 19736, 19745), 2, 11);
RV_ITEM(CRvZAI_040_00470, CRvZAIRowSum, 20076, (19748, 19735, 19736, 19744), 2, 11);
RV_ITEM(CRvZAI_040_00480, CRvZAIRowSum, 20077, (19748, 19735, 19736, 19745), 2, 12);
RV_ITEM(CRvZAI_040_00490, CRvZAIRowSum, 20078, (19748, 19735, 19736, 19744), 2, 12);
RV_ITEM(CRvZAI_040_00500, CRvZAIRowSum, 20079, (19748, 19735, 19736, 19745), 2, 13);
RV_ITEM(CRvZAI_040_00510, CRvZAIRowSum, 20080, (19748, 19735, 19736, 19745), 2, 14);
RV_ITEM(CRvZAI_040_00520, CRvZAIRowSum, 20081, (19748, 19735, 19736, 19745), 2, 15);
RV_ITEM(CRvZAI_040_00530, CRvZAIRowSum, 20082, (19748, 19735, 19736, 19745), 2, 16);
RV_ITEM(CRvZAI_040_00540, CRvZAIRowSum, 20083, (19748, 19735, 19736, 19745), 2, 17);
RV_ITEM(CRvZAI_040_00550, CRvZAIRowSum, 20084, (19748, 19735, 19736, 19745), 2, 18);
RV_ITEM(CRvZAI_040_00560, CRvZAIRowSum, 20085, (19748, 19735, 19736, 19745), 2, 19);
RV_ITEM(CRvZAI_040_00570, CRvZAIRowSum, 20086, (19748, 19735, 19736, 19745), 2, 20);
RV_ITEM(CRvZAI_040_00580, CRvZAIRowSum, 20087, (19748, 19735, 19736, 19745), 2, 21);
RV_ITEM(CRvZAI_040_00590, CRvZAIRowSum, 20088, (19748, 19735, 19736, 19745), 2, 22);
RV_ITEM(CRvZAI_040_00600, CRvZAIRowSum, 20089, (19748, 19735, 19736, 19745), 2, 23);
RV_ITEM(CRvZAI_040_00610, CRvZAIRowSum, 20090, (19748, 19735, 19736, 19745), 2, 25);
RV_ITEM(CRvZAI_040_00620, CRvCopy<CIDCalcNumber>, 20091, (20170));
RV_ITEM(CRvZAI_040_00010_Prn, CRvGatedCopy<CIDCalcString>, 20012, (911, 16));
RV_ITEM(CRvZAI_040_00032_PrnStr, CRvZAIYearText, 20017, (912, 12));
RV_ITEM(CRvZAI_040_00040_Prn, CRvGatedCopy<CIDCalcString>, 20018, (917, 20));
RV_ITEM(CRvZAI_040_00080_Prn, CRvGatedCopy<CIDCalcString>, 20026, (913, 20025));
RV_ITEM(CRvZAI_040_00090_Prn, CRvGatedCopy<CIDCalcString>, 20028, (913, 20027));
RV_ITEM(CRvZAI_040_00100_Prn, CRvGatedCopy<CIDCalcString>, 20030, (913, 20029));
RV_ITEM(CRvZAI_040_00110_Prn, CRvGatedCopy<CIDCalcString>, 20032, (913, 20031));
RV_ITEM(CRvZAI_040_00120_Prn, CRvGatedCopy<CIDCalcString>, 20034, (913, 20033));
RV_ITEM(CRvZAI_040_00130_Prn, CRvGatedCopy<CIDCalcString>, 20036, (913, 20035));
RV_ITEM(CRvZAI_040_00170_Prn, CRvGatedCopy<CIDCalcString>, 20037, (914, 3));
RV_ITEM(CRvZAI_040_00180_Prn, CRvGatedCopy<CIDCalcString>, 20039, (915, 20038));
RV_ITEM(CRvZAI_040_00190_Prn, CRvGatedCopy<CIDCalcString>, 20041, (915, 20040));
RV_ITEM(CRvZAI_040_00232_PrnStr, CRvFormat<CIDCalcString>, 20045, (63), "%02d");
RV_ITEM(CRvZAI_040_00233_PrnStr, CRvFormat<CIDCalcString>, 20046, (64), "%02d");
RV_ITEM(CRvZAI_040_00234_PrnStr, CRvFormat<CIDCalcString>, 20047, (65), "%02d");
RV_ITEM(CRvZAI_040_00240_Prn, CRvGatedFlag<CIDCalcBOOL>, 20049, (916, 20048));
RV_ITEM(CRvZAI_040_00250_Prn, CRvGatedFlag<CIDCalcBOOL>, 20051, (916, 20050));
RV_ITEM(CRvZAI_040_00260_Prn, CRvGatedFlag<CIDCalcBOOL>, 20053, (916, 20052));
RV_ITEM(CRvZAI_040_00270_Prn, CRvGatedCopy<CIDCalcString>, 20055, (916, 20054));
RV_ITEM(CRvZAI_040_00280_Prn, CRvGatedCopy<CIDCalcString>, 20057, (916, 20056));
RV_ITEM(CRvZAI_040_00290_Prn, CRvGatedCopy<CIDCalcString>, 20059, (916, 20058));
RV_ITEM(CRvZAI_040_00710_Prn, CRvGatedCopy<CIDCalcString>, 20100, (918, 191));
RV_ITEM(CRvZAI_040_00720_Prn, CRvGatedCopy<CIDCalcString>, 20101, (918, 192));
RV_ITEM(CRvZAI_040_00730_Prn, CRvGatedCopy<CIDCalcString>, 20102, (918, 193));
RV_ITEM(CRvZAI_040_00740_Prn, CRvGatedCopy<CIDCalcString>, 20103, (919, 184));
RV_ITEM(CRvZAI_040_00750_Prn, CRvGatedCopy<CIDCalcString>, 20104, (919, 185));
RV_ITEM(CRvZAI_040_00760_Prn, CRvGatedCopy<CIDCalcString>, 20105, (919, 186));
RV_ITEM(CRvZAI_040_00780_Prn, CRvGatedCopy<CIDCalcBOOL>, 20020, (913, 20019));
RV_ITEM(CRvZAI_040_00790_Prn, CRvGatedCopy<CIDCalcBOOL>, 20022, (913, 20021));
RV_ITEM(CRvZAI_040_00800_Prn, CRvGatedCopy<CIDCalcBOOL>, 20024, (913, 20023));
// clang-format on

}  // namespace

#include "DataModel/forms/attachments/ZAI/ZAI_040.items.inc"
