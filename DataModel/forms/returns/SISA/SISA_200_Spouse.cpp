// Return form A, page 2: the spouse line (name, individual number, era
// boxes, date of birth with its texts, check boxes), its four conditions and
// master switch, the taxpayer's own status boxes and the copy's print item of
// the spouse's individual number.
//
// The master switch 8781 (and 8804) is always FALSE, so the spouse line
// stays empty (its boxes FALSE) in every record; the gates below are the
// rule the line follows were the switch TRUE. Three gates:
//   A: 8781 TRUE, 8804 not TRUE, and Cond3 (while 8826 is TRUE) or Cond1;
//   B: 8781 TRUE and Cond4 (while 8826 is TRUE) or Cond2;
//   C: 8781 TRUE, 8826 not TRUE, 8804 not TRUE and the same-household flag 92.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

#include <string>

namespace {

bool True(int id)
{
    const CCmxIsValueBOOL flag = CIDObject::zGetBOOLValue(id, 0);
    return !flag.IsNull() && flag == 1;
}
bool GateA() { return True(8781) && !True(8804) && (True(8826) ? True(8784) : True(8782)); }
bool GateB() { return True(8781) && (True(8826) ? True(8785) : True(8783)); }
bool GateC() { return True(8781) && !True(8826) && !True(8804) && True(92); }
bool AboveOne(int id) { return CIDObject::zGetBCDValue(id, 0) > CCmxIsValueBCD("1"); }
bool AtMostZero(int id) { return CIDObject::zGetBCDValue(id, 0) <= CCmxIsValueBCD("0"); }

// --- switches and conditions -----------------------------------------------------------------

// Always FALSE.
class CRvSISAOff : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISAOff(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        return 1;
    }
};

RV_ITEM(CRvSISA_200_Haigusha_Flag, CRvSISAOff, 8781, ());
RV_ITEM(CRvSISA_200_01440, CRvSISAOff, 8804, ());

// A flag TRUE or FALSE by a rule over the reads.
class CRvSISASpouseFlag : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISASpouseFlag(const CRvIdMap& map, int id, const int* reads, bool (*rule)()) : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(m_Rule() ? 1 : 0);
        return 1;
    }

    bool (*m_Rule)();
};

bool Cond1() { return AboveOne(8822) || AboveOne(8823) || True(8798) || True(8799) || True(8802); }
bool Cond2() { return True(8782) || True(8804); }
bool Cond3() { return True(8802); }
bool Cond4() { return True(8802) || True(8804); }
bool SpouseDisabled() { return GateC() && RvxGetHaiguusyaSyougaisyaKubunSentaku(89, 0) == 1; }
bool SpouseSpeciallyDisabled()
{
    if (!GateC())
        return false;
    const int code = RvxGetHaiguusyaSyougaisyaKubunSentaku(89, 0);
    return code == 2 || code == 3;
}
bool NoSpouseDeduction()
{
    return True(8781) && !True(8804) && True(92) && AtMostZero(8822) && AtMostZero(8823);
}

RV_ITEM(CRvSISA_200_Haigusha_Cond1, CRvSISASpouseFlag, 8782, (8822, 8823, 8798, 8799, 8802), Cond1);
RV_ITEM(CRvSISA_200_Haigusha_Cond2, CRvSISASpouseFlag, 8783, (8782, 8804), Cond2);
RV_ITEM(CRvSISA_200_Haigusha_Cond3, CRvSISASpouseFlag, 8784, (8802), Cond3);
RV_ITEM(CRvSISA_200_Haigusha_Cond4, CRvSISASpouseFlag, 8785, (8802, 8804), Cond4);
RV_ITEM(CRvSISA_200_01390, CRvSISASpouseFlag, 8798, (8781, 8826, 8804, 92, 89), SpouseDisabled);
RV_ITEM(CRvSISA_200_01400, CRvSISASpouseFlag, 8799, (8781, 8826, 8804, 92, 89), SpouseSpeciallyDisabled);
RV_ITEM(CRvSISA_200_01420, CRvSISASpouseFlag, 8802, (8781, 8804, 92, 8822, 8823), NoSpouseDeduction);

// --- the spouse line ---------------------------------------------------------------------------

// The last read's value (row 0) while the gate holds; else null (a flag
// FALSE).
class CRvSISAGatedText : public CRvCalc<CIDCalcString> {
public:
    CRvSISAGatedText(const CRvIdMap& map, int id, const int* reads, bool (*gate)()) : CRvCalc(map), m_Gate(gate)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (m_Gate())
            m_Value = CIDObject::zGetStringValue(ReadAt(ReadCount() - 1), 0);
        return 1;
    }

    bool (*m_Gate)();
};

class CRvSISAGatedNumber : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISAGatedNumber(const CRvIdMap& map, int id, const int* reads, bool (*gate)()) : CRvCalc(map), m_Gate(gate)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (m_Gate())
            m_Value = CIDObject::zGetBCDValue(ReadAt(ReadCount() - 1), 0);
        return 1;
    }

    bool (*m_Gate)();
};

