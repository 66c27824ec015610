// The resident tax of the tax calculation sheet (NOKA_020), second section:
// the separately taxed amounts of the return and the carry, in a fixed order,
// of the deductions that the total income leaves over. Each amount has a
// work item with what is still left after it and an item with its taxable
// part (the amount less the carry before it, cut to thousands); the short-
// term, long-term and share totals add up the taxable parts.
//
// The order of the carry is the statute's (Local Tax Act art. 34 and 314-2
// with the separate-taxation articles of its supplementary provisions and
// their orders, as the income tax does): total income, short-term general
// (14672), short-term reduced (14673), long-term general (14674), long-term
// specified (14675), long-term light (14676), shares of the first kind
// (14677), shares of the second kind (14678), dividends (14679), futures
// (14680), forestry (14681), retirement (14682). Each work item keeps its
// meaning, what is left
// after its amount: 14712 after the long-term general, 14709 after the
// specified, 14721 after the light, 14713 and 14717 after the shares, 14719
// after the dividends, 14707 after the futures, 14723 after the forestry.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

// --- the separately taxed amounts ---------------------------------------------------------------

// Where a separately taxed amount comes from: with the loss return the
// loss-return source while page 4's gate item holds a value, else the
// ordinary source.
struct RvNokaSeparateSource {
    int gate;
    int lossReturn;
    int ordinary;
};

// A separately taxed amount: null on form A; with the loss return null while
// the gate item is empty, else the loss-return source; without it the
// ordinary source.
class CRvNokaSeparateAmount : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvNokaSeparateAmount(const CRvIdMap& map, int id, const int* reads, const RvNokaSeparateSource& source)
        : CRvCalc(map), m_Source(source)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvNokaFormCode(Id(5), 0) == 0)
            return 1;
        if (RvAxChkSinkokusyoKubun(60) == 1) {
            if (!Num(m_Source.gate).IsNull())
                m_Value = Num(m_Source.lossReturn);
        } else
            m_Value = Num(m_Source.ordinary);
        return 1;
    }

private:
    const RvNokaSeparateSource& m_Source;
};

constexpr RvNokaSeparateSource kShortGeneral{9889, 7673, 9730};
constexpr RvNokaSeparateSource kShortReduced{9889, 7674, 9731};
constexpr RvNokaSeparateSource kLongGeneral{9905, 7676, 9732};
constexpr RvNokaSeparateSource kLongSpecified{9905, 7677, 9733};
constexpr RvNokaSeparateSource kLongLight{9905, 7678, 9734};
constexpr RvNokaSeparateSource kSharesFirst{9935, 7680, 8270};
constexpr RvNokaSeparateSource kSharesSecond{9937, 7681, 8337};
constexpr RvNokaSeparateSource kFutures{9945, 7683, 8277};

RV_ITEM(CRvNOKA_020_00460, CRvNokaSeparateAmount, 14672, (375, 371, 5, 9730, 9889, 7673), kShortGeneral);
RV_ITEM(CRvNOKA_020_00462, CRvNokaSeparateAmount, 14673, (375, 371, 5, 9731, 9889, 7674), kShortReduced);
RV_ITEM(CRvNOKA_020_00470, CRvNokaSeparateAmount, 14674, (375, 371, 5, 9732, 9905, 7676), kLongGeneral);
RV_ITEM(CRvNOKA_020_00472, CRvNokaSeparateAmount, 14675, (375, 371, 5, 9733, 9905, 7677), kLongSpecified);
RV_ITEM(CRvNOKA_020_00474, CRvNokaSeparateAmount, 14676, (375, 371, 5, 9734, 9905, 7678), kLongLight);
RV_ITEM(CRvNOKA_020_00480, CRvNokaSeparateAmount, 14677, (375, 371, 5, 9935, 8270, 7680), kSharesFirst);
RV_ITEM(CRvNOKA_020_00485, CRvNokaSeparateAmount, 14678, (375, 371, 5, 9937, 7681, 8337), kSharesSecond);

