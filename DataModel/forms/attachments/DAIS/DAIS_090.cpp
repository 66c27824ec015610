// The annual report of a specified securities account ("特定口座年間取引報告書",
// sheet kind 3091): one row per report received, with the firm and its
// branch, the account kind, the transfer section (two lines of an amount and
// what is deducted from it, their differences and the totals of both lines)
// and the dividend section (two blocks of five amount-and-tax pairs with their
// totals, the net dividends and taxes, and the split of the dividends over the
// categories of the dividend credit, with an amount allocated over them).
// The row codes, the exclusion flag and the income-breakdown controls of the
// rows are in DAIS_09X_10X_Link.cpp.
#include "DataModel/forms/attachments/DAIS/RvDaisDividend.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvTransferAccountLists.h"

#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// --- the row group ------------------------------------------------------------------------------------

// Every item of the row range but the normalisation control 18195.
RV_GROUP(CRvDAIS_090_Struct, 18258,
         (18175, 18176, 18177, 18178, 18179, 18180, 18181, 18182, 18183, 18184, 18185, 18186, 18187, 18188, 18189,
          18190, 18191, 18192, 18193, 18194, 18196, 18197, 18198, 18199, 18200, 18201, 18202, 18203, 18204, 18205,
          18206, 18207, 18208, 18209, 18210, 18211, 18212, 18213, 18214, 18215, 18216, 18217, 18218, 18219, 18220,
          18221, 18222, 18223, 18224, 18225, 18226, 18227, 18228, 18229, 18230, 18231, 18232, 18233, 18234, 18235,
          18236, 18237, 18238, 18239, 18240, 18241, 18242, 18243, 18244, 18245, 18246, 18247, 18248, 18249, 18250,
          18251, 18252, 18253, 18254, 18255, 18256, 18257));

// --- the account --------------------------------------------------------------------------------------

// The account choice 18175 as two marks: TRUE for its code, else null.
RV_ITEM(CRvDAIS_090_00070, CRvMark<CRvRows<CIDCalcBOOL>>, 18176, (18175), 1);
RV_ITEM(CRvDAIS_090_00080, CRvMark<CRvRows<CIDCalcBOOL>>, 18177, (18175), 2);

constexpr const char* kAccountKinds[] = {"特定", "未成年", nullptr};
RV_ITEM(CRvDAIS_090_01170, CRvDaisCodeText, 18193, (18192), kAccountKinds);

// --- the transfer section -----------------------------------------------------------------------------

RV_ITEM(CRvDAIS_090_00140, CRvChain<CRvRows<CIDInputCalcNumber>>, 18185, (18181, 18183), "+-");
RV_ITEM(CRvDAIS_090_00180, CRvChain<CRvRows<CIDInputCalcNumber>>, 18188, (18186, 18187), "+-");
RV_ITEM(CRvDAIS_090_00200, CRvChain<CRvRows<CIDInputCalcNumber>>, 18189, (18181, 18186), "++");
RV_ITEM(CRvDAIS_090_00210, CRvChain<CRvRows<CIDInputCalcNumber>>, 18190, (18183, 18187), "++");
RV_ITEM(CRvDAIS_090_00220, CRvChain<CRvRows<CIDInputCalcNumber>>, 18191, (18189, 18190), "+-");

// --- the dividend section -----------------------------------------------------------------------------

// The totals of the two blocks: amounts and taxes.
RV_ITEM(CRvDAIS_090_00480, CRvChain<CRvRows<CIDInputCalcNumber>>, 18206, (18196, 18198, 18200, 18202, 18204),
        "+++++");
RV_ITEM(CRvDAIS_090_00490, CRvChain<CRvRows<CIDInputCalcNumber>>, 18207, (18197, 18199, 18201, 18203, 18205),
        "+++++");
RV_ITEM(CRvDAIS_090_00800, CRvChain<CRvRows<CIDInputCalcNumber>>, 18220, (18210, 18212, 18214, 18216, 18218),
        "+++++");
RV_ITEM(CRvDAIS_090_00810, CRvChain<CRvRows<CIDInputCalcNumber>>, 18221, (18211, 18213, 18215, 18217, 18219),
        "+++++");

// The net dividends, never below 0.
RV_ITEM(CRvDAIS_090_00540, CRvChain<CRvRows<CIDInputCalcNumber>>, 18225, (18206, 18220, 18224), "++-",
        RvFloorAtZero);

