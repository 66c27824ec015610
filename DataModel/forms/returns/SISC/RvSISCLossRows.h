// The rows of losses brought in from earlier years, which page 4 (2) of the
// loss return and the disaster-loss annexes share: the part of a loss that
// this year's income absorbs and the part carried on.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/engines/RvSonsituKoujyo.h"

// Who takes the steps of a deducted part: the class itself, or the shared
// loss-deduction helper (RvxSasihikiSonsituSasihikuKingaku), which takes the
// same steps; the rows of the annexes that the helper serves name it.
enum class RvSISCLossSteps { Own, Helper };

// The part of a brought-in loss B deducted this year, from the remainder R
// that the loss-deduction control of the row's group leaves of it (read at
// row 0): null while B is null or below 0; B when R equals 0; else B - R, a
// null R counting as 0 (so B again). loss and remainder are the positions of
// B and R in the read list; gate, when not -1, the position of a flag that
// empties the part while it holds TRUE. The other reads (the control that
// writes R) only order the recalculation.
class CRvSISCLossDeducted : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISCLossDeducted(const CRvIdMap& map, int id, const int* reads, int loss, int remainder, int gate = -1,
                        RvSISCLossSteps steps = RvSISCLossSteps::Own)
        : CRvCalc(map), m_Loss(loss), m_Remainder(remainder), m_Gate(gate), m_Steps(steps)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Closed())
            return 1;
        if (m_Steps == RvSISCLossSteps::Helper) {
            m_Value = RvxSasihikiSonsituSasihikuKingaku(ReadAt(m_Loss), RowOf(ReadAt(m_Loss)), ReadAt(m_Remainder), 0);
            return 1;
        }
        const CCmxIsValueBCD remainder = CIDObject::zGetBCDValue(ReadAt(m_Remainder), 0);
        const CCmxIsValueBCD loss = GetBCDValue(ReadAt(m_Loss));
        if (loss.IsNull() || loss < CCmxIsValueBCD(0))
            return 1;
        m_Value = remainder == CCmxIsValueBCD(0) ? loss : loss - remainder;
        return 1;
    }

    bool Closed()
    {
        if (m_Gate < 0)
            return false;
        const CCmxIsValueBOOL gate = GetBOOLValue(ReadAt(m_Gate));
        return !gate.IsNull() && gate == 1;
    }

    int m_Loss;
    int m_Remainder;
    int m_Gate;
    RvSISCLossSteps m_Steps;
};

// The part of a brought-in loss carried on. Reads (loss B, deducted part D
// [, gate]): B - D, whether D was computed or typed; the base stores a
// negative result as 0. Null while the gate flag, when there is one, holds
// TRUE.
class CRvSISCLossCarried : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvSISCLossCarried(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        if (ReadCount() > 2) {
            const CCmxIsValueBOOL gate = GetBOOLValue(ReadAt(2));
            if (!gate.IsNull() && gate == 1) {
                m_Value = CCmxIsValueBCD();
                return 1;
            }
        }
        m_Value = GetBCDValue(ReadAt(0)) - GetBCDValue(ReadAt(1));
        return 1;
    }
};
