// Tosvik: the ready-made calculated items and group dates of the ID-object
// library, which the factory links make with constant arguments: sums over the
// rows of one item, page sums, flags over a choice, masked and mirrored
// numbers, disable items and the dates kept in step with their era, year,
// month and day items.
//
// As in CmxIDInput.h, the first constructor argument is the item's own ID
// (-1 registers nothing), "Grow" marks the row form, and an item that reads
// another one reads it at its own row when both have the same row count,
// else at row 0 (the registry's row rule). Items that read others register
// them as their read list, so that they recalculate when those change.
#pragma once

#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "idlib/IDLibSupport.h"

#include <initializer_list>
#include <vector>

// --- sums over rows ------------------------------------------------------------------------
// The sum of the one item of its read list over the rows from the first row up
// to, not including, the end row (-1: to the last row), by the null rules of
// the amounts: a null row adds nothing, no set row (or no row) gives null.
class CCmxIDAutoSum : public CIDCalcNumber {
public:
    // As a base: the derived class registers with IDEntry(id, {source, -1})
    // and calls SetOffset.
    explicit CCmxIDAutoSum(int id);
    CCmxIDAutoSum(int id, int first, int end, int source);

    void SetOffset(int first, int end)
    {
        m_First = first;
        m_End = end;
    }
    int GetFirstRow() const { return m_First; }
    int GetEndRow() const { return m_End; }
    // The summed item: the one given, else the first of the read list; -1.
    int GetSourceID() const;

protected:
    int Calc() override;

    int m_First = 0;
    int m_End = -1;
    int m_SourceID = -1;
};

// The total of one page of continuation sheets: page p (the row of the item)
// adds the source rows first + p × perPage up to first + (p + 1) × perPage.
// The single form is page 0.
class CCmxIDPageSum : public CIDCalcNumber {
public:
    CCmxIDPageSum(int id, int firstRows, int rowsPerPage, int source);
    int GetFirstRows() const { return m_FirstRows; }
    int GetRowsPerPage() const { return m_RowsPerPage; }
    int GetSourceID() const { return m_SourceID; }

protected:
    int Calc() override;

    int m_FirstRows;
    int m_RowsPerPage;
    int m_SourceID;
};

class CCmxIDGrowPageSum : public CCmxIDPageSum {
public:
    CCmxIDGrowPageSum(int id, int firstRows, int rowsPerPage, int source);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};

// --- flags over a source --------------------------------------------------------------------
// 1 while the source holds one of the listed amounts, 0 while it holds
// another one, null while it holds none. The word after the amount is kept
// without effect.
class CCmxIDCalcFlag : public CIDCalcNumber {
public:
    // As a base: the derived class registers and then calls Init.
    explicit CCmxIDCalcFlag(int id);
    CCmxIDCalcFlag(int id, int source, CCmxIsValueBCD value, int mode);
    // The list form: 1 while the source holds any of the values.
    CCmxIDCalcFlag(int id, int source, int mode, std::initializer_list<int> values);

    // Sets the source (added to the read list when missing) and the amounts.
    void Init(int source, CCmxIsValueBCD value);
    void Init(int source, std::initializer_list<int> values);

    int GetSourceID() const { return m_SourceID; }
    int GetMode() const { return m_Mode; }

protected:
    int Calc() override;
    void AddSourceToReads();

    int m_SourceID = -1;
    int m_Mode = 0;
    std::vector<CCmxIsValueBCD> m_Values;
};

class CCmxIDGrowCalcFlag : public CCmxIDCalcFlag {
public:
    CCmxIDGrowCalcFlag(int id, int source, CCmxIsValueBCD value, int mode);
    CCmxIDGrowCalcFlag(int id, int source, int mode, std::initializer_list<int> values);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CCmxIDGrowCalcFlag(int id, int source, int mode, const std::vector<CCmxIsValueBCD>& values);
    CIDObject* CreateIDObject() override;
};

// --- masked numbers ----------------------------------------------------------------------------
// The source's amount rounded as CmxRoundBCD rounds it with the digit position
// and rounding type (digits 2 with type 0 cuts to hundreds). Null stays null.
class CCmxIDMaskNumber : public CIDCalcNumber {
public:
    // As a base: the derived class registers and then calls Init.
    explicit CCmxIDMaskNumber(int id);
    CCmxIDMaskNumber(int id, int source, int digits, int roundType);

    // Sets the source (added to the read list when missing) and the rounding.
    void Init(int source, int digits, int roundType);
    int GetSourceID() const { return m_SourceID; }

protected:
    int Calc() override;