// The net taxes: (18207 + 18221) - 18226, empty when below 0 (not 0, as the
// net dividends are).
class CRvDAIS_090_00570 : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 18228;
    static constexpr int kReads[] = {18207, 18221, 18226, -1};
    explicit CRvDAIS_090_00570(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD net = (Num(18207) + Num(18221)) - Num(18226);
        if (!net.IsNull() && net >= CCmxIsValueBCD("0"))
            m_Value = net;
        return 1;
    }
};

// The dividends of category "剰余金の配当等": the first block's amounts less
// the three other categories.
RV_ITEM(CRvDAIS_090_01060, CRvChain<CRvRows<CIDCalcNumber>>, 18232, (18206, 18229, 18230, 18231), "+---");
// The amount to allocate, copied.
RV_ITEM(CRvDAIS_090_01100, CRvCopy<CRvRows<CIDCalcNumber>>, 18238, (18233));

// The allocation of the amount 18233 over the categories: the categories
// are served in the order 18231, 18230, 18229, each taking its whole amount
// while what is left covers it and else what is left; the remainder goes to
// 18232 whatever its own amount. A share is empty without the amount or
// without its category's amount.
inline constexpr int kAllocated = 18233;
inline constexpr int kServedOrder[] = {18231, 18230, 18229};

class CRvDaisShare : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    // served: how many categories of the order come before this one (3 for
    // the remainder); category: the category amount that must be non-null;
    // floored: a share below 0 becomes 0.
    CRvDaisShare(const CRvIdMap& map, int id, const int* reads, int served, int category, bool floored)
        : CRvCalc(map), m_Served(served), m_Category(category), m_Floored(floored)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = Num(kAllocated);
        const CCmxIsValueBCD category = Num(m_Category);
        if (amount.IsNull() || category.IsNull())
            return 1;
        CCmxIsValueBCD left = amount;
        for (int k = 0; k < m_Served; ++k)
            left = left - Num(kServedOrder[k]);
        CCmxIsValueBCD share = left;
        if (m_Served < 3 && left - category >= CCmxIsValueBCD("0"))
            share = category;
        m_Value = m_Floored ? share.MinusToZero() : share;
        return 1;
    }

    int m_Served;
    int m_Category;
    bool m_Floored;
};

RV_ITEM(CRvDAIS_090_D8070_00040, CRvDaisShare, 18236, (18231, 18233), 0, 18231, false);
RV_ITEM(CRvDAIS_090_D8070_00030, CRvDaisShare, 18235, (18230, 18233, 18231), 1, 18230, true);
RV_ITEM(CRvDAIS_090_D8070_00020, CRvDaisShare, 18234, (18229, 18233, 18231, 18230), 2, 18229, true);
RV_ITEM(CRvDAIS_090_D8070_00050, CRvDaisShare, 18237, (18232, 18233, 18231, 18230, 18229), 3, 18232, true);

// --- the firm and the branch --------------------------------------------------------------------------

// Reads (kind, name, other text): the name followed by the text of its
// kind; for the kind "その他" (code other) the name followed by the text
// typed beside it. Null only when nothing is to be shown.
class CRvDaisNameWithKind : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvDaisNameWithKind(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row),
                        CString (*text)(int position), int other)
        : CRvCalc(map), m_Code(code), m_TextOf(text), m_Other(other)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int kind = ReadAt(0);
        CCmxIsValueString name = GetStringValue(ReadAt(1));
        if (m_Code(kind, RowOf(kind)) == m_Other) {
            name += GetStringValue(ReadAt(2));
        } else {
            const CString text = m_TextOf(GetBCDValue(kind).GetInt());
            if (!text.IsEmpty())
                name += CCmxIsValueString(text);
        }
        m_Value = name;
        return 1;
    }

    int (*m_Code)(int id, int row);
    CString (*m_TextOf)(int position);
    int m_Other;
};

RV_ITEM(CRvDAIS_090_00250, CRvDaisNameWithKind, 18243, (18241, 18240, 18242), RvxGetTorihikisakiKubunValue,
        RvxGetTorihikisakiKubunString, 3);
RV_ITEM(CRvDAIS_090_01130, CRvDaisNameWithKind, 18247, (18245, 18244, 18246), RvxGetTorihikisakiHonsitenKubunValue,
        RvxGetTorihikisakiHonsitenKubunString, 4);

}  // namespace

// The account choice, the account kind, the counterparty and branch kinds and
// the row number.
RV_MAKE(18175, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18192, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18241, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18245, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18257, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/DAIS/DAIS_090.items.inc"
