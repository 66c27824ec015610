// What the two dividend documents (the annual report of a specified
// securities account and the payment notices of dividend income) share: the
// texts of the two tax treatments, which the shared choice prints and the
// notices' totals compare their rows with, and the text of a code by a list.
#pragma once

#include "DataModel/forms/kit/RvKit.h"

// The shared choice of the tax treatment (a single item of its own group),
// 0 aggregate taxation, 1 separate taxation, and its printed text.
inline constexpr int kRvDaisTaxTreatment = 18166;
inline constexpr int kRvDaisTaxTreatmentText = 18167;

inline constexpr const char kRvDaisAggregate[] = "総合課税";
inline constexpr const char kRvDaisSeparate[] = "分離課税";

// Reads (code) or, gated, (gate, code): the text of the code read as a whole
// number (null as 0) from a list of texts by code, ended by nullptr; a code
// outside the list (or whose text is "") prints nothing, and so does a row
// whose gate is closed.
enum class RvDaisGate {
    None,     // no gate: the code is the first read
    IsOne,    // the gate's whole number is 1
    NotNull,  // the gate holds a value
};

class CRvDaisCodeText : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvDaisCodeText(const CRvIdMap& map, int id, const int* reads, const char* const* texts,
                    RvDaisGate gate = RvDaisGate::None)
        : CRvCalc(map), m_Texts(texts), m_Gate(gate)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        int code = 0;
        switch (m_Gate) {
        case RvDaisGate::None: code = GetBCDValue(ReadAt(0)).GetInt(); break;
        case RvDaisGate::IsOne:
            if (GetBCDValue(ReadAt(0)).GetInt() != 1)
                return 1;
            code = GetBCDValue(ReadAt(1)).GetInt();
            break;
        case RvDaisGate::NotNull:
            if (GetStringValue(ReadAt(0)).IsNull())
                return 1;
            code = GetBCDValue(ReadAt(1)).GetInt();
            break;
        }
        if (code < 0)
            return 1;
        for (int k = 0; m_Texts[k]; ++k)
            if (k == code) {
                if (*m_Texts[k] != '\0')
                    m_Value = m_Texts[k];
                break;
            }
        return 1;
    }

    const char* const* m_Texts;
    RvDaisGate m_Gate;
};

