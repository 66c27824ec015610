// Tosvik: the generic input items of the ID-object library.
//
// These are the plain input classes that the factory's kind map makes from an
// item ID alone (the parts of era dates, the row inputs, the inputs that can
// be disabled) and the ready-made inputs that the factory links make with
// constant arguments (era numbers, zero-padded numbers, row numbers, value
// copies). Every constructor takes the item's own ID first and registers the
// object under it; with -1 it registers nothing, so that a derived item class
// can register itself with CIDObject::IDEntry.
//
// "Grow" in a name marks the row form: the object registered first becomes
// the row template of its ID, and the registry makes each row with the same
// constructor arguments (CreateIDObject), so new rows start from the same
// initial value.
#pragma once

#include "fields/IDObject.h"
#include "platform/mfc/CString.h"

#include <type_traits>

// --- the disabled state of an input --------------------------------------------------
// An input that can be disabled carries a flag that the screen reads: while it
// is set, the user may not enter the field. The value stays readable and
// writable by the program. CBrelIDHelper::DisableInputUpdateItem sets it.
class CCmxIDDisableInputState {
public:
    virtual ~CCmxIDDisableInputState() = default;
    int IsDisableInput() const { return m_DisableInput; }
    void SetDisableInput(int disable) { m_DisableInput = disable ? 1 : 0; }

private:
    int m_DisableInput = 0;
};

// --- the parts of an era date (kind map 19 to 21, 24 to 26) --------------------------

// The year within the era.
class CCmxIDInputNen : public CIDInputNumber, public CCmxIDDisableInputState {
public:
    explicit CCmxIDInputNen(int id);
};

// The month.
class CCmxIDInputTuki : public CIDInputNumber, public CCmxIDDisableInputState {
public:
    explicit CCmxIDInputTuki(int id);
};

// The day.
class CCmxIDInputHi : public CIDInputNumber, public CCmxIDDisableInputState {
public:
    explicit CCmxIDInputHi(int id);
};

class CCmxIDGrowInputNen : public CCmxIDInputNen {
public:
    explicit CCmxIDGrowInputNen(int id);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};

class CCmxIDGrowInputTuki : public CCmxIDInputTuki {
public:
    explicit CCmxIDGrowInputTuki(int id);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};

class CCmxIDGrowInputHi : public CCmxIDInputHi {
public:
    explicit CCmxIDGrowInputHi(int id);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};

// --- row inputs (kind map 42 to 44, 54) -----------------------------------------------
// With an initial value, every new row starts from it. One template over the
// value type; the classes are named below.

template <class T>
class CCmxIDGrowInputField : public CIDInputField<T> {
public:
    explicit CCmxIDGrowInputField(int id);
    CCmxIDGrowInputField(int id, T initial);
    // A plain text as the (set) initial value.
    CCmxIDGrowInputField(int id, const CString& initial) requires(std::is_same_v<T, CCmxIsValueString>);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};

// --- inputs that can be disabled (kind map 64 to 77) ------------------------------------

template <class T>
class CCmxIDDisableInputField : public CIDInputField<T>, public CCmxIDDisableInputState {
public:
    explicit CCmxIDDisableInputField(int id);
};

template <class T>
class CCmxIDGrowDisableInputField : public CCmxIDDisableInputField<T> {
public:
    explicit CCmxIDGrowDisableInputField(int id);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};

// Each instantiation is compiled once, in CmxIDInput.cpp.
extern template class CCmxIDGrowInputField<CCmxIsValueBCD>;
extern template class CCmxIDGrowInputField<CCmxIsValueString>;
extern template class CCmxIDGrowInputField<CCmxIsValueFmDate>;
extern template class CCmxIDGrowInputField<CCmxIsValueBOOL>;
extern template class CCmxIDDisableInputField<CCmxIsValueString>;
extern template class CCmxIDDisableInputField<CCmxIsValueFmDate>;
extern template class CCmxIDDisableInputField<CCmxIsValueBCD>;
extern template class CCmxIDDisableInputField<CCmxIsValueBOOL>;
extern template class CCmxIDGrowDisableInputField<CCmxIsValueString>;
extern template class CCmxIDGrowDisableInputField<CCmxIsValueFmDate>;
extern template class CCmxIDGrowDisableInputField<CCmxIsValueBCD>;
extern template class CCmxIDGrowDisableInputField<CCmxIsValueBOOL>;

