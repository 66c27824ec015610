// Page 1 of the statement of income from share transfers ("株式等に係る譲渡
// 所得等の金額の計算明細書", sheet kind 220): the taxpayer's address and
// telephone, the income lines of the general and the listed column, the
// upper amounts of the listed lines ① to ⑨ with their parentheses, and the
// deduction of the listed-share losses carried forward, which page 2 of the
// listed-share loss attachment works out.
//
// The general column takes page 2's totals of the transfer rows marked
// general; the listed column those of the specified accounts and of the rows
// marked listed. The general income is never negative and is not carried on
// while it is 0; the listed income keeps a loss, which the attachment offsets.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvNamedText.h"

namespace {

// --- heading ----------------------------------------------------------------------------------------

// The note on the upper amounts: a named text.
class CRvSITE_KI1_Note : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 11883;
    static constexpr int kReads[] = {-1};
    explicit CRvSITE_KI1_Note(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString(
            RvDxGetNamedText("RvSITE_KI1_Note",
                             "ご注意：「上場株式等」の①から⑨までの上段は、相対取引などがある場合に、相対取引など"
                             "以外の金額を入力してください。"));
        return 1;
    }
};

// The address and telephone by the jurisdiction basis (item 19): the
// domicile's for "住所", those of the residence or business place for any
// other basis, an empty or unlisted one included.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kByBasis[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};

RV_ITEM(CRvSITE_KI1_00020, CRvByCode<CIDInputCalcString>, 11884, (19, 29, 51), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_KI1_00030, CRvByCode<CIDInputCalcString>, 11885, (19, 30, 52), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_KI1_00070, CRvByCode<CIDInputCalcString>, 11887, (19, 37, 53), AddressBasis, kByBasis);

// --- general shares ---------------------------------------------------------------------------------

RV_ITEM(CRvSITE_KI1_00140, CRvCopy<CIDInputCalcNumber>, 11890, (11958));
RV_ITEM(CRvSITE_KI1_00180, CRvChain<CIDCalcNumber>, 11892, (11890, 11891), "++");
RV_ITEM(CRvSITE_KI1_00200, CRvCopy<CIDInputCalcNumber>, 11893, (11959));
RV_ITEM(CRvSITE_KI1_00220, CRvCopy<CIDInputCalcNumber>, 11894, (11960));
RV_ITEM(CRvSITE_KI1_00280, CRvChain<CIDCalcNumber>, 11896, (11893, 11894, 11895), "+++");
RV_ITEM(CRvSITE_KI1_00310, CRvChain<CIDCalcNumber>, 11897, (11892, 11896), "+-");
// The income: a loss becomes 0.
RV_ITEM(CRvSITE_KI1_00360, CRvChain<CIDCalcNumber>, 11899, (11897, 11898), "+-", RvFloorAtZero);
// The income carried on: empty while the income is 0.
RV_ITEM(CRvSITE_KI1_00400, CRvChain<CCmxIDCalcZeroClearNumber>, 11900, (11899), "+");

// --- listed shares ----------------------------------------------------------------------------------

RV_ITEM(CRvSITE_KI1_00150, CRvChain<CIDInputCalcNumber>, 11904, (11954, 11961), "++");
RV_ITEM(CRvSITE_KI1_00190, CRvChain<CIDCalcNumber>, 11912, (11904, 11908), "++");
RV_ITEM(CRvSITE_KI1_00210, CRvChain<CIDInputCalcNumber>, 11916, (11955, 11962), "++");
RV_ITEM(CRvSITE_KI1_00230, CRvCopy<CIDInputCalcNumber>, 11920, (11963));
RV_ITEM(CRvSITE_KI1_00290, CRvChain<CIDCalcNumber>, 11928, (11916, 11920, 11924), "+++");
RV_ITEM(CRvSITE_KI1_00330, CRvChain<CIDCalcNumber>, 11936, (11912, 11928, 11932), "+--");
// The income: a loss stays negative.
RV_ITEM(CRvSITE_KI1_00370, CRvChain<CIDCalcNumber>, 11938, (11936, 11937), "+-");

