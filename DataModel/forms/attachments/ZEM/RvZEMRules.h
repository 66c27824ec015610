// Rules that the tax accountant's documents share: the power of attorney and
// the two written statements (on the preparation and on the review of the
// return) print the same heading, taxpayer and tax accountant blocks under
// their own item IDs, and the power of attorney repeats one tax-item block
// three times. Each base takes the IDs it works on from its read list (by
// position), so that every item stays one line under its own name:
//
//     RV_ITEM(CRvZEM011_00050, CRvZEMAddressee, 16604, (16));
//     RV_ITEM(CRvZEM011_01060, CRvZEMTaxItemText, 16681, (16679, 16680));
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/text/RvStringUtilities.h"
#include "idlib/BrelIDHelper.h"
#include "values/CmxIsValueFmDate.h"

// The sheet kind of the attachment to a deceased person's return: while it
// is selected the taxpayer is the deceased, and the heirs' rows give the
// address and telephone.
inline constexpr int kRvZEMDeceasedSheet = 410;

// The text of a read at row 0, a null text read as no characters.
inline CString RvZEMText(int id, int row = 0) { return CIDObject::zGetStringValue(id, row).Text(); }

// Two texts one after the other; null only when both are null.
inline CCmxIsValueString RvZEMJoined(int first, int second, int row = 0)
{
    const CCmxIsValueString a = CIDObject::zGetStringValue(first, row);
    const CCmxIsValueString b = CIDObject::zGetStringValue(second, row);
    if (a.IsNull() && b.IsNull())
        return CCmxIsValueString();
    CString text = a.Text();
    text += b.Text();
    return CCmxIsValueString(text);
}

// --- the heading ----------------------------------------------------------------------------------

// A part of the document date copied from the common date (reads: the part),
// which the user may type over; its text is the era's name ("令和"), none
// for a null era.
class CRvZEMEraName : public CRvCopy<CIDInputCalcNumber> {
public:
    using CRvCopy::CRvCopy;

protected:
    int GetString(CCmxIsValueString& value) override
    {
        value = m_Value.IsNull() ? CCmxIsValueString() : CCmxIsValueString(CmxGetGengoString(0, m_Value.GetInt()));
        return 1;
    }
};

// Reads (tax office name): the addressee. A name of 22 bytes or less gets
// "税務署長" after it; a longer one (it names the addressee already) is taken
// as it stands; no name, no addressee.
class CRvZEMAddressee : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kSuffixUpTo = 22;  // bytes: eleven double-byte characters
    CRvZEMAddressee(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueString name = CIDObject::zGetStringValue(ReadAt(0), 0);
        if (name.IsNull())
            return 1;
        CString text = name.Text();
        if (text.GetLength() <= kSuffixUpTo)
            text += "税務署長";
        m_Value = text;
        return 1;
    }
};

// Reads (date): the return date, which the user may type over; the date
// shows in its era, year, month and day parts, given after the reads.
class CRvZEMReturnDate : public CRvCalc<CCmxIDInputCalcGroupDate> {
public:
    CRvZEMReturnDate(const CRvIdMap& map, int id, const int* reads, int era, int year, int month, int day)
        : CRvCalc(map)
    {
        Register(id, reads);
        DateGroupEntry(Id(era), Id(year), Id(month), Id(day));
    }

protected:
    int Calc() override
    {
        m_Value = CIDObject::zGetDateValue(ReadAt(0), 0);
        return 1;
    }
};

// Reads (first, second): the two texts one after the other (an office
// location of two lines); null when both are null.
class CRvZEMJoin : public CRvCalc<CIDInputCalcString> {
public:
    CRvZEMJoin(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = RvZEMJoined(ReadAt(0), ReadAt(1));
        return 1;
    }
};

// Reads (return category, 375, 371): the kind of return the statement is
// about: "修正" for an amended return (category 1), else "準確定" while the
// attachment to a deceased person's return is selected, else "確定".
class CRvZEMReturnKind : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kAmended = 1;
    CRvZEMReturnKind(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD category = CIDObject::zGetBCDValue(ReadAt(0), 0);
        if (!category.IsNull() && category == CCmxIsValueBCD(kAmended))
            m_Value = "修正";
        else if (RvAxChkSinkokusyoKubun(kRvZEMDeceasedSheet, ReadAt(1), ReadAt(2)) == 1)
            m_Value = "準確定";
        else
            m_Value = "確定";
        return 1;
    }
};

// --- the taxpayer ----------------------------------------------------------------------------------

// Reads (375, 371, deceased's name, taxpayer's name): the name of the
// deceased while the attachment to a deceased person's return is selected,
// else the taxpayer's own.
class CRvZEMTaxpayerName : public CRvCalc<CIDInputCalcString> {
public:
    CRvZEMTaxpayerName(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const bool deceased = RvAxChkSinkokusyoKubun(kRvZEMDeceasedSheet, ReadAt(0), ReadAt(1)) == 1;
        m_Value = CIDObject::zGetStringValue(ReadAt(deceased ? 2 : 3), 0);
        return 1;
    }
};

