// The rules that the transmission form's bring flags and document-row
// judgements share: a yes-or-no value that is 0 (never null) unless every
// term of its condition holds, the terms written as data over the form
// selection, the return layout and the figures of the return.
//
//     RV_ITEM(CRvSOSH_010_00120_BringFlag, CRvSoshRule, 18392, (375, 371),
//             {NotSel(8010), Sel(50)});
//
// is 1 while the request for correction (8010) is not selected and page 3
// of the return (50) is.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/CmxIDFunctions.h"
#include "platform/text/Cp932.h"

#include <array>
#include <cstring>
#include <initializer_list>

namespace {

enum class RvSoshOp {
    End,       // no term
    Sel,       // at least one of the form kinds is selected
    NotSel,    // none of the form kinds is selected
    FormB,     // the return is form B
    Has,       // at least one of the items has a value (any row)
    HasAt0,    // at least one of the items has a value at row 0
    NotNull,   // at least one of the items is not null (row 0)
    NotOne,    // the item (row 0) is not equal to the amount 1
    AnyText,   // a row of one of the items holds a text that is not null
    AddOn,     // the foreign-tax add-on mode is one of the modes
    Medical,   // the kind of medical deduction (7581) is the number
    Claimed,   // the medical deduction of the return's layout is not null
    NotEmpty,  // the item (row 0) is not empty
};

// One term: its operation and its IDs, form kinds or numbers (0-ended).
struct RvSoshTerm {
    RvSoshOp op = RvSoshOp::End;
    int ids[15] = {};
};

template <class... I>
constexpr RvSoshTerm Sel(I... kinds)
{
    return {RvSoshOp::Sel, {kinds...}};
}
template <class... I>
constexpr RvSoshTerm NotSel(I... kinds)
{
    return {RvSoshOp::NotSel, {kinds...}};
}
constexpr RvSoshTerm FormB() { return {RvSoshOp::FormB, {}}; }
template <class... I>
constexpr RvSoshTerm Has(I... ids)
{
    return {RvSoshOp::Has, {ids...}};
}
template <class... I>
constexpr RvSoshTerm HasAt0(I... ids)
{
    return {RvSoshOp::HasAt0, {ids...}};
}
template <class... I>
constexpr RvSoshTerm NotNull(I... ids)
{
    return {RvSoshOp::NotNull, {ids...}};
}
constexpr RvSoshTerm NotOne(int id) { return {RvSoshOp::NotOne, {id}}; }
template <class... I>
constexpr RvSoshTerm AnyText(I... ids)
{
    return {RvSoshOp::AnyText, {ids...}};
}
// Modes are kept one up, so that mode 0 does not end the list.
template <class... I>
constexpr RvSoshTerm AddOn(I... modes)
{
    return {RvSoshOp::AddOn, {(modes + 1)...}};
}
constexpr RvSoshTerm Medical(int kind) { return {RvSoshOp::Medical, {kind + 1}}; }
constexpr RvSoshTerm Claimed() { return {RvSoshOp::Claimed, {}}; }
constexpr RvSoshTerm NotEmpty(int id) { return {RvSoshOp::NotEmpty, {id}}; }

// The terms of the form's decisions, one at a time.
namespace sosh {

// 1 when the form of the kind is selected in the return.
inline bool Selected(int kind) { return RvAxChkSinkokusyoKubun(kind) == 1; }
// 1 when the return is form B (code 1; form A and an empty choice are not).
inline bool FormB() { return RvxGetSinkokuKubunSentaku(5, 0) == 1; }
// 1 when the item has a value: row -1 for any row, 0 for row 0.
inline bool HasValue(int id, int row = -1) { return CmxIsExistValueInIDArray(id, row, -1, 0) == 1; }
// The kind of medical deduction (7581, row 0): 0 ordinary, 1 self-medication,
// -1 when it is null.
inline int MedicalKind()
{
    const CCmxIsValueBCD m = CIDObject::zGetBCDValue(7581, 0);
    return m.IsNull() ? -1 : m.GetInt();
}
// The medical deduction of the return: 8507 on form A, else 9061.
inline CCmxIsValueBCD MedicalAmount()
{
    return CIDObject::zGetBCDValue(RvxGetSinkokuKubunSentaku(5, 0) == 0 ? 8507 : 9061, 0);
}
// 1 when the amount is at least 1 (a null amount never is).
inline bool AtLeastOne(const CCmxIsValueBCD& amount) { return !amount.IsNull() && amount >= CCmxIsValueBCD("1"); }
// 1 when a row of the item holds a text that is not null.
inline bool AnyRowText(int id)
{
    const int rows = CIDObject::zGetArraySize(id);
    for (int i = 0; i < rows; ++i)
        if (!CIDObject::zGetStringValue(id, i).IsNull())
            return true;
    return false;
}
// 1 when the text holds the word, found only at character starts so that a
// trail byte never begins a match.
inline bool Contains(const CCmxIsValueString& text, const char* word)
{
    if (text.IsNull())
        return false;
    const std::size_t n = std::strlen(word);
    for (const char* p = text.GetString(); *p;) {
        if (std::strncmp(p, word, n) == 0)
            return true;
        p += Cp932IsLeadByte(static_cast<unsigned char>(*p)) && p[1] ? 2 : 1;
    }
    return false;
}
// 1 when the date of the item (row 0) lies in the tax year.
inline bool InTaxYear(int id) { return RvxIsTouNendo(id, 0) != 0; }

// 1 when the term holds.
inline bool Holds(const RvSoshTerm& t)
{
    bool any = false;
    for (const int* p = t.ids; p != t.ids + 15 && *p != 0; ++p) {
        const int v = *p;
        switch (t.op) {
        case RvSoshOp::Sel:
        case RvSoshOp::NotSel: any = any || Selected(v); break;
        case RvSoshOp::Has: any = any || HasValue(v); break;
        case RvSoshOp::HasAt0: any = any || HasValue(v, 0); break;
        case RvSoshOp::NotNull: any = any || !CIDObject::zGetBCDValue(v, 0).IsNull(); break;
        case RvSoshOp::NotOne: any = any || CIDObject::zGetBCDValue(v, 0) != CCmxIsValueBCD("1"); break;
        case RvSoshOp::AnyText: any = any || AnyRowText(v); break;
        case RvSoshOp::AddOn: any = any || static_cast<int>(RvxGetCustomMode()) == v - 1; break;
        case RvSoshOp::Medical: any = any || MedicalKind() == v - 1; break;
        case RvSoshOp::NotEmpty: any = any || CIDObject::zIsEmpty(v, 0) == 0; break;
        default: break;
        }
    }
    switch (t.op) {
    case RvSoshOp::End: return true;
    case RvSoshOp::NotSel: return !any;
    case RvSoshOp::FormB: return FormB();
    case RvSoshOp::Claimed: return !MedicalAmount().IsNull();
    default: return any;
    }
}

}  // namespace sosh

// A decision whose condition is every one of its terms (at most six): 0
// first, 1 when all hold.
class CRvSoshRule : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSoshRule(const CRvIdMap& map, int id, const int* reads, std::initializer_list<RvSoshTerm> terms) : CRvCalc(map)
    {
        Register(id, reads);
        int n = 0;
        for (const RvSoshTerm& t : terms)
            if (n < static_cast<int>(m_Terms.size()))
                m_Terms[n++] = t;
    }

protected:
    int Calc() override
    {
        bool all = true;
        for (const RvSoshTerm& t : m_Terms)
            all = all && (t.op == RvSoshOp::End || sosh::Holds(t));
        m_Value = CCmxIsValueBOOL(all ? 1 : 0);
        return 1;
    }

private:
    std::array<RvSoshTerm, 6> m_Terms{};
};