// The carry-forward deduction: what the attachment deducts for the three
// years before ((12059 + 12065) + 12072), at most the income; empty while
// the income is empty or not above 0.
class CRvSITE_KI1_00390 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 11939;
    static constexpr int kReads[] = {12059, 12065, 12072, 11938, -1};
    explicit CRvSITE_KI1_00390(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = Num(11938);
        if (income.IsNull() || income <= CCmxIsValueBCD(0))
            return 1;
        const CCmxIsValueBCD deducted = (Num(12059) + Num(12065)) + Num(12072);
        m_Value = deducted > income ? income : deducted;
        return 1;
    }
};

// The income after the deduction; empty while the income is empty or not
// above 0.
class CRvSITE_KI1_00410 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 11940;
    static constexpr int kReads[] = {11938, 11939, -1};
    explicit CRvSITE_KI1_00410(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = Num(11938);
        if (income.IsNull() || income <= CCmxIsValueBCD(0))
            return 1;
        m_Value = income - Num(11939);
        return 1;
    }
};

// --- upper amounts of the listed column ----------------------------------------------------------------

RV_ITEM(CRvSITE_KI1_00580, CRvChain<CIDCalcNumber>, 11909, (11901, 11905), "++");
RV_ITEM(CRvSITE_KI1_00700, CRvChain<CIDCalcNumber>, 11925, (11913, 11917, 11921), "+++");

// The parentheses around each upper amount, printed while it holds a value.
RV_ITEM(CRvSITE_KI1_00530, CRvFixedText<CIDCalcString>, 11902, (11901), "(");
RV_ITEM(CRvSITE_KI1_00540, CRvFixedText<CIDCalcString>, 11903, (11901), ")");
RV_ITEM(CRvSITE_KI1_00560, CRvFixedText<CIDCalcString>, 11906, (11905), "(");
RV_ITEM(CRvSITE_KI1_00570, CRvFixedText<CIDCalcString>, 11907, (11905), ")");
RV_ITEM(CRvSITE_KI1_00590, CRvFixedText<CIDCalcString>, 11910, (11909), "(");
RV_ITEM(CRvSITE_KI1_00600, CRvFixedText<CIDCalcString>, 11911, (11909), ")");
RV_ITEM(CRvSITE_KI1_00620, CRvFixedText<CIDCalcString>, 11914, (11913), "(");
RV_ITEM(CRvSITE_KI1_00630, CRvFixedText<CIDCalcString>, 11915, (11913), ")");
RV_ITEM(CRvSITE_KI1_00650, CRvFixedText<CIDCalcString>, 11918, (11917), "(");
RV_ITEM(CRvSITE_KI1_00660, CRvFixedText<CIDCalcString>, 11919, (11917), ")");
RV_ITEM(CRvSITE_KI1_00680, CRvFixedText<CIDCalcString>, 11922, (11921), "(");
RV_ITEM(CRvSITE_KI1_00690, CRvFixedText<CIDCalcString>, 11923, (11921), ")");
RV_ITEM(CRvSITE_KI1_00710, CRvFixedText<CIDCalcString>, 11926, (11925), "(");
RV_ITEM(CRvSITE_KI1_00720, CRvFixedText<CIDCalcString>, 11927, (11925), ")");
RV_ITEM(CRvSITE_KI1_00740, CRvFixedText<CIDCalcString>, 11930, (11929), "(");
RV_ITEM(CRvSITE_KI1_00750, CRvFixedText<CIDCalcString>, 11931, (11929), ")");
RV_ITEM(CRvSITE_KI1_00770, CRvFixedText<CIDCalcString>, 11934, (11933), "(");
RV_ITEM(CRvSITE_KI1_00780, CRvFixedText<CIDCalcString>, 11935, (11933), ")");

}  // namespace

#include "DataModel/forms/attachments/SITE_KI/SITE_KI1.items.inc"
