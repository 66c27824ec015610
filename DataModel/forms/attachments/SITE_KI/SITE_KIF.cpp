// Page 1 of the attachment on listed-share losses ("確定申告書付表(上場株式等に
// 係る譲渡損失の損益通算及び繰越用)", sheet kind 310): this year's transfer
// loss of listed shares, the separately taxed dividend income of listed
// shares, and what is left of either after one is offset against the other.
//
// The loss comes from the share transfer statement while it is part of the
// return (its listed income, difference and upper amount), else from the
// annual trading report of specified accounts (the income of its first
// filled row). The dividend totals are those of the dividend detail rows.
#include "DataModel/forms/attachments/SITE_KI/SITE_KI_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

// --- address ---------------------------------------------------------------------------------------

// The address shown: the domicile for the jurisdiction basis "住所", the
// residence or business place for any other basis (an empty one included);
// the domicile lines below it only when the address shown is not the
// domicile.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kShown[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};
inline constexpr RvPick kDomicileBelow[] = {{kElsewhere, 1}, {-1, -1}};

RV_ITEM(CRvSITE_KIF_00050, CRvByCode<CIDCalcString>, 12026, (19, 29, 51), AddressBasis, kShown);
RV_ITEM(CRvSITE_KIF_00060, CRvByCode<CIDCalcString>, 12027, (19, 30, 52), AddressBasis, kShown);
RV_ITEM(CRvSITE_KIF_00070, CRvByCode<CIDCalcString>, 12028, (19, 29), AddressBasis, kDomicileBelow);
RV_ITEM(CRvSITE_KIF_00080, CRvByCode<CIDCalcString>, 12029, (19, 30), AddressBasis, kDomicileBelow);

// --- this year's loss ---------------------------------------------------------------------------------

// Which amount of the statement the loss takes.
enum class RvLossBy { Income, UpperAmount };

// The loss by the statement (I listed income, D difference, U its upper
// amount): empty while I is 1 or more; empty while neither D nor U holds a
// value below 0; empty while D is -1 or less and U is 0 or more; otherwise
// -I (by the income), or -U, -D while U is empty (by the upper amount).
// Without the statement, the loss by the report's first filled row: empty
// while its income T is 1 or more, else -T. Neither: empty.
CCmxIsValueBCD LossOf(RvLossBy by)
{
    if (RvAxChkSinkokusyoKubun(kRvShareStatementKind) != 0) {
        const CCmxIsValueBCD income = CIDObject::zGetBCDValue(11938, 0);
        const CCmxIsValueBCD difference = CIDObject::zGetBCDValue(11936, 0);
        const CCmxIsValueBCD upper = CIDObject::zGetBCDValue(11933, 0);
        const CCmxIsValueBCD zero(0);
        if (income >= CCmxIsValueBCD(1))
            return CCmxIsValueBCD();
        if ((difference.IsNull() || difference >= zero) && (upper.IsNull() || upper >= zero))
            return CCmxIsValueBCD();
        if (!difference.IsNull() && difference <= CCmxIsValueBCD(-1) && upper >= zero)
            return CCmxIsValueBCD();
        const CCmxIsValueBCD loss = by == RvLossBy::Income ? income : (upper.IsNull() ? difference : upper);
        return loss.IsNull() ? loss : -loss;
    }
    if (RvAxChkSinkokusyoKubun(kRvShareReportKind) != 0) {
        const CCmxIsValueBCD income = RvShareReportIncome();
        if (income.IsNull() || income >= CCmxIsValueBCD(1))
            return CCmxIsValueBCD();
        return -income;
    }
    return CCmxIsValueBCD();
}

// ① this year's loss of listed shares.
class CRvSITE_KIF_00110 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 12030;
    static constexpr int kReads[] = {11938, 11936, 11933, 375,   371,   18258, 18178, 18179, 18180, 18181, 18182,
                                     18183, 18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191, -1};
    explicit CRvSITE_KIF_00110(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = LossOf(RvLossBy::Income);
        return 1;
    }
};

// ② the loss by the upper amount of the difference.
class CRvSITE_KIF_00120 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 12031;
    static constexpr int kReads[] = {11938, 11933, 11936, 375,   371,   18258, 18178, 18179, 18180, 18181, 18182,
                                     18183, 18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191, -1};
    explicit CRvSITE_KIF_00120(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = LossOf(RvLossBy::UpperAmount);
        return 1;
    }
};

// ③ the smaller of ① and ② (both are set or left empty together); the page's
// other reads only order it after them.
RV_ITEM(CRvSITE_KIF_00130, CRvSmallerOf<CIDCalcNumber>, 12032, (11899, 11938, 11936, 12030, 12031), -1, 3, 4);

// --- dividends and the offset ----------------------------------------------------------------------

// ④ and ⑤: the dividend rows' revenue and expenses over every row.
RV_ITEM(CRvSITE_KIF_00170, CRvRowSum, 12033, (12455));
RV_ITEM(CRvSITE_KIF_00180, CRvRowSum, 12034, (12458));
// ⑥ the dividend income, never negative.
RV_ITEM(CRvSITE_KIF_00190, CRvChain<CCmxIDCalcPlusNumber>, 12035, (12033, 12034), "+-");
// ⑦ the loss left after the offset (③ - ⑥), empty while ③ is; ⑧ the
// dividend income left (⑥ - ③), empty while ⑥ is; neither below 0.
RV_ITEM(CRvSITE_KIF_00200, CRvChainUnless<CCmxIDCalcPlusNumber>, 12036, (12032, 12035), 0, "+-");
RV_ITEM(CRvSITE_KIF_00210, CRvChainUnless<CCmxIDCalcPlusNumber>, 12037, (12032, 12035), 1, "-+");

// --- filling method of the dividend rows -------------------------------------------------------------

RV_ITEM(CRvSITE_KIF_Sentaku, CRvInput<CIDInputNumber>, 12038, (), RvxGetKIFKisaiHouhouInitValue);
// The locks of the detail page's first and last rows: 1 for the methods
// "【別紙参照】" (code 2) and "｢別紙合計｣" (code 1), else 0, never empty.
inline constexpr int kReferenceMark[] = {2, -1};
inline constexpr int kSheetTotal[] = {1, -1};
RV_ITEM(CRvSITE_KIF_Sansyou_Lock, CRvFlagOf<CIDCalcBOOL>, 12039, (12038), RvxGetKIFKisaiHouhouSentaku, kReferenceMark);
RV_ITEM(CRvSITE_KIF_Goukei_Lock, CRvFlagOf<CIDCalcBOOL>, 12040, (12038), RvxGetKIFKisaiHouhouSentaku, kSheetTotal);

}  // namespace

#include "DataModel/forms/attachments/SITE_KI/SITE_KIF.items.inc"
