// The doctors' and dentists' attachment to the white statement, part 1
// ("収支内訳書付表(医師・歯科医師)"): the header, the revenue of the
// social-insurance practice (four blocks of rows) and of free medical care,
// and the share of free medical care, by the days of treatment or by revenue
// scaled by the adjustment rate. The second part (KUTE_IS2) splits the
// statement's expenses by the share.
//
// The columns of the blocks: column 2 holds days of treatment, column 4 of
// the social-insurance blocks and column 3 of the free-care block revenue;
// the other columns are only totalled. The ratio rows of each method are
// generic disable items over calculated targets: the days rows are disabled
// while the revenue method is chosen, the revenue rows while the days method
// is. The page orders its items otherwise than the blue attachment (the
// share before the ratio rows, the revenue switch between the two row
// groups), with the same rules.
//
// The attachment of the white statement for other income is the same page
// with every ID 140 above (7361 to 7485; the first text 7220 has no twin):
// the offset copy KUTE_S_IS1. Its days switch has a name of its own, so the
// copy leaves the business switch out and declares its own below (which is
// no copy, so the copy leaves it out too).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/choices/RvStatementLists.h"

RV_OFFSET_COPY(KUTE_S_IS1, CRvKUTE_IS1_, CRvKUTE_S_IS1_, RV_SHIFT(7221, 7345, 140), ,
               RV_LEAVE_OUT(CRvKUTE_IS1_sinryou_Disable, CRvKUTE_S_IS1_sinryo_Disable));

