// Return page 3, separate taxation: the revenue and the income of each
// separately taxed kind, the incomes before and after a carried-forward loss
// with the bracket beside the income before it, the carried-forward losses
// and annex amounts, and the retirement details.
//
// The figures come from the income by kind (sections C and E), the income
// details, the carry-forward annexes and the loss-offset statement.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/engines/RvSonekiTuusan.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

// What the loss-offset test (RvAxSonekiSyoriUmuHantei) reads.
#define RV_READS_SONEKI 7915, 7941, 7977, 7619, 7620, 8286, 8318, 8016, 375, 371

namespace {

const CCmxIsValueBCD kZero(0);
// The bracket printed around the income before a carried-forward loss.
const char* const kBracket = "(            )";

bool Selected(int kind) { return RvAxChkSinkokusyoKubun(kind) == 1; }

// --- revenues ------------------------------------------------------------------------------------

RV_ITEM(CRvSISC_300_00090, CRvCopy<CIDCalcNumber>, 9719, (7985));
RV_ITEM(CRvSISC_300_00100, CRvCopy<CIDCalcNumber>, 9720, (7999));
RV_ITEM(CRvSISC_300_00110, CRvCopy<CIDCalcNumber>, 9721, (8022));
RV_ITEM(CRvSISC_300_00120, CRvCopy<CIDCalcNumber>, 9722, (8058));
RV_ITEM(CRvSISC_300_00130, CRvCopy<CIDCalcNumber>, 9723, (8094));
RV_ITEM(CRvSISC_300_00150, CRvCopy<CIDCalcNumber>, 9724, (8263));
RV_ITEM(CRvSISC_300_00160, CRvCopy<CIDCalcNumber>, 9725, (8327));
RV_ITEM(CRvSISC_300_00740, CRvCopy<CIDCalcNumber>, 9726, (8339));
RV_ITEM(CRvSISC_300_00180, CRvCopy<CIDCalcNumber>, 9727, (8271));
RV_ITEM(CRvSISC_300_00190, CRvCopy<CIDCalcNumber>, 9728, (8278));
RV_ITEM(CRvSISC_300_00200, CRvCopy<CIDCalcNumber>, 9729, (8299));

// --- incomes of the land and building transfers ----------------------------------------------------

// Reads (income, the loss-offset test's reads, difference): the kind's
// difference of revenue and expenses while the loss offset is left to this
// return (RvAxSonekiSyoriUmuHantei gives 1), else its income.
class CRvSISC300Transfer : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISC300Transfer(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(RvAxSonekiSyoriUmuHantei() == 1 ? ReadAt(ReadCount() - 1) : ReadAt(0));
        return 1;
    }
};

RV_ITEM(CRvSISC_300_00210, CRvSISC300Transfer, 9730, (7993, RV_READS_SONEKI, 7989));
RV_ITEM(CRvSISC_300_00220, CRvSISC300Transfer, 9731, (8007, RV_READS_SONEKI, 8003));
RV_ITEM(CRvSISC_300_00230, CRvSISC300Transfer, 9732, (8038, RV_READS_SONEKI, 8031));
RV_ITEM(CRvSISC_300_00240, CRvSISC300Transfer, 9733, (8074, RV_READS_SONEKI, 8067));
RV_ITEM(CRvSISC_300_00250, CRvSISC300Transfer, 9734, (8110, RV_READS_SONEKI, 8103));

// --- incomes before and after a carried-forward loss ----------------------------------------------

// The items of one kind and the income-by-kind items they follow: R the
// carried-forward loss deducted, N the income after it, M the income before
// it; for forest and retirement income also S, the income after the loss
// offset, and L, the loss-offset statement's amount.
struct RvQuad {
    int after;  // the adjusted item of forest and retirement income
    int plain;
    int before;
    int r, n, m, s, l;  // s and l -1 for the four kinds without them
};
inline constexpr RvQuad kQuads[] = {
    {9735, 9736, 9737, 8269, 8270, 8266, -1, -1},       // general shares
    {9739, 9740, 9741, 8336, 8337, 8330, -1, -1},       // listed shares
    {9743, 9744, 9745, 8348, 8349, 8345, -1, -1},       // listed dividends
    {9747, 9748, 9749, 8276, 8277, 8273, -1, -1},       // futures
    {9751, 9752, 9753, 8292, 8293, 8286, 8283, 16567},  // forest
    {9755, 9756, 9757, 8323, 8324, 8318, 8314, 16571},  // retirement
};

enum class RvQuadPart { After, Plain, Before };

