// The statement of total income other than public pensions ("公的年金等以外の
// 合計所得金額の計算書", sheet kind 480): the return's income amounts of each
// income group carried through the three stages of loss offsetting, one pair
// of lines halved, and everything added up to line 00800.
//
// Two selections of the return decide where most lines take their amounts
// from: page 4 (1) of a loss return (sheet kind 60) and page 3 for separate
// taxation (sheet kind 50); page 4 wins when both are selected. Otherwise the
// lines take the worksheet's and the return calculation's amounts, and some
// stay blank. Every line is one calculated amount; the lines hold no state.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

constexpr int kPage3Kind = 50;
constexpr int kPage4Kind = 60;

// Which rule a line follows. The read list names the sources by position.
enum class KnsRule {
    // (375, 371, page-4 item, other item): the page-4 item while page 4 is
    // selected, else the other item; no clearing first.
    Switch,
    // (375, 371, page-4 item, worksheet items...): null; the page-4 item on
    // page 4; else on page 3 the sum of the worksheet items (null only when
    // all are); else null.
    SwitchPage3,
    // (375, 371, worksheet item): null; the item on page 4 or page 3.
    EitherPage,
    // (): always null; the line is blank on every return.
    Blank,
    // (source): a copy, null included.
    Copy,
    // (source, 375, 371): a copy, made null on page 4 when it is 0.
    CopyBlankZeroOnPage4,
    // (375, 371, 8165, 8166, 8027, 8063, 8099, 10649, 8014): line 00130.
    LongTermGains,
    // (375, 371, 10019, 8014): line 00430, the loss of group 3 as a positive
    // amount.
    LossShown,
    // (c, d): line 00690, half of the sum unless c is a loss.
    Half,
};

// The line's value by its rule; at(i) reads the line's i-th read, count is
// the length of its read list.
template <class At>
CCmxIsValueBCD KnsValue(KnsRule rule, int count, At at)
{
    const auto page4 = [] { return RvAxChkSinkokusyoKubun(kPage4Kind) != 0; };
    const auto page3 = [] { return RvAxChkSinkokusyoKubun(kPage3Kind) != 0; };
    const CCmxIsValueBCD zero(0);
    switch (rule) {
    case KnsRule::Switch:
        return page4() ? at(2) : at(3);
    case KnsRule::SwitchPage3: {
        if (page4())
            return at(2);
        if (!page3())
            return CCmxIsValueBCD();
        CCmxIsValueBCD sum = at(3);
        for (int i = 4; i < count; ++i)
            sum = sum + at(i);
        return sum;
    }
    case KnsRule::EitherPage:
        return page4() || page3() ? at(2) : CCmxIsValueBCD();
    case KnsRule::Blank:
        return CCmxIsValueBCD();
    case KnsRule::Copy:
        return at(0);
    case KnsRule::CopyBlankZeroOnPage4: {
        CCmxIsValueBCD value = at(0);
        if (page4() && !value.IsNull() && value == zero)
            value.Clear();
        return value;
    }
    case KnsRule::LongTermGains: {
        if (page4()) {
            const CCmxIsValueBCD first = at(2);
            return first.IsNull() ? at(3) : first;
        }
        if (!page3())
            return CCmxIsValueBCD();
        const CCmxIsValueBCD sum = at(4) + at(5) + at(6);
        const CCmxIsValueBCD line00120 = at(7);
        if (!line00120.IsNull() && line00120 < zero)
            return zero + at(8);
        return sum.IsNull() ? line00120 : sum;
    }
    case KnsRule::LossShown: {
        CCmxIsValueBCD v;
        if (page4())
            v = at(2);
        else if (page3())
            v = at(3);
        if (!v.IsNull() && v < zero)
            return -v;
        return CCmxIsValueBCD();
    }
    case KnsRule::Half: {
        const CCmxIsValueBCD c = at(0);
        const CCmxIsValueBCD d = at(1);
        if (!c.IsNull() && c < zero)
            return c + d;
        if (c.IsNull() && d.IsNull())
            return CCmxIsValueBCD();
        return CmxRoundBCD((c + d) / CCmxIsValueBCD(2), 0, CMX_ROUND_DOWN);
    }
    }
    return CCmxIsValueBCD();
}

