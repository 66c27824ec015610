// Rules that page 1 of both return forms shares, set up with each form's
// items: the 1 January date line and the class code beside the salary line.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/tax/RvFixedReduction.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/CmxIDFunctions.h"

// 1 January of the year after the tax year: the date of the first read (the
// tax-year date group) one year on, cut to the start of its year
// (Truncate(2)) and spread over the era, year, month and day parts. A null
// tax-year date gives null.
class CRvNewYearDate : public CRvCalc<CCmxIDCalcGroupDate> {
public:
    CRvNewYearDate(const CRvIdMap& map, int id, const int* reads, int era, int year, int month, int day)
        : CRvCalc(map)
    {
        Register(id, reads);
        DateGroupEntry(Id(era), Id(year), Id(month), Id(day));
    }

protected:
    int Calc() override
    {
        CCmxIsValueFmDate date = CIDObject::zGetDateValue(ReadAt(0), 0);
        date.AddYear(1);
        date.Truncate(2);
        m_Value = date;
        return 1;
    }
};

// The class code beside the salary line, from the two income adjustment
// deductions of salary income (the reads H and I): 1 for H alone (I null or
// 0, H 0 included), 2 for I above 0 alone, 3 for both, else null.
class CRvSalaryClassCode : public CRvCalc<CIDCalcNumber> {
public:
    CRvSalaryClassCode(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD zero(0);
        const CCmxIsValueBCD h = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD i = GetBCDValue(ReadAt(1));
        m_Value = CCmxIsValueBCD();
        if (!h.IsNull() && (i.IsNull() || i == zero))
            m_Value = CCmxIsValueBCD(1);
        else if (h.IsNull() && i > zero)
            m_Value = CCmxIsValueBCD(2);
        else if (!h.IsNull() && i > zero)
            m_Value = CCmxIsValueBCD(3);
        return 1;
    }
};

// The medical-deduction kind of the return calculation (7581) for the
// figures of dialog D4520: 0 ordinary, 1 self-medication, -1 for null or any
// other value.
inline int RvMedicalKind(int id, int row)
{
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(id, row);
    if (v.IsNull())
        return -1;
    if (v == CCmxIsValueBCD(0))
        return 0;
    if (v == CCmxIsValueBCD(1))
        return 1;
    return -1;
}
// Paid and made good (reads: kind, medical-expense statement's figure,
// self-medication statement's figure): the medical-expense statement's
// figure for the ordinary deduction, the self-medication statement's for
// self-medication, null otherwise.
inline constexpr RvPick kRvMedicalStatement[] = {{0, 1}, {1, 2}, {-1, -1}};

// --- the dialogs of the foreign tax credit (D4220) and of the extension of
// payment (D3320) -------------------------------------------------------------------------------

// A figure of dialog D4220 by the foreign-tax add-on: the foreign-national
// sheet's (first read) in custom mode 1, the firm module's (second) in mode
// 2, the foreign tax credit statement's (third) otherwise.
class CRvByAddOn : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvByAddOn(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const RvxCustomMode mode = RvxGetCustomMode();
        const int read = mode == RvxCustomModeForeignTax ? 0 : mode == RvxCustomModeForeignTax02 ? 1 : 2;
        m_Value = GetBCDValue(ReadAt(read));
        return 1;
    }
};

// The deferred amount of an extension of payment. Reads (tax to pay, asked
// for): while asked for, half the tax to pay in whole thousands (the part
// below a thousand dropped); null otherwise or without a tax to pay.
class CRvDeferredAmount : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvDeferredAmount(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD tax = GetBCDValue(ReadAt(0));
        if (CIDObject::zGetBOOLValue(ReadAt(1), 0) == CCmxIsValueBOOL(1) && !tax.IsNull())
            m_Value = CmxRoundBCD(tax / CCmxIsValueBCD(2), 3, CMX_ROUND_DOWN);
        return 1;
    }
};

// The amount paid by the deadline. Reads (tax to pay, deferred amount, asked
// for): while asked for, the tax to pay less the deferred amount; else null.
class CRvPaidByDeadline : public CRvCalc<CIDCalcNumber> {
public:
    CRvPaidByDeadline(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (CIDObject::zGetBOOLValue(ReadAt(2), 0) == CCmxIsValueBOOL(1))
            m_Value = GetBCDValue(ReadAt(0)) - GetBCDValue(ReadAt(1));
        return 1;
    }
};

// --- the refund account -----------------------------------------------------------------------

// Where a form's refund boxes find, in their read list, the basic
// information's item, the refund that must exist for the box to show, and
// the flag of the registered public-fund account that hides the boxes (-1:
// the form has none).
struct RvRefundReads {
    int source;
    int refund;
    int publicFund;
};
// Form A reads (item, refund 8537); form B reads (166, item, refund 9104).
inline constexpr RvRefundReads kRvRefundFormA{0, 1, -1};
inline constexpr RvRefundReads kRvRefundFormB{1, 2, 0};

// The account is shown while the refund holds a value and the public-fund
// account (when the form has its flag) is not used; a null flag is not used.
template <class Item>
bool RvRefundShown(Item& item, const RvRefundReads& at)
{
    if (CIDObject::zIsEmpty(item.ReadAt(at.refund), 0))
        return false;
    return at.publicFund < 0 || CIDObject::zGetBOOLValue(item.ReadAt(at.publicFund), 0) != CCmxIsValueBOOL(1);
}

// A text of the account: the basic information's text while the account is
// shown, else null.
class CRvRefundText : public CRvCalc<CIDCalcString> {
public:
    CRvRefundText(const CRvIdMap& map, int id, const int* reads, const RvRefundReads& at) : CRvCalc(map), m_At(at)
    {
        Register(id, reads);
    }
    using CRvCalc::ReadAt;

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (RvRefundShown(*this, m_At))
            m_Value = CIDObject::zGetStringValue(ReadAt(m_At.source), 0);
        return 1;
    }

    RvRefundReads m_At;
};

// A box of the account: TRUE while the account is shown and the basic
// information's choice is the box's position, else FALSE.
class CRvRefundBox : public CRvCalc<CIDCalcBOOL> {
public:
    CRvRefundBox(const CRvIdMap& map, int id, const int* reads, int position, const RvRefundReads& at)
        : CRvCalc(map), m_Position(position), m_At(at)
    {
        Register(id, reads);
    }
    using CRvCalc::ReadAt;

protected:
    int Calc() override
    {
        const bool on = RvRefundShown(*this, m_At) &&
                        CIDObject::zGetBCDValue(ReadAt(m_At.source), 0) == CCmxIsValueBCD(m_Position);
        m_Value = CCmxIsValueBOOL(on ? 1 : 0);
        return 1;
    }

    int m_Position;
    RvRefundReads m_At;
};
