// The English tax payment schedule (FS_2300): which Japanese taxes fall due
// after the return, in which amounts and on which dates, in four sections
// switched by the sheet's own choices: the resident's national income tax or
// its refund, the non-resident's national income tax, the local inhabitants
// tax by its payment method, and the two provisional tax payments. Every
// line is a text, an amount or an underline; only the years are computed.
#include "DataModel/forms/foreign/FS/RvFSRules.h"

namespace {

using namespace RvFSRows;

// The schedule's rows. The due dates stand in the texts; a new tax year's
// dates change here alone. Columns of the payment method: the whole amount
// at once (0), four instalments (1), withheld from salary (2).
constexpr RvFSScheduleRow kRows[] = {
    // the national tax of the tax year
    Line(25134, None, T("Tax on %4d income -"), RvFSTest::EitherNotEmpty, 25141, 25144),
    Line(25135, R, T("・%4d National (Resident) income tax and special income tax for reconstruction"),
         RvFSTest::AtLeast0, 25141),
    Line(25135, R, T("・%4d Refund of national income tax and special income tax for reconstruction"),
         RvFSTest::Below0, 25141),
    Line(25136, R, T("payable on March 17, %4d", 1), RvFSTest::AtLeast0, 25141),
    Line(25137, R, T("(Amount will be due on April 23, %4d if paid via automatic bank transfer)", 1),
         RvFSTest::Above0, 25141),
    Line(25141, R, C(25083)),
    Line(25142, R, U, RvFSTest::NotEmpty, 25141),
    Line(25143, R, U, RvFSTest::NotEmpty, 25141),
    Line(25138, N, T("・%4d National (Non-Resident) income tax and special income tax for reconstruction")),
    Line(25139, N, T("payable on March 17, %4d", 1)),
    Line(25140, N, T("(Amount will be due on April 23, %4d if paid via automatic bank transfer)", 1)),
    Line(25144, N, C(25047)),
    Line(25145, N, U),
    Line(25146, N, U),
    // the local inhabitants tax of the following fiscal year
    ByMethod(25147, T("・The local inhabitants tax bill will be issued by the local tax office and"),
             T("・Local inhabitants tax payable in four installments (The local tax bill will be"),
             T("・%4d Local inhabitants tax based on %4d income", 1, 0)),
    ByMethod(25148, T("sent to your home address in early June. Amount will be automatically"),
             T("issued by the local tax office and sent to your home address in early June):"),
             T("(See \"%4d Local inhabitants tax based on %4d income\")", 1, 0)),
    ByMethod(25149, T("withdrawn on June 30, %4d if paid via automatic bank transfer:", 1), E, E),
    ByMethod(25150, E, T("Amount due on June 30, %4d", 1), E),
    ByMethod(25151, E, T("Amount due on September 1, %4d", 1), T("Payment schedule of the above")),
    ByMethod(25152, T("Total local inhabitants tax due on June 30, %4d", 1), T("Amount due on October 31, %4d", 1),
             T("(To be withheld from monthly salary starting from June %4d through May %4d)", 1, 2)),
    ByMethod(25153, E, T("Amount due on February 2, %4d", 2), E),
    ByMethod(25154, E, E, T("June %4d", 1)),
    ByMethod(25155, E, T("Total local inhabitants tax on %4d income"), T("From July %4d to May %4d", 1, 2)),
    ByMethod(25156, E, T("The above local inhabitants tax may be paid in one lump sum installment by June 30, %4d", 1),
             E),
    ByMethod(25157, E, T("Some local tax jurisdictions outside Tokyo metropolitan area may provide a small rebate"), E),
    ByMethod(25158, E, T("for lump sum payment."), E),
    ByMethod(25159, E, E, C(14596)),
    ByMethod(25160, E, E, C(14597)),
    ByMethod(25161, E, E, T("× 11")),
    ByMethod(25163, E, E, U),
    ByMethod(25164, E, E, C(14606)),
    ByMethod(25165, E, E, U),
    ByMethod(25166, E, E, U),
    ByMethod(25167, E, E, C(25164)),
    ByMethod(25168, E, E, U),
    ByMethod(25169, E, E, U),
    ByMethod(25170, E, C(14592), E),
    ByMethod(25171, E, C(14593), E),
    ByMethod(25172, C(14605), C(14594), E),
    ByMethod(25173, U, E, E),
    ByMethod(25174, U, E, E),
    ByMethod(25175, E, C(14595), E),
    ByMethod(25176, E, U, E),
    ByMethod(25177, E, C(14605), E),
    ByMethod(25178, E, U, E),
    ByMethod(25179, E, U, E),
    // the provisional tax of the following year
    Line(25180, P, T("Tax on %4d income -", 1)),
    Line(25181, P, T("%4d Provisional tax payment for national income tax and special income tax for", 1)),
    Line(25182, P, T("reconstruction due on July 31, %4d", 1)),
    Line(25183, P, T("%4d Provisional tax payment for national income tax and special income tax for", 1)),
    Line(25184, P, T("reconstruction due on December 1, %4d", 1)),
    Line(25185, P, C(14588)),
    Line(25186, P, U),
    Line(25187, P, U),
    Line(25188, P, C(14589)),
    Line(25189, P, U),
    Line(25190, P, U),
    {},
};

constexpr RvFSSchedule kEnglish = {kRvFSScheduleSwitches, kRows};

// --- the national tax of the tax year --------------------------------------------------------------

RV_ITEM(CRvFS_2300_00020, CRvFSScheduleText, 25134, (25141, 25144, 15), kEnglish);
RV_ITEM(CRvFS_2300_00030, CRvFSScheduleText, 25135, (25191, 15, 25141), kEnglish);
RV_ITEM(CRvFS_2300_00470, CRvFSScheduleText, 25136, (25191, 15, 25141), kEnglish);
RV_ITEM(CRvFS_2300_00040, CRvFSScheduleText, 25137, (25191, 15, 25141), kEnglish);
RV_ITEM(CRvFS_2300_00050, CRvFSScheduleText, 25138, (25192, 15, 25038), kEnglish);
RV_ITEM(CRvFS_2300_00480, CRvFSScheduleText, 25139, (25192, 15, 25038), kEnglish);
RV_ITEM(CRvFS_2300_00060, CRvFSScheduleText, 25140, (25192, 15, 25038), kEnglish);
RV_ITEM(CRvFS_2300_00070, CRvFSScheduleAmount, 25141, (25191, 25083), kEnglish);
RV_ITEM(CRvFS_2300_00080, CRvFSScheduleText, 25142, (25191, 25141), kEnglish);
RV_ITEM(CRvFS_2300_00085, CRvFSScheduleText, 25143, (25191, 25141), kEnglish);
RV_ITEM(CRvFS_2300_00090, CRvFSScheduleAmount, 25144, (25192, 25047, 25038), kEnglish);
RV_ITEM(CRvFS_2300_00100, CRvFSScheduleText, 25145, (25192, 25038), kEnglish);
RV_ITEM(CRvFS_2300_00105, CRvFSScheduleText, 25146, (25192, 25038), kEnglish);

// --- the local inhabitants tax ---------------------------------------------------------------------

RV_ITEM(CRvFS_2300_00110, CRvFSScheduleText, 25147, (25193, 15), kEnglish);
RV_ITEM(CRvFS_2300_00120, CRvFSScheduleText, 25148, (25193, 15), kEnglish);
RV_ITEM(CRvFS_2300_00130, CRvFSScheduleText, 25149, (25193, 15), kEnglish);
RV_ITEM(CRvFS_2300_00140, CRvFSScheduleText, 25150, (25193, 15), kEnglish);
RV_ITEM(CRvFS_2300_00150, CRvFSScheduleText, 25151, (25193, 15), kEnglish);
RV_ITEM(CRvFS_2300_00160, CRvFSScheduleText, 25152, (25193, 15), kEnglish);
RV_ITEM(CRvFS_2300_00170, CRvFSScheduleText, 25153, (25193, 15), kEnglish);
RV_ITEM(CRvFS_2300_00180, CRvFSScheduleText, 25154, (25193, 15), kEnglish);
RV_ITEM(CRvFS_2300_00190, CRvFSScheduleText, 25155, (25193, 15), kEnglish);
RV_ITEM(CRvFS_2300_00200, CRvFSScheduleText, 25156, (25193, 15), kEnglish);
RV_ITEM(CRvFS_2300_00210, CRvFSScheduleText, 25157, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00220, CRvFSScheduleText, 25158, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00230, CRvFSScheduleAmount, 25159, (25193, 14596), kEnglish);
RV_ITEM(CRvFS_2300_00240, CRvFSScheduleAmount, 25160, (25193, 14597), kEnglish);
RV_ITEM(CRvFS_2300_00250, CRvFSScheduleText, 25161, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00260, CRvFSJulyToMay, 25162, (25193, 14622));
RV_ITEM(CRvFS_2300_00270, CRvFSScheduleText, 25163, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00280, CRvFSScheduleAmount, 25164, (25193, 14606), kEnglish);
RV_ITEM(CRvFS_2300_00290, CRvFSScheduleText, 25165, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00295, CRvFSScheduleText, 25166, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00300, CRvFSScheduleAmount, 25167, (25193, 25164), kEnglish);
RV_ITEM(CRvFS_2300_00310, CRvFSScheduleText, 25168, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00315, CRvFSScheduleText, 25169, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00320, CRvFSScheduleAmount, 25170, (25193, 14592), kEnglish);
RV_ITEM(CRvFS_2300_00330, CRvFSScheduleAmount, 25171, (25193, 14593), kEnglish);
RV_ITEM(CRvFS_2300_00340, CRvFSScheduleAmount, 25172, (25193, 14594, 14605), kEnglish);
RV_ITEM(CRvFS_2300_00350, CRvFSScheduleText, 25173, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00355, CRvFSScheduleText, 25174, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00360, CRvFSScheduleAmount, 25175, (25193, 14595), kEnglish);
RV_ITEM(CRvFS_2300_00370, CRvFSScheduleText, 25176, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00380, CRvFSScheduleAmount, 25177, (25193, 14605), kEnglish);
RV_ITEM(CRvFS_2300_00390, CRvFSScheduleText, 25178, (25193), kEnglish);
RV_ITEM(CRvFS_2300_00395, CRvFSScheduleText, 25179, (25193), kEnglish);

// --- the provisional tax ---------------------------------------------------------------------------

RV_ITEM(CRvFS_2300_00400, CRvFSScheduleText, 25180, (25194, 15, 14587), kEnglish);
RV_ITEM(CRvFS_2300_00410, CRvFSScheduleText, 25181, (25194, 15, 14587), kEnglish);
RV_ITEM(CRvFS_2300_00490, CRvFSScheduleText, 25182, (25194, 15, 14587), kEnglish);
RV_ITEM(CRvFS_2300_00420, CRvFSScheduleText, 25183, (25194, 15, 14587), kEnglish);
RV_ITEM(CRvFS_2300_00500, CRvFSScheduleText, 25184, (25194, 15, 14587), kEnglish);
RV_ITEM(CRvFS_2300_00430, CRvFSScheduleAmount, 25185, (25194, 14588, 14587), kEnglish);
RV_ITEM(CRvFS_2300_00440, CRvFSScheduleText, 25186, (25194, 14587), kEnglish);
RV_ITEM(CRvFS_2300_00445, CRvFSScheduleText, 25187, (25194, 14587), kEnglish);
RV_ITEM(CRvFS_2300_00450, CRvFSScheduleAmount, 25188, (25194, 14589, 14587), kEnglish);
RV_ITEM(CRvFS_2300_00460, CRvFSScheduleText, 25189, (25194, 14587), kEnglish);
RV_ITEM(CRvFS_2300_00465, CRvFSScheduleText, 25190, (25194, 14587), kEnglish);

// --- the choices -----------------------------------------------------------------------------------

RV_ITEM(CRvFS_2300_D2310_Sentaku1, CRvInput<CIDInputBOOL>, 25191, (), RvInitial(true));
RV_ITEM(CRvFS_2300_D2310_Sentaku2, CRvInput<CIDInputBOOL>, 25192, (), RvInitial(true));
RV_ITEM(CRvFS_2300_D2310_Sentaku3, CRvInput<CIDInputNumber>, 25193, (), RvxGetCyousyuHouInitValue);
RV_ITEM(CRvFS_2300_D2310_Sentaku4, CRvInput<CIDInputBOOL>, 25194, (), RvInitial(true));

}  // namespace

#include "DataModel/forms/foreign/FS/FS_2300.items.inc"
