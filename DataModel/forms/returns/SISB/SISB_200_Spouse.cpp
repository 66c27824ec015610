// Return form B, page 2: the spouse block.
//
// A spouse is listed while the basic information names one (blanks alone
// are no name), the spouse's sheet view is not 1 and the relation kind is
// neither "専従者" nor "除外". Five conditions and the class code (2 for a
// spouse in the fixed-amount reduction, 1 for one in the income-amount
// adjustment with value 1) decide which boxes of a listed spouse are filled,
// through three gates:
//   A (name, date of birth, flag 93): the fixed-amount reduction, else
//     condition 4 while the deduction boxes are switched off (9531), else
//     condition 2;
//   B (individual number): the fixed-amount reduction, else, for a class code
//     other than 1, condition 3 while 9531 is TRUE, else condition 1;
//   C (flags 90 and 91): as B without the fixed-amount reduction.
// Every box is 0 or null while its gate is closed; all reads are row 0.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "values/CmxStringEdit.h"

namespace {

bool True(int id) { return RvIsTrue(id, 0) != 0; }
bool AmountIs(int id, int n)
{
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(id, 0);
    return !v.IsNull() && v == CCmxIsValueBCD(n);
}

bool Listed() { return True(9424); }
// Item 96: the spouse is in the fixed-amount reduction (position 1, "該当").
bool FixedAmountReduction() { return AmountIs(96, 1); }
bool ClassCode1() { return AmountIs(9449, 1); }
int Relation() { return RvxGetHaigushaShinzokuKubunSentaku(98, 0); }

bool GateA()
{
    if (!Listed())
        return false;
    if (FixedAmountReduction())
        return true;
    return True(9531) ? True(9428) : True(9426);
}

bool GateC()
{
    if (!Listed() || ClassCode1())
        return false;
    return True(9531) ? True(9427) : True(9425);
}

bool GateB() { return Listed() && (FixedAmountReduction() || GateC()); }

// The gate of a box and the read that it fills the box from: the fourth read
// under gate A, the fifth under gates B and C (the read lists of the page
// name the gate's items first).
enum class RvGateOf { A, B, C };
bool Open(RvGateOf gate) { return gate == RvGateOf::A ? GateA() : gate == RvGateOf::B ? GateB() : GateC(); }
int SourceOf(RvGateOf gate) { return gate == RvGateOf::A ? 3 : 4; }

// --- listed flag, class code, the two boxes beside the conditions ---------------------------------

// Item 9424.
class CRvSISB_200_Haigusha_Flag : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 9424;
    static constexpr int kReads[] = {79, 100, 98, -1};
    explicit CRvSISB_200_Haigusha_Flag(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool noName = CmxTrimSpaceString(CIDObject::zGetStringValue(79, 0).Text()).IsEmpty();
        const bool unlisted = noName || AmountIs(100, 1) || Relation() == 1 || Relation() == 2;
        m_Value = CCmxIsValueBOOL(unlisted ? 0 : 1);
        return 1;
    }
};

// Item 9449: "2" in the fixed-amount reduction, else "1" for relation kind 3
// ("所得金額調整控除") with item 94 equal to 1, else null.
class CRvSISB_200_02300 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9449;
    static constexpr int kReads[] = {9424, 96, 94, 98, -1};
    explicit CRvSISB_200_02300(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Listed())
            return 1;
        if (FixedAmountReduction())
            m_Value = CCmxIsValueBCD("2");
        else if (Relation() == 3 && AmountIs(94, 1))
            m_Value = CCmxIsValueBCD("1");
        return 1;
    }
};

// Item 9446: relation kind 4 ("住宅特例対象個人") outside the fixed-amount
// reduction.
class CRvSISB_200_02660 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 9446;
    static constexpr int kReads[] = {9424, 96, 98, -1};
    explicit CRvSISB_200_02660(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(Listed() && !FixedAmountReduction() && Relation() == 4 ? 1 : 0);
        return 1;
    }
};

