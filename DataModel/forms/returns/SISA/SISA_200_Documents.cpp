// Return form A, page 2: the casualty-loss details (lines 00720 to 00790 and
// the casualty date 01190) and the donation details (lines 00820 to 00840 and
// 00960 to 00990).
//
// They are inputs until the page's controls switch them to calculation while
// the casualty-loss documents (sheet kind 3061) or the donation receipts
// (3071) are in the return; then they are filled from those documents by the
// rules that page 2 of both forms shares.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"

namespace {

constexpr RvIC kStartsAsInput{IDC_IC_CALC, IDC_IC_INPUT_FIXED};

// --- casualty loss ---------------------------------------------------------------------------------

// The first and second texts of the document's rows.
RV_ITEM(CRvSISA_200_00720, CRvSISXCasualtyText, 8766, (17978, 17963, 17966, 17967, 17972, 17973, 17974, 17975),
        17966, 17);
RV_ITEM(CRvSISA_200_00760, CRvSISXCasualtyText, 8772, (17978, 17963, 17966, 17967, 17972, 17973, 17974, 17975),
        17972, 25);
// The loss, the part made good and the disaster-related part of the loss.
RV_ITEM(CRvSISA_200_00770, CRvCopy<CIDInputCalcNumber>, 8773, (17957), kStartsAsInput);
RV_ITEM(CRvSISA_200_00780, CRvCopy<CIDInputCalcNumber>, 8774, (17958), kStartsAsInput);
RV_ITEM(CRvSISA_200_00790, CRvCopy<CIDInputCalcNumber>, 8775, (17960), kStartsAsInput);
// The date of damage, with its era, year, month and day items.
RV_ITEM(CRvSISA_200_01190, CRvSISXCasualtyDate, 8767, (17978, 17963, 17966, 17967, 17972, 17973, 17974, 17975),
        RvDateParts{8768, 8769, 8770, 8771});

// --- donations -------------------------------------------------------------------------------------

// The donees' names on two lines.
RV_ITEM(CRvSISA_200_00820, CRvSISXDoneeText, 8776,
        (18053, 18047, 18050, 18025, 18064, 18060, 18061, 18027, 18077, 18071, 18074, 18029, 18090, 18084, 18087),
        RvDoneeLine::First);
RV_ITEM(CRvSISA_200_00830, CRvSISXDoneeText, 8777,
        (18053, 18047, 18050, 18025, 18064, 18060, 18061, 18027, 18077, 18071, 18074, 18029, 18090, 18084, 18087),
        RvDoneeLine::Second);
// The donation amount of the income deduction.
RV_ITEM(CRvSISA_200_00840, CRvSISXDonationAmount, 8778, (18024, 18025, 18037, 18027, 18038, 18029, 18039));
// The donation amounts that the donation sheet sums by class code.
RV_ITEM(CRvSISA_200_00960, CRvCopy<CIDInputCalcNumber>, 8814, (18032), kStartsAsInput);
RV_ITEM(CRvSISA_200_00970, CRvCopy<CIDInputCalcNumber>, 8815, (18033), kStartsAsInput);
RV_ITEM(CRvSISA_200_00980, CRvCopy<CIDInputCalcNumber>, 8816, (18034), kStartsAsInput);
RV_ITEM(CRvSISA_200_00990, CRvCopy<CIDInputCalcNumber>, 8817, (18035), kStartsAsInput);

}  // namespace

// The era of the casualty date.
RV_MAKE(8768, CCmxIDInputGengo, 0)

#include "DataModel/forms/returns/SISA/SISA_200_Documents.items.inc"
