// The income details of salary (D3070) and public pensions (D3080). Both take
// their figures from the breakdown rows of their kind, from the withholding
// statements entered on the input forms (salary form 3011, pension form
// 3031), or from the user; salary also from the calculation statements of
// the foreign-tax add-ons.
#include "DataModel/forms/core/SIDataDlg/RvSIDataDlgRules.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// --- D3070, salary -----------------------------------------------------------------------------------

constexpr RvSIDialog kD3070{3008, RvxGetSIKyuyoKisaiHouhouSentaku, 0, 3015};
constexpr int kD3070Kinds[] = {8, -1};
constexpr int kSalaryFromCalculation = 2;
constexpr int kSalaryFromForms = 3;
constexpr int kSalaryForm = 3011;
constexpr int kSalaryRows = 17622;

constexpr int kSalaryPaid[] = {17581, 0};
// The slip's withholding box: the tax withheld is its lower figure, the part
// of it not yet paid its upper ("内") figure.
constexpr int kSalaryWithheld[] = {17584, 0};
constexpr int kSalaryUnpaid[] = {17583, 0};

RV_ITEM(CRvSIDataDlg_D3070_Sentaku, CRvInput<CIDInputNumber>, 3008, (), RvxGetSIKyuyoKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3070_GensenUp, CRvSIDlgAmount, 3013, (3008, 375, 371, 17584, 3015, 10617), kD3070, 10617,
        RvSIStatement{}, RvSIForms{kSalaryForm, kSalaryWithheld, kSalaryFromForms});
RV_ITEM(CRvSIDataDlg_D3070_GensenDwn, CRvSIDlgAmount, 3014, (3008, 375, 371, 17583, 3015, 10613), kD3070, 10613,
        RvSIStatement{}, RvSIForms{kSalaryForm, kSalaryUnpaid, kSalaryFromForms});
RV_ITEM(CRvSIDataDlg_D3070_Ctrl, CRvSIDlgRowList, 3016, (10634, 10584, 5, 10586), 3015, kD3070Kinds,
        RvSIPattern::FourOnReturnA);

// The kind text from the statements: that of the first statement with an
// amount paid and a kind text.
class CRvSIDataDlg_D3070_Syumoku : public CRvSIDlgText {
public:
    static constexpr int kId = 3009;
    static constexpr int kReads[] = {3008, 375, 371, 17622, 17581, 17580, 3015, 10590, -1};
    explicit CRvSIDataDlg_D3070_Syumoku(const CRvIdMap& map = kRvSameIds)
        : CRvSIDlgText(map, kId, kReads, kD3070, RvSIText::Kind)
    {
    }

protected:
    CCmxIsValueString Value(int code) override
    {
        if (code != kSalaryFromForms)
            return CRvSIDlgText::Value(code);
        if (!RvAxChkSinkokusyoKubun(kSalaryForm))
            return CCmxIsValueString();
        const int n = RvSIRowCount(Id(kSalaryRows));
        for (int r = 0; r < n; ++r)
            if (!NumAt(17581, r).IsNull() && !TextAt(17580, r).IsNull())
                return TextAt(17580, r);
        return CCmxIsValueString();
    }
};

// The payer text: from the statements with an amount paid (payer name and
// second text); in add-on mode 2 the firm module's text.
class CRvSIDataDlg_D3070_Basyo : public CRvSIDlgText {
public:
    static constexpr int kId = 3010;
    static constexpr int kReads[] = {3008, 375, 371, 17622, 17581, 17616, 17615, 3015, 10592, 10594, 25283, -1};
    explicit CRvSIDataDlg_D3070_Basyo(const CRvIdMap& map = kRvSameIds)
        : CRvSIDlgText(map, kId, kReads, kD3070, RvSIText::Payer)
    {
    }

protected:
    CCmxIsValueString Value(int code) override
    {
        if (code == kSalaryFromCalculation)
            return RvxGetCustomMode() == RvxCustomModeForeignTax02 ? TextAt(25283, 0) : CCmxIsValueString();
        if (code != kSalaryFromForms)
            return CRvSIDlgText::Value(code);
        if (!RvAxChkSinkokusyoKubun(kSalaryForm))
            return CCmxIsValueString();
        CRvSIPayerRows payers;
        const int n = RvSIRowCount(Id(kSalaryRows));
        for (int r = 0; r < n; ++r)
            if (!NumAt(17581, r).IsNull())
                payers.Count(TextAt(17616, r), TextAt(17615, r));
        return payers.Text();
    }
};

// The amount paid: Σ 17581 from the statements; from the calculation
// statement the foreign-national sheet's salary (add-on mode 1) or the firm
// module's three amounts (mode 2).
class CRvSIDataDlg_D3070_Kingaku : public CRvSIDlgAmount {
public:
    static constexpr int kId = 3011;
    static constexpr int kReads[] = {3008, 375, 371, 17581, 3015, 10609, 24396, 25812, 25814, 25818, -1};
    explicit CRvSIDataDlg_D3070_Kingaku(const CRvIdMap& map = kRvSameIds)
        : CRvSIDlgAmount(map, kId, kReads, kD3070, 10609, {}, {kSalaryForm, kSalaryPaid, kSalaryFromForms})
    {
    }

protected:
    CCmxIsValueBCD Value(int code) override
    {
        if (code != kSalaryFromCalculation)
            return CRvSIDlgAmount::Value(code);
        switch (RvxGetCustomMode()) {
        case RvxCustomModeForeignTax: return NumAt(24396, 0);
        case RvxCustomModeForeignTax02: return NumAt(25812, 0) + NumAt(25814, 0) + NumAt(25818, 0);
        default: return CCmxIsValueBCD();
        }
    }
};

