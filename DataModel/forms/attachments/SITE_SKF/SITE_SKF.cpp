// The futures loss carry-forward attached table: this year's futures income
// from the futures statement, the futures losses of the three years before
// deducted oldest first (section 1), the page-4 carry-forward amounts of
// those years less what the loss-offsetting table takes off (section 2, or
// its five-year variant), and the results that the return's pages 3 and 4
// take. The switch between section 2 and the variant follows the return's
// page 4 and its annex.
#include "DataModel/forms/attachments/SITE_SKF/SITE_SKF_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/records/RvWholeRecalc.h"
#include "idlib/BrelIDHelper.h"

namespace {

using skf::CRvSkfChainUnless;
using skf::CRvSkfDeduct;
using skf::CRvSkfSmallerUnless;
using skf::RvSkfDeduction;

// --- the section switch --------------------------------------------------------------------------

constexpr int kChoice = 12599;  // 1: the five-year variant
inline constexpr int kAInputs[] = {12643, 12644, 12651, 12652, 12660, 12661, -1};
inline constexpr int kAResults[] = {12645, 12653, 12662, -1};
inline constexpr int kBInputs[] = {12669, 12670, 12677, 12678, 12685, 12686, 12693, 12694, 12701, 12702, -1};
inline constexpr int kBResults[] = {12671, 12679, 12687, 12695, 12703, -1};

CIDInputCalc* Switchable(int id) { return dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, 0)); }

// The sections are emptied and reset when page 4, its annex or the choice
// change. At a whole recalculation (as the record opens) nothing has
// changed: what the record holds stands, an amount the user switched to
// input (2) and typed included (RvxIsWholeRecalc); the modes of the other
// items are still set, so that a record without these rows gets them.
bool Changing() { return !RvxIsWholeRecalc(); }

// Sets the item to the mode when it is in the mode `from` (any mode other
// than the wanted one when from is 0); clears it when `clear` says so and it
// is then in input mode 1.
void SetMode(const int* ids, IDC_IC_MODE from, IDC_IC_MODE wanted, bool clear = false)
{
    for (const int* id = ids; *id != -1; ++id) {
        CIDInputCalc* item = Switchable(*id);
        if (!item || (!Changing() && item->GetICMode() == IDC_IC_INPUT))
            continue;
        if (item->GetICMode() != wanted && (from == 0 || item->GetICMode() == from))
            item->SetICMode(wanted);
        if (clear && Changing() && item->GetICMode() == IDC_IC_INPUT_FIXED)
            CIDObject::zClearValue(*id, 0);
    }
}

// Clears every input in mode 1.
void ClearInputs(const int* ids)
{
    for (const int* id = ids; Changing() && *id != -1; ++id) {
        CIDInputCalc* item = Switchable(*id);
        if (item && item->GetICMode() == IDC_IC_INPUT_FIXED)
            CIDObject::zClearValue(*id, 0);
    }
}

// Puts the results back to their initial calculated state.
void Reset(const int* ids)
{
    for (const int* id = ids; Changing() && *id != -1; ++id)
        CBrelIDHelper::InitializeValue(*id, 0);
}

// Without page 4 the user chooses the section with 12599 and fills its
// amounts by hand: every amount is an input (mode 1), and the amounts of the
// section out of use are emptied and its results reset. With page 4 the
// section follows the annex: its amounts calculate from the return.
class CRvSITE_SKF_Besshi_Value_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 12597;
    static constexpr int kReads[] = {375, 371, 12599, 12598, -1};
    explicit CRvSITE_SKF_Besshi_Value_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (!skf::Selected(skf::kPage4Kind)) {
            SetMode(kAInputs, 0, IDC_IC_INPUT_FIXED);
            SetMode(kBInputs, 0, IDC_IC_INPUT_FIXED);
            if (Num(kChoice).GetInt() == 1) {
                ClearInputs(kAInputs);
                Reset(kAResults);
            } else {
                ClearInputs(kBInputs);
                Reset(kBResults);
            }
            return 1;
        }
        const bool annex = skf::Selected(skf::kPage4AnnexKind);
        if (annex) {
            SetMode(kAInputs, 0, IDC_IC_CALC);
            SetMode(kBInputs, IDC_IC_INPUT_FIXED, IDC_IC_CALC);
            Reset(kAResults);
        } else {
            SetMode(kAInputs, IDC_IC_INPUT_FIXED, IDC_IC_CALC);
            SetMode(kBInputs, 0, IDC_IC_INPUT_FIXED, true);
            Reset(kBResults);
        }
        return 1;
    }
};

// The section choice is fixed: calculated (4) with page 4, an input (1)
// without it. The choice keeps its value when it goes to input.
inline constexpr RvModeTarget kChoiceModes[] = {{kChoice, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}},
                                                {-1, {0, 0, 0}}};
int ChoiceState(const int*) { return skf::Selected(skf::kPage4Kind) ? 0 : 1; }
inline constexpr RvModeSwitch kChoiceSwitch = {ChoiceState, kChoiceModes, RvModeRule::Force, RvOnInput::Keep};
RV_ITEM(CRvSITE_SKF_D4900_00010_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 12598, (375, 371), kChoiceSwitch);