// Item 9447: a same-household spouse (92) with neither spouse deduction above
// 0 (no amount counts as 0), unless condition 5 holds.
class CRvSISB_200_02280 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 9447;
    static constexpr int kReads[] = {9424, 9429, 92, 9523, 9524, -1};
    explicit CRvSISB_200_02280(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD zero(0);
        const bool set = Listed() && !True(9429) && True(92) && CIDObject::zGetBCDValue(9523, 0) <= zero &&
                         CIDObject::zGetBCDValue(9524, 0) <= zero;
        m_Value = CCmxIsValueBOOL(set ? 1 : 0);
        return 1;
    }
};

// --- the conditions --------------------------------------------------------------------------------

// TRUE while one of the reads holds, tested in their order by one letter per
// read: 'T' the flag is TRUE, '1' the amount equals 1, 'A' the amount is at
// least 1; FALSE otherwise.
class CRvSISBCondition : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISBCondition(const CRvIdMap& map, int id, const int* reads, const char* tests) : CRvCalc(map), m_Tests(tests)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        bool any = false;
        for (int i = 0; m_Tests[i] && !any; ++i) {
            const int id = ReadAt(i);
            if (m_Tests[i] == 'T')
                any = True(id);
            else if (m_Tests[i] == '1')
                any = AmountIs(id, 1);
            else
                any = CIDObject::zGetBCDValue(id, 0) >= CCmxIsValueBCD(1);
        }
        m_Value = CCmxIsValueBOOL(any ? 1 : 0);
        return 1;
    }

    const char* m_Tests;
};

RV_ITEM(CRvSISB_200_Haigusha_Cond5, CRvSISBCondition, 9429, (9449, 9446), "1T");
RV_ITEM(CRvSISB_200_Haigusha_Cond3, CRvSISBCondition, 9427, (9447, 9446), "TT");
RV_ITEM(CRvSISB_200_Haigusha_Cond4, CRvSISBCondition, 9428, (9447, 9449, 9446), "T1T");
RV_ITEM(CRvSISB_200_Haigusha_Cond1, CRvSISBCondition, 9425, (9523, 9524, 9442, 9443, 9447, 9446), "AATTTT");
RV_ITEM(CRvSISB_200_Haigusha_Cond2, CRvSISBCondition, 9426, (9425, 9449), "T1");

// --- the gated boxes -------------------------------------------------------------------------------

// The source's text while the gate is open, else null.
class CRvSISBSpouseText : public CRvCalc<CIDCalcString> {
public:
    CRvSISBSpouseText(const CRvIdMap& map, int id, const int* reads, RvGateOf gate) : CRvCalc(map), m_Gate(gate)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (Open(m_Gate))
            m_Value = CIDObject::zGetStringValue(ReadAt(SourceOf(m_Gate)), 0);
        return 1;
    }

    RvGateOf m_Gate;
};

// The source's amount (a part of the date of birth) while gate A is open,
// else null.
class CRvSISBSpouseNumber : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISBSpouseNumber(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (GateA())
            m_Value = CIDObject::zGetBCDValue(ReadAt(SourceOf(RvGateOf::A)), 0);
        return 1;
    }
};

// The source's flag (null included) while the gate is open, else FALSE.
class CRvSISBSpouseFlag : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISBSpouseFlag(const CRvIdMap& map, int id, const int* reads, RvGateOf gate) : CRvCalc(map), m_Gate(gate)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        if (Open(m_Gate))
            m_Value = CIDObject::zGetBOOLValue(ReadAt(SourceOf(m_Gate)), 0);
        return 1;
    }

    RvGateOf m_Gate;
};

// An era box of the date of birth: TRUE while gate A is open and the era
// (item 82, as a whole number) is the box's; era 5 has no box.
class CRvSISBSpouseEra : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISBSpouseEra(const CRvIdMap& map, int id, const int* reads, int era) : CRvCalc(map), m_Era(era)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const bool set = GateA() && CIDObject::zGetBCDValue(ReadAt(SourceOf(RvGateOf::A)), 0).GetInt() == m_Era;
        m_Value = CCmxIsValueBOOL(set ? 1 : 0);
        return 1;
    }

    int m_Era;
};

