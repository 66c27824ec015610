// The exchange-rate and apportionment dialogs of the foreign module, 25652 to
// 25675 and 25710 to 25786: the choice of a rate and of two apportionments
// (RvFZD1010), picked exchange-rate rows (RvFZD1060, RvFZD1140, RvFZD1150),
// and the business days of an apportionment summed for a director
// (RvFZD1090). A picked master row is named by its internal code (25394 for
// the exchange-rate master, 25422 for the apportionment master); the dialogs
// show the row's shown code (25395, 25423) and its rate (25419). Dates are
// entered year, month, day.
#include "DataModel/forms/module/FZS/RvFZSRules.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// Whether a lookup waits for its source choice.
enum class RvFZSPick {
    Always,    // reads (internal code, master's internal codes, master's field)
    WhenRate,  // reads (choice, internal code, ...): null unless the choice's whole number is 1
};

// The field of the master row whose internal code equals the picked code:
// null when no row holds it.
class CRvFZSMasterField : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFZSMasterField(const CRvIdMap& map, int id, const int* reads, RvFZSPick pick) : CRvCalc(map), m_Pick(pick)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        int at = 0;
        if (m_Pick == RvFZSPick::WhenRate) {
            m_Value = CCmxIsValueBCD();
            if (GetBCDValue(ReadAt(0), nullptr).GetInt() != 1)
                return 1;
            at = 1;
        }
        m_Value = CmxLookupValueBCD(ReadAt(at + 1), GetBCDValue(ReadAt(at), nullptr), ReadAt(at + 2));
        return 1;
    }
    RvFZSPick m_Pick;
};

// Reads (choice, internal code, master's internal codes, master's shown
// codes): null unless the choice's whole number is 4 and an apportionment row
// holds the code (the first such row); then "DIDO (%d)" with the whole number
// of that row's shown code.
class CRvFZSApportionmentLabel : public CRvCalc<CIDCalcString> {
protected:
    CRvFZSApportionmentLabel(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (GetBCDValue(ReadAt(0), nullptr).GetInt() != 4)
            return 1;
        const int row = CmxSearchValue(ReadAt(2), GetBCDValue(ReadAt(1), nullptr), 0);
        if (row < 0)
            return 1;
        CString text;
        text.Format("DIDO (%d)", CIDObject::zGetBCDValue(ReadAt(3), row).GetInt());
        m_Value = CCmxIsValueString(text);
        return 1;
    }
};

// Reads (employee/director choice, the three day counts): null for an
// employee (choice 0, an empty choice too), else the sum of the counts, null
// only when all three are empty. Made calculating and initialised as input
// fixed, so that it keeps what is entered until it is switched to
// calculation.
class CRvFZSDirectorDays : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFZSDirectorDays(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (GetBCDValue(ReadAt(0), nullptr).GetInt() == 0)
            return 1;
        m_Value = GetBCDValue(ReadAt(1), nullptr) + GetBCDValue(ReadAt(2), nullptr) + GetBCDValue(ReadAt(3), nullptr);
        return 1;
    }
};

constexpr RvFZSPick kAlways = RvFZSPick::Always;
constexpr RvFZSPick kWhenRate = RvFZSPick::WhenRate;

// --- the choice of a rate and of two apportionments (RvFZD1010) ---------------------------------

RV_ITEM(CRvFZD1010_00060, CRvFZSMasterField, 25658, (25656, 25657, 25394, 25395), kWhenRate);
RV_ITEM(CRvFZD1010_00070, CRvFZSMasterField, 25659, (25656, 25657, 25394, 25419), kWhenRate);
RV_ITEM(CRvFZD1010_00130, CRvFZSApportionmentLabel, 25665, (25664, 25660, 25422, 25423));
RV_ITEM(CRvFZD1010_00190, CRvFZSApportionmentLabel, 25671, (25670, 25666, 25422, 25423));

// --- a picked exchange-rate row (RvFZD1060) ------------------------------------------------------

RV_ITEM(CRvFZD1060_00050, CRvFZSMasterField, 25715, (25714, 25394, 25395), kAlways);
RV_ITEM(CRvFZD1060_00060, CRvFZSMasterField, 25716, (25714, 25394, 25419), kAlways);

// --- the business days of an apportionment (RvFZD1090) ------------------------------------------

RV_ITEM(CRvFZD1090_00020, CRvFZSDirectorDays, 25723, (25281, 25726, 25727, 25728));

// --- dates and two picked exchange-rate rows (RvFZD1140) ----------------------------------------

RV_ITEM(CRvFZD1140_00070, CRvFSDate, 25732, (25733, 25734, 25735));
RV_ITEM(CRvFZD1140_00080, CRvFSDate, 25736, (25737, 25738, 25739));
RV_ITEM(CRvFZD1140_00100, CRvFSDate, 25741, (25742, 25743, 25744));
RV_ITEM(CRvFZD1140_00110, CRvFSDate, 25745, (25746, 25747, 25748));
RV_ITEM(CRvFZD1140_00130, CRvFZSMasterField, 25753, (25752, 25394, 25395), kAlways);
RV_ITEM(CRvFZD1140_00140, CRvFZSMasterField, 25754, (25752, 25394, 25419), kAlways);
RV_ITEM(CRvFZD1140_00170, CRvFZSMasterField, 25758, (25757, 25394, 25395), kAlways);
RV_ITEM(CRvFZD1140_00180, CRvFZSMasterField, 25759, (25757, 25394, 25419), kAlways);

// --- dates and one picked exchange-rate row (RvFZD1150) -----------------------------------------

RV_ITEM(CRvFZD1150_00070, CRvFSDate, 25763, (25764, 25765, 25766));
RV_ITEM(CRvFZD1150_00090, CRvFSDate, 25768, (25769, 25770, 25771));
RV_ITEM(CRvFZD1150_00100, CRvFSDate, 25772, (25773, 25774, 25775));
RV_ITEM(CRvFZD1150_00120, CRvFSDate, 25777, (25778, 25779, 25780));
RV_ITEM(CRvFZD1150_00140, CRvFZSMasterField, 25785, (25784, 25394, 25395), kAlways);
RV_ITEM(CRvFZD1150_00150, CRvFZSMasterField, 25786, (25784, 25394, 25419), kAlways);

}  // namespace

// RvFZD1010: an input starting at 0, the rate's source (1: the master), the
// kinds of the two apportionments (3 at first) and two flags clear at first.
RV_MAKE(25655, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25656, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(25661, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25664, CIDInputNumber, CCmxIsValueBCD("3"))
RV_MAKE(25667, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25670, CIDInputNumber, CCmxIsValueBCD("3"))
// RvFZD1060: an input starting at 0.
RV_MAKE(25713, CIDInputNumber, CCmxIsValueBCD("0"))
// RvFZD1140: the parts of the four dates (a four-digit year, a two-digit month
// and day) and two inputs starting at 0 and 1.
RV_MAKE(25733, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25734, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25735, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25737, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25738, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25739, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25740, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25742, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25743, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25744, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25746, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25747, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25748, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25749, CIDInputNumber, CCmxIsValueBCD("1"))
// RvFZD1150: the parts of the four dates, a four-digit number and two inputs
// starting at 0 and 1.
RV_MAKE(25764, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25765, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25766, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25767, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25769, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25770, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25771, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25773, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25774, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25775, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25776, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25778, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25779, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25780, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25781, CIDInputNumber, CCmxIsValueBCD("1"))

#include "DataModel/forms/module/FZD/FZD_Rates.items.inc"
