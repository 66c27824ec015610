// The overview of the income details (dialog D3010): one row per income kind
// that the return offers, with the kind's caption, the payer or place text
// and the amount of the kind's dialog, the dialog's number, whether its
// figures are transferred from a source, and the name of that source.
//
// The kinds follow the return: final return A offers 6, final return B 12,
// and 22 while page 3 or page 4 of the return is selected. The rows are
// rewritten on every run; the row group grows or shrinks at its end.
#include "DataModel/forms/core/SIDataDlg/RvSIDataDlgRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"

namespace {

// The dialog of an income kind as the overview shows it.
struct RvSIOverviewDialog {
    int kind;
    int text;    // payer or place text; -1: the overview's text is cleared
    int amount;  // amount, with amount2 added when that is not 0
    int amount2;
    int number;                    // the dialog's number
    int (*code)(int id, int row);  // null: no choice, the row counts as manual
    int choice;
    int manual;  // the code of manual input
};

constexpr RvSIOverviewDialog kDialogs[] = {
    {2, 2956, 2957, 0, 0, RvxGetSISyoKisaiHouhouSentaku, 2954, 2},
    {4, 2967, 2968, 0, 1, RvxGetSISyoKisaiHouhouSentaku, 2965, 2},
    {5, 2978, 2979, 0, 2, RvxGetSISyoKisaiHouhouSentaku, 2976, 2},
    {6, 2988, 2989, 0, 3, RvxGetSIZatuKisaiHouhouSentaku, 2986, 1},
    {7, 2996, 2997, 0, 4, RvxGetSIHaitoKisaiHouhouSentaku, 2994, 1},
    {8, 3010, 3011, 0, 5, RvxGetSIKyuyoKisaiHouhouSentaku, 3008, 1},
    {9, 3019, 3020, 0, 6, RvxGetSINenknKisaiHouhouSentaku, 3017, 1},
    {29, 3028, 3029, 0, 7, RvSIChoiceInteger, 3026, 1},
    {10, 3037, 3038, 0, 8, RvxGetSIZatuKisaiHouhouSentaku, 3035, 1},
    {11, 3046, 3047, 0, 9, RvxGetSIZatuKisaiHouhouSentakuTankiCyouki, 3044, 1},
    {12, 3058, 3059, 0, 10, RvxGetSIZatuKisaiHouhouSentakuTankiCyouki, 3056, 1},
    {13, 3070, 3071, 0, 11, RvxGetSIZatuKisaiHouhouSentaku, 3068, 1},
    {14, 3086, 3087, 0, 12, RvxGetSIJotoKisaiHouhouSentaku, 3085, 1},
    {15, 3101, 3102, 0, 13, RvxGetSIJotoKisaiHouhouSentaku, 3100, 1},
    {16, 3116, 3117, 0, 14, RvxGetSIJotoKisaiHouhouSentaku, 3115, 1},
    {17, 3144, 3145, 0, 15, RvxGetSIJotoKisaiHouhouSentaku, 3143, 1},
    {18, 3173, 3174, 0, 16, RvxGetSIJotoKisaiHouhouSentaku, 3172, 1},
    {19, -1, 3197, 3205, 17, RvxGetSIKabuKisaiHouhouSentaku, 3194, 2},
    {23, -1, 3218, 0, 18, RvxGetSISakimonoKisaiHouhouSentaku, 3217, 1},
    {24, -1, 3224, 0, 19, nullptr, -1, -1},
    {25, 3233, 3247, 0, 20, RvxGetSINenknKisaiHouhouSentaku, 3231, 1},
    {26, 3275, 3276, 0, 21, RvxGetSIJoujouKabuHaitKisaiHouhouSentaku, 3274, 2},
};

const RvSIOverviewDialog* DialogOf(int kind)
{
    for (const RvSIOverviewDialog& d : kDialogs)
        if (d.kind == kind)
            return &d;
    return nullptr;
}

// The members of an overview row.
constexpr int kTransferred = 2945;
constexpr int kCaption = 2946;
constexpr int kPayer = 2947;
constexpr int kAmount = 2948;
constexpr int kSourceText = 2949;
constexpr int kNumber = 2951;
constexpr int kRows = 2953;

RV_GROUP(CRvSIDataDlg_D3010_Struct, 2953, (2946, 2947, 2948, 2949, 2951, 2945));

class CRvSIDataDlg_D3010_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 2952;
    static constexpr int kReads[] = {5,    174,  375,  371,  9,    2956, 2967, 2978, 2988, 2996, 3010, 3019, 3028, 3037,
                                     3046, 3058, 3070, 3086, 3101, 3116, 3144, 3173, 3233, 3275, 2957, 2968, 2979, 2989,
                                     2997, 3011, 3020, 3029, 3038, 3047, 3059, 3071, 3087, 3102, 3117, 3145, 3174, 3197,
                                     3205, 3218, 3224, 3247, 3276, 2954, 2965, 2976, 2986, 2994, 3008, 3017, 3026, 3035,
                                     3044, 3056, 3068, 3085, 3100, 3115, 3143, 3172, 3194, 3231, 3274, 3217, -1};
    explicit CRvSIDataDlg_D3010_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