    int m_SourceID = -1;
    int m_Digits = 0;
    int m_RoundType = 0;
};

// The same view of a source; the last word is kept without effect.
class CCmxIDAliasMaskNumber : public CIDCalcNumber {
public:
    CCmxIDAliasMaskNumber(int id, int source, int digits, int roundType, int option);
    int GetSourceID() const { return m_SourceID; }

protected:
    int Calc() override;

    int m_SourceID;
    int m_Digits;
    int m_RoundType;
    int m_Option;
};

// Input or calculated: calculates the masked source (mode 3 from the start)
// until the user switches it to entry.
class CCmxIDInputCalcAliasMaskNumber : public CIDInputCalcNumber {
public:
    CCmxIDInputCalcAliasMaskNumber(int id, int source, int digits, int roundType, int option);
    int GetSourceID() const { return m_SourceID; }

protected:
    int Calc() override;

    int m_SourceID;
    int m_Digits;
    int m_RoundType;
    int m_Option;
};

// --- disable items -------------------------------------------------------------------------------
// A disable item stands in front of a target item, for the other items and
// the print copies that read the box by ID: read by ID and row, it gives the
// target's value at the same row in every value kind (also while disabled),
// and reports the target's value kind. It is disabled while its control item
// (a flag, read at the same row by the row rule) holds TRUE; a null control
// never disables. A value stored into it goes to the target through the
// target's own setter, and is refused (0) while disabled; it holds its
// initial value while the target does, and initialising it leaves the target
// alone. The last constructor word is kept for the callers (GetFlag) and has
// no effect.
class CCmxIDDisable : public CIDCalcString {
public:
    CCmxIDDisable(int id, int control, int target, int flag);

    int GetControlID() const { return m_ControlID; }
    int GetTargetID() const { return m_TargetID; }
    int GetFlag() const { return m_Flag; }
    // 1 while the control holds TRUE.
    int IsDisable();
    CmxIsValueType GetDataType() override;

protected:
    int Calc() override;
    int GetBCD(CCmxIsValueBCD& value) override;
    int GetBOOL(CCmxIsValueBOOL& value) override;
    int GetDate(CCmxIsValueFmDate& value) override;
    int SetBCD(CCmxIsValueBCD value) override;
    int SetString(CCmxIsValueString value) override;
    int SetBOOL(CCmxIsValueBOOL value) override;
    int SetDate(CCmxIsValueFmDate value) override;
    int IsInitial() override;

    int m_ControlID;
    int m_TargetID;
    int m_Flag;
    tosvik_detail::CValueCopy m_Copy;
};

class CCmxIDGrowDisable : public CCmxIDDisable {
public:
    CCmxIDGrowDisable(int id, int control, int target, int flag);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};

// The same for an input-or-calculated target: it also answers the target's
// mode and refuses the user's switch of the target while disabled.
class CCmxIDICDisable : public CIDInputCalcString {
public:
    CCmxIDICDisable(int id, int control, int target, int flag);

    int GetControlID() const { return m_ControlID; }
    int GetTargetID() const { return m_TargetID; }
    int GetFlag() const { return m_Flag; }
    int IsDisable();
    CmxIsValueType GetDataType() override;
    // Always follows its target.
    int IsCalc() override { return 1; }
    // The target's mode when the target is input or calculated, else the own.
    IDC_IC_MODE GetICMode() override;
    // The user's switch of the target: refused (0) while disabled.
    int ChangeICMode(IDC_IC_MODE mode) override;

protected:
    int Calc() override;
    int GetBCD(CCmxIsValueBCD& value) override;
    int GetBOOL(CCmxIsValueBOOL& value) override;
    int GetDate(CCmxIsValueFmDate& value) override;
    int SetBCD(CCmxIsValueBCD value) override;
    int SetString(CCmxIsValueString value) override;
    int SetBOOL(CCmxIsValueBOOL value) override;
    int SetDate(CCmxIsValueFmDate value) override;
    int Initialize() override { return 0; }
    int IsInitial() override;
    CIDInputCalc* TargetSwitch();

    int m_ControlID;
    int m_TargetID;
    int m_Flag;
    tosvik_detail::CValueCopy m_Copy;
};

class CCmxIDGrowICDisable : public CCmxIDICDisable {
public:
    CCmxIDGrowICDisable(int id, int control, int target, int flag);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};

