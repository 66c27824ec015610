// Rules of the module's English computation sheets and letters: a line that
// takes its figures by the return layout and the selected pages, the balance
// of a return with its refund shown negated, the years after the return year,
// and the texts of fixed due dates in which only the year is computed.
//
// The computation sheets copy figures from the Japanese forms: an amount that
// a form subtracts is shown negated, a copied or negated null stays null, and
// a sum is null only when every term is null (the amount operators).
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvSokusanhyo.h"
#include "values/util/BrelStringHelper.h"

#include <initializer_list>

// What must hold for a case of a line to apply; the bits of a case all hold.
enum RvFZSWhen : unsigned {
    kFZSAlways = 0,
    kFZSFormA = 0x01,       // return form A: code 0 of the return kind (item 5)
    kFZSFormB = 0x02,       // any other code, -1 for no stored kind included
    kFZSPage3 = 0x04,       // return page 3 selected (sheet kind 50)
    kFZSPage4 = 0x08,       // return page 4 selected (sheet kind 60)
    kFZSPage3Or4 = 0x10,    // page 3 or page 4 selected
    kFZSAveraging = 0x20,   // the averaging statement selected (sheet kind 180)
    kFZSNoLocalTax = 0x40,  // the module's item 25321 TRUE: no local tax is computed
};

// One case of a line: when it applies, and its chain over the reads, one
// letter per read: '+' adds the item, '-' subtracts it, 'T' adds the income
// tax of the tax table on the item (null for a null item), '.' is read only.
// A null chain makes the line empty.
struct RvFZSCase {
    unsigned when;
    const char* ops;
};

// A line of the computation sheets by cases: the first case (in the order
// given) whose conditions hold gives the line; with none it is empty. The
// items the conditions ask (5, 375 and 371, 25321) are in the read list,
// marked '.'.
class CRvFZSByCase : public CRvCalc<CIDCalcNumber> {
protected:
    static constexpr int kMaxCases = 6;

    CRvFZSByCase(const CRvIdMap& map, int id, const int* reads, std::initializer_list<RvFZSCase> cases) : CRvCalc(map)
    {
        Register(id, reads);
        for (const RvFZSCase& c : cases)
            if (m_Count < kMaxCases)
                m_Cases[m_Count++] = c;
    }

    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        for (int i = 0; i < m_Count; ++i)
            if (Holds(m_Cases[i].when)) {
                m_Value = Chain(m_Cases[i].ops);
                return 1;
            }
        return 1;
    }

private:
    bool Holds(unsigned when)
    {
        if ((when & kFZSNoLocalTax) && !IsTrue(25321))
            return false;
        if (when & (kFZSFormA | kFZSFormB)) {
            const bool formA = RvxGetSinkokuKubunSentaku(Id(kRvReturnKindId), 0) == 0;
            if (((when & kFZSFormA) && !formA) || ((when & kFZSFormB) && formA))
                return false;
        }
        if ((when & kFZSPage3) && RvAxChkSinkokusyoKubun(50) != 1)
            return false;
        if ((when & kFZSPage4) && RvAxChkSinkokusyoKubun(60) != 1)
            return false;
        if ((when & kFZSPage3Or4) && RvAxChkSinkokusyoKubun(50) != 1 && RvAxChkSinkokusyoKubun(60) != 1)
            return false;
        if ((when & kFZSAveraging) && RvAxChkSinkokusyoKubun(180) != 1)
            return false;
        return true;
    }

    CCmxIsValueBCD Chain(const char* ops)
    {
        CCmxIsValueBCD result;
        for (int i = 0; ops && ops[i] && i < ReadCount(); ++i) {
            if (ops[i] == '+')
                result = result + GetBCDValue(ReadAt(i));
            else if (ops[i] == '-')
                result = result - GetBCDValue(ReadAt(i));
            else if (ops[i] == 'T') {
                const CCmxIsValueBCD income = GetBCDValue(ReadAt(i));
                if (!income.IsNull())
                    result = result + RvxGetSyotokuZeigakuAfterH27(income);
            }
        }
        return result;
    }

    RvFZSCase m_Cases[kMaxCases] = {};
    int m_Count = 0;
};

// Where a return's balance and refund stand in a read list, for each form.
// Reads (5, form-A balance, form-A refund, form-B balance[, form-B refund]).
// The line is the balance while the refund is null, else the refund negated.
// Without a form-B refund (position -1) form B copies its balance.
class CRvFZSBalance : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFZSBalance(const CRvIdMap& map, int id, const int* reads, int formBRefund) : CRvCalc(map), m_BRefund(formBRefund)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        const bool formA = RvxGetSinkokuKubunSentaku(Id(kRvReturnKindId), 0) == 0;
        const int balance = formA ? 1 : 3;
        const int refund = formA ? 2 : m_BRefund;
        const CCmxIsValueBCD back = refund < 0 ? CCmxIsValueBCD() : GetBCDValue(ReadAt(refund));
        m_Value = back.IsNull() ? GetBCDValue(ReadAt(balance)) : -back;
        return 1;
    }
    int m_BRefund;
};

// How a year after the return year treats an empty return year.
enum class RvFZSNoYear {
    Sum,   // by the amount operators: the years ahead alone (a null year counts 0)
    Null,  // null
};

// Reads (15): the return year of the basic information plus `ahead`, shown
// with four integer digits.
class CRvFZSYear : public CRvCalc<CCmxIDCalcZeroNum> {
protected:
    CRvFZSYear(const CRvIdMap& map, int id, const int* reads, int ahead, RvFZSNoYear noYear = RvFZSNoYear::Sum)
        : CRvCalc(map), m_Ahead(ahead), m_NoYear(noYear)
    {
        Register(id, reads);
        SetIntegerFigure(4);
        SetDecimalFigure(0);
        SetIntSuppressMode(0, 0);
        SetDecSuppressMode(0, 0);
    }
    int Calc() override
    {
        const CCmxIsValueBCD year = GetBCDValue(ReadAt(0));
        m_Value = year.IsNull() && m_NoYear == RvFZSNoYear::Null ? CCmxIsValueBCD() : year + CCmxIsValueBCD(m_Ahead);
        return 1;
    }
    int m_Ahead;
    RvFZSNoYear m_NoYear;
};

// A due date whose month and day are fixed: the pattern takes the year (item
// 15) plus `ahead` for each "%4d" (up to two); null while item 15 is null. The
// user may type over it (mode 3, initial mode 3).
struct RvFZSDate {
    const char* pattern;
    int ahead;
    int years;  // how many "%4d" the pattern holds
};

class CRvFZSDateText : public CRvCalc<CIDInputCalcString> {
protected:
    CRvFZSDateText(const CRvIdMap& map, int id, const int* reads, const RvFZSDate& date)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_CALC}), m_Date(&date)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD year = GetBCDValue(ReadAt(0));
        if (year.IsNull())
            return 1;
        const int n = year.GetInt() + m_Date->ahead;
        m_Value = CCmxIsValueString(m_Date->years == 2 ? CBrelStringHelper::Format(m_Date->pattern, n, n)
                                                       : CBrelStringHelper::Format(m_Date->pattern, n));
        return 1;
    }
    const RvFZSDate* m_Date;
};
