// Return form B, page 2: the person-deduction boxes (widow with its four
// reasons, single parent, working student, disabled person) and the
// casualty-loss and donation boxes.
//
// The person boxes are never null: a box is TRUE while dialog D3360 holds the
// deduction (an amount of 0 counts, no amount does not), the widow's reason
// boxes also need the reason of the basic information, the second
// working-student box flag 75 too; the disabled-person boxes follow the kind
// of disability. Each box is shown by a generic disable item (the ID before
// it) that the deductions switch 9532 controls.
//
// The casualty-loss and donation boxes are fixed inputs until the page's
// controls switch them to calculation while the casualty-loss documents
// (sheet kind 3061) or the donation receipts (3071) are in the return; then
// the rules that page 2 of both forms shares fill them from those documents.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

constexpr RvIC kStartsAsInput{IDC_IC_CALC, IDC_IC_INPUT_FIXED};

// --- person deductions -------------------------------------------------------------------------

RV_ITEM(CRvSISB_200_00550_Disable, CRvFlagOf<CIDCalcBOOL>, 9392, (9519), RvTest::NotEmpty);
RV_ITEM(CRvSISB_200_02200_Disable, CRvFlagOf<CIDCalcBOOL>, 9402, (9520), RvTest::NotEmpty);
RV_ITEM(CRvSISB_200_00600_Disable, CRvFlagOf<CIDCalcBOOL>, 9404, (9521), RvTest::NotEmpty);

// Reads (widow reason, widow deduction): TRUE while the reason's code at the
// box's row is the box's and the deduction holds an amount, else FALSE.
class CRvSISBWidowReason : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISBWidowReason(const CRvIdMap& map, int id, const int* reads, int reason) : CRvCalc(map), m_Reason(reason)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const bool reason = RvxGetKafuKubunSentaku(ReadAt(0), RowOf(ReadAt(0))) == m_Reason;
        m_Value = CCmxIsValueBOOL(reason && !GetBCDValue(ReadAt(1)).IsNull() ? 1 : 0);
        return 1;
    }

    int m_Reason;
};

// The reasons: bereaved (1), spouse missing (2), divorced (3), spouse not
// returned (4).
RV_ITEM(CRvSISB_200_00560_Disable, CRvSISBWidowReason, 9394, (72, 9519), 1);
RV_ITEM(CRvSISB_200_00570_Disable, CRvSISBWidowReason, 9396, (72, 9519), 2);
RV_ITEM(CRvSISB_200_00580_Disable, CRvSISBWidowReason, 9398, (72, 9519), 3);
RV_ITEM(CRvSISB_200_00590_Disable, CRvSISBWidowReason, 9400, (72, 9519), 4);

// Item 9406: TRUE while the working-student deduction holds an amount and
// flag 75 is TRUE.
class CRvSISB_200_02210_Disable : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 9406;
    static constexpr int kReads[] = {9521, 75, -1};
    explicit CRvSISB_200_02210_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(!Num(9521).IsNull() && IsTrue(75) ? 1 : 0);
        return 1;
    }
};

// The disabled-person boxes compare the whole number of item 68 (a null
// choice reads 0) with the kind.
int WholeNumber(int id, int row) { return CIDObject::zGetBCDValue(id, row).GetInt(); }
inline constexpr int kKind1[] = {1, -1};
inline constexpr int kKind2[] = {2, -1};
RV_ITEM(CRvSISB_200_02220_Disable, CRvFlagOf<CIDCalcBOOL>, 9408, (68), WholeNumber, kKind1);
RV_ITEM(CRvSISB_200_02230_Disable, CRvFlagOf<CIDCalcBOOL>, 9410, (68), WholeNumber, kKind2);

// --- casualty loss -----------------------------------------------------------------------------

// The first and second texts of the receipts' rows.
RV_ITEM(CRvSISB_200_00320, CRvSISXCasualtyText, 9411, (17978, 17963, 17966, 17967, 17972, 17973, 17974, 17975), 17966,
        17);
RV_ITEM(CRvSISB_200_00340, CRvSISXCasualtyText, 9417, (17978, 17963, 17966, 17967, 17972, 17973, 17974, 17975), 17972,
        25);
// The date of damage, with its era, year, month and day items.
RV_ITEM(CRvSISB_200_00330, CRvSISXCasualtyDate, 9412, (17978, 17963, 17966, 17967, 17972, 17973, 17974, 17975),
        RvDateParts{9413, 9414, 9415, 9416});
// The loss, the part made good and the disaster-related part of the loss.
RV_ITEM(CRvSISB_200_00350, CRvCopy<CIDInputCalcNumber>, 9418, (17957), kStartsAsInput);
RV_ITEM(CRvSISB_200_00360, CRvCopy<CIDInputCalcNumber>, 9419, (17958), kStartsAsInput);
RV_ITEM(CRvSISB_200_00370, CRvCopy<CIDInputCalcNumber>, 9420, (17960), kStartsAsInput);

// --- donations ---------------------------------------------------------------------------------

// The donees' names on two lines.
RV_ITEM(CRvSISB_200_00500, CRvSISXDoneeText, 9421,
        (18053, 18047, 18050, 18025, 18064, 18060, 18061, 18027, 18077, 18071, 18074, 18029, 18090, 18084, 18087),
        RvDoneeLine::First);
RV_ITEM(CRvSISB_200_00510, CRvSISXDoneeText, 9422,
        (18053, 18047, 18050, 18025, 18064, 18060, 18061, 18027, 18077, 18071, 18074, 18029, 18090, 18084, 18087),
        RvDoneeLine::Second);
// The donation amount of the income deduction.
RV_ITEM(CRvSISB_200_00520, CRvSISXDonationAmount, 9423, (18024, 18025, 18037, 18027, 18038, 18029, 18039));

}  // namespace

// The era of the casualty date.
RV_MAKE(9413, CCmxIDInputGengo, 0)

// The boxes as shown: each shows the next ID while the deductions switch 9532
// does not disable it.
RV_MAKE(9391, CCmxIDDisable, RV_ID(9532), RV_ID(9392), 1)
RV_MAKE(9393, CCmxIDDisable, RV_ID(9532), RV_ID(9394), 1)
RV_MAKE(9395, CCmxIDDisable, RV_ID(9532), RV_ID(9396), 1)
RV_MAKE(9397, CCmxIDDisable, RV_ID(9532), RV_ID(9398), 1)
RV_MAKE(9399, CCmxIDDisable, RV_ID(9532), RV_ID(9400), 1)
RV_MAKE(9401, CCmxIDDisable, RV_ID(9532), RV_ID(9402), 1)
RV_MAKE(9403, CCmxIDDisable, RV_ID(9532), RV_ID(9404), 1)
RV_MAKE(9405, CCmxIDDisable, RV_ID(9532), RV_ID(9406), 1)
RV_MAKE(9407, CCmxIDDisable, RV_ID(9532), RV_ID(9408), 1)
RV_MAKE(9409, CCmxIDDisable, RV_ID(9532), RV_ID(9410), 1)

#include "DataModel/forms/returns/SISB/SISB_200_Deductions.items.inc"