RV_ITEM(CRvSISB_200_00640, CRvSISBSpouseText, 9430, (9424, 9531, 9428, 79, 9426, 96), RvGateOf::A);
RV_ITEM(CRvSISB_200_01810, CRvSISBSpouseText, 9431, (9424, 9531, 9449, 9427, 78, 9425, 96), RvGateOf::B);
RV_ITEM(CRvSISB_200_00652, CRvSISBSpouseEra, 9432, (9424, 9531, 9428, 82, 9426, 96), 1);
RV_ITEM(CRvSISB_200_00654, CRvSISBSpouseEra, 9433, (9424, 9531, 9428, 82, 9426, 96), 2);
RV_ITEM(CRvSISB_200_00656, CRvSISBSpouseEra, 9434, (9424, 9531, 9428, 82, 9426, 96), 3);
RV_ITEM(CRvSISB_200_00658, CRvSISBSpouseEra, 9435, (9424, 9531, 9428, 82, 9426, 96), 4);
RV_ITEM(CRvSISB_200_00660Yy, CRvSISBSpouseNumber, 9437, (9424, 9531, 9428, 83, 9426, 96));
RV_ITEM(CRvSISB_200_00660Mm, CRvSISBSpouseNumber, 9438, (9424, 9531, 9428, 84, 9426, 96));
RV_ITEM(CRvSISB_200_00660Dd, CRvSISBSpouseNumber, 9439, (9424, 9531, 9428, 85, 9426, 96));
RV_ITEM(CRvSISB_200_01820, CRvSISBSpouseFlag, 9444, (9424, 9531, 9449, 9427, 90, 9425), RvGateOf::C);
RV_ITEM(CRvSISB_200_02270, CRvSISBSpouseFlag, 9445, (9424, 9531, 9449, 9427, 91, 9425), RvGateOf::C);
RV_ITEM(CRvSISB_200_02290, CRvSISBSpouseFlag, 9448, (9424, 9531, 9428, 93, 9426, 96, 93), RvGateOf::A);

// The date of birth as a text of its three parts: on screen, printed, and
// printed in the machine-read boxes.
RV_ITEM(CRvSISB_200_00660, CRvSISXDateText, 9436, (9437, 9438, 9439), "%02D・%02D・%02D");
RV_ITEM(CRvSISB_200_00660_Prn, CRvSISXDateText, 9440, (9437, 9438, 9439), "%2D・%2D・%2D");
RV_ITEM(CRvSISB_200_00660_OCR_Prn, CRvSISXDateText, 9441, (9437, 9438, 9439), "%2D  %2D  %2D");

// --- the disability boxes --------------------------------------------------------------------------

// Reads the listed flag, 9531, condition 5, 92, 89 and 96 (in the order of
// the box's read list): FALSE, and for a listed spouse outside the
// fixed-amount reduction also while 9531 is TRUE or condition 5 holds; else
// TRUE for a same-household spouse (92) whose disability kind (89) is one of
// the box's kinds (-1-ended).
class CRvSISBSpouseDisabled : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISBSpouseDisabled(const CRvIdMap& map, int id, const int* reads, const int* kinds)
        : CRvCalc(map), m_Kinds(kinds)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        if (!Listed())
            return 1;
        if (!FixedAmountReduction() && (True(9531) || True(9429)))
            return 1;
        if (!True(92))
            return 1;
        const int kind = RvxGetHaiguusyaSyougaisyaKubunSentaku(89, 0);
        for (const int* k = m_Kinds; *k != -1; ++k)
            if (kind == *k)
                m_Value = CCmxIsValueBOOL(1);
        return 1;
    }

    const int* m_Kinds;
};

// Kinds: 1 "一般", 2 "特別", 3 "同居特別".
inline constexpr int kOrdinary[] = {1, -1};
inline constexpr int kSpecial[] = {2, 3, -1};
RV_ITEM(CRvSISB_200_02250, CRvSISBSpouseDisabled, 9442, (9424, 9531, 9429, 92, 89, 96), kOrdinary);
RV_ITEM(CRvSISB_200_02260, CRvSISBSpouseDisabled, 9443, (9424, 9531, 9429, 89, 92, 96), kSpecial);

}  // namespace

#include "DataModel/forms/returns/SISB/SISB_200_Spouse.items.inc"