// With page 4: 1 while the annex is selected, else 0. Without page 4 the
// user's choice stays (initial 0).
class CRvSITE_SKF_D4900_00010 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 12599;
    static constexpr int kReads[] = {12598, 375, 371, -1};
    explicit CRvSITE_SKF_D4900_00010(const CRvIdMap& map = kRvSameIds)
        : CRvCalc(map, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED})
    {
        Register(kId, kReads);
        SetInitialValue(CCmxIsValueBCD(0), IDC_IC_INPUT_FIXED);
    }

protected:
    int Calc() override
    {
        if (skf::Selected(skf::kPage4Kind))
            m_Value = CCmxIsValueBCD(skf::Selected(skf::kPage4AnnexKind) ? 1 : 0);
        return 1;
    }
};

// --- header texts ------------------------------------------------------------------------------------

// Reads (jurisdiction basis 19, then texts): the read at position domicile
// while the basis is the domicile (code 0), else the read at position other;
// -1 gives an empty text. An empty basis (-1) counts as another basis.
class CRvSkfByBasis : public CRvCalc<CIDCalcString> {
public:
    CRvSkfByBasis(const CRvIdMap& map, int id, const int* reads, int domicile, int other)
        : CRvCalc(map), m_Domicile(domicile), m_Other(other)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const int position = RvxGetKankatuKubunSentaku(Id(19), 0) == 0 ? m_Domicile : m_Other;
        m_Value = position < 0 ? CCmxIsValueString() : GetStringValue(ReadAt(position));
        return 1;
    }

private:
    int m_Domicile;
    int m_Other;
};

RV_ITEM(CRvSITE_SKF_00020, CRvCopy<CIDCalcString>, 12600, (8903));
RV_ITEM(CRvSITE_SKF_00060, CRvSkfByBasis, 12601, (19, 29, 51), 1, 2);
RV_ITEM(CRvSITE_SKF_00070, CRvSkfByBasis, 12602, (19, 30, 52), 1, 2);
RV_ITEM(CRvSITE_SKF_00080, CRvSkfByBasis, 12603, (19, 29), -1, 1);
RV_ITEM(CRvSITE_SKF_00090, CRvSkfByBasis, 12604, (19, 30), -1, 1);

// --- this year's income and section 1 -------------------------------------------------------------

// The income totals of the statement's income-kind rows, added over all rows.
RV_ITEM(CRvSITE_SKF_00120, CRvChain<CIDInputCalcNumber>, 12605, (12511), "S");

// The losses carried from three years, two years and one year before: each
// deducted up to the income still remaining (empty while the loss is);
// what is left of the two younger losses is carried on.
RV_ITEM(CRvSITE_SKF_00130, CRvYearBefore<CCmxIDCalcGroupDate>, 12606, (10), 3, 12607, 12608, 12609, 12610);
RV_ITEM(CRvSITE_SKF_00150, CRvSkfSmallerUnless, 12612, (12605, 12611));
RV_ITEM(CRvSITE_SKF_00160, CRvChain<CIDCalcNumber>, 12613, (12605, 12612), "+-");
RV_ITEM(CRvSITE_SKF_00170, CRvYearBefore<CCmxIDCalcGroupDate>, 12614, (10), 2, 12615, 12616, 12617, 12618);
RV_ITEM(CRvSITE_SKF_00190, CRvSkfSmallerUnless, 12620, (12613, 12619));
RV_ITEM(CRvSITE_SKF_00200, CRvChain<CIDCalcNumber>, 12621, (12619, 12620), "+-");
RV_ITEM(CRvSITE_SKF_00210, CRvChain<CIDCalcNumber>, 12622, (12613, 12620), "+-");
RV_ITEM(CRvSITE_SKF_00220, CRvYearBefore<CCmxIDCalcGroupDate>, 12623, (10), 1, 12624, 12625, 12626, 12627);
RV_ITEM(CRvSITE_SKF_00240, CRvSkfSmallerUnless, 12629, (12622, 12628));
RV_ITEM(CRvSITE_SKF_00250, CRvChain<CIDCalcNumber>, 12630, (12628, 12629), "+-");
RV_ITEM(CRvSITE_SKF_00260, CRvChain<CIDCalcNumber>, 12631, (12622, 12629), "+-");

// --- section 2: the page-4 amounts of the three years before -------------------------------------------
// Each year: the page-4 amount, the amount the loss-offsetting table takes
// off it (empty while the amount is), and what is deducted from the income
// that section 1 left, oldest year first.

inline constexpr RvSkfDeduction kSection2ThreeYears = {0, 1, 2, -1};
inline constexpr RvSkfDeduction kSection2TwoYears = {0, 1, 2, -1};
inline constexpr RvSkfDeduction kSection2PreviousYear = {2, 3, 0, 1};