// --- D3080, public pensions ---------------------------------------------------------------------------

constexpr RvSIDialog kD3080{3017, RvxGetSINenknKisaiHouhouSentaku, 0, 3024};
constexpr int kD3080Kinds[] = {9, -1};
constexpr int kPensionFromForms = 2;
constexpr int kPensionForm = 3031;
constexpr int kPensionRows = 17786;

constexpr int kPensionPaid[] = {17764, 17767, 17770, 17773, 0};
// Each withholding box of the slip: the tax withheld its lower figure, the
// part not yet paid its upper figure.
constexpr int kPensionWithheld[] = {17766, 17769, 17772, 17775, 0};
constexpr int kPensionUnpaid[] = {17765, 17768, 17771, 17774, 0};

RV_ITEM(CRvSIDataDlg_D3080_Kingaku, CRvSIDlgAmount, 3020, (3017, 375, 371, 17764, 17767, 17770, 17773, 3024, 10609),
        kD3080, 10609, RvSIStatement{}, RvSIForms{kPensionForm, kPensionPaid, kPensionFromForms});
RV_ITEM(CRvSIDataDlg_D3080_GensenUp, CRvSIDlgAmount, 3021, (3017, 375, 371, 17766, 17769, 17772, 17775, 3024, 10617),
        kD3080, 10617, RvSIStatement{}, RvSIForms{kPensionForm, kPensionWithheld, kPensionFromForms});
RV_ITEM(CRvSIDataDlg_D3080_GensenDwn, CRvSIDlgAmount, 3022, (3017, 375, 371, 17765, 17768, 17771, 17774, 3024, 10613),
        kD3080, 10613, RvSIStatement{}, RvSIForms{kPensionForm, kPensionUnpaid, kPensionFromForms});
RV_ITEM(CRvSIDataDlg_D3080_Shotoku, CRvCopy<CIDInputCalcNumber>, 3023, (7891));
RV_ITEM(CRvSIDataDlg_D3080_Ctrl, CRvSIDlgRowList, 3025, (10634, 10584, 5, 10586), 3024, kD3080Kinds,
        RvSIPattern::FourOnReturnA);

// The amount of a pension statement: its four amounts, null only when all
// four are.
CCmxIsValueBCD PensionAmount(int row)
{
    CCmxIsValueBCD amount;
    for (const int* id = kPensionPaid; *id != 0; ++id)
        amount = amount + CIDObject::zGetBCDValue(*id, row);
    return amount;
}

// The kind text from the statements: that of the first statement with an
// amount and a kind text.
class CRvSIDataDlg_D3080_Syumoku : public CRvSIDlgText {
public:
    static constexpr int kId = 3018;
    static constexpr int kReads[] = {3017, 375, 371, 17786, 17764, 17767, 17770, 17773, 17777, 3024, 10590, -1};
    explicit CRvSIDataDlg_D3080_Syumoku(const CRvIdMap& map = kRvSameIds)
        : CRvSIDlgText(map, kId, kReads, kD3080, RvSIText::Kind)
    {
    }

protected:
    CCmxIsValueString Value(int code) override
    {
        if (code != kPensionFromForms)
            return CRvSIDlgText::Value(code);
        if (!RvAxChkSinkokusyoKubun(kPensionForm))
            return CCmxIsValueString();
        const int n = RvSIRowCount(kPensionRows);
        for (int r = 0; r < n; ++r)
            if (!PensionAmount(r).IsNull() && !TextAt(17777, r).IsNull())
                return TextAt(17777, r);
        return CCmxIsValueString();
    }
};

// The payer text from the statements with an amount: payer name, and 17778
// or, without it, 17779.
class CRvSIDataDlg_D3080_Basyo : public CRvSIDlgText {
public:
    static constexpr int kId = 3019;
    static constexpr int kReads[] = {3017,  375,   371,   17786, 17764, 17767, 17770, 17773,
                                     17780, 17778, 17779, 3024,  10592, 10594, -1};
    explicit CRvSIDataDlg_D3080_Basyo(const CRvIdMap& map = kRvSameIds)
        : CRvSIDlgText(map, kId, kReads, kD3080, RvSIText::Payer)
    {
    }

protected:
    CCmxIsValueString Value(int code) override
    {
        if (code != kPensionFromForms)
            return CRvSIDlgText::Value(code);
        if (!RvAxChkSinkokusyoKubun(kPensionForm))
            return CCmxIsValueString();
        CRvSIPayerRows payers;
        const int n = RvSIRowCount(kPensionRows);
        for (int r = 0; r < n; ++r) {
            if (PensionAmount(r).IsNull())
                continue;
            CCmxIsValueString second = TextAt(17778, r);
            if (second.IsNull())
                second = TextAt(17779, r);
            payers.Count(TextAt(17780, r), second);
        }
        return payers.Text();
    }
};

}  // namespace

RV_MAKE(3017, CIDInputNumber, CCmxIsValueBCD("2"))

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3070_D3080.items.inc"