// The taxpayer's address (k = 2 lines) or one telephone part (k = 1). Reads
// (375, 371, the document's name, heir rows, heir's name, the heir's k
// parts, jurisdiction choice, the k parts of the domicile, the k parts of
// the other place).
//
// While the attachment to a deceased person's return is selected: the parts
// of the first heir row whose name, without blanks, is the document's name
// without blanks (rows without a name are passed over); nothing when no row
// matches, whatever the basic information holds. Otherwise the domicile's
// parts for jurisdiction code 0 ("住所"), the other place's for any other
// code, none included. The parts are put one after the other; null when
// all are null.
class CRvZEMTaxpayerPlace : public CRvCalc<CIDInputCalcString> {
public:
    CRvZEMTaxpayerPlace(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int k = (ReadCount() - 6) / 3;
        if (RvAxChkSinkokusyoKubun(kRvZEMDeceasedSheet, ReadAt(0), ReadAt(1)) == 1) {
            const int row = HeirRow();
            if (row >= 0)
                m_Value = Parts(5, k, row);
            return 1;
        }
        const int code = RvxGetKankatuKubunSentaku(ReadAt(5 + k), 0);
        m_Value = Parts(code == 0 ? 6 + k : 6 + 2 * k, k, 0);
        return 1;
    }

private:
    // The heir row that names the document's taxpayer, or -1.
    int HeirRow()
    {
        const CString own = RvxSpaceDelete(RvZEMText(ReadAt(2)));
        const int rows = CIDObject::zGetArraySize(ReadAt(3));
        for (int i = 0; i < rows; ++i) {
            const CCmxIsValueString heir = CIDObject::zGetStringValue(ReadAt(4), i);
            if (heir.IsNull())
                continue;
            if (RvxSpaceDelete(heir.Text()) == own)
                return i;
        }
        return -1;
    }

    // The k reads from position first, one after the other, at the row.
    CCmxIsValueString Parts(int first, int k, int row)
    {
        return k == 1 ? CIDObject::zGetStringValue(ReadAt(first), row)
                      : RvZEMJoined(ReadAt(first), ReadAt(first + 1), row);
    }
};

// --- the agent -----------------------------------------------------------------------------------

// Reads (agent choice): TRUE while the agent list gives the code, FALSE for
// another code of the list. A choice that holds no listed position leaves
// the flag as it was.
class CRvZEMAgentFlag : public CRvCalc<CIDCalcBOOL> {
public:
    CRvZEMAgentFlag(const CRvIdMap& map, int id, const int* reads, int code) : CRvCalc(map), m_Code(code)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const int code = RvxGetZeimuDairinin(ReadAt(0), 0);
        if (code >= 0)
            m_Value = CCmxIsValueBOOL(code == m_Code ? 1 : 0);
        return 1;
    }

private:
    int m_Code;
};

// --- the tax-item blocks of the power of attorney -------------------------------------------------

// The control of a block. Reads (tax item, designation); the other tax
// name, the from and to dates and the free period text follow.
//
// The designation becomes what the tax item allows (RvxGetInitValue_Nenbunto).
// A designation outside the list gives 0 at first, and 0 gives the tax
// item's own designation: the control writes the designation those passes
// settle on at once, so that a further pass (the control reads what it
// writes) writes the same value back, which changes nothing and ends it.
// Then the inputs that the designation does not use are barred from entry:
// the other tax name unless the tax item is "その他入力" (14), the dates and
// the free text by the designation.
class CRvZEMBlockCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kOtherTaxItem = 14;
    CRvZEMBlockCtrl(const CRvIdMap& map, int id, const int* reads, int otherName, int from, int to, int freeText)
        : CRvCalc(map), m_OtherName(otherName), m_From(from), m_To(to), m_Free(freeText)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const int tax = RvxGetZeimuDairiZeimokuSentaku(ReadAt(0), 0);
        const int designation = RvxGetZeimuDairiNembuntoSentaku(ReadAt(1), 0);
        const int n = RvxGetInitValue_Nenbunto(tax, RvxGetInitValue_Nenbunto(tax, designation));
        CIDObject::zSetBCDValue(ReadAt(1), 0, CCmxIsValueBCD(n));
        const CBrelIDDisableInputItem records[] = {
            {Id(m_OtherName), 0, tax == kOtherTaxItem ? 0 : 1},
            {Id(m_From), 5, RvxIsDisable_Nenbunto_FromToInput(n, 0)},
            {Id(m_To), 5, RvxIsDisable_Nenbunto_FromToInput(n, 3)},
            {Id(m_Free), 0, RvxIsDisable_Nenbunto_FromToInput(n, 4)},
            {-1, 0, 0},
        };
        CBrelIDHelper::DisableInputUpdateItem(records, 1);
        return 1;
    }

