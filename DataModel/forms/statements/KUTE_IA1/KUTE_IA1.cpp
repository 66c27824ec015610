// The doctors' and dentists' attachment to the blue statement, part 1
// ("青色申告決算書付表(医師・歯科医師)"): the header, the revenue of the
// social-insurance practice (four blocks of rows) and of free medical care,
// and the share of free medical care, by the days of treatment or by revenue
// scaled by the adjustment rate. The second part (KUTE_IA2) turns the share
// into the expenses of the insurance practice.
//
// The columns of the blocks: column 2 holds days of treatment, column 4 of
// the social-insurance blocks and column 3 of the free-care block revenue;
// the other columns are only totalled. The ratio rows of each method are
// generic disable items over calculated targets: the days rows are disabled
// while the revenue method is chosen, the revenue rows while the days method
// is.
//
// Three forms repeat the page with moved IDs: the blue attachment for other
// income (KUTE_S_IA1), and the white attachment (KUTE_IS1) and its copy for
// other income (KUTE_S_IS1), whose items lie in another order. Their method
// switches have names of their own, so the copies leave the switches out:
// the other-income switches are declared below, the white ones in
// DataModel/forms/statements/KUTE_IS1/KUTE_IS1.cpp.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/choices/RvStatementLists.h"

RV_OFFSET_COPY(KUTE_S_IA1, CRvKUTE_IA1_, CRvKUTE_S_IA1_, RV_SHIFT(5907, 6031, 157), ,
               RV_LEAVE_OUT(CRvKUTE_IA1_Shinryou_Disable, CRvKUTE_IA1_Syunyuu_Disable, CRvKUTE_S_IA1_Sinryo_Disable,
                            CRvKUTE_S_IA1_Syunyu_Disable));
RV_OFFSET_COPY(KUTE_IS1, CRvKUTE_IA1_, CRvKUTE_IS1_,
               RV_SHIFT(5909, 6009, 1314) RV_SHIFT(6011, 6016, 1318) RV_SHIFT(6017, 6025, 1319)
                   RV_SHIFT(6026, 6026, 1309) RV_SHIFT(6027, 6030, 1298), ,
               RV_LEAVE_OUT(CRvKUTE_IA1_Shinryou_Disable, CRvKUTE_IA1_Syunyuu_Disable, CRvKUTE_S_IA1_Sinryo_Disable,
                            CRvKUTE_S_IA1_Syunyu_Disable) RV_INTO(KUTE_IS1));
RV_OFFSET_COPY(KUTE_S_IS1, CRvKUTE_IA1_, CRvKUTE_S_IS1_,
               RV_SHIFT(5909, 6009, 1454) RV_SHIFT(6011, 6016, 1458) RV_SHIFT(6017, 6025, 1459)
                   RV_SHIFT(6026, 6026, 1449) RV_SHIFT(6027, 6030, 1438), ,
               RV_LEAVE_OUT(CRvKUTE_IA1_Shinryou_Disable, CRvKUTE_IA1_Syunyuu_Disable, CRvKUTE_S_IA1_Sinryo_Disable,
                            CRvKUTE_S_IA1_Syunyu_Disable) RV_INTO(KUTE_IS1));

