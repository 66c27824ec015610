// The casualty-loss and donation details of page 2 of both forms: texts,
// date and amount from the documents issued by other parties; and the tax
// withheld of dialog D3850 with the initial values of its checks.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"

#include "DataModel/helpers/records/RvCustomMode.h"
#include "idlib/BrelIDHelper.h"
#include "values/CmxStringEdit.h"

namespace {

// Starts as a fixed input; the page's control switches it to calculation.
constexpr RvIC kStartsAsInput{IDC_IC_CALC, IDC_IC_INPUT_FIXED};

// The casualty document's row group and the seven columns that tell whether
// a row is in use, as a casualty item reads them.
struct RvCasualtyReads {
    int ids[8];
};

// 1 while a column holds its initial value at the row. A calculated column
// (the row's loss) has no initial value of its own: the registry answers "not
// initial" for it whatever it holds, which would put every row in use, so it
// counts as initial while it holds no value.
int HoldsInitialValue(int id, int row)
{
    if (CIDObject::zGetKind(id) == IDC_KIND_CALC) {
        CIDObject* obj = CIDObject::zGetIDObject(id, row);
        return !obj || obj->IsEmpty() ? 1 : 0;
    }
    return CBrelIDHelper::IsInitialValue(id, row);
}

// The first row of the casualty document in use from row `from` on, -1 when
// none is. The columns are tested in their order; the first that does not
// hold its initial value decides.
int NextRowInUse(const RvCasualtyReads& reads, int from)
{
    const int rows = CIDObject::zGetArraySize(reads.ids[0]);
    for (int row = from; row < rows; ++row)
        for (int c = 1; c < 8; ++c)
            if (!HoldsInitialValue(reads.ids[c], row))
                return row;
    return -1;
}

// 1 when row 0 of the selector holds 0 (an empty selector does not).
int TakenAsDeduction(int selector)
{
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(selector, 0);
    return !v.IsNull() && v == CCmxIsValueBCD(0) ? 1 : 0;
}

}  // namespace

// --- the casualty texts and date -------------------------------------------------------------------

CRvSISXCasualtyText::CRvSISXCasualtyText(const CRvIdMap& map, int id, const int* reads, int source, int length)
    : CRvCalc(map, kStartsAsInput), m_Source(source), m_Length(length)
{
    Register(id, reads);
}

int CRvSISXCasualtyText::Calc()
{
    m_Value = CCmxIsValueString();
    RvCasualtyReads reads;
    for (int i = 0; i < 8; ++i)
        reads.ids[i] = ReadAt(i);
    const int first = NextRowInUse(reads, 0);
    if (first < 0)
        return 1;
    m_Value = CIDObject::zGetStringValue(Id(m_Source), first);
    if (NextRowInUse(reads, first + 1) >= 0)
        m_Value = zCmxCutString(m_Value, m_Length, 1) + " ほか";
    return 1;
}

CRvSISXCasualtyDate::CRvSISXCasualtyDate(const CRvIdMap& map, int id, const int* reads, RvDateParts parts)
    : CRvCalc(map, kStartsAsInput)
{
    Register(id, reads);
    DateGroupEntry(Id(parts.era), Id(parts.year), Id(parts.month), Id(parts.day));
}

int CRvSISXCasualtyDate::Calc()
{
    m_Value = CCmxIsValueFmDate();
    RvCasualtyReads reads;
    for (int i = 0; i < 8; ++i)
        reads.ids[i] = ReadAt(i);
    const int first = NextRowInUse(reads, 0);
    if (first >= 0)
        m_Value = CIDObject::zGetDateValue(reads.ids[3], first);
    return 1;
}

// --- the donee text and the donation amount --------------------------------------------------------

CRvSISXDoneeText::CRvSISXDoneeText(const CRvIdMap& map, int id, const int* reads, RvDoneeLine line)
    : CRvCalc(map, kStartsAsInput), m_Line(line)
{
    Register(id, reads);
}

int CRvSISXDoneeText::Calc()
{
    CCmxIsValueString text;
    int count = 0;
    // The groups by the position of their row group in the reads (the first
    // has no selector; each other's selector stands just before it).
    for (int group : {0, 4, 8, 12}) {
        if (group > 0 && !TakenAsDeduction(ReadAt(group - 1)))
            continue;
        const int rows = CIDObject::zGetArraySize(ReadAt(group));
        for (int row = 0; row < rows && count < 2; ++row) {
            const CCmxIsValueBCD amount = CIDObject::zGetBCDValue(ReadAt(group + 2), row);
            if (amount.IsNull() || amount == CCmxIsValueBCD(0))
                continue;
            if (++count == 1)
                text = CIDObject::zGetStringValue(ReadAt(group + 1), row);
            else
                text = text + " 他";
        }
        if (count >= 2)
            break;
    }
    m_Value = m_Line == RvDoneeLine::First ? zCmxCutString(text, 26, 1)
                                           : zCmxCutString(zCmxCutString(text, 26, 0), 26, 1);
    return 1;
}

CRvSISXDonationAmount::CRvSISXDonationAmount(const CRvIdMap& map, int id, const int* reads)
    : CRvCalc(map, kStartsAsInput)
{
    Register(id, reads);
}

int CRvSISXDonationAmount::Calc()
{
    CCmxIsValueBCD total = CIDObject::zGetBCDValue(ReadAt(0), 0);
    for (int selector : {1, 3, 5})
        if (TakenAsDeduction(ReadAt(selector)))
            total = total + CIDObject::zGetBCDValue(ReadAt(selector + 1), 0);
    m_Value = total;
    return 1;
}

#include "DataModel/forms/returns/SISX/RvSISXDocuments.items.inc"

// --- dialog D3850 ----------------------------------------------------------------------------------

namespace {

bool ForeignAddOn()
{
    const int mode = RvxGetCustomMode();
    return mode == RvxCustomModeForeignTax || mode == RvxCustomModeForeignTax02;
}

}  // namespace

int RvSISXGensenChkInitial() { return ForeignAddOn() ? 0 : 1; }
int RvSISXKyuuyoChkInitial() { return ForeignAddOn() ? 1 : 0; }

int CRvSISXForeignWithheld::Calc()
{
    m_Value = CCmxIsValueBCD();
    const int mode = RvxGetCustomMode();
    if (mode == RvxCustomModeForeignTax)
        m_Value = CIDObject::zGetBCDValue(ReadAt(0), 0);
    else if (mode == RvxCustomModeForeignTax02 && !RvIsTrue(ReadAt(2)))
        m_Value = CIDObject::zGetBCDValue(ReadAt(1), 0);
    return 1;
}