    // The names of the sources the figures are taken from, looked up once
    // for a whole overview (a lookup of a localised text costs more than
    // the rest of a row).
    struct SourceTexts {
        CString statement = RvDxGetNamedText("D3010_00010_101", "決算書より転記");
        CString incomeStatement = RvDxGetNamedText("D3010_00010_102", "収支内訳書より転記");
        CString breakdown = RvDxGetNamedText("D3010_00010_103", "所得内訳書より転記");
        CString inputForms = RvDxGetNamedText("D3010_00010_104", "入力用帳票より転記");
        CString calculation = RvDxGetNamedText("D3010_00010_105", "計算書より転記");
        CString manual = RvDxGetNamedText("D3010_00010_106", "手入力");
    };

    // The name of the source that the code of a kind's choice takes the
    // figures from ("手入力" for manual input); empty for a kind without a
    // dialog. The texts are looked up for the one call, or given.
    static CString GetTenkiMotoString(int kind, int code) { return GetTenkiMotoString(kind, code, SourceTexts()); }
    static CString GetTenkiMotoString(int kind, int code, const SourceTexts& texts)
    {
        const CString& statement = texts.statement;
        const CString& incomeStatement = texts.incomeStatement;
        const CString& breakdown = texts.breakdown;
        const CString& inputForms = texts.inputForms;
        const CString& calculation = texts.calculation;
        const CString& manual = texts.manual;
        switch (kind) {
        case 2:
        case 4:
        case 5:
            if (code == 0)
                return RvAxGetAosiroKubun() == RvAosiroKubunAoiro ? statement : incomeStatement;
            return code == 1 ? breakdown : manual;
        case 6:
        case 10:
        case 13: return code == 0 ? breakdown : manual;
        case 7:
        case 9:
        case 25: return code == 0 ? breakdown : code == 2 ? inputForms : manual;
        case 8: return code == 0 ? breakdown : code == 1 ? manual : code == 3 ? inputForms : calculation;
        case 11:
        case 12: return code == 0 ? breakdown : code == 2 ? calculation : manual;
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 23: return code == 0 ? calculation : manual;
        case 19:
            if (code == 0)
                return RvAxChkSinkokusyoKubun(220) || RvAxChkSinkokusyoKubun(300) ? calculation : inputForms;
            return code == 1 ? breakdown : manual;
        case 24: return manual;
        case 26:
            if (code == 0)
                return CIDObject::zGetBOOLValue(174, 0) == 1 ? inputForms : calculation;
            return code == 1 ? breakdown : manual;
        case 29: return code == 0 ? breakdown : code == 2 ? incomeStatement : manual;
        default: return CString();
        }
    }

protected:
    int Calc() override
    {
        const CIDModeScope quiet(CIDModeScope::IDException, 0);
        const RvSyotokuSyuruiPtn pattern = Pattern();
        const int n = RvxGetSyotokuSyuruiStringNumber(pattern);
        CIDObject::zSetArraySize(Id(kRows), n);
        const SourceTexts texts;
        for (int i = 0; i < n; ++i)
            WriteRow(i, pattern, texts);
        return 1;
    }

private:
    // Final return A lists its 6 kinds, final return B (or no return kind)
    // all 22 while page 3 or 4 is selected, else its 12.
    RvSyotokuSyuruiPtn Pattern() const
    {
        if (RvxGetSinkokuKubunSentaku(Id(5), RowOf(5)) == 0)
            return 1;
        return RvAxChkSinkokusyoKubun(50) || RvAxChkSinkokusyoKubun(60) ? 0 : 2;
    }

    void WriteRow(int i, RvSyotokuSyuruiPtn pattern, const SourceTexts& texts)
    {
        CIDObject::zSetStringValue(Id(kCaption), i, CCmxIsValueString(RvxGetSyotokuSyuruiString(pattern, i)));
        const int kind = RvxGetSyotokuSyuruiSyubetu(pattern, i);
        int code = -1;
        if (const RvSIOverviewDialog* d = DialogOf(kind)) {
            if (d->text < 0)
                CIDObject::zClearValue(Id(kPayer), i);
            else
                CIDObject::zSetStringValue(Id(kPayer), i, TextAt(d->text, 0));
            CCmxIsValueBCD amount = NumAt(d->amount, 0);
            if (d->amount2 != 0)
                amount = amount + NumAt(d->amount2, 0);
            CIDObject::zSetBCDValue(Id(kAmount), i, amount);
            CIDObject::zSetBCDValue(Id(kNumber), i, CCmxIsValueBCD(d->number));
            if (d->code)
                code = d->code(Id(d->choice), 0);
            const bool transferred = d->code && code != d->manual;
            CIDObject::zSetBCDValue(Id(kTransferred), i, CCmxIsValueBCD(transferred ? 1 : 0));
        }
        CIDObject::zSetStringValue(Id(kSourceText), i, CCmxIsValueString(GetTenkiMotoString(kind, code, texts)));
    }
};

}  // namespace

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3010.items.inc"
