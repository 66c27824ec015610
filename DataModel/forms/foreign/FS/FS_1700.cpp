// The non-resident tax return sheet (FS_1700): a header from the basic
// information, the return's first page and the resident-status sheet, the
// address block by the jurisdiction basis, the dates entered in parts, the
// status of residence over two lines, the occupation, three income-kind
// boxes with their flags, and the compensation and tax figures of the
// compensation summary, which the sheet only copies.
#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/items/RvReferenceLookups.h"

namespace {

// Reads (kind, form-A note, form-B note): the page-1 note text of the return
// layout in use (form A for position 0 of the kind, form B otherwise, an
// empty kind included). Input or calculated.
class CRvFS17Note : public CRvCalc<CIDInputCalcString> {
protected:
    CRvFS17Note(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = GetStringValue(ReadAt(RvxGetSinkokuKubunSentaku(ReadAt(0), 0) == 0 ? 1 : 2), nullptr);
        return 1;
    }
};

// Reads (jurisdiction basis, domicile's line, other line): the domicile's
// line while the basis is the domicile (code 0), the line of the residence
// or business place for every other basis (an empty one included).
class CRvFS17ByBasis : public CRvCalc<CIDCalcString> {
protected:
    CRvFS17ByBasis(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = GetStringValue(ReadAt(RvxGetKankatuKubunSentaku(ReadAt(0), 0) == 0 ? 1 : 2), nullptr);
        return 1;
    }
};

// Reads (date of birth): its Western year; null for an empty date.
class CRvFS17BirthYear : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS17BirthYear(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueFmDate date = GetDateValue(ReadAt(0), nullptr);
        int year = 0, month = 0, day = 0;
        if (!date.IsNull() && date.GetSeireki(year, month, day))
            m_Value = CCmxIsValueBCD(year);
        return 1;
    }
};

// Reads (status of residence): one of its two printed lines of 30 bytes
// (the helper given); null while the status is null. Input or calculated.
class CRvFS17StatusLine : public CRvCalc<CIDInputCalcString> {
protected:
    CRvFS17StatusLine(const CRvIdMap& map, int id, const int* reads,
                      CCmxIsValueString (*line)(const CCmxIsValueString&))
        : CRvCalc(map), m_Line(line)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueString status = GetStringValue(ReadAt(0), nullptr);
        if (!status.IsNull())
            m_Value = m_Line(status);
        return 1;
    }
    CCmxIsValueString (*m_Line)(const CCmxIsValueString&);
};

// Reads (deduction, source): the source while a deduction is present (the
// deduction holds a value other than 0) for a line `whenPresent`, or while
// none is (null or 0) for the other; null otherwise.
class CRvFS17ByDeduction : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS17ByDeduction(const CRvIdMap& map, int id, const int* reads, bool whenPresent)
        : CRvCalc(map), m_WhenPresent(whenPresent)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD deduction = GetBCDValue(ReadAt(0), nullptr);
        const bool present = !deduction.IsNull() && !(deduction == CCmxIsValueBCD(0));
        if (present == m_WhenPresent)
            m_Value = GetBCDValue(ReadAt(1), nullptr);
        return 1;
    }
    bool m_WhenPresent;
};

// The bracket printed beside the deducted compensation: an opening
// parenthesis, twelve blanks and a closing one.
inline constexpr const char kRvFS17Bracket[] = "(            )";

// Reads (deducted compensation): the bracket while that line holds a value,
// else null.
class CRvFS17Bracket : public CRvCalc<CIDCalcString> {
protected:
    CRvFS17Bracket(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!GetBCDValue(ReadAt(0), nullptr).IsNull())
            m_Value = CCmxIsValueString(CString(kRvFS17Bracket));
        return 1;
    }
};

// --- the header ----------------------------------------------------------------------------------

RV_ITEM(CRvFS_1700_00610_Prn, CRvGatedCopy<CIDCalcString>, 25005, (1067, 24));
RV_ITEM(CRvFS_1700_00010, CRvCopy<CIDCalcNumber>, 25006, (12));
RV_ITEM(CRvFS_1700_00060, CRvFS17Note, 25007, (5, 8431, 8928));
RV_ITEM(CRvFS_1700_00080, CRvFS17ByBasis, 25008, (19, 29, 51));
RV_ITEM(CRvFS_1700_00090, CRvFS17ByBasis, 25009, (19, 30, 52));
RV_ITEM(CRvFS_1700_00100, CRvFS17ByBasis, 25010, (19, 37, 53));
RV_ITEM(CRvFS_1700_00110, CRvFS17BirthYear, 25011, (61));
RV_ITEM(CRvFS_1700_00160, CRvCopy<CIDInputCalcString>, 25012, (24126));
RV_ITEM(CRvFS_1700_00170, CRvCopy<CIDInputCalcNumber>, 25013, (24130));
RV_ITEM(CRvFS_1700_00180, CRvCopy<CIDInputCalcNumber>, 25014, (24131));
RV_ITEM(CRvFS_1700_00190, CRvCopy<CIDInputCalcNumber>, 25015, (24132));

