// Section D of the income-by-kind sheet, rows 01 to 05 (group "SyotokuDataD",
// a return filed with the loss return): the totals of the separately taxed
// land and building categories, short-term (row 01, rows 06 and 07) and
// long-term (row 03, rows 08 to 10, with the specified losses of row 17), the
// comprehensive transfers, short-term (row 02) and long-term (row 04), and the
// occasional income (row 05).
//
// The loss return's controls write the stages into plain amounts of the
// section: 7602 the balance of rows 02 and 04 after step 1 (8142, 8172),
// 7604 the incomes after step 2 (8149, 8179, 8193). The items that copy them
// register the control as well, so that they follow it.
#include "DataModel/forms/core/SIST/RvSISTRulesDE.h"
#include "DataModel/forms/core/SIST/RvSISTTransferRules.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

// The special deduction that the two comprehensive transfer rows share, and
// that of the occasional income.
const CCmxIsValueBCD kTokubetuKoujo("500000");

// The smaller of a balance and a limit; null with a null balance.
CCmxIsValueBCD WithinLimit(const CCmxIsValueBCD& balance, const CCmxIsValueBCD& limit)
{
    if (balance.IsNull())
        return balance;
    return balance < limit ? balance : limit;
}

// --- row 01: the short-term land and building categories ---------------------------------------

const char* const kShortTermLabels[] = {"一般分", "軽減分"};
RV_ITEM(CRvSIST_D_01010, CRvSISTFirstLabel, 8128, (3087, 3102), kShortTermLabels);
RV_ITEM(CRvSIST_D_01010R, CRvCopy<CIDCalcString>, 8129, (9882));
RV_ITEM(CRvSIST_D_01020, CRvSISTFirstText, 8130, (3086, 3101));
RV_ITEM(CRvSIST_D_01020R, CRvCopy<CIDCalcString>, 8131, (9883));
RV_ITEM(CRvSIST_D_01030, CRvChain<CIDCalcNumber>, 8132, (8196, 8206), "++");
RV_ITEM(CRvSIST_D_01040, CRvChain<CIDCalcNumber>, 8133, (8197, 8207), "++");
RV_ITEM(CRvSIST_D_01080M, CRvChain<CIDCalcNumber>, 8135, (8201, 8211), "++");
RV_ITEM(CRvSIST_D_01080A2, CRvChain<CIDCalcNumber>, 8134, (8198, 8209), "++");
RV_ITEM(CRvSIST_D_01080, CRvChain<CIDCalcNumber>, 8136, (8203, 8212), "++");
RV_ITEM(CRvSIST_D_01100, CRvChain<CIDCalcNumber>, 8137, (8205, 8215), "++", RvFloorAtZero);

// --- row 03: the long-term land and building categories ----------------------------------------

const char* const kLongTermLabels[] = {"一般分", "特定分", "軽課分"};
RV_ITEM(CRvSIST_D_03010, CRvSISTFirstLabel, 8156, (3117, 3145, 3174), kLongTermLabels);
RV_ITEM(CRvSIST_D_03010R, CRvCopy<CIDCalcString>, 8157, (9897));
RV_ITEM(CRvSIST_D_03020, CRvSISTFirstText, 8158, (3116, 3144, 3173));
RV_ITEM(CRvSIST_D_03020R, CRvCopy<CIDCalcString>, 8159, (9898));
RV_ITEM(CRvSIST_D_03030, CRvChain<CIDCalcNumber>, 8160, (8216, 8231, 8246), "+++");
RV_ITEM(CRvSIST_D_03040, CRvChain<CIDCalcNumber>, 8161, (8217, 8232, 8247), "+++");
RV_ITEM(CRvSIST_D_03080M, CRvChain<CIDCalcNumber>, 8163, (8222, 8237, 8252), "+++");
RV_ITEM(CRvSIST_D_03080A2, CRvChain<CIDCalcNumber>, 8162, (8219, 8234, 8249), "+++");
RV_ITEM(CRvSIST_D_03080, CRvChain<CIDCalcNumber>, 8164, (8223, 8238, 8253), "+++");

