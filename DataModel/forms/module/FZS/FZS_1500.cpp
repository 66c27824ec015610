// The filing instruction letter (RvFZS_1500), 26907 to 26924: the switches
// that select the letter's paragraphs and the texts that fill them: whether
// and how much tax is to be paid (by the choice 25374 of the module's basic
// data), whether a refund is due, or neither; the filing year and its due
// dates; the tax office; and whether the taxpayer has an e-Tax user ID.
//
// X is the balance of the return (26441, negative for a refund), Y the tax
// of the non-resident computation (26892). Every switch is FALSE first, a
// value, and TRUE only when its condition holds.
#include "DataModel/forms/module/FZS/RvFZSComputation.h"

namespace {

// The due dates of the letter: month and day fixed, only the year computed
// (the return year + 1). They are right for one tax year only.
constexpr RvFZSDate kByMarch17 = {"by March 17, %4d.", 1, 1};
constexpr RvFZSDate kApril23 = {"April 23, %4d.", 1, 1};
constexpr RvFZSDate kJune = {"June %4d, if applicable.", 1, 1};
constexpr RvFZSDate kOnOrBeforeMarch17 = {"on or before March 17, %4d.", 1, 1};
constexpr RvFZSDate kOnOrBeforeMarch17Open = {"on or before March 17, %4d", 1, 1};

// The amount text of the letter: thousands separated.
CCmxIsValueString AmountText(const CCmxIsValueBCD& amount)
{
    return CCmxIsValueString(amount.GetString(64, -1, -1, -1, 0));
}

// The amount payable of X and Y, null when nothing is payable: X + Y when
// X > 0 and Y is null or not negative; else Y when X is null or not
// positive and Y > 0.
CCmxIsValueBCD Payable(const CCmxIsValueBCD& x, const CCmxIsValueBCD& y)
{
    const CCmxIsValueBCD zero(0);
    if (x > zero && (y.IsNull() || y >= zero))
        return x + y;
    if ((x.IsNull() || x <= zero) && y > zero)
        return y;
    return CCmxIsValueBCD();
}

// Reads (25374, X, Y): for the choice `choice` (25374 read as a whole
// number, null as 0), the switch TRUE while an amount is payable.
class CRvFZSPayFlag : public CRvCalc<CIDCalcBOOL> {
protected:
    CRvFZSPayFlag(const CRvIdMap& map, int id, const int* reads, int choice) : CRvCalc(map), m_Choice(choice)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        const bool pays = GetBCDValue(ReadAt(0)).GetInt() == m_Choice &&
                          !Payable(GetBCDValue(ReadAt(1)), GetBCDValue(ReadAt(2))).IsNull();
        m_Value = CCmxIsValueBOOL(pays ? 1 : 0);
        return 1;
    }
    int m_Choice;
};

// Reads (25374, X, Y): the amount text of the amount payable for the choice,
// else "-".
class CRvFZSPayText : public CRvCalc<CIDCalcString> {
protected:
    CRvFZSPayText(const CRvIdMap& map, int id, const int* reads, int choice) : CRvCalc(map), m_Choice(choice)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        const CCmxIsValueBCD amount = Payable(GetBCDValue(ReadAt(1)), GetBCDValue(ReadAt(2)));
        m_Value = GetBCDValue(ReadAt(0)).GetInt() == m_Choice && !amount.IsNull() ? AmountText(amount)
                                                                                  : CCmxIsValueString("-");
        return 1;
    }
    int m_Choice;
};

// Reads (X): TRUE while X is below 0.
class CRvFZSRefundFlag : public CRvCalc<CIDCalcBOOL> {
protected:
    CRvFZSRefundFlag(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD x = GetBCDValue(ReadAt(0));
        m_Value = CCmxIsValueBOOL(!x.IsNull() && x < CCmxIsValueBCD(0) ? 1 : 0);
        return 1;
    }
};

// Reads (X): the amount text of the refund (−X) while X is below 0, else "-".
class CRvFZSRefundText : public CRvCalc<CIDCalcString> {
protected:
    CRvFZSRefundText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD x = GetBCDValue(ReadAt(0));
        m_Value = !x.IsNull() && x < CCmxIsValueBCD(0) ? AmountText(-x) : CCmxIsValueString("-");
        return 1;
    }
};

