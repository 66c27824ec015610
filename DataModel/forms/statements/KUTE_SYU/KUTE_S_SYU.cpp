// The view control of the white real-estate statement's rental separate
// sheet. The rest of the white sheet is the offset copy of the blue sheet
// (KUTE_SYU.cpp); its view control differs: the white statement's
// entry-method choice 5260 steers it, and that statement keeps 10 rental rows
// on its lines under code 0 and 9 under code 1.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitControls.h"

namespace {

inline constexpr RvColumn kWhiteSheetColumns[] = {
    {7179, 3801, RvTextColumn},
    {7180, 3802, RvTextColumn},
    {7181, 3803, RvTextColumn},
    {7182, 3804, RvTextColumn},
    {7183, 3805, RvTextColumn},
    {7184, 3806, RvTextColumn},
    {7185, 3807, RvDateColumn},
    {7190, 3812, RvDateColumn},
    {7195, 3817, RvAmountColumn},
    {7196, 3818, RvAmountColumn},
    {7197, 3819, RvAmountColumn},
    {7200, 3822, RvAmountColumn},
    {7203, 3825, RvAmountColumn},
    {7206, 3828, RvAmountColumn},
    {7207, 3831, RvAmountColumn},
    {7208, 3834, RvAmountColumn},
    {-1, -1, 0},
};
inline constexpr RvSheetRows kWhiteSheet = {kWhiteSheetColumns, 3838, 7210, 5260, {10, 9, -1}, 7209};

RV_ITEM(CRvKUTE_S_SYU_ViewCtrl, CRvSheetRows<CCmxIDCtrl>, 7216,
        (3801, 3802, 3803, 3804, 3805, 3806, 3807, 3812, 3817, 3818, 3819, 3822, 3825, 3828, 3831, 3834, 3838, 5260),
        kWhiteSheet);

}  // namespace

#include "DataModel/forms/statements/KUTE_SYU/KUTE_S_SYU.items.inc"
