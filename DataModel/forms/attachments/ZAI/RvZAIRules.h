// Rule bases of the asset statements: the sums over the asset and debt
// detail rows, the print text of the year and the header block that the two
// summary tables take from the basic information.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/text/RvStringUtilities.h"
#include "idlib/CmxIDFunctions.h"

namespace rvzai {

// The detail rows: row group, category, kind code, second amount, amount.
inline constexpr int kRows = 19748;
inline constexpr int kCategory = 19735;
inline constexpr int kKind = 19736;

// Which rows a statement total takes.
enum class Take {
    Foreign,            // category 2
    ForeignSecurities,  // category 2 and kind 6, 7, 8, 10, 11 or 12 (not 9)
    NotDebt,            // every category other than 3, an empty one included
    Debt,               // category 3
};

inline bool IsSecuritiesKind(int kind)
{
    return kind == 6 || kind == 7 || kind == 8 || kind == 10 || kind == 11 || kind == 12;
}

// 1 when item id, read as a whole number, is 0 (an empty item reads 0): the
// home set of the header block, else the business set.
inline int HomeOrBusiness(int id, int row) { return CIDObject::zGetBCDValue(id, row).GetInt() == 0 ? 0 : 1; }
// The place-of-tax code: item id read as a whole number.
inline int PlaceCode(int id, int row) { return CIDObject::zGetBCDValue(id, row).GetInt(); }
// The telephone kind by the place-of-tax choice (id): the home telephone's
// kind (42) for the home set, the business telephone's (58) otherwise.
inline int TelephoneKind(int id, int row)
{
    return HomeOrBusiness(id, row) == 0 ? RvxGetDenwaKubunSentaku(42, 0) : RvxGetJigyousyoDenwaKubunSentaku(58, 0);
}
inline int SexCode(int id, int row) { return RvxGetSeibetuSentaku(id, row); }

inline constexpr RvPick kHomeOrBusiness[] = {{0, 1}, {1, 2}, {-1, -1}};
inline constexpr int kCode1[] = {1, -1};
inline constexpr int kCode2[] = {2, -1};
inline constexpr int kCode3[] = {3, -1};

}  // namespace rvzai

// The amount of the detail rows that pass a test, added with the compound
// addition: null while no taken row holds an amount. Reads (row group,
// category[, kind], amount): with a category and a kind the rows of that
// category and kind code (the sums by kind of the summary tables), else the
// rows a statement total takes.
class CRvZAIRowSum : public CRvCalc<CIDCalcNumber> {
public:
    CRvZAIRowSum(const CRvIdMap& map, int id, const int* reads, int category, int kind)
        : CRvCalc(map), m_Category(category), m_Kind(kind)
    {
        Register(id, reads);
    }
    CRvZAIRowSum(const CRvIdMap& map, int id, const int* reads, rvzai::Take take)
        : CRvCalc(map), m_ByTake(true), m_Take(take)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const int rows = CIDObject::zGetArraySize(ReadAt(0));
        const int amount = ReadAt(ReadCount() - 1);
        for (int r = 0; r < rows; ++r)
            if (Takes(r))
                m_Value += CIDObject::zGetBCDValue(amount, r);
        return 1;
    }

private:
    bool Takes(int row) const
    {
        const int category = CIDObject::zGetBCDValue(ReadAt(1), row).GetInt();
        if (!m_ByTake)
            return category == m_Category && CIDObject::zGetBCDValue(ReadAt(2), row).GetInt() == m_Kind;
        switch (m_Take) {
        case rvzai::Take::Foreign:
            return category == 2;
        case rvzai::Take::ForeignSecurities:
            return category == 2 && rvzai::IsSecuritiesKind(CIDObject::zGetBCDValue(ReadAt(2), row).GetInt());
        case rvzai::Take::NotDebt:
            return category != 3;
        case rvzai::Take::Debt:
            return category == 3;
        }
        return false;
    }

    int m_Category = 0;
    int m_Kind = 0;
    bool m_ByTake = false;
    rvzai::Take m_Take = rvzai::Take::Foreign;
};

// The year of the return as two digits behind a print option. Reads
// (option, year): null, then the year's "%02d" text (6 gives "06") while the
// option holds TRUE. A null year stays null rather than printing blanks.
class CRvZAIYearText : public CRvCalc<CIDCalcString> {
public:
    CRvZAIYearText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBOOL option = GetBOOLValue(ReadAt(0));
        if (option.IsNull() || !(option == 1) || CIDObject::zGetBCDValue(ReadAt(1), 0).IsNull())
            return 1;
        m_Value = CmxFormatString("%02d", ReadAt(1), 0);
        return 1;
    }
};

// A line of the second address. Reads (firm text, place-of-tax choice, home
// line). With the firm-customised module (custom mode 2) the firm's text:
// behind the prefix when one is given, and then only while the text is not
// empty. In any other mode the home line while the choice is not the home
// address (0), else null.
class CRvZAISecondAddress : public CRvCalc<CIDCalcString> {
public:
    CRvZAISecondAddress(const CRvIdMap& map, int id, const int* reads, const char* prefix = nullptr)
        : CRvCalc(map), m_Prefix(prefix)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        if (RvxGetCustomMode() == RvxCustomModeForeignTax02) {
            const CCmxIsValueString firm = GetStringValue(ReadAt(0));
            if (!m_Prefix)
                m_Value = firm;
            else if (!firm.IsNull() && CString(static_cast<const char*>(firm)).GetLength() > 0)
                m_Value = CCmxIsValueString(CString(m_Prefix) + static_cast<const char*>(firm));
            return 1;
        }
        if (rvzai::HomeOrBusiness(ReadAt(1), 0) != 0)
            m_Value = GetStringValue(ReadAt(2));
        return 1;
    }

private:
    const char* m_Prefix;
};

// One of the two name fields. Reads (name): the short field takes a name of
// at most 14 bytes without a single-byte Latin letter (an empty name
// included), the long field every other name; the field that does not take
// the name is null.
class CRvZAIName : public CRvCalc<CIDCalcString> {
public:
    enum Field { Short, Long };
    CRvZAIName(const CRvIdMap& map, int id, const int* reads, Field field) : CRvCalc(map), m_Field(field)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueString name = GetStringValue(ReadAt(0));
        const CString text(static_cast<const char*>(name));
        const bool fitsShort = !RvxContainAlpha(text) && text.GetLength() <= 14;
        if (fitsShort == (m_Field == Short))
            m_Value = name;
        return 1;
    }

private:
    Field m_Field;
};