// The separately taxed dividends: null on form A; with the loss return null
// while page 4's 9943 is empty, else the return calculation's 7682; without
// it the income by kind's 8349.
class CRvNOKA_020_01410 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14679;
    static constexpr int kReads[] = {375, 371, 5, 9943, 7682, 8349, -1};
    explicit CRvNOKA_020_01410(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvNokaFormCode(Id(5), 0) == 0)
            return 1;
        if (RvAxChkSinkokusyoKubun(60) == 1) {
            if (!Num(9943).IsNull())
                m_Value = Num(7682);
        } else
            m_Value = Num(8349);
        return 1;
    }
};

RV_ITEM(CRvNOKA_020_00490, CRvNokaSeparateAmount, 14680, (375, 371, 5, 9945, 8277, 7683), kFutures);

// Forestry income: null on form A; with the loss return, while page 4's 9920
// holds a value, the forestry income that the deduction of the losses
// brought in from earlier years leaves (3483), not below 0, which the
// resident tax levies (Local Tax Act art. 313(8), (9)); null while 9920 is
// empty; without the loss return the income by kind's 8293.
class CRvNOKA_020_00500 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14681;
    static constexpr int kReads[] = {375, 371, 5, 8293, 9920, 3483, -1};
    explicit CRvNOKA_020_00500(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvNokaFormCode(Id(5), 0) == 0)
            return 1;
        if (RvAxChkSinkokusyoKubun(60) == 1) {
            if (!Num(9920).IsNull())
                m_Value = CCmxIsValueBCD(0) + Num(3483).MinusToZero();
        } else
            m_Value = Num(8293);
        return 1;
    }
};

// Retirement income: the amount typed into 14805.
RV_ITEM(CRvNOKA_020_00510, CRvCopy<CIDInputCalcNumber>, 14682, (14805));

// --- the carry and the taxable parts -------------------------------------------------------------

// One step of the carry: the amount and the carry before it.
struct RvNokaCarryStep {
    int amount;
    int carry;
    // The taxable part is floored at zero before it is cut to thousands.
    bool floorFirst = false;
};

// What is left of the carry after the amount: an amount not above 0 takes
// nothing; the carry less the amount; a result not above 0 is null (the
// deductions are used up).
CCmxIsValueBCD CarryAfter(const CCmxIsValueBCD& carry, CCmxIsValueBCD amount)
{
    if (!amount.IsNull() && amount <= CCmxIsValueBCD(0))
        amount = CCmxIsValueBCD();
    return RvxNotNullZeroOrMinusValueToNull(carry - amount);
}

// The carry left after a step's amount.
class CRvNokaCarry : public CRvCalc<CIDCalcNumber> {
public:
    CRvNokaCarry(const CRvIdMap& map, int id, const int* reads, const RvNokaCarryStep& step)
        : CRvCalc(map), m_Step(step)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CarryAfter(Num(m_Step.carry), Num(m_Step.amount));
        return 1;
    }

private:
    const RvNokaCarryStep& m_Step;
};

// The taxable part of a step's amount: null without the amount; else the
// amount less the carry before it (floored at zero first when the step says
// so), cut to thousands.
CCmxIsValueBCD TaxablePart(const CCmxIsValueBCD& amount, const CCmxIsValueBCD& carry, bool floorFirst)
{
    if (amount.IsNull())
        return CCmxIsValueBCD();
    CCmxIsValueBCD part = amount - carry;
    if (floorFirst)
        part = RvxNotNullMinusValueToZero(part);
    return CmxRoundBCD(part, 3, CMX_ROUND_DOWN);
}

// A taxable part on CCmxIDCalcPlusNumber, whose base stores 0 for a negative
// result.
class CRvNokaTaxablePart : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvNokaTaxablePart(const CRvIdMap& map, int id, const int* reads, const RvNokaCarryStep& step)
        : CRvCalc(map), m_Step(step)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = TaxablePart(Num(m_Step.amount), Num(m_Step.carry), m_Step.floorFirst);
        return 1;
    }

private:
    const RvNokaCarryStep& m_Step;
};

