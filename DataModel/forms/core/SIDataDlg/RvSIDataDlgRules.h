// The rules that the income-detail dialogs share.
//
// Each dialog (D3020 business ... D3230 listed-share dividends) holds the
// figures of one income kind: a transfer-source choice, a row list of the
// income-breakdown rows of its kinds, and amounts and texts that take their
// values from the source the choice names (the income breakdown, the
// statement of the income kind, the payers' input forms) or are left to the
// user. An item of a dialog is one declaration over one of the bases here,
// naming the dialog (its choice and row list), the breakdown column it sums
// and the statement or input forms it takes from:
//
//     constexpr RvSIDialog kD3050{2986, RvxGetSIZatuKisaiHouhouSentaku, 0, 2992};
//     RV_ITEM(CRvSIDataDlg_D3050_Kingaku, CRvSIDlgAmount, 2989, (2986, 2992, 10609), kD3050, 10609);
//
// An item whose rule goes further derives from the base and overrides
// Value(code), calling the base for the sources it shares.
//
// The rules read the rows of other forms (the breakdown, the input forms)
// with the registry's exception mode off: a form that is not opened reads as
// empty, and a row beyond an item's rows as null.
//
// The breakdown's rows and the functions over a row list (its sums, the kind
// text and payer text of its rows, the row count, the " 他%d件" suffix and
// the cut) are those of RvSIBreakdownRules.h; the bases here stand on them.
#pragma once

#include "DataModel/forms/core/SIDataDlg/RvSIBreakdownRules.h"
#include "DataModel/forms/kit/RvKit.h"

// The longest payer or place text of a dialog, in bytes.
inline constexpr int kRvSIPayerBytes = 48;

// A dialog: how it reads its choice and where its row list is.
struct RvSIDialog {
    int choice;                    // the transfer-source choice item (row 0)
    int (*code)(int id, int row);  // the choice function: the code of the stored choice, -1 when empty
    int breakdownCode;             // the code that takes the figures from the income breakdown
    int rowList;                   // the breakdown row list
};

// The stored integer itself, an empty item counting as 0 (the choice of the
// miscellaneous business-income dialog).
int RvSIChoiceInteger(int id, int row);

// The nullable sum of the sums of every row of each item (0 ends the list):
// null only when every row of every item is null.
CCmxIsValueBCD RvSISumOfRows(const int* ids);

// Terms of a statement: item IDs added, a negative ID subtracted, 0 ends the
// list. Worked left to right with the nullable operators: null only when
// every term is null.
CCmxIsValueBCD RvSITerms(const int* terms);
// The texts of the items one after the other (0 ends the list): null only
// when every text is null.
CCmxIsValueString RvSIJoined(const int* ids);

// The statement that a choice code takes: the terms on a blue return (colour
// 0) and on any other colour, an empty one included; no terms give null.
struct RvSIStatement {
    const int* blue = nullptr;
    const int* white = nullptr;
    int code = 0;
};

// Input forms that a choice code takes while their sheet kind is selected:
// the sum of every row of each listed item (0 ends the list).
struct RvSIForms {
    int sheet = -1;
    const int* sums = nullptr;
    int code = -1;
};

// The payer text from the rows of input forms: each row that counts is
// added in the forms' order; the first with a name gives the name and the
// second text.
class CRvSIPayerRows {
public:
    explicit CRvSIPayerRows(int bytes = kRvSIPayerBytes) : m_Bytes(bytes) {}
    void Count(const CCmxIsValueString& name, const CCmxIsValueString& second);
    // The rows counted so far.
    int Counted() const { return m_Count; }
    // Null without a name; with one counting row the name, a blank and the
    // second text (the name alone without one); with 2 to 1000 the name and
    // " 他%d件" when that fits, else the name alone; cut to 48 bytes (or the
    // limit given).
    CCmxIsValueString Text() const;

private:
    int m_Bytes;
    int m_Count = 0;
    bool m_Named = false;
    CCmxIsValueString m_Name;
    CCmxIsValueString m_Second;
};

// --- the bases -----------------------------------------------------------------------------------

// An amount of a dialog (revenue, expenses, deductions, withheld tax): null,
// then by the choice code the breakdown sum of the column (no column: null),
// the statement's terms, or the sum of the input forms; any other code null.
class CRvSIDlgAmount : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSIDlgAmount(const CRvIdMap& map, int id, const int* reads, const RvSIDialog& dialog, int column,
                   RvSIStatement statement = {}, RvSIForms forms = {}, RvIC ic = {});

protected:
    int Calc() override;
    // The value for the choice code.
    virtual CCmxIsValueBCD Value(int code);

    const RvSIDialog& m_Dialog;
    int m_Column;
    RvSIStatement m_Statement;
    RvSIForms m_Forms;
};

// What a text of a dialog shows from the income breakdown.
enum class RvSIText {
    Kind,   // the kind text of the first listed row (種目)
    Payer,  // the payer or place text (cut to m_PayerBytes, 48 unless a dialog says other, whatever the source)
};

// A text of a dialog: null, then by the choice code the breakdown's text,
// the statement's texts joined (no suffix), or null.
class CRvSIDlgText : public CRvCalc<CIDInputCalcString> {
public:
    CRvSIDlgText(const CRvIdMap& map, int id, const int* reads, const RvSIDialog& dialog, RvSIText role,
                 RvSIStatement statement = {}, RvIC ic = {});

protected:
    int Calc() override;
    // The text for the choice code (a payer text before its cut).
    virtual CCmxIsValueString Value(int code);

    const RvSIDialog& m_Dialog;
    RvSIText m_Role;
    RvSIStatement m_Statement;
    // The longest payer text; a dialog whose texts may be longer sets it in
    // its constructor.
    int m_PayerBytes = kRvSIPayerBytes;
};

// Which kind list the breakdown rows' kinds are read through.
enum class RvSIPattern {
    Three,          // pattern 3
    FourOnReturnA,  // pattern 4 on final return A (item 5 code 0), else 3
};

// The control that rebuilds a dialog's row list: every row removed, then one
// row per normal detail row of the breakdown whose kind is one of the
// dialog's kinds (-1 ends the list), holding the breakdown row's index, in
// breakdown order; one empty row when there is none.
class CRvSIDlgRowList : public CRvCalc<CCmxIDCtrl> {
public:
    CRvSIDlgRowList(const CRvIdMap& map, int id, const int* reads, int rowList, const int* kinds, RvSIPattern pattern);

protected:
    int Calc() override;

    int m_RowList;
    const int* m_Kinds;
    RvSIPattern m_Pattern;
};