namespace {

// --- header -----------------------------------------------------------------------------------------

// The address lines by the jurisdiction basis (item 19): the domicile (29,
// 30) for "住所", the address of residence or business (51, 52) for any
// other basis, an empty or unlisted one included.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kAddressLine[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};

RV_ITEM(CRvKUTE_IA1_00040, CRvByCode<CIDInputCalcString>, 5909, (19, 29, 51), AddressBasis, kAddressLine);
RV_ITEM(CRvKUTE_IA1_00050, CRvByCode<CIDInputCalcString>, 5910, (19, 30, 52), AddressBasis, kAddressLine);
RV_ITEM(CRvKUTE_IA1_00060, CRvCopy<CIDInputCalcString>, 5911, (4));

// --- column totals of the social-insurance blocks -----------------------------------------------------

// Block 1: five rows from 5912, 5916, 5920, 5925, 5930.
RV_ITEM(CRvKUTE_IA1_00370, CRvChain<CIDCalcNumber>, 5934, (5912, 5916, 5920, 5925, 5930), "+++++");
RV_ITEM(CRvKUTE_IA1_00380, CRvChain<CIDCalcNumber>, 5935, (5913, 5917, 5921, 5926, 5931), "+++++");
RV_ITEM(CRvKUTE_IA1_00390, CRvChain<CIDCalcNumber>, 5936, (5914, 5918, 5922, 5927, 5932), "+++++");
RV_ITEM(CRvKUTE_IA1_00400, CRvChain<CIDCalcNumber>, 5937, (5915, 5919, 5923, 5928, 5933), "+++++");
// Block 2: three rows from 5938, 5942, 5947.
RV_ITEM(CRvKUTE_IA1_00560, CRvChain<CIDCalcNumber>, 5951, (5938, 5942, 5947), "+++");
RV_ITEM(CRvKUTE_IA1_00570, CRvChain<CIDCalcNumber>, 5952, (5939, 5943, 5948), "+++");
RV_ITEM(CRvKUTE_IA1_00580, CRvChain<CIDCalcNumber>, 5953, (5940, 5944, 5949), "+++");
RV_ITEM(CRvKUTE_IA1_00590, CRvChain<CIDCalcNumber>, 5954, (5941, 5945, 5950), "+++");
// Block 3: two rows from 5956, 5961.
RV_ITEM(CRvKUTE_IA1_00700, CRvChain<CIDCalcNumber>, 5965, (5956, 5961), "++");
RV_ITEM(CRvKUTE_IA1_00710, CRvChain<CIDCalcNumber>, 5966, (5957, 5962), "++");
RV_ITEM(CRvKUTE_IA1_00720, CRvChain<CIDCalcNumber>, 5967, (5958, 5963), "++");
RV_ITEM(CRvKUTE_IA1_00730, CRvChain<CIDCalcNumber>, 5968, (5959, 5964), "++");
// Block 4: two rows from 5970, 5975.
RV_ITEM(CRvKUTE_IA1_01220, CRvChain<CIDCalcNumber>, 5979, (5970, 5975), "++");
RV_ITEM(CRvKUTE_IA1_01230, CRvChain<CIDCalcNumber>, 5980, (5971, 5976), "++");
RV_ITEM(CRvKUTE_IA1_01240, CRvChain<CIDCalcNumber>, 5981, (5972, 5977), "++");
RV_ITEM(CRvKUTE_IA1_01250, CRvChain<CIDCalcNumber>, 5982, (5973, 5978), "++");
// The social-insurance totals: blocks 1 to 4 of the same column.
RV_ITEM(CRvKUTE_IA1_00740, CRvChain<CIDCalcNumber>, 5983, (5934, 5951, 5965, 5979), "++++");
RV_ITEM(CRvKUTE_IA1_00750, CRvChain<CIDCalcNumber>, 5984, (5935, 5952, 5966, 5980), "++++");
RV_ITEM(CRvKUTE_IA1_00760, CRvChain<CIDCalcNumber>, 5985, (5936, 5953, 5967, 5981), "++++");
RV_ITEM(CRvKUTE_IA1_00770, CRvChain<CIDCalcNumber>, 5986, (5937, 5954, 5968, 5982), "++++");

// --- column totals of free medical care: six rows from 5988 -------------------------------------------------

RV_ITEM(CRvKUTE_IA1_00950, CRvChain<CIDCalcNumber>, 6007, (5988, 5991, 5994, 5997, 6000, 6004), "++++++");
RV_ITEM(CRvKUTE_IA1_00960, CRvChain<CIDCalcNumber>, 6008, (5989, 5992, 5995, 5998, 6001, 6005), "++++++");
RV_ITEM(CRvKUTE_IA1_00970, CRvChain<CIDCalcNumber>, 6009, (5990, 5993, 5996, 5999, 6002, 6006), "++++++");

// --- the ratio method and the ratio rows -------------------------------------------------------------

RV_ITEM(CRvKUTE_IA1_D6080_Sentaku1, CRvInput<CIDInputNumber>, 6027, (), RvxGetSinryouWariaiInitValue);
RV_ITEM(CRvKUTE_IA1_D6080_Sentaku2, CRvInput<CIDInputNumber>, 6028, (), RvxGetChouseiSetteiInitValue);
RV_ITEM(CRvKUTE_IA1_D6080_Ritu, CRvInput<CIDInputNumber>, 6029, (), RvxGetChouseiRituInitValue);

// The switches of the methods (ratio method code 0 days, 1 revenue): each
// TRUE while its method is chosen, both FALSE without a listed method.
inline constexpr int kDaysMethod[] = {0, -1};
inline constexpr int kRevenueMethod[] = {1, -1};
RV_ITEM(CRvKUTE_IA1_Shinryou_Disable, CRvFlagOf<CIDCalcBOOL>, 6025, (6027), RvxGetSinryouWariaiSentaku, kDaysMethod);
RV_ITEM(CRvKUTE_IA1_Syunyuu_Disable, CRvFlagOf<CIDCalcBOOL>, 6026, (6027), RvxGetSinryouWariaiSentaku, kRevenueMethod);
RV_ITEM(CRvKUTE_S_IA1_Sinryo_Disable, CRvFlagOf<CIDCalcBOOL>, 6182, (6184), RvxGetSinryouWariaiSentaku, kDaysMethod);
RV_ITEM(CRvKUTE_S_IA1_Syunyu_Disable, CRvFlagOf<CIDCalcBOOL>, 6183, (6184), RvxGetSinryouWariaiSentaku, kRevenueMethod);

// The share row of each method shows the share while that method is chosen:
// the days row for code 0, the revenue row for any other code.
enum : int { kDays = 0, kNotDays = 1 };
int MethodIsDays(int id, int row) { return RvxGetSinryouWariaiSentaku(id, row) == 0 ? kDays : kNotDays; }
inline constexpr RvPick kDaysShare[] = {{kDays, 1}, {-1, -1}};
inline constexpr RvPick kRevenueShare[] = {{kNotDays, 1}, {-1, -1}};

// The targets of the days rows (disabled by 6026): free-care days, all days,
// the share.
RV_ITEM(CRvKUTE_IA1_01000_Disable, CRvCopy<CIDCalcNumber>, 6012, (6008));
RV_ITEM(CRvKUTE_IA1_01010_Disable, CRvChain<CIDCalcNumber>, 6014, (5984, 6008), "++");
RV_ITEM(CRvKUTE_IA1_01020_Disable, CRvByCode<CIDCalcNumber>, 6016, (6027, 6030), MethodIsDays, kDaysShare);
// The targets of the revenue rows (disabled by 6025): free-care revenue, all
// revenue (the social-insurance revenue with the further amount 5987), the
// adjustment rate, the share.
RV_ITEM(CRvKUTE_IA1_01030_Disable, CRvCopy<CIDCalcNumber>, 6018, (6009));
RV_ITEM(CRvKUTE_IA1_01040_Disable, CRvChain<CIDCalcNumber>, 6020, (5986, 5987, 6009), "+++");
RV_ITEM(CRvKUTE_IA1_01050_Disable, CRvCopy<CIDCalcNumber>, 6022, (6029));
RV_ITEM(CRvKUTE_IA1_01060_Disable, CRvByCode<CIDCalcNumber>, 6024, (6027, 6030), MethodIsDays, kRevenueShare);

// The share of free medical care in percent, to two decimals (half up), read
// from the ratio rows: by days, free-care days × 100 ÷ all days; by
// revenue, free-care revenue × rate ÷ all revenue (a rate left empty counts
// 0). Null without a listed method or while the divisor is null or 0.
class CRvKUTE_IA1_D6080_Wariai : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 6030;
    static constexpr int kReads[] = {6027, 6011, 6013, 6017, 6019, 6029, -1};
    explicit CRvKUTE_IA1_D6080_Wariai(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int method = RvxGetSinryouWariaiSentaku(Id(6027), 0);
        if (method != 0 && method != 1)
            return 1;
        const CCmxIsValueBCD part = method == 0 ? Num(6011) : Num(6017);
        const CCmxIsValueBCD whole = method == 0 ? Num(6013) : Num(6019);
        if (part.IsNull() || whole.IsNull() || whole == CCmxIsValueBCD(0))
            return 1;
        const CCmxIsValueBCD scale = method == 0 ? CCmxIsValueBCD(100) : Num(6029);
        m_Value = CmxRoundBCD(part * scale / whole, -2, CMX_ROUND_HALF);
        return 1;
    }
};

}  // namespace

// The ratio rows: (own ID, switch, target, 1); the copy moves the IDs.
RV_MAKE(6011, CCmxIDDisable, RV_ID(6026), RV_ID(6012), 1)
RV_MAKE(6013, CCmxIDDisable, RV_ID(6026), RV_ID(6014), 1)
RV_MAKE(6015, CCmxIDDisable, RV_ID(6026), RV_ID(6016), 1)
RV_MAKE(6017, CCmxIDDisable, RV_ID(6025), RV_ID(6018), 1)
RV_MAKE(6019, CCmxIDDisable, RV_ID(6025), RV_ID(6020), 1)
RV_MAKE(6021, CCmxIDDisable, RV_ID(6025), RV_ID(6022), 1)
RV_MAKE(6023, CCmxIDDisable, RV_ID(6025), RV_ID(6024), 1)

#include "DataModel/forms/statements/KUTE_IA1/KUTE_IA1.items.inc"