// Reads (X, Y): TRUE while each is null or 0: neither tax nor refund.
class CRvFZSNothingDue : public CRvCalc<CIDCalcBOOL> {
protected:
    CRvFZSNothingDue(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value =
            CCmxIsValueBOOL(GetBCDValue(ReadAt(0)).IsNullOrZero() && GetBCDValue(ReadAt(1)).IsNullOrZero() ? 1 : 0);
        return 1;
    }
};

// Reads (tax office's name): "%s Tax Office" with the name; null without one.
class CRvFZSTaxOffice : public CRvCalc<CIDCalcString> {
protected:
    CRvFZSTaxOffice(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueString name = GetStringValue(ReadAt(0));
        if (!name.IsNull())
            m_Value = CCmxIsValueString(CBrelStringHelper::Format("%s Tax Office", static_cast<const char*>(name)));
        return 1;
    }
};

// Which e-Tax switch an item is.
enum class RvFZSETax {
    NoId,         // no user ID
    NoIdFlagOff,  // no user ID and flag 25327 FALSE
    NoIdFlagOn,   // no user ID and flag 25327 TRUE
    HasId,        // a user ID
};

// Reads (23[, 25327]): the e-Tax switch; item 23 without a value (null) is
// no user ID. A null flag 25327 is neither FALSE nor TRUE.
class CRvFZSETaxSwitch : public CRvCalc<CIDCalcBOOL> {
protected:
    CRvFZSETaxSwitch(const CRvIdMap& map, int id, const int* reads, RvFZSETax which) : CRvCalc(map), m_Which(which)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        const bool noId = GetStringValue(ReadAt(0)).IsNull();
        bool on = false;
        switch (m_Which) {
        case RvFZSETax::NoId: on = noId; break;
        case RvFZSETax::HasId: on = !noId; break;
        case RvFZSETax::NoIdFlagOff:
        case RvFZSETax::NoIdFlagOn: {
            const CCmxIsValueBOOL flag = GetBOOLValue(ReadAt(1));
            on = noId && !flag.IsNull() && (flag == 1) == (m_Which == RvFZSETax::NoIdFlagOn);
            break;
        }
        }
        m_Value = CCmxIsValueBOOL(on ? 1 : 0);
        return 1;
    }
    RvFZSETax m_Which;
};

RV_ITEM(CRvFZS_1500_00200, CRvFZSETaxSwitch, 26907, (23), RvFZSETax::NoId);
RV_ITEM(CRvFZS_1500_00210, CRvFZSETaxSwitch, 26908, (23, 25327), RvFZSETax::NoIdFlagOff);
RV_ITEM(CRvFZS_1500_00220, CRvFZSETaxSwitch, 26909, (23, 25327), RvFZSETax::NoIdFlagOn);
RV_ITEM(CRvFZS_1500_00150, CRvFZSDateText, 26910, (15), kOnOrBeforeMarch17);
RV_ITEM(CRvFZS_1500_00160, CRvFZSTaxOffice, 26911, (25366));
RV_ITEM(CRvFZS_1500_00230, CRvFZSETaxSwitch, 26912, (23), RvFZSETax::HasId);
RV_ITEM(CRvFZS_1500_00190, CRvFZSDateText, 26913, (15), kOnOrBeforeMarch17Open);
RV_ITEM(CRvFZS_1500_00040, CRvFZSPayFlag, 26914, (25374, 26441, 26892), 1);
RV_ITEM(CRvFZS_1500_00050, CRvFZSPayText, 26915, (25374, 26441, 26892), 1);
RV_ITEM(CRvFZS_1500_00060, CRvFZSDateText, 26916, (15), kByMarch17);
RV_ITEM(CRvFZS_1500_00070, CRvFZSPayFlag, 26917, (25374, 26441, 26892), 0);
RV_ITEM(CRvFZS_1500_00080, CRvFZSPayText, 26918, (25374, 26441, 26892), 0);
RV_ITEM(CRvFZS_1500_00090, CRvFZSDateText, 26919, (15), kApril23);
RV_ITEM(CRvFZS_1500_00100, CRvFZSRefundFlag, 26920, (26441));
RV_ITEM(CRvFZS_1500_00110, CRvFZSRefundText, 26921, (26441));
RV_ITEM(CRvFZS_1500_00120, CRvFZSNothingDue, 26922, (26441, 26892));
RV_ITEM(CRvFZS_1500_00130, CRvFZSYear, 26923, (15), 1, RvFZSNoYear::Null);
RV_ITEM(CRvFZS_1500_00140, CRvFZSDateText, 26924, (15), kJune);

}  // namespace

#include "DataModel/forms/module/FZS/FZS_1500.items.inc"
