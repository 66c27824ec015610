// Rules that several items of sections D and E of the income-by-kind sheet
// share: the label of the first land category with a revenue, the first
// place text given, a special deduction held within the balance, and a stage
// copy that follows the loss-offsetting statement while it is selected.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

// The label of the first read amount that is not null (labels[i] for read
// i); null when every read is null.
class CRvSISTFirstLabel : public CRvCalc<CIDCalcString> {
protected:
    CRvSISTFirstLabel(const CRvIdMap& map, int id, const int* reads, const char* const* labels)
        : CRvCalc(map), m_Labels(labels)
    {
        Register(id, reads);
    }

    int Calc() override
    {
        m_Value = CCmxIsValueString();
        for (int i = 0; i < ReadCount(); ++i)
            if (!GetBCDValue(ReadAt(i), nullptr).IsNull()) {
                m_Value = m_Labels[i];
                break;
            }
        return 1;
    }

private:
    const char* const* m_Labels;
};

// The first read text that is not null; null when every read is null.
class CRvSISTFirstText : public CRvCalc<CIDCalcString> {
protected:
    CRvSISTFirstText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

    int Calc() override
    {
        m_Value = CCmxIsValueString();
        for (int i = 0; i < ReadCount(); ++i) {
            const CCmxIsValueString text = GetStringValue(ReadAt(i), nullptr);
            if (!text.IsNull()) {
                m_Value = text;
                break;
            }
        }
        return 1;
    }
};

// Reads (deduction, balance): the special deduction of a land category as
// the dialog holds it, kept within the balance. A deduction above the balance
// takes the balance, and a balance below 0 gives 0, since a special deduction
// is never negative; a null balance with a deduction present gives null, a
// null deduction gives null.
class CRvSISTDeductionWithin : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSISTDeductionWithin(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

    int Calc() override
    {
        const CCmxIsValueBCD deduction = GetBCDValue(ReadAt(0), nullptr);
        const CCmxIsValueBCD balance = GetBCDValue(ReadAt(1), nullptr);
        if (deduction > balance)
            m_Value = !balance.IsNull() && balance < CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) : balance;
        else
            m_Value = deduction;
        return 1;
    }
};

// Reads (statement item, plain amount, 375, 371, trigger): the figure of the
// loss-offsetting statement (sheet kind 280) while it is selected, else the
// plain amount that the return calculation's control writes. The trigger is
// registered so that the item follows that control; its value is not read.
class CRvSISTStage : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSISTStage(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(RvAxChkSinkokusyoKubun(280) == 1 ? 0 : 1), nullptr);
        return 1;
    }
};

// Reads (trigger, source): the source's value. The control registered first
// is one whose value is not read; the item follows it.
class CRvSISTAfterTrigger : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSISTAfterTrigger(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(1), nullptr);
        return 1;
    }
};