// A taxable part that floors its difference itself (the share transfers).
class CRvNokaFlooredPart : public CRvCalc<CIDCalcNumber> {
public:
    CRvNokaFlooredPart(const CRvIdMap& map, int id, const int* reads, const RvNokaCarryStep& step)
        : CRvCalc(map), m_Step(step)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = TaxablePart(Num(m_Step.amount), Num(m_Step.carry), m_Step.floorFirst);
        return 1;
    }

private:
    const RvNokaCarryStep& m_Step;
};

// 1 when the share items 14677 and 14678 both still calculate (the user has
// typed neither); 0 when either is in input or does not exist.
bool SharesBothCalculating(int first, int second)
{
    for (int id : {first, second}) {
        auto* item = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, 0));
        if (item == nullptr || item->GetICMode() != IDC_IC_CALC)
            return false;
    }
    return true;
}

// The deductions left after the total income: the deductions less the total
// income (a negative income taken as 0), null when nothing is left. On the
// loss return too: its total income is what the losses brought in leave, and
// it takes the deductions before the separately taxed amounts do.
class CRvNOKA_020_00690W_A1a : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14700;
    static constexpr int kReads[] = {14697, 14671, -1};
    explicit CRvNOKA_020_00690W_A1a(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxNotNullZeroOrMinusValueToNull(Num(14697) - RvxNotNullMinusValueToZero(Num(14671)));
        return 1;
    }
};

// The steps of the carry in its order, by amount: the amount and the carry
// before it. The taxable part and the carry item of an amount share its step.
constexpr RvNokaCarryStep kStep14672{14672, 14700};
constexpr RvNokaCarryStep kStep14673{14673, 14702};
constexpr RvNokaCarryStep kStep14674{14674, 14705};
constexpr RvNokaCarryStep kStep14675{14675, 14712};
constexpr RvNokaCarryStep kStep14676{14676, 14709};
constexpr RvNokaCarryStep kStep14677{14677, 14721, true};
constexpr RvNokaCarryStep kStep14678{14678, 14713, true};
constexpr RvNokaCarryStep kStep14679{14679, 14717};
constexpr RvNokaCarryStep kStep14680{14680, 14719};
constexpr RvNokaCarryStep kStep14681{14681, 14707};
constexpr RvNokaCarryStep kStep14682{14682, 14723};

RV_ITEM(CRvNOKA_020_00690W_Ti, CRvNokaTaxablePart, 14701, (14672, 14700), kStep14672);
RV_ITEM(CRvNOKA_020_00690W_A1b, CRvNokaCarry, 14702, (14672, 14700), kStep14672);
RV_ITEM(CRvNOKA_020_00690W_Tk, CRvNokaTaxablePart, 14703, (14673, 14702), kStep14673);
RV_ITEM(CRvNOKA_020_00700W_A2a, CRvNokaCarry, 14705, (14673, 14702), kStep14673);
RV_ITEM(CRvNOKA_020_00700W_Ci, CRvNokaTaxablePart, 14706, (14674, 14705), kStep14674);
RV_ITEM(CRvNOKA_020_00710W_A3c, CRvNokaCarry, 14712, (14674, 14705), kStep14674);
RV_ITEM(CRvNOKA_020_00700W_Ct, CRvNokaTaxablePart, 14708, (14675, 14712), kStep14675);
RV_ITEM(CRvNOKA_020_00700W_A2c, CRvNokaCarry, 14709, (14675, 14712), kStep14675);
RV_ITEM(CRvNOKA_020_00700W_Ck, CRvNokaTaxablePart, 14710, (14676, 14709), kStep14676);
RV_ITEM(CRvNOKA_020_00730W_A5, CRvNokaCarry, 14721, (14676, 14709), kStep14676);
RV_ITEM(CRvNOKA_020_00710W_Km, CRvNokaFlooredPart, 14714, (14677, 14721), kStep14677);
RV_ITEM(CRvNOKA_020_00710W_A3d, CRvNokaCarry, 14713, (14677, 14721), kStep14677);
RV_ITEM(CRvNOKA_020_00710W_Kj, CRvNokaFlooredPart, 14715, (14678, 14713), kStep14678);