// Item 8166: the long-term income before the last step. While the categories
// after step 1 (S, the sum of their 080A2) come to a loss, the income is what
// remains of the specified losses (0 + 17.080A2); otherwise S.
class CRvSIST_D_03100M : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8166;
    static constexpr int kReads[] = {8219, 8234, 8249, 8154, -1};
    explicit CRvSIST_D_03100M(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD s = (Num(8219) + Num(8234)) + Num(8249);
        if (!s.IsNull() && s < CCmxIsValueBCD(0))
            m_Value = CCmxIsValueBCD(0) + Num(8154);
        else
            m_Value = s;
        return 1;
    }
};

// Item 8165: the long-term income after the last step: the specified losses
// left after step 2 (17.080J1) while S is below 0 or null, else the sum of
// the categories' 080J1.
class CRvSIST_D_03100SA : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8165;
    static constexpr int kReads[] = {8219, 8234, 8249, 8153, 8218, 8233, 8248, -1};
    explicit CRvSIST_D_03100SA(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD s = (Num(8219) + Num(8234)) + Num(8249);
        if (s < CCmxIsValueBCD(0))  // a null S is less than any value
            m_Value = Num(8153);
        else
            m_Value = (Num(8218) + Num(8233)) + Num(8248);
        return 1;
    }
};

RV_ITEM(CRvSIST_D_03100, CRvCopy<CIDCalcNumber>, 8167, (8165));

// --- rows 02 and 04: the comprehensive transfers --------------------------------------------------

RV_ITEM(CRvSIST_D_02010, CRvCopy<CIDCalcString>, 8138, (3045));
RV_ITEM(CRvSIST_D_02020, CRvCopy<CIDCalcString>, 8139, (3046));
RV_ITEM(CRvSIST_D_02030, CRvCopy<CIDCalcNumber>, 8140, (3047));
RV_ITEM(CRvSIST_D_02040, CRvCopy<CIDCalcNumber>, 8141, (3048));
RV_ITEM(CRvSIST_D_02080M, CRvCopy<CIDCalcNumber>, 8144, (3049));
RV_ITEM(CRvSIST_D_02080, CRvCopy<CIDCalcNumber>, 8145, (8142, 7602));
RV_ITEM(CRvSIST_D_02090R, CRvCopy<CIDCalcNumber>, 8147, (3051));
RV_ITEM(CRvSIST_D_02100MR, CRvCopy<CIDCalcNumber>, 8151, (3052));
RV_ITEM(CRvSIST_D_02100SA, CRvCopy<CIDCalcNumber>, 8148, (8149, 7604));
RV_ITEM(CRvSIST_D_02100, CRvCopy<CIDCalcNumber>, 8152, (8148));

RV_ITEM(CRvSIST_D_04010, CRvCopy<CIDCalcString>, 8168, (3057));
RV_ITEM(CRvSIST_D_04020, CRvCopy<CIDCalcString>, 8169, (3058));
RV_ITEM(CRvSIST_D_04030, CRvCopy<CIDCalcNumber>, 8170, (3059));
RV_ITEM(CRvSIST_D_04040, CRvCopy<CIDCalcNumber>, 8171, (3060));
RV_ITEM(CRvSIST_D_04080M, CRvCopy<CIDCalcNumber>, 8174, (3061));
RV_ITEM(CRvSIST_D_04080, CRvCopy<CIDCalcNumber>, 8175, (8172, 7602));
RV_ITEM(CRvSIST_D_04090R, CRvCopy<CIDCalcNumber>, 8177, (3063));
RV_ITEM(CRvSIST_D_04100MR, CRvCopy<CIDCalcNumber>, 8181, (3064));
RV_ITEM(CRvSIST_D_04100SA, CRvCopy<CIDCalcNumber>, 8178, (8179, 7604));
RV_ITEM(CRvSIST_D_04100, CRvCopy<CIDCalcNumber>, 8182, (8178));