namespace {

// --- header -----------------------------------------------------------------------------------------

// The address lines by the jurisdiction basis (item 19): the domicile (29,
// 30) for "住所", the address of residence or business (51, 52) for any
// other basis, an empty or unlisted one included.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kAddressLine[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};

RV_ITEM(CRvKUTE_IS1_00040, CRvByCode<CIDInputCalcString>, 7223, (19, 29, 51), AddressBasis, kAddressLine);
RV_ITEM(CRvKUTE_IS1_00050, CRvByCode<CIDInputCalcString>, 7224, (19, 30, 52), AddressBasis, kAddressLine);
RV_ITEM(CRvKUTE_IS1_00060, CRvCopy<CIDInputCalcString>, 7225, (4));

// --- column totals of the social-insurance blocks -----------------------------------------------------

// Block 1: five rows from 7226, 7230, 7234, 7239, 7244.
RV_ITEM(CRvKUTE_IS1_00370, CRvChain<CIDCalcNumber>, 7248, (7226, 7230, 7234, 7239, 7244), "+++++");
RV_ITEM(CRvKUTE_IS1_00380, CRvChain<CIDCalcNumber>, 7249, (7227, 7231, 7235, 7240, 7245), "+++++");
RV_ITEM(CRvKUTE_IS1_00390, CRvChain<CIDCalcNumber>, 7250, (7228, 7232, 7236, 7241, 7246), "+++++");
RV_ITEM(CRvKUTE_IS1_00400, CRvChain<CIDCalcNumber>, 7251, (7229, 7233, 7237, 7242, 7247), "+++++");
// Block 2: three rows from 7252, 7256, 7261.
RV_ITEM(CRvKUTE_IS1_00560, CRvChain<CIDCalcNumber>, 7265, (7252, 7256, 7261), "+++");
RV_ITEM(CRvKUTE_IS1_00570, CRvChain<CIDCalcNumber>, 7266, (7253, 7257, 7262), "+++");
RV_ITEM(CRvKUTE_IS1_00580, CRvChain<CIDCalcNumber>, 7267, (7254, 7258, 7263), "+++");
RV_ITEM(CRvKUTE_IS1_00590, CRvChain<CIDCalcNumber>, 7268, (7255, 7259, 7264), "+++");
// Block 3: two rows from 7270, 7275.
RV_ITEM(CRvKUTE_IS1_00700, CRvChain<CIDCalcNumber>, 7279, (7270, 7275), "++");
RV_ITEM(CRvKUTE_IS1_00710, CRvChain<CIDCalcNumber>, 7280, (7271, 7276), "++");
RV_ITEM(CRvKUTE_IS1_00720, CRvChain<CIDCalcNumber>, 7281, (7272, 7277), "++");
RV_ITEM(CRvKUTE_IS1_00730, CRvChain<CIDCalcNumber>, 7282, (7273, 7278), "++");
// Block 4: two rows from 7284, 7289.
RV_ITEM(CRvKUTE_IS1_01220, CRvChain<CIDCalcNumber>, 7293, (7284, 7289), "++");
RV_ITEM(CRvKUTE_IS1_01230, CRvChain<CIDCalcNumber>, 7294, (7285, 7290), "++");
RV_ITEM(CRvKUTE_IS1_01240, CRvChain<CIDCalcNumber>, 7295, (7286, 7291), "++");
RV_ITEM(CRvKUTE_IS1_01250, CRvChain<CIDCalcNumber>, 7296, (7287, 7292), "++");
// The social-insurance totals: blocks 1 to 4 of the same column.
RV_ITEM(CRvKUTE_IS1_00740, CRvChain<CIDCalcNumber>, 7297, (7248, 7265, 7279, 7293), "++++");
RV_ITEM(CRvKUTE_IS1_00750, CRvChain<CIDCalcNumber>, 7298, (7249, 7266, 7280, 7294), "++++");
RV_ITEM(CRvKUTE_IS1_00760, CRvChain<CIDCalcNumber>, 7299, (7250, 7267, 7281, 7295), "++++");
RV_ITEM(CRvKUTE_IS1_00770, CRvChain<CIDCalcNumber>, 7300, (7251, 7268, 7282, 7296), "++++");

// --- column totals of free medical care: six rows from 7302 -------------------------------------------------

RV_ITEM(CRvKUTE_IS1_00950, CRvChain<CIDCalcNumber>, 7321, (7302, 7305, 7308, 7311, 7314, 7318), "++++++");
RV_ITEM(CRvKUTE_IS1_00960, CRvChain<CIDCalcNumber>, 7322, (7303, 7306, 7309, 7312, 7315, 7319), "++++++");
RV_ITEM(CRvKUTE_IS1_00970, CRvChain<CIDCalcNumber>, 7323, (7304, 7307, 7310, 7313, 7316, 7320), "++++++");

// --- the ratio method, the share and the ratio rows -------------------------------------------------------

RV_ITEM(CRvKUTE_IS1_D6080_Sentaku1, CRvInput<CIDInputNumber>, 7325, (), RvxGetSinryouWariaiInitValue);
RV_ITEM(CRvKUTE_IS1_D6080_Sentaku2, CRvInput<CIDInputNumber>, 7326, (), RvxGetChouseiSetteiInitValue);
RV_ITEM(CRvKUTE_IS1_D6080_Ritu, CRvInput<CIDInputNumber>, 7327, (), RvxGetChouseiRituInitValue);

// The share of free medical care in percent, to two decimals (half up), read
// from the ratio rows: by days, free-care days × 100 ÷ all days; by
// revenue, free-care revenue × rate ÷ all revenue (a rate left empty counts
// 0). Null without a listed method or while the divisor is null or 0.
class CRvKUTE_IS1_D6080_Wariai : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7328;
    static constexpr int kReads[] = {7325, 7329, 7331, 7336, 7338, 7327, -1};
    explicit CRvKUTE_IS1_D6080_Wariai(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int method = RvxGetSinryouWariaiSentaku(Id(7325), 0);
        if (method != 0 && method != 1)
            return 1;
        const CCmxIsValueBCD part = method == 0 ? Num(7329) : Num(7336);
        const CCmxIsValueBCD whole = method == 0 ? Num(7331) : Num(7338);
        if (part.IsNull() || whole.IsNull() || whole == CCmxIsValueBCD(0))
            return 1;
        const CCmxIsValueBCD scale = method == 0 ? CCmxIsValueBCD(100) : Num(7327);
        m_Value = CmxRoundBCD(part * scale / whole, -2, CMX_ROUND_HALF);
        return 1;
    }
};

