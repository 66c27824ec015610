// Tosvik: the generic bases of item classes.
//
// An item class derives from one of these, constructs it with -1, registers
// itself with CIDObject::IDEntry (its own ID and the -1-ended list of the IDs
// its Calc reads) and overrides Calc. The bases add their own step around Calc
// (CallCalcFunc, which the registry runs): a control item keeps no value, a
// plus number never goes below 0, a round number is rounded, a group date
// writes its date into its parts.
#pragma once

#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"
#include "platform/mfc/CString.h"

#include <vector>

// A control item: its Calc acts on other items when an item of its read list
// changes. Its own amount stays null, so nothing that reads it ever changes.
class CCmxIDCtrl : public CIDCalcNumber {
public:
    explicit CCmxIDCtrl(int id);

protected:
    int CallCalcFunc() override;
};

// A row group: the members named with StructIDEntry gain and lose rows with
// the group (the registry links their row counts). The derived class returns
// 1 from SetIsGrowType and a new object of its own class from CreateIDObject.
// It holds no value of its own; it is initial while every member at its row
// is (members that calculate left out), and initialising it initialises them.
class CCmxIDStruct : public CIDObject {
public:
    explicit CCmxIDStruct(int id);

protected:
    int Initialize() override;
    int IsInitial() override;
};

// A calculated amount that is never negative. The switch is the base's first
// data member; every item class sets it to 0 after registering: then a
// negative amount that Calc leaves is stored as 0. With any other value a
// negative amount is stored as null.
class CCmxIDCalcPlusNumber : public CIDCalcNumber {
public:
    explicit CCmxIDCalcPlusNumber(int id);

    int m_PlusMode = 0;
    void SetPlusMode(int mode) { m_PlusMode = mode; }
    int GetPlusMode() const { return m_PlusMode; }

protected:
    int CallCalcFunc() override;
};

// A calculated amount whose zero is cleared: an amount of 0 that Calc leaves
// is stored as null (an empty box).
class CCmxIDCalcZeroClearNumber : public CIDCalcNumber {
public:
    explicit CCmxIDCalcZeroClearNumber(int id);

protected:
    int CallCalcFunc() override;
};

// A calculated amount rounded after each Calc as CmxRoundBCD rounds it with
// the digit position and rounding type that Init sets (null stays null).
// Until Init: position 0, type 0 (whole units, the fraction dropped).
class CCmxIDCalcRoundNumber : public CIDCalcNumber {
public:
    explicit CCmxIDCalcRoundNumber(int id);
    ~CCmxIDCalcRoundNumber() override;

    // The type as a CmxRoundType value (0 to 2; any other value counts as 0).
    void Init(int digits, int roundType);
    virtual CmxRoundType GetRoundType();
    int GetRoundDigits() const { return m_Digits; }

protected:
    int CallCalcFunc() override;

    int m_Digits = 0;
    CmxRoundType m_RoundType = CMX_ROUND_DOWN;
};

// A calculated amount with the display settings of the zero-padded numbers
// (CCmxIDZeroNumFigure): they shape GetFigureString only.
class CCmxIDCalcZeroNum : public CIDCalcNumber, public CCmxIDZeroNumFigure {
public:
    explicit CCmxIDCalcZeroNum(int id);
    CString GetFigureString() { return FormatFigures(GetBCDValue()); }
};

// --- formatted texts ------------------------------------------------------------------------
// The format of the two text bases. Every character is copied except the
// tokens, which are a percent sign, an optional 0, an optional width and one
// of the letters below:
//   %D %Y %M    the decimal number of the part's amount (its integer part,
//               cut toward zero, with a minus sign when negative); a width
//               pads with blanks on the left, 0 and a width with zeros
//               ("%02D": 5 -> "05", "%3D": 5 -> "  5", "%2D": 123 -> "123").
//               The letters only name the part (day, year, month).
//   %S          the part's text, padded with blanks on the left to the width.
//   %G          the name of the era that the part holds (its era number or
//               an era name): the two-kanji name, or the name in the string
//               type of a CCmxIDInputGengo part; padded to the width.
//   %E          the Latin letter of that era ("S" for Showa), whatever name
//               form the part shows; padded to the width ("%1E": "S").
//   %%          a percent sign.
// A null part (or an era part without an era) gives blanks: as many as the
// width, for %G at least the length of the name form, for %E at least one.
// A percent sign that starts no token is copied as it is.

// The text of the listed items, each token taking the next item of the list
// (the item read at the row by the row rule); a token beyond the list counts
// as a null part.
class CCmxIDCalcFormatString : public CIDCalcString {
public:
    explicit CCmxIDCalcFormatString(int id);

    // The format and the -1-ended item IDs (added to the read list when
    // missing). Without a list the items are those of the read list.
    void SetFormat(const char* format, const int* ids);
    void SetFormat(const char* format);
    const CString& GetFormat() const { return m_Format; }

protected:
    int Calc() override;

    CString m_Format;
    std::vector<int> m_IDs;
    bool m_OwnList = false;
};

// The text of a date by the same tokens, each letter naming a part of the date
// in its first read item (a date item, such as a group date): %G the era,
// %E its letter, %Y the year within the era, %M the month, %D the day
// ("%G%2Y・%2M・%2D", "%1E.%02Y･%02M･%02D").
// %S gives the date's own text. A null date gives blanks for every token.
class CCmxIDFormDate : public CIDCalcString {
public:
    explicit CCmxIDFormDate(int id);
    void SetFormat(const char* format) { m_Format = format; }
    const CString& GetFormat() const { return m_Format; }

protected:
    int Calc() override;

    CString m_Format;
};

// --- calculated group dates -------------------------------------------------------------------

// A calculated date whose Calc sets the date; after each Calc the base writes
// it into the four parts named by DateGroupEntry, which show it.
class CCmxIDCalcGroupDate : public CIDCalcDate {
public:
    explicit CCmxIDCalcGroupDate(int id);
    void DateGroupEntry(int era, int year, int month, int day) { m_Parts.Set(era, year, month, day); }
    const CCmxIDDateParts& GetDateParts() const { return m_Parts; }

protected:
    int CallCalcFunc() override;

    CCmxIDDateParts m_Parts;
};

// Input or calculated. In a calculating mode (3, 4) it is a calculated group
// date: Calc sets the date, the base writes it into the parts. In an entry
// mode (1, 2) it is kept in step with the parts both ways, as CCmxIDGroupDate
// is. DateGroupEntry (after registration) adds the parts to the read list.
class CCmxIDInputCalcGroupDate : public CIDInputCalcDate {
public:
    CCmxIDInputCalcGroupDate(int id, IDC_IC_MODE mode);
    void DateGroupEntry(int era, int year, int month, int day);
    const CCmxIDDateParts& GetDateParts() const { return m_Parts; }

    int IsCalc() override { return 1; }
    void ClearValue() override;

protected:
    int SetDate(CCmxIsValueFmDate value) override;
    int SetBCD(CCmxIsValueBCD value) override;
    int SetString(CCmxIsValueString value) override;
    int CallCalcFunc() override;
    int Calculates() const { return m_ICMode == IDC_IC_CALC || m_ICMode == IDC_IC_CALC_FIXED ? 1 : 0; }

    CCmxIDDateParts m_Parts;
};
