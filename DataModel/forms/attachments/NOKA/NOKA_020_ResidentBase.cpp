// The resident tax of the tax calculation sheet (NOKA_020), third section:
// the total of the taxable amounts, the base for the collection of the
// resident tax from salary, the municipal per-capita levy and the first two
// municipal levies (on the taxable total income and on the short-term
// transfers).
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"

namespace {

// The total of the taxable amounts.
RV_ITEM(CRvNOKA_020_00750, CRvChain<CIDCalcNumber>, 14724,
        (14698, 14699, 14704, 14711, 14716, 14718, 14720, 14722), "++++++++");

// The special-collection base: null for ordinary collection ("普通徴収");
// for special collection ("特別徴収") page 1's income total of the return
// form in use, for partial special collection or no choice the amount of
// the dialog (3310); less the deductions, cut to thousands (the base stores
// 0 for a negative result); null without the income.
class CRvNOKA_020_00760 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 14725;
    static constexpr int kReads[] = {5, 8458, 9011, 14697, 3310, 3309, -1};
    explicit CRvNOKA_020_00760(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int collection = RvxGetJuuminzeiKyuuyoSentaku(Id(3309), 0);
        if (collection == 1)
            return 1;
        CCmxIsValueBCD income;
        if (collection == 0)
            income = Num(RvNokaFormCode(Id(5), 0) == 0 ? 8458 : 9011);
        else
            income = Num(3310);
        if (!income.IsNull())
            m_Value = CmxRoundBCD(income - Num(14697), 3, CMX_ROUND_DOWN);
        return 1;
    }
};

// The municipal per-capita levy: an input that starts at 3,000.
CCmxIsValueBCD MunicipalPerCapita() { return CCmxIsValueBCD("3000"); }
RV_ITEM(CRvNOKA_020_00770, CRvNokaPerCapita, 14726, (), MunicipalPerCapita);

constexpr RvNokaIncomeLevyRule kMunicipalIncomeLevy{14698, 14799, 7739};
constexpr RvNokaLevyCopyRule kMunicipalShortTerm{14699, 7728, 7739};

// The municipal levy on the taxable total income at the municipal rate.
RV_ITEM(CRvNOKA_020_00780, CRvNokaIncomeLevy, 14727, (14698, 7739, 14799), kMunicipalIncomeLevy);
// The municipal levy on the short-term transfers, as the return calculation
// has it.
RV_ITEM(CRvNOKA_020_00790, CRvNokaLevyCopy, 14728, (7739, 7728, 14699), kMunicipalShortTerm);

}  // namespace

#include "DataModel/forms/attachments/NOKA/NOKA_020_ResidentBase.items.inc"
