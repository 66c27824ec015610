// The five-year variant of the carry-forward table's second section: for
// each of the five years before, the carry-forward amount of the page-4
// annex, the amount the loss-offsetting table takes off it, and what is
// deducted, oldest year first, from the futures income that section 1 left;
// with the annex selected each year deducts the loss-offsetting table's
// difference instead. The remaining income never goes below 0.
#include "DataModel/forms/attachments/SITE_SKF/SITE_SKF_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

using skf::CRvSkfChainUnless;
using skf::CRvSkfDeduct;
using skf::RvSkfDeduction;

// Reads of a deduction: the form selection (375, 371), then, by position,
// the carried amount a, the amount taken off u and the remaining income r
// (for the previous year r less the two-years-before deduction), then the
// loss-offsetting amounts of the difference t.
inline constexpr RvSkfDeduction kFiveYears = {2, 3, 4, -1, ".....+-"};
inline constexpr RvSkfDeduction kFourYears = {3, 4, 2, -1, ".....+-"};
inline constexpr RvSkfDeduction kThreeYears = {3, 4, 2, -1, ".....+-+-"};
inline constexpr RvSkfDeduction kTwoYears = {3, 4, 2, -1, ".....+-+-"};
inline constexpr RvSkfDeduction kPreviousYear = {4, 5, 2, 3, "......+-+-+-"};

// clang-format off
// --- five years before --------------------------------------------------------------------------------
RV_ITEM(CRvSITE_SKFS_00440, CRvYearBefore<CCmxIDCalcGroupDate>, 12664, (10), 5, 12665, 12666, 12667, 12668);
RV_ITEM(CRvSITE_SKFS_00450, CRvCopy<CIDInputCalcNumber>, 12669, (10399));
RV_ITEM(CRvSITE_SKFS_00460, CRvSkfChainUnless, 12670, (3496, 3497, 3498, 3501, 12669), 4, "+-+-.");
RV_ITEM(CRvSITE_SKFS_00470, CRvSkfDeduct, 12671, (375, 371, 12669, 12670, 12631, 3497, 3498),
        kFiveYears);

// --- four years before --------------------------------------------------------------------------------
RV_ITEM(CRvSITE_SKFS_00480, CRvYearBefore<CCmxIDCalcGroupDate>, 12672, (10), 4, 12673, 12674, 12675, 12676);
RV_ITEM(CRvSITE_SKFS_00490, CRvCopy<CIDInputCalcNumber>, 12677, (10413));
RV_ITEM(CRvSITE_SKFS_00500, CRvSkfChainUnless, 12678, (3504, 3505, 3506, 3509, 12677), 4, "+-+-.");
RV_ITEM(CRvSITE_SKFS_00510, CRvSkfDeduct, 12679, (375, 371, 12704, 12677, 12678, 3505, 3506),
        kFourYears);

// --- three years before -------------------------------------------------------------------------------
RV_ITEM(CRvSITE_SKFS_00270, CRvYearBefore<CCmxIDCalcGroupDate>, 12680, (10), 3, 12681, 12682, 12683, 12684);
RV_ITEM(CRvSITE_SKFS_00280, CRvChain<CIDInputCalcNumber>, 12685, (10440, 10442), "++");
RV_ITEM(CRvSITE_SKFS_00290, CRvSkfChainUnless, 12686,
        (12685, 3516, 3517, 3518, 3530, 3521, 3522, 3523, 3533), 0, ".+-+-+-+-");
RV_ITEM(CRvSITE_SKFS_00300, CRvSkfDeduct, 12687,
        (375, 371, 12705, 12685, 12686, 3517, 3518, 3522, 3523), kThreeYears);

// --- two years before ---------------------------------------------------------------------------------
RV_ITEM(CRvSITE_SKFS_00310, CRvYearBefore<CCmxIDCalcGroupDate>, 12688, (10), 2, 12689, 12690, 12691, 12692);
RV_ITEM(CRvSITE_SKFS_00320, CRvChain<CIDInputCalcNumber>, 12693, (10487, 10490), "++");
RV_ITEM(CRvSITE_SKFS_00330, CRvSkfChainUnless, 12694,
        (12693, 3540, 3541, 3542, 3554, 3545, 3546, 3547, 3557), 0, ".+-+-+-+-");
RV_ITEM(CRvSITE_SKFS_00340, CRvSkfDeduct, 12695,
        (375, 371, 12706, 12693, 12694, 3541, 3542, 3546, 3547), kTwoYears);

// --- the previous year --------------------------------------------------------------------------------
RV_ITEM(CRvSITE_SKFS_00350, CRvYearBefore<CCmxIDCalcGroupDate>, 12696, (10), 1, 12697, 12698, 12699, 12700);
RV_ITEM(CRvSITE_SKFS_00360, CRvChain<CIDInputCalcNumber>, 12701, (10529, 10532, 10535), "+++");
RV_ITEM(CRvSITE_SKFS_00370, CRvSkfChainUnless, 12702,
        (12701, 3564, 3565, 3566, 3583, 3571, 3572, 3573, 3574, 3575, 3576, 3588, 3589), 0, ".+-+-+-++-+--");
RV_ITEM(CRvSITE_SKFS_00380, CRvSkfDeduct, 12703,
        (375, 371, 12706, 12695, 12701, 12702, 3565, 3566, 3572, 3573, 3575, 3576), kPreviousYear);

// --- the income remaining after each of the three oldest years, never below 0 ------------------------
RV_ITEM(CRvSITE_SKFS_W_B, CRvChain<CIDCalcNumber>, 12704, (12631, 12671), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_SKFS_W_D, CRvChain<CIDCalcNumber>, 12705, (12704, 12679), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_SKFS_W_F, CRvChain<CIDCalcNumber>, 12706, (12705, 12687), "+-", RvFloorAtZero);
// clang-format on

}  // namespace

// --- generic items ------------------------------------------------------------------------------------

RV_MAKE(12665, CCmxIDInputGengo, 0)
RV_MAKE(12673, CCmxIDInputGengo, 0)
RV_MAKE(12681, CCmxIDInputGengo, 0)
RV_MAKE(12689, CCmxIDInputGengo, 0)
RV_MAKE(12697, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/SITE_SKF/SITE_SKFS.items.inc"