using CCmxIDGrowInputNumber = CCmxIDGrowInputField<CCmxIsValueBCD>;
using CCmxIDGrowInputString = CCmxIDGrowInputField<CCmxIsValueString>;
using CCmxIDGrowInputDate = CCmxIDGrowInputField<CCmxIsValueFmDate>;
using CCmxIDGrowInputBOOL = CCmxIDGrowInputField<CCmxIsValueBOOL>;
using CCmxIDDisableInputString = CCmxIDDisableInputField<CCmxIsValueString>;
using CCmxIDGrowDisableInputString = CCmxIDGrowDisableInputField<CCmxIsValueString>;
using CCmxIDDisableInputDate = CCmxIDDisableInputField<CCmxIsValueFmDate>;
using CCmxIDGrowDisableInputDate = CCmxIDGrowDisableInputField<CCmxIsValueFmDate>;
using CCmxIDDisableInputNumber = CCmxIDDisableInputField<CCmxIsValueBCD>;
using CCmxIDGrowDisableInputNumber = CCmxIDGrowDisableInputField<CCmxIsValueBCD>;
using CCmxIDDisableInputBOOL = CCmxIDDisableInputField<CCmxIsValueBOOL>;
using CCmxIDGrowDisableInputBOOL = CCmxIDGrowDisableInputField<CCmxIsValueBOOL>;

// --- the era of a date -------------------------------------------------------------------
// Holds the era number (CmxGENGO, 1 Meiji to 5 Reiwa) as an amount. Read as a
// text it gives the era's name in the form of its string type, and an empty
// text when it holds no era. A text stored into it may be an era name in any
// form or the era number.
class CCmxIDInputGengo : public CIDInputNumber, public CCmxIDDisableInputState {
public:
    // The name form of the era's text; the values are those of
    // CmxGENGO_HENKAN.
    enum STRINGTYPE {
        STRINGTYPE_KANJI = 0,   // two-kanji name, "令和"
        STRINGTYPE_SHORT = 1,   // one-kanji name, "令"
        STRINGTYPE_LETTER = 2,  // Latin letter, "R"
    };

    // A string type outside 0 to 2 counts as 0.
    explicit CCmxIDInputGengo(int id, int stringType = STRINGTYPE_KANJI);
    CCmxIDInputGengo(int id, int stringType, CCmxIsValueBCD initial);

    int GetStringType() const { return m_StringType; }

protected:
    int GetString(CCmxIsValueString& value) override;
    int SetString(CCmxIsValueString value) override;

    int m_StringType;
};

class CCmxIDGrowInputGengo : public CCmxIDInputGengo {
public:
    explicit CCmxIDGrowInputGengo(int id, int stringType = STRINGTYPE_KANJI);
    CCmxIDGrowInputGengo(int id, int stringType, CCmxIsValueBCD initial);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};

// --- zero-padded numbers -------------------------------------------------------------------
// Display settings of a number: how many integer and decimal figures its text
// shows and which zeros are suppressed. They shape the text that
// GetFigureString gives, never the stored amount, and never the plain text
// that the registry compares.
//
// - integer figures n: with the integer suppress mode 0 the integer part is
//   padded with zeros to n figures ("05"); with 1 it is written without
//   leading zeros. A longer integer part is written whole.
// - the second integer suppress word: 1 writes a zero amount as an empty text.
// - decimal figures m: the fraction is cut (toward zero) to m places; with the
//   decimal suppress mode 0 all m places are written, with 1 trailing zeros
//   (and a point left alone) are dropped.
// - the second decimal suppress word is kept and has no effect.
// A null amount gives an empty text; a negative one a leading minus sign.
class CCmxIDZeroNumFigure {
public:
    virtual ~CCmxIDZeroNumFigure() = default;