RV_ITEM(CRvSITE_SKF_00270, CRvYearBefore<CCmxIDCalcGroupDate>, 12638, (10), 3, 12639, 12640, 12641, 12642);
RV_ITEM(CRvSITE_SKF_00280, CRvCopy<CIDInputCalcNumber>, 12643, (10125));
RV_ITEM(CRvSITE_SKF_00290, CRvSkfChainUnless, 12644, (12643, 3516, 3517, 3518, 3530), 0, ".+-+-");
RV_ITEM(CRvSITE_SKF_00300, CRvSkfDeduct, 12645, (12643, 12644, 12631), kSection2ThreeYears);
RV_ITEM(CRvSITE_SKF_00310, CRvYearBefore<CCmxIDCalcGroupDate>, 12646, (10), 2, 12647, 12648, 12649, 12650);
RV_ITEM(CRvSITE_SKF_00320, CRvCopy<CIDInputCalcNumber>, 12651, (10151));
RV_ITEM(CRvSITE_SKF_00330, CRvSkfChainUnless, 12652, (12651, 3540, 3541, 3542, 3554), 0, ".+-+-");
RV_ITEM(CRvSITE_SKF_00340, CRvSkfDeduct, 12653, (12651, 12652, 12654), kSection2TwoYears);
// The income left after the three-years-before row (a negative amount is
// stored as 0).
RV_ITEM(CRvSITE_SKF_00340W_B, CRvChain<CCmxIDCalcPlusNumber>, 12654, (12631, 12645), "+-");
RV_ITEM(CRvSITE_SKF_00350, CRvYearBefore<CCmxIDCalcGroupDate>, 12655, (10), 1, 12656, 12657, 12658, 12659);
RV_ITEM(CRvSITE_SKF_00360, CRvCopy<CIDInputCalcNumber>, 12660, (10178));
RV_ITEM(CRvSITE_SKF_00370, CRvSkfChainUnless, 12661, (12660, 3564, 3565, 3566, 3583), 0, ".+-+-");
RV_ITEM(CRvSITE_SKF_00380, CRvSkfDeduct, 12662, (12654, 12653, 12660, 12661), kSection2PreviousYear);

// --- results ---------------------------------------------------------------------------------------------

// The income after every deduction of section 2 and of the variant, or this
// year's loss, as a positive amount.
class CRvSITE_SKF_00390 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 12632;
    static constexpr int kReads[] = {12631, 12645, 12653, 12662, 12671, 12679, 12687, 12695, 12703, -1};
    explicit CRvSITE_SKF_00390(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CCmxIsValueBCD v = Num(12631);
        for (const int* id = kReads + 1; *id != -1; ++id)
            v = v - Num(*id);
        m_Value = !v.IsNull() && v < CCmxIsValueBCD(0) ? -v : v;
        return 1;
    }
};

// Reads (..., this year's income 12605 last): the chain of the reads
// before it while that income is not empty and at least 0 (AtLeastZero) or
// below 0 (BelowZero); else empty.
enum class RvSkfSign { AtLeastZero, BelowZero };
class CRvSkfBySign : public CRvCalc<CIDCalcNumber> {
public:
    CRvSkfBySign(const CRvIdMap& map, int id, const int* reads, RvSkfSign sign, const char* signs)
        : CRvCalc(map), m_Sign(sign), m_Signs(signs)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = Num(12605);
        if (income.IsNull() || (income < CCmxIsValueBCD(0)) != (m_Sign == RvSkfSign::BelowZero))
            return 1;
        for (int i = 0; i < ReadCount() && m_Signs[i] != '\0'; ++i) {
            const CCmxIsValueBCD v = GetBCDValue(ReadAt(i));
            if (m_Signs[i] == '+')
                m_Value = m_Value + v;
            else if (m_Signs[i] == '-')
                m_Value = m_Value - v;
        }
        return 1;
    }

private:
    RvSkfSign m_Sign;
    const char* m_Signs;
};

RV_ITEM(CRvSITE_SKF_00400, CRvSkfBySign, 12633, (12605), RvSkfSign::AtLeastZero, "+");
RV_ITEM(CRvSITE_SKF_00410, CRvSkfBySign, 12634, (12605, 12632), RvSkfSign::AtLeastZero, "+-");
RV_ITEM(CRvSITE_SKF_00420, CRvSkfBySign, 12635, (12621, 12630, 12605), RvSkfSign::AtLeastZero, "++.");
RV_ITEM(CRvSITE_SKF_00430, CRvSkfBySign, 12636, (12621, 12630, 12632, 12605), RvSkfSign::BelowZero, "+++.");

}  // namespace

// --- generic items ------------------------------------------------------------------------------------

RV_MAKE(12607, CCmxIDInputGengo, 0)
RV_MAKE(12615, CCmxIDInputGengo, 0)
RV_MAKE(12624, CCmxIDInputGengo, 0)
RV_MAKE(12639, CCmxIDInputGengo, 0)
RV_MAKE(12647, CCmxIDInputGengo, 0)
RV_MAKE(12656, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/SITE_SKF/SITE_SKF.items.inc"
