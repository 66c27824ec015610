// The doctors' and dentists' attachment to the white statement, part 1
// ("収支内訳書付表(医師・歯科医師)"), and its copy for other income
// (KUTE_S_IS1): the blue attachment's page with its items in another order
// and the same rules, so that both are the offset copies KUTE_IS1 and
// KUTE_S_IS1 of DataModel/forms/statements/KUTE_IA1/KUTE_IA1.cpp. The second
// part (KUTE_IS2) splits the statement's expenses by the share.
//
// The method switches have names of their own here, so the copies leave the
// blue page's switches out and the page declares its own.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvStatementLists.h"

namespace {

// The switches of the methods (ratio method code 0 days, 1 revenue): each
// TRUE while its method is chosen, both FALSE without a listed method.
inline constexpr int kDaysMethod[] = {0, -1};
inline constexpr int kRevenueMethod[] = {1, -1};
RV_ITEM(CRvKUTE_IS1_syunyu_Disable, CRvFlagOf<CIDCalcBOOL>, 7335, (7325), RvxGetSinryouWariaiSentaku, kRevenueMethod);
RV_ITEM(CRvKUTE_IS1_sinryou_Disable, CRvFlagOf<CIDCalcBOOL>, 7344, (7325), RvxGetSinryouWariaiSentaku, kDaysMethod);
RV_ITEM(CRvKUTE_S_IS1_syunyu_Disable, CRvFlagOf<CIDCalcBOOL>, 7475, (7465), RvxGetSinryouWariaiSentaku,
        kRevenueMethod);
RV_ITEM(CRvKUTE_S_IS1_sinryo_Disable, CRvFlagOf<CIDCalcBOOL>, 7484, (7465), RvxGetSinryouWariaiSentaku, kDaysMethod);

}  // namespace

#include "DataModel/forms/statements/KUTE_IS1/KUTE_IS1.items.inc"
