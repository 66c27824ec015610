// Two small dialogs: the code that the jurisdiction basis of the tax office
// gives (item 3294 of the dialog that the jurisdiction group model holds), and
// the carried-loss dialog: its amounts 3295 to 3306 (plain inputs of the kind
// map) and its control 3307, which empties the two amounts 3298 and 3299 for
// returns of years before 2025.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// Item 3294: from the jurisdiction basis of item 19 (0 domicile, 1 residence,
// 2 business place), the codes 0, 3 and 1. Without a basis (an empty item 19,
// or a code of none of the three) the value stays as it is. Input or
// calculated, calculating at first.
class CRvNZCKDlg_D0380_00020 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 3294;
    static constexpr int kReads[] = {19, -1};
    explicit CRvNZCKDlg_D0380_00020(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        switch (RvxGetKankatuKubunSentaku(Id(19), 0)) {
        case 0: m_Value = CCmxIsValueBCD(0); break;
        case 1: m_Value = CCmxIsValueBCD(3); break;
        case 2: m_Value = CCmxIsValueBCD(1); break;
        default: break;
        }
        return 1;
    }
};

// Item 3307: while the return's year (item 15, read as a whole number; empty
// reads 0) is before 2025, the amounts 3298 and 3299 are emptied whenever the
// control runs. It runs when the year changes and when either amount does, so
// that an amount typed after the year is set is emptied at once (and no
// carried loss deducts it meanwhile).
class CRvDLG_D3550_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 3307;
    static constexpr int kReads[] = {15, 3298, 3299, -1};
    explicit CRvDLG_D3550_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (NumAt(15, 0).GetInt() < 2025) {
            CIDObject::zClearValue(Id(3298), 0);
            CIDObject::zClearValue(Id(3299), 0);
        }
        return 1;
    }
};

}  // namespace

// Plain dialog values, made with their initial values.
RV_MAKE(3317, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/BKj/RvSmallDlg.items.inc"
