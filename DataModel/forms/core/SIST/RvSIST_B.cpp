// Section B of the income-by-kind sheet (group "SyotokuDataB"): the
// comprehensively taxed transfers, short-term (row 01, dialog D3100) and
// long-term (row 02, D3110), and the occasional income (row 03, D3120).
// Each row takes over its dialog's figures, works out the special deduction
// and follows its balance through the stages of the loss offsetting. The
// offsetting itself is the return calculation's: its controls write each
// stage's result into the plain amounts of this section, and a stage item
// takes that amount, or the loss-offsetting statement's figure while that
// statement is selected, and registers the control that writes it.
#include "DataModel/forms/core/SIST/RvSISTTransferRules.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

namespace {

// The sheet kind of the loss-offsetting statement.
constexpr int kLossOffsetting = 280;

// The income of a transfer row before the later stages. Reads: the source
// choice, the return calculation's transfer income from the statement, the
// deduction as the dialog holds it, the balance at stage A2. From the
// statement: that income less the deduction; otherwise the balance less it.
class CRvSISTTransferIncome : public CRvItemBase<CIDCalcNumber> {
public:
    CRvSISTTransferIncome(const CRvIdMap& map, int id, const int* reads) : CRvItemBase<CIDCalcNumber>(map)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const bool fromStatement = RvxGetSIZatuKisaiHouhouSentakuTankiCyouki(ReadAt(0), 0) == kFromTransferStatement;
        m_Value = GetBCDValue(ReadAt(fromStatement ? 1 : 3)) - GetBCDValue(ReadAt(2));
        return 1;
    }
};

}  // namespace

// --- row 01, short-term transfers ----------------------------------------------------------------

RV_ITEM(CRvSIST_B_01010, CRvCopy<CIDCalcString>, 7908, (3045));
RV_ITEM(CRvSIST_B_01020, CRvCopy<CIDCalcString>, 7909, (3046));
RV_ITEM(CRvSIST_B_01030, CRvCopy<CIDCalcNumber>, 7910, (3047));
RV_ITEM(CRvSIST_B_01040, CRvCopy<CIDCalcNumber>, 7911, (3048));
RV_ITEM(CRvSIST_B_01080A2R, CRvBySheet<CIDCalcNumber>, 7913, (16533, 7912, 375, 371, 7601), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_01080M, CRvCopy<CIDCalcNumber>, 7915, (3049));
RV_ITEM(CRvSIST_B_01080, CRvCopy<CIDCalcNumber>, 7916, (7913));

// The short-term row takes the special deduction first.
RV_ITEM(CRvSIST_B_01090, CRvSISTTransferDeduction, 7917, (3044, 13885, 14053, 14177, 14196, 14071, 14193, 14212, 7916),
        RvSyotokuSyuruiSougouTanki, kShortTermColumns, false);
RV_ITEM(CRvSIST_B_01090R, CRvCopy<CIDCalcNumber>, 7918, (3051));
RV_ITEM(CRvSIST_B_01100SAR, CRvBySheet<CIDCalcNumber>, 7920, (16551, 7919, 375, 371, 7618), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_01100S1R, CRvBySheet<CIDCalcNumber>, 7922, (16549, 7921, 375, 371, 7616), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_01100S2R, CRvBySheet<CIDCalcNumber>, 7924, (16550, 7923, 375, 371, 7617), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_01100J1R, CRvBySheet<CIDCalcNumber>, 7926, (16535, 7925, 375, 371, 7614), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_01100M, CRvSISTTransferIncome, 7927, (3044, 7773, 7918, 7916));
RV_ITEM(CRvSIST_B_01100MR, CRvCopy<CIDCalcNumber>, 7928, (3052));
RV_ITEM(CRvSIST_B_01100, CRvCopy<CIDCalcNumber>, 7929, (7920));
RV_ITEM(CRvSIST_B_01100_KN, CRvCopy<CIDCalcNumber>, 7933, (7932, 7610));

// --- row 02, long-term transfers -----------------------------------------------------------------

RV_ITEM(CRvSIST_B_02010, CRvCopy<CIDCalcString>, 7934, (3057));
RV_ITEM(CRvSIST_B_02020, CRvCopy<CIDCalcString>, 7935, (3058));
RV_ITEM(CRvSIST_B_02030, CRvCopy<CIDCalcNumber>, 7936, (3059));
RV_ITEM(CRvSIST_B_02040, CRvCopy<CIDCalcNumber>, 7937, (3060));
RV_ITEM(CRvSIST_B_02080A2R, CRvBySheet<CIDCalcNumber>, 7939, (16537, 7938, 375, 371, 7601), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_02080M, CRvCopy<CIDCalcNumber>, 7941, (3061));
RV_ITEM(CRvSIST_B_02080, CRvCopy<CIDCalcNumber>, 7942, (7939));