// The three bases of the lines: a plain amount, one that is never below 0
// (a negative result is stored as 0) and one whose zero is stored as null.
class CRvSITE_KNS_Line : public CRvCalc<CIDCalcNumber> {
public:
    CRvSITE_KNS_Line(const CRvIdMap& map, int id, const int* reads, KnsRule rule) : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = KnsValue(m_Rule, ReadCount(), [this](int i) { return GetBCDValue(ReadAt(i)); });
        return 1;
    }
    KnsRule m_Rule;
};

class CRvSITE_KNS_PlusLine : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvSITE_KNS_PlusLine(const CRvIdMap& map, int id, const int* reads, KnsRule rule) : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
        m_PlusMode = 0;
    }

protected:
    int Calc() override
    {
        m_Value = KnsValue(m_Rule, ReadCount(), [this](int i) { return GetBCDValue(ReadAt(i)); });
        return 1;
    }
    KnsRule m_Rule;
};

class CRvSITE_KNS_ZeroClearLine : public CRvCalc<CCmxIDCalcZeroClearNumber> {
public:
    CRvSITE_KNS_ZeroClearLine(const CRvIdMap& map, int id, const int* reads, KnsRule rule)
        : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = KnsValue(m_Rule, ReadCount(), [this](int i) { return GetBCDValue(ReadAt(i)); });
        return 1;
    }
    KnsRule m_Rule;
};

using enum KnsRule;

// --- before offsetting ------------------------------------------------------------------------------

RV_ITEM(CRvSITE_KNS_00030, CRvSITE_KNS_Line, 10640, (375, 371, 10003, 7783), Switch);
RV_ITEM(CRvSITE_KNS_00040, CRvSITE_KNS_Line, 10641, (375, 371, 8135, 7989, 8003), SwitchPage3);
RV_ITEM(CRvSITE_KNS_00050, CRvSITE_KNS_Line, 10642, (375, 371, 8134, 7987, 8001), SwitchPage3);
RV_ITEM(CRvSITE_KNS_00060, CRvSITE_KNS_Line, 10643, (375, 371, 8137, 7990, 8004), SwitchPage3);
RV_ITEM(CRvSITE_KNS_00070, CRvSITE_KNS_Line, 10644, (375, 371, 8144, 7915), Switch);
RV_ITEM(CRvSITE_KNS_00080, CRvSITE_KNS_Line, 10645, (375, 371, 8142, 7913), Switch);
RV_ITEM(CRvSITE_KNS_00090, CRvSITE_KNS_Line, 10646, (375, 371, 8147, 7918), Switch);
RV_ITEM(CRvSITE_KNS_00100, CRvSITE_KNS_Line, 10647, (375, 371, 8148, 7926), Switch);
RV_ITEM(CRvSITE_KNS_00110, CRvSITE_KNS_Line, 10648, (375, 371, 8163, 8031, 8067, 8103), SwitchPage3);
RV_ITEM(CRvSITE_KNS_00120, CRvSITE_KNS_Line, 10649, (375, 371, 8162, 8028, 8064, 8100), SwitchPage3);
RV_ITEM(CRvSITE_KNS_00130, CRvSITE_KNS_Line, 10650, (375, 371, 8165, 8166, 8027, 8063, 8099, 10649, 8014),
        LongTermGains);
