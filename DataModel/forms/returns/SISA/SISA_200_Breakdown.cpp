// Return form A, page 2: the builder of the income breakdown list. It fills
// the hidden columns 8843 to 8853 (one row per printed line) and the sums
// 8687 and 8690 from the income by kind or from the income breakdown
// statement, by the entry method 8825; the lines of the page show them.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"

namespace {

// The six kinds of income in the page's order. The occasional income comes
// from page 4's set while the loss return's page 4 is selected; the
// dividends' revenue and lower figure from the distribution-time foreign tax
// statement while that is selected.
inline constexpr RvBreakdownSource kFormASources[] = {
    {8, 7879, 7880, 7881, 7884, 7883},
    {9, 7886, 7887, 7888, 7890, 7889},
    {29, 7901, 7902, 7903, 7905, 7906},
    {10, 7894, 7895, 7896, 7899, 7898},
    {7, 7866, 7867, 7868, 7871, 7870, RvPage4::Any, 11742, 11745},
    {13, 7960, 7961, 7962, 7965, 7964, RvPage4::NotSelected},
    {13, 8183, 8184, 8185, 8188, 8187, RvPage4::Selected},
};
inline constexpr int kFormAZeroIsNull[] = {11745, -1};
inline constexpr RvBreakdownLayout kFormABreakdown = {
    8825, 8843, 8845, 8847, 8849, 8851, 8853, 8687, 8690,
    kFormASources, static_cast<int>(std::size(kFormASources)), kFormAZeroIsNull, RvOccasional::RevenueAboveZero};

RV_ITEM(CRvSISA_200_Syotoku_Ctrl, CRvSISXBreakdownCtrl, 8685,
        (8825, 7879, 7880, 7881, 7883, 7884, 7886, 7887, 7888, 7889, 7890, 7901, 7902, 7903, 7906, 7905, 7894,
         7895, 7896, 7898, 7899, 7866, 7867, 7868, 7870, 7871, 7960, 7961, 7962, 7964, 7965, 8183, 8184, 8185,
         8187, 8188, 11742, 11745, 375, 371, 11726, 11727, 10584, 10588, 10590, 10592, 10594, 10609, 10613,
         10617),
        kFormABreakdown);

}  // namespace

#include "DataModel/forms/returns/SISA/SISA_200_Breakdown.items.inc"