// One part of a kind's incomes, its kind found by the item's own ID:
//   after   N where a loss was carried; for forest and retirement, else null
//           with the loss-offset statement (form kind 280), else S while it
//           differs from M (two nulls being equal);
//   plain   while "after" is null: M, for forest and retirement L with the
//           loss-offset statement and N without it; null otherwise;
//   before  M while "after" holds a value.
// A loss was carried where R holds an amount other than 0, or, for the
// shares, the dividends and the futures, where R holds 0 and N still differs
// from M: those kinds also take the losses of earlier years on their
// carry-forward annexes between M and N (M - N is what page 3 shows as
// deducted). A deduction of 0 alone carries nothing: the bracketed box
// stays empty and the income stands in its plain box, as the form asks for
// an income that no carried loss reduced.
class CRvSISC300Quad : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISC300Quad(const CRvIdMap& map, int id, const int* reads, RvQuadPart part) : CRvCalc(map), m_Part(part)
    {
        Register(id, reads);
        for (const RvQuad& q : kQuads)
            if (q.after == id || q.plain == id || q.before == id)
                m_Quad = &q;
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const RvQuad& q = *m_Quad;
        const bool adjusted = q.s >= 0;
        switch (m_Part) {
        case RvQuadPart::After:
            if (LossCarried(q, adjusted))
                m_Value = Num(q.n);
            else if (adjusted && !Selected(280) && Num(q.m) != Num(q.s))
                m_Value = Num(q.s);
            break;
        case RvQuadPart::Plain:
            if (Num(q.after).IsNull())
                m_Value = !adjusted ? Num(q.m) : Selected(280) ? Num(q.l) : Num(q.n);
            break;
        case RvQuadPart::Before:
            if (!Num(q.after).IsNull())
                m_Value = Num(q.m);
            break;
        }
        return 1;
    }

    // Whether a carried loss reduced the kind's income (see above): the
    // forest and retirement incomes take none but R.
    bool LossCarried(const RvQuad& q, bool adjusted)
    {
        const CCmxIsValueBCD r = Num(q.r);
        if (r.IsNull())
            return false;
        if (r != kZero)
            return true;
        return !adjusted && Num(q.n) != Num(q.m);
    }

    RvQuadPart m_Part;
    const RvQuad* m_Quad = nullptr;
};

RV_ITEM(CRvSISC_300_00268, CRvSISC300Quad, 9735, (8269, 8270, 8266), RvQuadPart::After);
RV_ITEM(CRvSISC_300_00270, CRvSISC300Quad, 9736, (9735, 8266), RvQuadPart::Plain);
RV_ITEM(CRvSISC_300_00272, CRvSISC300Quad, 9737, (9735, 8266), RvQuadPart::Before);
RV_ITEM(CRvSISC_300_00274, CRvFixedText<CIDCalcString>, 9738, (9737), kBracket);
RV_ITEM(CRvSISC_300_00278, CRvSISC300Quad, 9739, (8336, 8337, 8330), RvQuadPart::After);
RV_ITEM(CRvSISC_300_00280, CRvSISC300Quad, 9740, (9739, 8330), RvQuadPart::Plain);
RV_ITEM(CRvSISC_300_00282, CRvSISC300Quad, 9741, (9739, 8330), RvQuadPart::Before);
RV_ITEM(CRvSISC_300_00284, CRvFixedText<CIDCalcString>, 9742, (9741), kBracket);
RV_ITEM(CRvSISC_300_00750, CRvSISC300Quad, 9743, (8348, 8349, 8345), RvQuadPart::After);
RV_ITEM(CRvSISC_300_00752, CRvSISC300Quad, 9744, (9743, 8345), RvQuadPart::Plain);
RV_ITEM(CRvSISC_300_00754, CRvSISC300Quad, 9745, (9743, 8345), RvQuadPart::Before);
RV_ITEM(CRvSISC_300_00756, CRvFixedText<CIDCalcString>, 9746, (9745), kBracket);
RV_ITEM(CRvSISC_300_00308, CRvSISC300Quad, 9747, (8276, 8277, 8273), RvQuadPart::After);
RV_ITEM(CRvSISC_300_00310, CRvSISC300Quad, 9748, (9747, 8273), RvQuadPart::Plain);
RV_ITEM(CRvSISC_300_00312, CRvSISC300Quad, 9749, (8273, 9747), RvQuadPart::Before);
RV_ITEM(CRvSISC_300_00314, CRvFixedText<CIDCalcString>, 9750, (9749), kBracket);
RV_ITEM(CRvSISC_300_00320, CRvSISC300Quad, 9751, (8293, 8292, 8283, 375, 371, 8286), RvQuadPart::After);
RV_ITEM(CRvSISC_300_00322, CRvSISC300Quad, 9752, (9751, 8293, 375, 371, 16567), RvQuadPart::Plain);
RV_ITEM(CRvSISC_300_00324, CRvSISC300Quad, 9753, (9751, 8286), RvQuadPart::Before);
RV_ITEM(CRvSISC_300_00326, CRvFixedText<CIDCalcString>, 9754, (9753), kBracket);
RV_ITEM(CRvSISC_300_00330, CRvSISC300Quad, 9755, (8324, 8323, 8314, 375, 371, 8318), RvQuadPart::After);
RV_ITEM(CRvSISC_300_00332, CRvSISC300Quad, 9756, (9755, 8324, 375, 371, 16571), RvQuadPart::Plain);
RV_ITEM(CRvSISC_300_00334, CRvSISC300Quad, 9757, (9755, 8318), RvQuadPart::Before);
RV_ITEM(CRvSISC_300_00336, CRvFixedText<CIDCalcString>, 9758, (9757), kBracket);