class CRvSISAGatedFlag : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISAGatedFlag(const CRvIdMap& map, int id, const int* reads, bool (*gate)()) : CRvCalc(map), m_Gate(gate)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        if (m_Gate())
            m_Value = CIDObject::zGetBOOLValue(ReadAt(ReadCount() - 1), 0);
        return 1;
    }

    bool (*m_Gate)();
};

RV_ITEM(CRvSISA_200_01130, CRvSISAGatedText, 8787, (8781, 8826, 8804, 8782, 8784, 78), GateA);
RV_ITEM(CRvSISA_200_01140, CRvSISAGatedFlag, 8800, (8781, 8826, 8804, 8782, 8784, 90), GateA);
RV_ITEM(CRvSISA_200_01410, CRvSISAGatedFlag, 8801, (8781, 8826, 8804, 8782, 8784, 91), GateA);
RV_ITEM(CRvSISA_200_01430, CRvSISAGatedFlag, 8803, (8781, 8826, 8783, 8785, 93), GateB);
RV_ITEM(CRvSISA_200_00520, CRvSISAGatedText, 8786, (8781, 8826, 8783, 8785, 79), GateB);
RV_ITEM(CRvSISA_200_00560Yy, CRvSISAGatedNumber, 8793, (8781, 8826, 8783, 8785, 83), GateB);
RV_ITEM(CRvSISA_200_00560Mm, CRvSISAGatedNumber, 8794, (8781, 8826, 8783, 8785, 84), GateB);
RV_ITEM(CRvSISA_200_00560Dd, CRvSISAGatedNumber, 8795, (8781, 8826, 8783, 8785, 85), GateB);

// The era boxes of the spouse's date of birth: TRUE under gate B while the
// era (item 82, read as a whole number) is the box's; FALSE otherwise.
class CRvSISASpouseEra : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISASpouseEra(const CRvIdMap& map, int id, const int* reads, int era) : CRvCalc(map), m_Era(era)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        if (GateB())
            m_Value = CCmxIsValueBOOL(CIDObject::zGetBCDValue(82, 0) == CCmxIsValueBCD(std::to_string(m_Era).c_str()) ? 1 : 0);
        return 1;
    }

    int m_Era;
};

RV_ITEM(CRvSISA_200_00530, CRvSISASpouseEra, 8788, (8781, 8826, 8783, 8785, 82), 1);
RV_ITEM(CRvSISA_200_00540, CRvSISASpouseEra, 8789, (8781, 8826, 8783, 8785, 82), 2);
RV_ITEM(CRvSISA_200_00550, CRvSISASpouseEra, 8790, (8781, 8826, 8783, 8785, 82), 3);
RV_ITEM(CRvSISA_200_00555, CRvSISASpouseEra, 8791, (8781, 8826, 8783, 8785, 82), 4);

// The date of birth as a text of its three parts: on screen, printed, and
// printed for OCR.
RV_ITEM(CRvSISA_200_00560, CRvSISXDateText, 8792, (8793, 8794, 8795), "%02D・%02D・%02D");
RV_ITEM(CRvSISA_200_00560_Prn, CRvSISXDateText, 8796, (8793, 8794, 8795), "%2D・%2D・%2D");
RV_ITEM(CRvSISA_200_00560_OCR_Prn, CRvSISXDateText, 8797, (8793, 8794, 8795), "%2D  %2D  %2D");

RV_ITEM(CRvSISA_20P_01130_Prn, CRvGatedCopy<CIDCalcString>, 8899, (663, 8787));

// --- the taxpayer's own status boxes -------------------------------------------------------------

RV_ITEM(CRvSISA_200_01340_Disable, CRvFlagOf<CIDCalcBOOL>, 8757, (8819), RvTest::NotEmpty);

// Reads (working-student deduction, flag 75): TRUE while the deduction holds
// an amount and the flag is TRUE.
class CRvSISA_200_01350_Disable : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 8761;
    static constexpr int kReads[] = {8820, 75, -1};
    explicit CRvSISA_200_01350_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(!Num(8820).IsNull() && IsTrue(75) ? 1 : 0);
        return 1;
    }
};

inline constexpr int kDisabled[] = {1, -1};
inline constexpr int kSpeciallyDisabled[] = {2, -1};
RV_ITEM(CRvSISA_200_01360_Disable, CRvFlagOf<CIDCalcBOOL>, 8763, (68), RvxGetSyougaisyaKubunSentaku, kDisabled);
RV_ITEM(CRvSISA_200_01370_Disable, CRvFlagOf<CIDCalcBOOL>, 8765, (68), RvxGetSyougaisyaKubunSentaku,
        kSpeciallyDisabled);

}  // namespace

// The visible status boxes: each shows its twin while 8827 is off.
RV_MAKE(8756, CCmxIDDisable, RV_ID(8827), RV_ID(8757), 1)
RV_MAKE(8760, CCmxIDDisable, RV_ID(8827), RV_ID(8761), 1)
RV_MAKE(8762, CCmxIDDisable, RV_ID(8827), RV_ID(8763), 1)
RV_MAKE(8764, CCmxIDDisable, RV_ID(8827), RV_ID(8765), 1)

#include "DataModel/forms/returns/SISA/SISA_200_Spouse.items.inc"