// --- aliases ---------------------------------------------------------------------------------------
// Shows the source: read by ID and row it gives the source's value in every
// kind and reports the source's value kind. The word after the source is the
// source row: -1 reads the source by the row rule, a row number that row.
class CCmxIDAlias : public CIDCalcString {
public:
    CCmxIDAlias(int id, int source, int sourceRow = -1);
    int GetSourceID() const { return m_SourceID; }
    CmxIsValueType GetDataType() override;

protected:
    int Calc() override;
    int GetBCD(CCmxIsValueBCD& value) override;
    int GetBOOL(CCmxIsValueBOOL& value) override;
    int GetDate(CCmxIsValueFmDate& value) override;

    int m_SourceID;
    int m_SourceRow;
    tosvik_detail::CValueCopy m_Copy;
};

// --- group dates -------------------------------------------------------------------------------------
// The era, year, month and day items of a date (-1 for a part that the date
// lacks: no day makes a year-month date, no month and day a year-only date).
// The era item holds the era number (CmxGENGO) or an era name, the year the
// year within the era.
class CCmxIDDateParts {
public:
    void Set(int era, int year, int month, int day);
    int IsSet() const { return m_Era >= 0 && m_Year >= 0 ? 1 : 0; }
    int GetEraID() const { return m_Era; }
    int GetYearID() const { return m_Year; }
    int GetMonthID() const { return m_Month; }
    int GetDayID() const { return m_Day; }
    std::vector<int> GetIDs() const;

    // 1 when any part item has an object where the date reads it.
    int Exists(const CIDObject& date) const;
    // The date the parts make; null when a part is null, not a whole number
    // or out of range, or when they make no valid date of that era.
    CCmxIsValueFmDate Read(const CIDObject& date) const;
    // Whether the parts, with value typed into the part with that ID, can
    // still make a date once the parts left empty are typed: false for a
    // part that is no whole number above 0, an era outside Meiji to Reiwa, a
    // month above 12, a day above 31 or past its month (29 February
    // possible), and a combination that no date of the era has (2023-02-29,
    // 令和6年4月31日, 平成32年).
    bool CanBeDate(const CIDObject& date, int part, const CCmxIsValueBCD& value) const;
    // Writes the date into the parts (a null date empties them), with
    // automatic recalculation held until all four are written.
    void Write(const CIDObject& date, const CCmxIsValueFmDate& value) const;
    // Empties the parts the same way.
    void Clear(const CIDObject& date) const;

private:
    int m_Era = -1;
    int m_Year = -1;
    int m_Month = -1;
    int m_Day = -1;
};

// An input date kept in step with its four parts both ways: a date stored into
// it is written into the parts; a change of a part makes the date anew from
// the parts (null while they make no valid date). The parts are its read
// list, so it recalculates (IsCalc) although it is an input; while no part
// object exists it keeps its value. A text or an amount typed into it that
// reads as no date (YYYYMMDD) is refused, as by every input date, and so is
// an amount typed into a part that with the other parts can make no date
// (CanBeDate; a part typed while others are empty is taken).
class CCmxIDGroupDate : public CIDInputDate, public CCmxIDDisableInputState {
public:
    // As a base: the derived class registers and then calls DateGroupEntry.
    explicit CCmxIDGroupDate(int id);
    CCmxIDGroupDate(int id, int era, int year, int month, int day);

    // Names the parts (after registration) and adds them to the read list.
    void DateGroupEntry(int era, int year, int month, int day);
    const CCmxIDDateParts& GetDateParts() const { return m_Parts; }

    int IsCalc() override { return 1; }
    // Empties the date and its parts.
    void ClearValue() override;

protected:
    int SetDate(CCmxIsValueFmDate value) override;
    int SetBCD(CCmxIsValueBCD value) override;
    int SetString(CCmxIsValueString value) override;
    int CallCalcFunc() override;
    int AdmitDatePart(int part, const CCmxIsValueBCD& value) override;
    // Names the parts to the registry as this date's (after registration).
    void EnterParts();

    CCmxIDDateParts m_Parts;
    // While the date writes itself into its parts: each part is taken,
    // whatever the ones not written yet hold.
    bool m_WritingParts = false;
};

class CCmxIDGrowGroupDate : public CCmxIDGroupDate {
public:
    CCmxIDGrowGroupDate(int id, int era, int year, int month, int day);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};

// A group date whose entry the screen can bar (CBrelIDHelper::DisableInputUpdateItem).
class CCmxIDDisableInputGroupDate : public CCmxIDGroupDate {
public:
    CCmxIDDisableInputGroupDate(int id, int era, int year, int month, int day);
};