// A decision written out by its steps: it starts at 0 and Decide() gives it
// its value.
class CRvSoshSteps : public CRvCalc<CIDCalcBOOL> {
protected:
    using CRvCalc::CRvCalc;
    virtual bool Decide() = 0;
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        m_Value = CCmxIsValueBOOL(Decide() ? 1 : 0);
        return 1;
    }
};

}  // namespace

namespace {

// The 43 checklist cells in the order in which the checklist switch sets
// their modes: mode 4 (calculated, fixed) in automatic mode (state 0), mode
// 1 (input, fixed) in manual mode (state 1); a cell keeps its value.
inline constexpr IDC_IC_MODE kRvSoshAuto = IDC_IC_CALC_FIXED, kRvSoshManual = IDC_IC_INPUT_FIXED;
inline constexpr RvModeTarget kRvSoshCells[] = {
    {18388, {kRvSoshAuto, kRvSoshManual}}, {18390, {kRvSoshAuto, kRvSoshManual}},
    {18391, {kRvSoshAuto, kRvSoshManual}}, {18393, {kRvSoshAuto, kRvSoshManual}},
    {18394, {kRvSoshAuto, kRvSoshManual}}, {18396, {kRvSoshAuto, kRvSoshManual}},
    {18397, {kRvSoshAuto, kRvSoshManual}}, {18399, {kRvSoshAuto, kRvSoshManual}},
    {18401, {kRvSoshAuto, kRvSoshManual}}, {18403, {kRvSoshAuto, kRvSoshManual}},
    {18405, {kRvSoshAuto, kRvSoshManual}}, {18407, {kRvSoshAuto, kRvSoshManual}},
    {18409, {kRvSoshAuto, kRvSoshManual}}, {18411, {kRvSoshAuto, kRvSoshManual}},
    {18413, {kRvSoshAuto, kRvSoshManual}}, {18415, {kRvSoshAuto, kRvSoshManual}},
    {18417, {kRvSoshAuto, kRvSoshManual}}, {18419, {kRvSoshAuto, kRvSoshManual}},
    {18421, {kRvSoshAuto, kRvSoshManual}}, {18423, {kRvSoshAuto, kRvSoshManual}},
    {18427, {kRvSoshAuto, kRvSoshManual}}, {18429, {kRvSoshAuto, kRvSoshManual}},
    {18431, {kRvSoshAuto, kRvSoshManual}}, {18433, {kRvSoshAuto, kRvSoshManual}},
    {18435, {kRvSoshAuto, kRvSoshManual}}, {18437, {kRvSoshAuto, kRvSoshManual}},
    {18439, {kRvSoshAuto, kRvSoshManual}}, {18441, {kRvSoshAuto, kRvSoshManual}},
    {18442, {kRvSoshAuto, kRvSoshManual}}, {18444, {kRvSoshAuto, kRvSoshManual}},
    {18446, {kRvSoshAuto, kRvSoshManual}}, {18447, {kRvSoshAuto, kRvSoshManual}},
    {18449, {kRvSoshAuto, kRvSoshManual}}, {18451, {kRvSoshAuto, kRvSoshManual}},
    {18452, {kRvSoshAuto, kRvSoshManual}}, {18454, {kRvSoshAuto, kRvSoshManual}},
    {18456, {kRvSoshAuto, kRvSoshManual}}, {18457, {kRvSoshAuto, kRvSoshManual}},
    {18459, {kRvSoshAuto, kRvSoshManual}}, {18461, {kRvSoshAuto, kRvSoshManual}},
    {18462, {kRvSoshAuto, kRvSoshManual}}, {18464, {kRvSoshAuto, kRvSoshManual}},
    {18465, {kRvSoshAuto, kRvSoshManual}}, {-1, {}}};

}  // namespace
