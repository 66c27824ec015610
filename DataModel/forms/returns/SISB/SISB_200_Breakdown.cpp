// Return form B, page 2: the builder of the income breakdown list and the
// three flags that tell the screen which parts of the list are locked for the
// chosen entry method. The builder is the one both forms share, set up with
// form B's layout (its fourteen kinds of income, the columns 9552 to 9562,
// the sums 9302 and 9305 and the entry method 9528).
#include "DataModel/forms/returns/SISX/RvSISXRules.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

RV_ITEM(CRvSISB_200_Syotoku_Ctrl, CRvSISXBreakdownCtrl, 9300,
        (9528, 7834, 7835, 7836, 7840, 7841, 7843, 7844, 7845, 7849, 7850, 7860, 7861, 7862, 7863, 7864, 7866,
         7867, 7868, 7870, 7871, 7879, 7880, 7881, 7883, 7884, 7886, 7887, 7888, 7889, 7890, 7894, 7895, 7896,
         7898, 7899, 7901, 7902, 7903, 7906, 7905, 8183, 8184, 8185, 8187, 8188, 7960, 7961, 7962, 7964, 7965,
         8261, 8262, 8263, 8264, 8265, 8325, 8326, 8327, 8328, 8329, 8338, 8339, 8342, 8341, 8294, 8295, 8299,
         8307, 8308, 375, 371, 11742, 11745, 11748, 11751, 11726, 11727, 10634, 10584, 10588, 10590, 10592,
         10594, 10609, 10613, 10617),
        kRvFormBBreakdown);

// The flags by the entry method's code: lock 1 while the list is built from
// the income by kind, the breakdown statement or its reference line (0 to
// 2), lock 2 while it is built line by line (0, 1), the disable flag while
// only the reference line is written (2).
inline constexpr int kBuilt[] = {0, 1, 2, -1};
inline constexpr int kLineByLine[] = {0, 1, -1};
inline constexpr int kReference[] = {2, -1};
RV_ITEM(CRvSISB_200_Syotoku_Lock1, CRvFlagOf<CIDCalcBOOL>, 9297, (9528), RvxGetSyoKisaiHouhouSentaku, kBuilt);
RV_ITEM(CRvSISB_200_Syotoku_Lock2, CRvFlagOf<CIDCalcBOOL>, 9298, (9528), RvxGetSyoKisaiHouhouSentaku, kLineByLine);
RV_ITEM(CRvSISB_200_Syotoku_Disable, CRvFlagOf<CIDCalcBOOL>, 9299, (9528), RvxGetSyoKisaiHouhouSentaku, kReference);

}  // namespace

#include "DataModel/forms/returns/SISB/SISB_200_Breakdown.items.inc"