RV_ITEM(CRvSITE_KNS_00140, CRvSITE_KNS_Line, 10651, (375, 371, 8174, 7941), Switch);
RV_ITEM(CRvSITE_KNS_00150, CRvSITE_KNS_Line, 10652, (375, 371, 8172, 7939), Switch);
RV_ITEM(CRvSITE_KNS_00160, CRvSITE_KNS_Line, 10653, (375, 371, 8177, 7944), Switch);
RV_ITEM(CRvSITE_KNS_00170, CRvSITE_KNS_Line, 10654, (375, 371, 8178, 7952), Switch);
RV_ITEM(CRvSITE_KNS_00180, CRvSITE_KNS_Line, 10655, (), Blank);
RV_ITEM(CRvSITE_KNS_00190, CRvSITE_KNS_Line, 10656, (375, 371, 8189, 7966), Switch);
RV_ITEM(CRvSITE_KNS_00200, CRvSITE_KNS_Line, 10657, (375, 371, 8191, 7968), Switch);
RV_ITEM(CRvSITE_KNS_00210, CRvSITE_KNS_Line, 10658, (375, 371, 8192, 7976), Switch);
RV_ITEM(CRvSITE_KNS_00220, CRvSITE_KNS_Line, 10659, (), Blank);
RV_ITEM(CRvSITE_KNS_00230, CRvSITE_KNS_Line, 10660, (), Blank);
RV_ITEM(CRvSITE_KNS_00240, CRvSITE_KNS_Line, 10661, (), Blank);
RV_ITEM(CRvSITE_KNS_00250, CRvSITE_KNS_Line, 10662, (375, 371, 8286), EitherPage);
RV_ITEM(CRvSITE_KNS_00260, CRvSITE_KNS_Line, 10663, (375, 371, 8312), EitherPage);
RV_ITEM(CRvSITE_KNS_00270, CRvSITE_KNS_Line, 10664, (), Blank);
RV_ITEM(CRvSITE_KNS_00280, CRvSITE_KNS_PlusLine, 10665, (375, 371, 8318), EitherPage);
RV_ITEM(CRvSITE_KNS_00290, CRvSITE_KNS_Line, 10666, (), Blank);
RV_ITEM(CRvSITE_KNS_00300, CRvSITE_KNS_Line, 10667, (), Blank);
RV_ITEM(CRvSITE_KNS_00310, CRvSITE_KNS_Line, 10668, (375, 371, 8266), EitherPage);
RV_ITEM(CRvSITE_KNS_00320, CRvSITE_KNS_Line, 10669, (), Blank);
RV_ITEM(CRvSITE_KNS_00330, CRvSITE_KNS_Line, 10670, (), Blank);
RV_ITEM(CRvSITE_KNS_00340, CRvSITE_KNS_Line, 10671, (375, 371, 8330), EitherPage);
RV_ITEM(CRvSITE_KNS_00350, CRvSITE_KNS_PlusLine, 10672, (375, 371, 8343), EitherPage);
RV_ITEM(CRvSITE_KNS_00360, CRvSITE_KNS_Line, 10673, (), Blank);
RV_ITEM(CRvSITE_KNS_00370, CRvSITE_KNS_Line, 10674, (375, 371, 8345), EitherPage);
RV_ITEM(CRvSITE_KNS_00380, CRvSITE_KNS_Line, 10675, (), Blank);
RV_ITEM(CRvSITE_KNS_00390, CRvSITE_KNS_Line, 10676, (), Blank);
RV_ITEM(CRvSITE_KNS_00400, CRvSITE_KNS_PlusLine, 10677, (375, 371, 8273), EitherPage);

// --- the groups shown again -------------------------------------------------------------------------

RV_ITEM(CRvSITE_KNS_00410, CRvSITE_KNS_Line, 10678, (10640), Copy);
RV_ITEM(CRvSITE_KNS_00420, CRvSITE_KNS_Line, 10679, (10647, 375, 371), CopyBlankZeroOnPage4);
RV_ITEM(CRvSITE_KNS_00430, CRvSITE_KNS_Line, 10680, (375, 371, 10019, 8014), LossShown);
RV_ITEM(CRvSITE_KNS_00440, CRvSITE_KNS_Line, 10681, (10654, 375, 371), CopyBlankZeroOnPage4);
RV_ITEM(CRvSITE_KNS_00450, CRvSITE_KNS_Line, 10682, (10658, 375, 371), CopyBlankZeroOnPage4);

// --- the three stages of offsetting -----------------------------------------------------------------