// --- carried-forward losses and annex amounts ------------------------------------------------------

// Item 9831: what the carried-forward losses took from the general and the
// listed shares, (8266 - 8270) + (8330 - 8337); nothing taken (0) is empty.
class CRvSISC_300_00700 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9831;
    static constexpr int kReads[] = {8266, 8270, 8330, 8337, -1};
    explicit CRvSISC_300_00700(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = (Num(8266) - Num(8270)) + (Num(8330) - Num(8337));
        if (!m_Value.IsNull() && m_Value == kZero)
            m_Value = CCmxIsValueBCD();
        return 1;
    }
};

// Item 9833: what the carried-forward losses took from the listed dividends,
// 8345 - 8349; nothing taken (0) is empty.
class CRvSISC_300_00780 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9833;
    static constexpr int kReads[] = {8345, 8349, -1};
    explicit CRvSISC_300_00780(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Num(8345) - Num(8349);
        if (!m_Value.IsNull() && m_Value == kZero)
            m_Value = CCmxIsValueBCD();
        return 1;
    }
};

// Item 9832: the losses carried on by the share carry-forward annex in use,
// the second annex (form kind 320) before the first (310); null without one.
class CRvSISC_300_00710 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9832;
    static constexpr int kReads[] = {375, 371, 12426, 12080, -1};
    explicit CRvSISC_300_00710(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Selected(320) ? Num(12426) : Selected(310) ? Num(12080) : CCmxIsValueBCD();
        return 1;
    }
};

// Item 9834: the futures loss. While the futures income of the dialog (3220,
// empty counting as 0) is below 0, the loss deducted (8276) alone, an empty
// one giving 0; otherwise 8276 + the loss carried over (3223).
class CRvSISC_300_00720 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9834;
    static constexpr int kReads[] = {8276, 3220, 3223, -1};
    explicit CRvSISC_300_00720(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD income = Num(3220);
        if (!income.IsNull() && income < kZero)
            m_Value = Num(8276) + kZero;
        else
            m_Value = Num(8276) + Num(3223);
        return 1;
    }
};

// Item 9835: with the futures carry-forward annex (form kind 430), the losses
// it carries on: 12635 while this year's futures income (12605) is 0 or more,
// 12636 while it is below 0, null while it is empty.
class CRvSISC_300_00730 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9835;
    static constexpr int kReads[] = {375, 371, 12605, 12635, 12636, -1};
    explicit CRvSISC_300_00730(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Selected(430))
            return 1;
        const CCmxIsValueBCD income = NumAt(12605, 0);
        if (!income.IsNull())
            m_Value = income >= kZero ? NumAt(12635, 0) : NumAt(12636, 0);
        return 1;
    }
};

// --- details -------------------------------------------------------------------------------------

// The tax withheld of the listed-share transfers (the dialog's column B).
RV_ITEM(CRvSISC_300_00890, CRvCopy<CIDCalcNumber>, 9822, (3206));
RV_ITEM(CRvSISC_300_00900, CRvCopy<CIDCalcNumber>, 9823, (8296));
RV_ITEM(CRvSISC_300_00910, CRvCopy<CIDCalcNumber>, 9824, (8297));
RV_ITEM(CRvSISC_300_00830, CRvCopy<CIDCalcNumber>, 9825, (8298));
RV_ITEM(CRvSISC_300_00920, CRvCopy<CIDCalcNumber>, 9826, (8300));
RV_ITEM(CRvSISC_300_00930, CRvCopy<CIDCalcNumber>, 9827, (8302));
RV_ITEM(CRvSISC_300_00860, CRvCopy<CIDCalcNumber>, 9828, (8304));

}  // namespace

#include "DataModel/forms/returns/SISC/SISC_300_Income.items.inc"