// The long-term row gets what the short-term deduction, as its dialog holds
// it, leaves of the shared amount.
RV_ITEM(CRvSIST_B_02090, CRvSISTTransferDeduction, 7943,
        (3056, 13885, 14074, 14177, 14196, 14092, 14193, 14212, 7942, 7918), RvSyotokuSyuruiSougouCyouki,
        kLongTermColumns, true);
RV_ITEM(CRvSIST_B_02090R, CRvCopy<CIDCalcNumber>, 7944, (3063));
RV_ITEM(CRvSIST_B_02100SAR, CRvBySheet<CIDCalcNumber>, 7946, (16556, 7945, 375, 371, 7618), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_02100S1R, CRvBySheet<CIDCalcNumber>, 7948, (16554, 7947, 375, 371, 7616), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_02100S2R, CRvBySheet<CIDCalcNumber>, 7950, (16555, 7949, 375, 371, 7617), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_02100J1R, CRvBySheet<CIDCalcNumber>, 7952, (16539, 7951, 375, 371, 7614), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_02100M, CRvSISTTransferIncome, 7953, (3056, 7775, 7944, 7942));
RV_ITEM(CRvSIST_B_02100MR, CRvCopy<CIDCalcNumber>, 7954, (3064));
RV_ITEM(CRvSIST_B_02100, CRvCopy<CIDCalcNumber>, 7955, (7946));
RV_ITEM(CRvSIST_B_02100_KN, CRvCopy<CIDCalcNumber>, 7959, (7958, 7610));

// --- row 03, occasional income -------------------------------------------------------------------

RV_ITEM(CRvSIST_B_03010, CRvCopy<CIDCalcString>, 7960, (3069));
RV_ITEM(CRvSIST_B_03020, CRvCopy<CIDCalcString>, 7961, (3070));
RV_ITEM(CRvSIST_B_03030, CRvCopy<CIDCalcNumber>, 7962, (3071));
RV_ITEM(CRvSIST_B_03040, CRvCopy<CIDCalcNumber>, 7963, (3072));
RV_ITEM(CRvSIST_B_03071, CRvCopy<CIDCalcNumber>, 7964, (3074));
RV_ITEM(CRvSIST_B_03070, CRvCopy<CIDCalcNumber>, 7965, (3075));
RV_ITEM(CRvSIST_B_03080, CRvChain<CCmxIDCalcPlusNumber>, 7966, (7962, 7963), "+-");

// The occasional income's special deduction: the balance, at most 500,000
// of its own; null while the balance is null.
class CRvSIST_B_03090 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 7967;
    static constexpr int kReads[] = {7966, -1};
    explicit CRvSIST_B_03090(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBCD balance = Num(7966);
        const CCmxIsValueBCD limit(kSpecialDeduction);
        if (!balance.IsNull())
            m_Value = balance > limit ? limit : balance;
        return 1;
    }
};

RV_ITEM(CRvSIST_B_03090R, CRvCopy<CIDCalcNumber>, 7968, (3073));
RV_ITEM(CRvSIST_B_03100SAR, CRvBySheet<CIDCalcNumber>, 7970, (16561, 7969, 375, 371, 7618), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_03100S1R, CRvBySheet<CIDCalcNumber>, 7972, (16559, 7971, 375, 371, 7616), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_03100S2R, CRvBySheet<CIDCalcNumber>, 7974, (16560, 7973, 375, 371, 7617), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_03100J1R, CRvBySheet<CIDCalcNumber>, 7976, (16542, 7975, 375, 371, 7614), kLossOffsetting, 0, 1);
RV_ITEM(CRvSIST_B_03100M, CRvChain<CIDCalcNumber>, 7977, (7966, 7968), "+-");

// The occasional income of the return: on final return A the income before
// the stages, otherwise (return B, or the return form empty) the income at
// stage SA.
class CRvSIST_B_03100 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7978;
    static constexpr int kReads[] = {7970, 7977, 5, -1};
    explicit CRvSIST_B_03100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetSinkokuKubunSentaku(Id(5), 0) == 0 ? Num(7977) : Num(7970);
        return 1;
    }
};

RV_ITEM(CRvSIST_B_03100_KN, CRvCopy<CIDCalcNumber>, 7982, (7981, 7610));

#include "DataModel/forms/core/SIST/RvSIST_B.items.inc"