// Item 8146: the short-term special deduction. From the transfer statement
// (choice 2) the statement's deductions of its short-term columns up to the
// balance after step 1, otherwise that balance; either up to 500000.
RV_ITEM(CRvSIST_D_02090, CRvSISTTransferDeduction, 8146, (3044, 13885, 14053, 14177, 14196, 14071, 14193, 14212, 8145),
        RvSyotokuSyuruiSougouTanki, kShortTermColumns, false);

// Item 8176: the long-term special deduction. From the transfer statement its
// long-term columns' deductions up to the balance after step 1, otherwise
// that balance; either up to what the short-term deduction, as the dialog
// holds it, leaves of 500000.
RV_ITEM(CRvSIST_D_04090, CRvSISTTransferDeduction, 8176,
        (3056, 13885, 14074, 14177, 14196, 14092, 14193, 14212, 8175, 8147), RvSyotokuSyuruiSougouCyouki,
        kLongTermColumns, true);

// Items 8150 and 8180: the income before the last step: from the transfer
// statement the return calculation's transfer income (7774, 7776), otherwise
// the balance after step 1, less the deduction as the dialog holds it.
class CRvSIST_D_02100M : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8150;
    static constexpr int kReads[] = {3044, 7774, 8145, 8147, -1};
    explicit CRvSIST_D_02100M(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool fromStatement = RvxGetSIZatuKisaiHouhouSentakuTankiCyouki(Id(3044), 0) == kFromTransferStatement;
        m_Value = (fromStatement ? Num(7774) : Num(8145)) - Num(8147);
        return 1;
    }
};

class CRvSIST_D_04100M : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8180;
    static constexpr int kReads[] = {3056, 7776, 8175, 8177, -1};
    explicit CRvSIST_D_04100M(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool fromStatement = RvxGetSIZatuKisaiHouhouSentakuTankiCyouki(Id(3056), 0) == kFromTransferStatement;
        m_Value = (fromStatement ? Num(7776) : Num(8175)) - Num(8177);
        return 1;
    }
};

// --- row 05: the occasional income -------------------------------------------------------------

RV_ITEM(CRvSIST_D_05010, CRvCopy<CIDCalcString>, 8183, (3069));
RV_ITEM(CRvSIST_D_05020, CRvCopy<CIDCalcString>, 8184, (3070));
RV_ITEM(CRvSIST_D_05030, CRvCopy<CIDCalcNumber>, 8185, (3071));
RV_ITEM(CRvSIST_D_05040, CRvCopy<CIDCalcNumber>, 8186, (3072));
RV_ITEM(CRvSIST_D_05070, CRvCopy<CIDCalcNumber>, 8188, (3075));
RV_ITEM(CRvSIST_D_05071, CRvCopy<CIDCalcNumber>, 8187, (3074));
RV_ITEM(CRvSIST_D_05080, CRvChain<CCmxIDCalcPlusNumber>, 8189, (8185, 8186), "+-");
RV_ITEM(CRvSIST_D_05090R, CRvCopy<CIDCalcNumber>, 8191, (3073));
RV_ITEM(CRvSIST_D_05100M, CRvChain<CIDCalcNumber>, 8194, (8189, 8191), "+-");
RV_ITEM(CRvSIST_D_05100SA, CRvCopy<CIDCalcNumber>, 8192, (8193, 7604));
RV_ITEM(CRvSIST_D_05100, CRvCopy<CIDCalcNumber>, 8195, (8192));

// Item 8190: the occasional special deduction, the balance up to 500000 of
// its own.
class CRvSIST_D_05090 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 8190;
    static constexpr int kReads[] = {8189, -1};
    explicit CRvSIST_D_05090(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = WithinLimit(Num(8189), kTokubetuKoujo);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/SIST/RvSIST_D.items.inc"