// --- dates entered in parts: a four-digit year, a month, a day, twice ------------------------------

RV_ITEM(CRvFS_1700_00200, CRvFSZeroNum, 25016, (), 4);
RV_ITEM(CRvFS_1700_00210, CRvFSZeroNum, 25017, (), 2);
RV_ITEM(CRvFS_1700_00220, CRvFSZeroNum, 25018, (), 2);
RV_ITEM(CRvFS_1700_00230, CRvFSZeroNum, 25019, (), 4);
RV_ITEM(CRvFS_1700_00240, CRvFSZeroNum, 25020, (), 2);
RV_ITEM(CRvFS_1700_00250, CRvFSZeroNum, 25021, (), 2);

// --- the status of residence and the periods -----------------------------------------------------

RV_ITEM(CRvFS_1700_00260, CRvFS17StatusLine, 25022, (24133), RvxGetZairyuSikakuBunkatu1);
RV_ITEM(CRvFS_1700_00270, CRvFS17StatusLine, 25023, (24133), RvxGetZairyuSikakuBunkatu2);
RV_ITEM(CRvFS_1700_00280, CRvCopy<CIDInputCalcNumber>, 25024, (15));
RV_ITEM(CRvFS_1700_00290, CRvCopy<CIDInputCalcNumber>, 25025, (24140));
RV_ITEM(CRvFS_1700_00300, CRvCopy<CIDInputCalcNumber>, 25026, (24141));
RV_ITEM(CRvFS_1700_00310, CRvCopy<CIDInputCalcNumber>, 25027, (15));
RV_ITEM(CRvFS_1700_00320, CRvCopy<CIDInputCalcNumber>, 25028, (24142));
RV_ITEM(CRvFS_1700_00330, CRvCopy<CIDInputCalcNumber>, 25029, (24143));
RV_ITEM(CRvFS_1700_00340, CRvInput<CIDInputString>, 25030, (), "Company Employee");

// --- the compensation and tax figures ------------------------------------------------------------

RV_ITEM(CRvFS_1700_00410, CRvCopy<CIDCalcNumber>, 25038, (24405));
RV_ITEM(CRvFS_1700_00415, CRvFS17ByDeduction, 25039, (24406, 24408), true);
RV_ITEM(CRvFS_1700_00420, CRvFS17ByDeduction, 25040, (24406, 24408), false);
RV_ITEM(CRvFS_1700_00425, CRvFS17ByDeduction, 25041, (24406, 24405), true);
RV_ITEM(CRvFS_1700_00427, CRvFS17Bracket, 25042, (25041));
RV_ITEM(CRvFS_1700_00430, CRvCopy<CIDCalcNumber>, 25043, (24409));
RV_ITEM(CRvFS_1700_00600, CRvCopy<CIDCalcNumber>, 25044, (24410));
RV_ITEM(CRvFS_1700_00580, CRvCopy<CIDCalcNumber>, 25045, (24410));
RV_ITEM(CRvFS_1700_00590, CRvCopy<CIDCalcNumber>, 25046, (24411));
RV_ITEM(CRvFS_1700_00440, CRvCopy<CIDCalcNumber>, 25047, (24412));

// --- the income-kind boxes: salary, retirement, personal-service fees --------------------------------

RV_ITEM(CRvFS_1700_FD1720_Sentaku1, CRvInput<CIDInputBOOL>, 25048, (), RvxGetSyotokuSyuruiSentakuKyuyoInitValue);
RV_ITEM(CRvFS_1700_FD1720_Sentaku2, CRvInput<CIDInputBOOL>, 25049, (), RvxGetSyotokuSyuruiSentakuTaisyokuInitValue);
RV_ITEM(CRvFS_1700_FD1720_Sentaku3, CRvInput<CIDInputBOOL>, 25050, (),
        RvxGetSyotokuSyuruiSentakuJintekiyakumuInitValue);

}  // namespace

// The flags of the three income-kind boxes.
RV_MAKE(25031, CCmxIDCalcFlag, RV_ID(25048), CCmxIsValueBCD(1), 1)
RV_MAKE(25032, CCmxIDCalcFlag, RV_ID(25049), CCmxIsValueBCD(1), 1)
RV_MAKE(25033, CCmxIDCalcFlag, RV_ID(25050), CCmxIsValueBCD(1), 1)

#include "DataModel/forms/foreign/FS/FS_1700.items.inc"