// The carry left after the share transfers of the second kind: while both
// share items still calculate, the return calculation's own carry 7754 less
// its second-kind amount 7756; after the user has typed either, 14713 less
// 14678; by the carry rule (an amount not above 0 takes nothing, a result
// not above 0 is null). Null when either share item does not exist.
class CRvNOKA_020_01420W_A3e : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14717;
    static constexpr int kReads[] = {14677, 14678, 7754, 7756, 14713, -1};
    explicit CRvNOKA_020_01420W_A3e(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (CIDObject::zGetIDObject(Id(14677), 0) == nullptr || CIDObject::zGetIDObject(Id(14678), 0) == nullptr)
            return 1;
        if (SharesBothCalculating(Id(14677), Id(14678)))
            m_Value = CarryAfter(Num(7754), Num(7756));
        else
            m_Value = CarryAfter(Num(14713), Num(14678));
        return 1;
    }
};

RV_ITEM(CRvNOKA_020_01420, CRvNokaTaxablePart, 14716, (14717, 14679), kStep14679);
RV_ITEM(CRvNOKA_020_00720W_A4, CRvNokaCarry, 14719, (14679, 14717), kStep14679);
RV_ITEM(CRvNOKA_020_00720, CRvNokaTaxablePart, 14718, (14680, 14719), kStep14680);
RV_ITEM(CRvNOKA_020_00700W_A2b, CRvNokaCarry, 14707, (14680, 14719), kStep14680);
RV_ITEM(CRvNOKA_020_00730, CRvNokaTaxablePart, 14720, (14681, 14707), kStep14681);
RV_ITEM(CRvNOKA_020_00740W_A6, CRvNokaCarry, 14723, (14681, 14707), kStep14681);
RV_ITEM(CRvNOKA_020_00740, CRvNokaTaxablePart, 14722, (14682, 14723), kStep14682);

// --- the totals ------------------------------------------------------------------------------------

// The short-term total: null while both short-term amounts are empty; else
// their taxable parts, not below 0, cut to thousands.
class CRvNOKA_020_00690 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14699;
    static constexpr int kReads[] = {14672, 14673, 14701, 14703, -1};
    explicit CRvNOKA_020_00690(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if ((Num(14672) + Num(14673)).IsNull())
            return 1;
        m_Value = CmxRoundBCD(RvxNotNullMinusValueToZero(Num(14701) + Num(14703)), 3, CMX_ROUND_DOWN);
        return 1;
    }
};

// The long-term total: null while the three long-term amounts are empty;
// else their taxable parts cut to thousands.
class CRvNOKA_020_00700 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 14704;
    static constexpr int kReads[] = {14674, 14675, 14676, 14706, 14708, 14710, -1};
    explicit CRvNOKA_020_00700(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if ((Num(14674) + Num(14675) + Num(14676)).IsNull())
            return 1;
        m_Value = CmxRoundBCD(Num(14706) + Num(14708) + Num(14710), 3, CMX_ROUND_DOWN);
        return 1;
    }
};

// The share total: while both share items still calculate, the return
// calculation's share totals 7751 and 7752; after the user has typed either,
// the taxable parts 14714 and 14715 (null while both share amounts are
// empty); cut to thousands. Null when 14677 does not exist.
class CRvNOKA_020_00710 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 14711;
    static constexpr int kReads[] = {7751, 7752, 14677, 14678, 14714, 14715, -1};
    explicit CRvNOKA_020_00710(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (CIDObject::zGetIDObject(Id(14677), 0) == nullptr)
            return 1;
        if (SharesBothCalculating(Id(14677), Id(14678))) {
            m_Value = CmxRoundBCD(Num(7751) + Num(7752), 3, CMX_ROUND_DOWN);
            return 1;
        }
        if ((Num(14677) + Num(14678)).IsNull())
            return 1;
        m_Value = CmxRoundBCD(Num(14714) + Num(14715), 3, CMX_ROUND_DOWN);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/attachments/NOKA/NOKA_020_ResidentCarry.items.inc"
