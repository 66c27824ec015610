// Sheet 1 of the housing-loan credit statement ("(特定増改築等)住宅借入金等の
// 計算明細書(一面)", group "Jyuutaku", sheet kind 200; tables RvSITE_J11 and
// RvSITE_J11_Kyouyuu): the header. The year in two digits, the taxpayer's
// address and telephone from the basic information by the jurisdiction
// basis, the co-owner's texts, and the print items of the header in three
// copies: the sheet's own (options 824 to 830), the copy handed in (the
// CRvSITE_J1P items, options 833 to 839) and the resident-tax copy (the
// CRvSITE_J1J items, options 842 to 847, without the number line).
//
// Every value comes from the basic information, the print options and the
// sheet's own entries; the header writes nothing outside its own items.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// The address and telephone by the jurisdiction basis (item 19): the
// domicile's for "住所" (code 0), those of the residence or business place
// for any other basis, an empty choice (-1) included.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kByBasis[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};

// --- the year, the address and the telephone ------------------------------------------------------

RV_ITEM(CRvSITE_J11_00002_Str, CRvFormat<CIDCalcString>, 10849, (12), "%02d");
RV_ITEM(CRvSITE_J11_00010, CRvByCode<CIDInputCalcString>, 10851, (19, 25, 47), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_J11_00020, CRvByCode<CIDInputCalcString>, 10853, (19, 26, 48), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_J11_00030, CRvByCode<CIDInputCalcString>, 10855, (19, 29, 51), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_J11_00040, CRvByCode<CIDInputCalcString>, 10857, (19, 30, 52), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_J11_00052, CRvByCode<CIDInputCalcString>, 10859, (19, 38, 54), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_J11_00054, CRvByCode<CIDInputCalcString>, 10860, (19, 39, 55), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_J11_00056, CRvByCode<CIDInputCalcString>, 10861, (19, 40, 56), AddressBasis, kByBasis);

// --- the print items of the sheet: each copies its source while its option is TRUE --------------

RV_ITEM(CRvSITE_J11_00004_Prn, CRvGatedCopy<CIDCalcString>, 10850, (824, 20));
RV_ITEM(CRvSITE_J11_00010_Prn, CRvGatedCopy<CIDCalcString>, 10852, (825, 10851));
RV_ITEM(CRvSITE_J11_00020_Prn, CRvGatedCopy<CIDCalcString>, 10854, (825, 10853));
RV_ITEM(CRvSITE_J11_00030_Prn, CRvGatedCopy<CIDCalcString>, 10856, (825, 10855));
RV_ITEM(CRvSITE_J11_00040_Prn, CRvGatedCopy<CIDCalcString>, 10858, (825, 10857));
RV_ITEM(CRvSITE_J11_00052_Prn, CRvGatedCopy<CIDCalcString>, 10862, (826, 10859));
RV_ITEM(CRvSITE_J11_00054_Prn, CRvGatedCopy<CIDCalcString>, 10863, (826, 10860));
RV_ITEM(CRvSITE_J11_00056_Prn, CRvGatedCopy<CIDCalcString>, 10864, (826, 10861));
RV_ITEM(CRvSITE_J11_00060_Prn, CRvGatedCopy<CIDCalcString>, 10865, (827, 3));
RV_ITEM(CRvSITE_J11_00070_Prn, CRvGatedCopy<CIDCalcString>, 10866, (828, 4));
RV_ITEM(CRvSITE_J11_00080_Prn, CRvGatedCopy<CIDCalcString>, 11043, (829, 11042));
RV_ITEM(CRvSITE_J11_00090_Prn, CRvGatedCopy<CIDCalcString>, 11045, (830, 11044));

// --- the copy handed in ---------------------------------------------------------------------------

RV_ITEM(CRvSITE_J1P_00004_Prn, CRvGatedCopy<CIDCalcString>, 11049, (833, 20));
RV_ITEM(CRvSITE_J1P_00010_Prn, CRvGatedCopy<CIDCalcString>, 11050, (834, 10851));
RV_ITEM(CRvSITE_J1P_00020_Prn, CRvGatedCopy<CIDCalcString>, 11051, (834, 10853));
RV_ITEM(CRvSITE_J1P_00030_Prn, CRvGatedCopy<CIDCalcString>, 11052, (834, 10855));
RV_ITEM(CRvSITE_J1P_00040_Prn, CRvGatedCopy<CIDCalcString>, 11053, (834, 10857));
RV_ITEM(CRvSITE_J1P_00052_Prn, CRvGatedCopy<CIDCalcString>, 11054, (835, 10859));
RV_ITEM(CRvSITE_J1P_00054_Prn, CRvGatedCopy<CIDCalcString>, 11055, (835, 10860));
RV_ITEM(CRvSITE_J1P_00056_Prn, CRvGatedCopy<CIDCalcString>, 11056, (835, 10861));
RV_ITEM(CRvSITE_J1P_00060_Prn, CRvGatedCopy<CIDCalcString>, 11057, (836, 3));
RV_ITEM(CRvSITE_J1P_00070_Prn, CRvGatedCopy<CIDCalcString>, 11058, (837, 4));
RV_ITEM(CRvSITE_J1P_00080_Prn, CRvGatedCopy<CIDCalcString>, 11059, (838, 11042));
RV_ITEM(CRvSITE_J1P_00090_Prn, CRvGatedCopy<CIDCalcString>, 11060, (839, 11044));

// --- the resident-tax copy (no number line) ---------------------------------------------------------

RV_ITEM(CRvSITE_J1J_00010_Prn, CRvGatedCopy<CIDCalcString>, 11061, (842, 10851));
RV_ITEM(CRvSITE_J1J_00020_Prn, CRvGatedCopy<CIDCalcString>, 11062, (842, 10853));
RV_ITEM(CRvSITE_J1J_00030_Prn, CRvGatedCopy<CIDCalcString>, 11063, (842, 10855));
RV_ITEM(CRvSITE_J1J_00040_Prn, CRvGatedCopy<CIDCalcString>, 11064, (842, 10857));
RV_ITEM(CRvSITE_J1J_00052_Prn, CRvGatedCopy<CIDCalcString>, 11065, (843, 10859));
RV_ITEM(CRvSITE_J1J_00054_Prn, CRvGatedCopy<CIDCalcString>, 11066, (843, 10860));
RV_ITEM(CRvSITE_J1J_00056_Prn, CRvGatedCopy<CIDCalcString>, 11067, (843, 10861));
RV_ITEM(CRvSITE_J1J_00060_Prn, CRvGatedCopy<CIDCalcString>, 11068, (844, 3));
RV_ITEM(CRvSITE_J1J_00070_Prn, CRvGatedCopy<CIDCalcString>, 11069, (845, 4));
RV_ITEM(CRvSITE_J1J_00080_Prn, CRvGatedCopy<CIDCalcString>, 11070, (846, 11042));
RV_ITEM(CRvSITE_J1J_00090_Prn, CRvGatedCopy<CIDCalcString>, 11071, (847, 11044));

}  // namespace

// The running number of the co-ownership data.
RV_MAKE(11046, CCmxIDAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_J11/SITE_J11_Header.items.inc"