// The switches of the methods (ratio method code 0 days, 1 revenue): each
// TRUE while its method is chosen, both FALSE without a listed method.
inline constexpr int kDaysMethod[] = {0, -1};
inline constexpr int kRevenueMethod[] = {1, -1};
RV_ITEM(CRvKUTE_IS1_syunyu_Disable, CRvFlagOf<CIDCalcBOOL>, 7335, (7325), RvxGetSinryouWariaiSentaku, kRevenueMethod);
RV_ITEM(CRvKUTE_IS1_sinryou_Disable, CRvFlagOf<CIDCalcBOOL>, 7344, (7325), RvxGetSinryouWariaiSentaku, kDaysMethod);
RV_ITEM(CRvKUTE_S_IS1_sinryo_Disable, CRvFlagOf<CIDCalcBOOL>, 7484, (7465), RvxGetSinryouWariaiSentaku, kDaysMethod);

// The share row of each method shows the share while that method is chosen:
// the days row for code 0, the revenue row for any other code.
enum : int { kDays = 0, kNotDays = 1 };
int MethodIsDays(int id, int row) { return RvxGetSinryouWariaiSentaku(id, row) == 0 ? kDays : kNotDays; }
inline constexpr RvPick kDaysShare[] = {{kDays, 1}, {-1, -1}};
inline constexpr RvPick kRevenueShare[] = {{kNotDays, 1}, {-1, -1}};

// The targets of the days rows (disabled by 7335): free-care days, all days,
// the share.
RV_ITEM(CRvKUTE_IS1_01000_Disable, CRvCopy<CIDCalcNumber>, 7330, (7322));
RV_ITEM(CRvKUTE_IS1_01010_Disable, CRvChain<CIDCalcNumber>, 7332, (7298, 7322), "++");
RV_ITEM(CRvKUTE_IS1_01020_Disable, CRvByCode<CIDCalcNumber>, 7334, (7325, 7328), MethodIsDays, kDaysShare);
// The targets of the revenue rows (disabled by 7344): free-care revenue, all
// revenue (the social-insurance revenue with the further amount 7301), the
// adjustment rate, the share.
RV_ITEM(CRvKUTE_IS1_01030_Disable, CRvCopy<CIDCalcNumber>, 7337, (7323));
RV_ITEM(CRvKUTE_IS1_01040_Disable, CRvChain<CIDCalcNumber>, 7339, (7300, 7301, 7323), "+++");
RV_ITEM(CRvKUTE_IS1_01050_Disable, CRvCopy<CIDCalcNumber>, 7341, (7327));
RV_ITEM(CRvKUTE_IS1_01060_Disable, CRvByCode<CIDCalcNumber>, 7343, (7325, 7328), MethodIsDays, kRevenueShare);

}  // namespace

// The ratio rows: (own ID, switch, target, 1); the copy moves the IDs.
RV_MAKE(7329, CCmxIDDisable, RV_ID(7335), RV_ID(7330), 1)
RV_MAKE(7331, CCmxIDDisable, RV_ID(7335), RV_ID(7332), 1)
RV_MAKE(7333, CCmxIDDisable, RV_ID(7335), RV_ID(7334), 1)
RV_MAKE(7336, CCmxIDDisable, RV_ID(7344), RV_ID(7337), 1)
RV_MAKE(7338, CCmxIDDisable, RV_ID(7344), RV_ID(7339), 1)
RV_MAKE(7340, CCmxIDDisable, RV_ID(7344), RV_ID(7341), 1)
RV_MAKE(7342, CCmxIDDisable, RV_ID(7344), RV_ID(7343), 1)

#include "DataModel/forms/statements/KUTE_IS1/KUTE_IS1.items.inc"