    void SetIntegerFigure(int figures) { m_IntegerFigure = figures < 0 ? 0 : figures; }
    void SetDecimalFigure(int figures) { m_DecimalFigure = figures < 0 ? 0 : figures; }
    void SetIntSuppressMode(int mode, int zeroBlank)
    {
        m_IntSuppress = mode;
        m_IntZeroBlank = zeroBlank;
    }
    void SetDecSuppressMode(int mode, int second)
    {
        m_DecSuppress = mode;
        m_DecSecond = second;
    }
    int GetIntegerFigure() const { return m_IntegerFigure; }
    int GetDecimalFigure() const { return m_DecimalFigure; }

    // The text of an amount by these settings.
    CString FormatFigures(const CCmxIsValueBCD& value) const;

private:
    // Until set: every fraction digit the amount has, no padding.
    int m_IntegerFigure = 0;
    int m_DecimalFigure = 12;
    int m_IntSuppress = 1;
    int m_IntZeroBlank = 0;
    int m_DecSuppress = 1;
    int m_DecSecond = 0;
};

// An input amount with display settings. The seven words after the ID are the
// integer figures, the decimal figures, the two integer suppress words, the
// two decimal suppress words and a last word that is kept without effect.
class CCmxIDInputZeroNum : public CIDInputNumber, public CCmxIDZeroNumFigure {
public:
    explicit CCmxIDInputZeroNum(int id);
    CCmxIDInputZeroNum(int id, int integerFigure, int decimalFigure, int intSuppress, int intZeroBlank, int decSuppress,
                       int decSecond = 0, int last = 0);

    // The own amount by the display settings.
    CString GetFigureString() { return FormatFigures(GetBCDValue()); }
    int GetLastWord() const { return m_LastWord; }

protected:
    int m_LastWord = 0;
};

// The row form; the factory passes five words (the last two default to 0).
class CCmxIDGrowInputZeroNum : public CCmxIDInputZeroNum {
public:
    CCmxIDGrowInputZeroNum(int id, int integerFigure, int decimalFigure, int intSuppress, int intZeroBlank,
                           int decSuppress, int decSecond = 0, int last = 0);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;

    int m_Words[7];
};

// --- row numbers --------------------------------------------------------------------------
// The running number of a row: row index + 1 + the constructor's word (so the
// rows of a group are numbered 1, 2, 3 ... with 0). It follows the row as rows
// are added, removed and moved, refuses every stored value and always counts
// as initial.
class CCmxIDAutoNumber : public CIDInputNumber {
public:
    explicit CCmxIDAutoNumber(int id, int offset = 0);
    int GetOffset() const { return m_Offset; }

protected:
    int GetIsValue(CCmxIsValue*& value) override;
    int GetBCD(CCmxIsValueBCD& value) override;
    int GetString(CCmxIsValueString& value) override;
    int GetBOOL(CCmxIsValueBOOL& value) override;
    int GetDate(CCmxIsValueFmDate& value) override;
    int SetBCD(CCmxIsValueBCD value) override;
    int SetBOOL(CCmxIsValueBOOL value) override;
    int SetString(CCmxIsValueString value) override;
    int SetDate(CCmxIsValueFmDate value) override;
    int Initialize() override { return 0; }
    int IsInitial() override { return 1; }

private:
    void Sync();
    int m_Offset;
};

class CCmxIDGrowAutoNumber : public CCmxIDAutoNumber {
public:
    explicit CCmxIDGrowAutoNumber(int id, int offset = 0);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};

// --- value copies --------------------------------------------------------------------------
// A stored amount that belongs to a source item: the source (or the control
// that serves it) writes the amount here and the item keeps it, row by row.
class CCmxIDValueNumber : public CIDInputNumber {
public:
    CCmxIDValueNumber(int id, int source);
    int GetSourceID() const { return m_SourceID; }

protected:
    int m_SourceID;
};

class CCmxIDGrowValueNumber : public CCmxIDValueNumber {
public:
    CCmxIDGrowValueNumber(int id, int source);

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override;
};
