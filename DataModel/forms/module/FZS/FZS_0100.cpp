// Page 1 of the resident-type confirmation sheet of the foreign module (sheet
// kind 4010, FZS_0100), 25819 to 25837 and the travel totals 25906 to 25908:
// the year heading, the days spent abroad as the travel schedule totals them
// and the proposed answers to the page's two questions, each answer with its
// two flags. The answers and the travel line are input or calculated, so the
// user keeps or overrides what the sheet proposes.
#include "DataModel/forms/module/FZS/RvFZSRules.h"

namespace {

// Reads (business-trip, home-leave and vacation totals): 2 when all three are
// null, else 1.
class CRvFZSTravelAnswer : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFZSTravelAnswer(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD sum =
            GetBCDValue(ReadAt(0), nullptr) + GetBCDValue(ReadAt(1), nullptr) + GetBCDValue(ReadAt(2), nullptr);
        m_Value = CCmxIsValueBCD(sum.IsNull() ? 2 : 1);
        return 1;
    }
};

// Reads (business-trip, home-leave and vacation totals): "Bus. Trip %d / HL
// %d / Vac. %d days" with the whole numbers of the three, an empty total as 0.
class CRvFZSTravelLine : public CRvCalc<CIDInputCalcString> {
protected:
    CRvFZSTravelLine(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        CString text;
        text.Format("Bus. Trip %d / HL %d / Vac. %d days", GetBCDValue(ReadAt(0), nullptr).GetInt(),
                    GetBCDValue(ReadAt(1), nullptr).GetInt(), GetBCDValue(ReadAt(2), nullptr).GetInt());
        m_Value = CCmxIsValueString(text);
        return 1;
    }
};

// Reads (amount of the workpaper summary): 2 when it holds a value equal to 0,
// else 0 (no answer); a null amount is not 0.
class CRvFZSSummaryAnswer : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFZSSummaryAnswer(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(0), nullptr);
        m_Value = CCmxIsValueBCD(!amount.IsNull() && amount == CCmxIsValueBCD("0") ? 2 : 0);
        return 1;
    }
};

RV_ITEM(CRvFZS_0100_00010, CRvFSYearCaption, 25819, (10));
RV_ITEM(CRvFZS_0100_00160_SentakuCalc, CRvFZSTravelAnswer, 25820, (25906, 25907, 25908));
RV_ITEM(CRvFZS_0100_00160_Sentaku, CRvCopy<CIDInputCalcNumber>, 25821, (25820));
RV_ITEM(CRvFZS_0100_00230, CRvFZSTravelLine, 25824, (25906, 25907, 25908));
RV_ITEM(CRvFZS_0100_00390_SentakuCalc, CRvFZSSummaryAnswer, 25825, (26098));
RV_ITEM(CRvFZS_0100_00390_Sentaku, CRvCopy<CIDInputCalcNumber>, 25826, (25825));

}  // namespace

// The flags of the two answers: answer 1 and answer 2 of each.
RV_MAKE(25822, CCmxIDCalcFlag, RV_ID(25821), CCmxIsValueBCD(1), 1)
RV_MAKE(25823, CCmxIDCalcFlag, RV_ID(25821), CCmxIsValueBCD(2), 1)
RV_MAKE(25827, CCmxIDCalcFlag, RV_ID(25826), CCmxIsValueBCD(1), 1)
RV_MAKE(25828, CCmxIDCalcFlag, RV_ID(25826), CCmxIsValueBCD(2), 1)
// Two-digit inputs of the page and its automatic number.
RV_MAKE(25832, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25833, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25834, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25835, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25836, CCmxIDAutoNumber, 0)
// The travel totals: every row of the business-trip, home-leave and vacation
// days of the travel schedule.
RV_MAKE(25906, CCmxIDAutoSum, 0, -1, RV_ID(25925))
RV_MAKE(25907, CCmxIDAutoSum, 0, -1, RV_ID(25927))
RV_MAKE(25908, CCmxIDAutoSum, 0, -1, RV_ID(25929))

#include "DataModel/forms/module/FZS/FZS_0100.items.inc"