RV_ITEM(CRvSITE_KNS_00460, CRvSITE_KNS_Line, 10683, (375, 371, 10004, 7784), Switch);
RV_ITEM(CRvSITE_KNS_00470, CRvSITE_KNS_Line, 10684, (375, 371, 10012, 7930), Switch);
RV_ITEM(CRvSITE_KNS_00480, CRvSITE_KNS_Line, 10685, (375, 371, 10020, 8017), SwitchPage3);
RV_ITEM(CRvSITE_KNS_00490, CRvSITE_KNS_Line, 10686, (375, 371, 10028, 7956), Switch);
RV_ITEM(CRvSITE_KNS_00500, CRvSITE_KNS_Line, 10687, (375, 371, 10036, 7979), Switch);
RV_ITEM(CRvSITE_KNS_00510, CRvSITE_KNS_ZeroClearLine, 10688, (10662), Copy);
RV_ITEM(CRvSITE_KNS_00520, CRvSITE_KNS_Line, 10689, (375, 371, 10006, 7785), Switch);
RV_ITEM(CRvSITE_KNS_00530, CRvSITE_KNS_Line, 10690, (375, 371, 10014, 7931), Switch);
RV_ITEM(CRvSITE_KNS_00540, CRvSITE_KNS_Line, 10691, (375, 371, 10022, 8018), SwitchPage3);
RV_ITEM(CRvSITE_KNS_00550, CRvSITE_KNS_Line, 10692, (375, 371, 10030, 7957), Switch);
RV_ITEM(CRvSITE_KNS_00560, CRvSITE_KNS_Line, 10693, (375, 371, 10038, 7980), Switch);
RV_ITEM(CRvSITE_KNS_00570, CRvSITE_KNS_Line, 10694, (375, 371, 10043, 8288), SwitchPage3);
RV_ITEM(CRvSITE_KNS_00580, CRvSITE_KNS_ZeroClearLine, 10695, (10665), Copy);
RV_ITEM(CRvSITE_KNS_00590, CRvSITE_KNS_Line, 10696, (375, 371, 10008, 7786), Switch);
RV_ITEM(CRvSITE_KNS_00600, CRvSITE_KNS_Line, 10697, (375, 371, 10016, 7932), Switch);
RV_ITEM(CRvSITE_KNS_00610, CRvSITE_KNS_Line, 10698, (375, 371, 10024, 8019), SwitchPage3);
RV_ITEM(CRvSITE_KNS_00620, CRvSITE_KNS_Line, 10699, (375, 371, 10032, 7958), Switch);
RV_ITEM(CRvSITE_KNS_00630, CRvSITE_KNS_Line, 10700, (375, 371, 10040, 7981), Switch);
RV_ITEM(CRvSITE_KNS_00640, CRvSITE_KNS_Line, 10701, (375, 371, 10045, 8289), SwitchPage3);
RV_ITEM(CRvSITE_KNS_00650, CRvSITE_KNS_Line, 10702, (375, 371, 10049, 8320), SwitchPage3);

// --- the total --------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_KNS_00660, CRvSITE_KNS_Line, 10703, (10696), Copy);
RV_ITEM(CRvSITE_KNS_00670, CRvSITE_KNS_Line, 10704, (10697), Copy);
RV_ITEM(CRvSITE_KNS_00680, CRvSITE_KNS_Line, 10705, (10698), Copy);
RV_ITEM(CRvSITE_KNS_00690, CRvSITE_KNS_Line, 10706, (10699, 10700), Half);
RV_ITEM(CRvSITE_KNS_00700, CRvSITE_KNS_Line, 10707, (10701), Copy);
RV_ITEM(CRvSITE_KNS_00710, CRvSITE_KNS_Line, 10708, (10702), Copy);
// A sum is null only when every line in it is.
RV_ITEM(CRvSITE_KNS_00720, CRvChain<CIDCalcNumber>, 10709, (10703, 10704, 10705, 10706, 10707, 10708), "++++++");
RV_ITEM(CRvSITE_KNS_00730, CRvSITE_KNS_PlusLine, 10710, (10643), Copy);
RV_ITEM(CRvSITE_KNS_00740, CRvSITE_KNS_PlusLine, 10711, (10650), Copy);
RV_ITEM(CRvSITE_KNS_00750, CRvSITE_KNS_PlusLine, 10712, (10668), Copy);
RV_ITEM(CRvSITE_KNS_00760, CRvSITE_KNS_PlusLine, 10713, (10671), Copy);
RV_ITEM(CRvSITE_KNS_00770, CRvSITE_KNS_Line, 10714, (10674), Copy);
RV_ITEM(CRvSITE_KNS_00780, CRvSITE_KNS_Line, 10715, (10677), Copy);
RV_ITEM(CRvSITE_KNS_00790, CRvSITE_KNS_PlusLine, 10716, (10709), Copy);
RV_ITEM(CRvSITE_KNS_00800, CRvChain<CIDCalcNumber>, 10717, (10710, 10711, 10712, 10713, 10714, 10715, 10716),
        "+++++++");

}  // namespace

#include "DataModel/forms/attachments/SITE_KNS/SITE_KNS.items.inc"