private:
    int m_OtherName, m_From, m_To, m_Free;
};

// Reads (tax item, other tax name): the other name for "その他入力", else the
// text of the tax item's position in the list (empty for position 0 and for
// no position).
class CRvZEMTaxItemText : public CRvCalc<CIDCalcString> {
public:
    CRvZEMTaxItemText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int tax = RvxGetZeimuDairiZeimokuSentaku(ReadAt(0), 0);
        if (tax == CRvZEMBlockCtrl::kOtherTaxItem)
            m_Value = CIDObject::zGetStringValue(ReadAt(1), 0);
        else if (tax >= 0)
            m_Value = CCmxIsValueString(RvxGetZeimuDairiZeimokuString(tax));
        return 1;
    }
};

// Reads (the block's inputs): TRUE once one of them differs from its initial
// value, else FALSE.
class CRvZEMBlockEntered : public CRvCalc<CIDCalcBOOL> {
public:
    CRvZEMBlockEntered(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        int entered = 0;
        for (int i = 0; i < ReadCount() && !entered; ++i)
            entered = CIDObject::zIsInitialValue(ReadAt(i), 0) ? 0 : 1;
        m_Value = CCmxIsValueBOOL(entered);
        return 1;
    }
};

// Reads (from era, year, month, day; to era, year, month, day; designation;
// tax item; free period text): the period as the designation asks for it.
// The era is its text (its name), right-aligned in two bytes, the numbers
// right-aligned in two places, a null number printed as 0.
class CRvZEMPeriodText : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kInheritanceTax = 1;
    CRvZEMPeriodText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CString fromEra = RvZEMText(ReadAt(0)), toEra = RvZEMText(ReadAt(4));
        const int fy = Whole(1), fm = Whole(2), fd = Whole(3);
        const int ty = Whole(5), tm = Whole(6), td = Whole(7);
        const int designation = RvxGetZeimuDairiNembuntoSentaku(ReadAt(8), 0);
        const int tax = RvxGetZeimuDairiZeimokuSentaku(ReadAt(9), 0);
        CString text;
        switch (designation) {
        case 0: return 1;
        case 1:
            text.Format("自 %2s%2d年%2d月%2d日      至 %2s%2d年%2d月%2d日", fromEra.GetString(), fy, fm, fd,
                        toEra.GetString(), ty, tm, td);
            break;
        case 2: text.Format("%2s%2d年分", fromEra.GetString(), fy); break;
        case 3: text.Format("%2s%2d年%2d月分", fromEra.GetString(), fy, fm); break;
        case 4:
            text.Format(tax == kInheritanceTax ? "%2s%2d年%2d月%2d日相続開始" : "%2s%2d年%2d月%2d日分",
                        fromEra.GetString(), fy, fm, fd);
            break;
        case 5: m_Value = CIDObject::zGetStringValue(ReadAt(10), 0); return 1;
        default: text.Format("%2s%2d年%2d月%2d日", fromEra.GetString(), fy, fm, fd); break;
        }
        m_Value = text;
        return 1;
    }

private:
    int Whole(int read)
    {
        const CCmxIsValueBCD v = CIDObject::zGetBCDValue(ReadAt(read), 0);
        return v.IsNull() ? 0 : v.GetInt();
    }
};

// --- the additional-entry rows of the statements' last pages --------------------------------------

// Reads (section): the section's name at this row, none for "該当なし" and for
// a position outside the list (a null section reads position 0).
class CRvZEMSectionHeading : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvZEMSectionHeading(const CRvIdMap& map, int id, const int* reads, CString (*name)(int position))
        : CRvCalc(map), m_Name(name)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD p = CIDObject::zGetBCDValue(ReadAt(0), RowOf(ReadAt(0)));
        const CString text = m_Name(p.IsNull() ? 0 : p.GetInt());
        if (!text.IsEmpty())
            m_Value = text;
        return 1;
    }

private:
    CString (*m_Name)(int position);
};

// The column headings of a page's sections: per section code 0 to 8, the
// four headings A to D (null for an empty cell).
using RvZEMHeadings = const char* const[9][4];

// Reads (section): the heading of the column for the section's code at this
// row; an empty cell clears it. A section that gives no code (null, or a
// position outside the list) leaves the heading as it was.
class CRvZEMColumnHeading : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvZEMColumnHeading(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row),
                        RvZEMHeadings& headings, int column)
        : CRvCalc(map), m_Code(code), m_Headings(&headings), m_Column(column)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const int c = m_Code(ReadAt(0), RowOf(ReadAt(0)));
        if (c < 0 || c > 8)
            return 1;
        const char* heading = (*m_Headings)[c][m_Column];
        m_Value = heading ? CCmxIsValueString(heading) : CCmxIsValueString();
        return 1;
    }

private:
    int (*m_Code)(int id, int row);
    RvZEMHeadings* m_Headings;
    int m_Column;
};
