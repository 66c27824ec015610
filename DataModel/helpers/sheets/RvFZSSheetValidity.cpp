#include "DataModel/helpers/sheets/RvFZSSheetValidity.h"

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"

namespace {

using PageTest = int (*)();

// One page: its sheet kind and its data tests (any one holding enables the
// page; none means the sheet kind alone decides). The comments give the
// group model and the page title.
struct FZSPage {
    RvSinkokusyoKubun kind;
    PageTest tests[2];
};

const FZSPage kFZSPages[] = {
    {4010, {}},                    //  0 FZS_01X0Group      Resident P1
    {4010, {}},                    //  1 FZS_01X0Group      Resident P2
    {4020, {}},                    //  2 FZS_0200Group      Travel
    {4030, {}},                    //  3 FZS_0300Group      Comp-Input
    {4040, {RvxIsValidFZS_0700}},  //  4 FZS_07X0_08X0Group Comp-Final (NPR) P1
    {4040, {RvxIsValidFZS_0710}},  //  5 FZS_07X0_08X0Group Comp-Final (NPR) P2
    {4040, {RvxIsValidFZS_0800}},  //  6 FZS_07X0_08X0Group Comp-Final (PR) P1
    {4040, {RvxIsValidFZS_0810}},  //  7 FZS_07X0_08X0Group Comp-Final (PR) P2
    {4050, {}},                    //  8 FZS_09X0Group      Computation P1
    {4050, {RvxIsValidFZS_0910}},  //  9 FZS_09X0Group      Computation P2
    {4060, {}},                    // 10 FZS_1000Group      FTC-Foreign source
    {4070, {}},                    // 11 FZS_11X0Group      FTC P1
    {4070, {}},                    // 12 FZS_11X0Group      FTC P2
    {4070, {}},                    // 13 FZS_11X0Group      FTC P3
    {4080, {}},                    // 14 FZS_0400Group      Comp-WP Summary
    {4090, {RvxIsValidFZS_05X0}},  // 15 FZS_05X0_06X0Group Comp-WP (NPR) P1
    {4090, {RvxIsValidFZS_05X0}},  // 16 FZS_05X0_06X0Group Comp-WP (NPR) P2
    {4090, {RvxIsValidFZS_05X0}},  // 17 FZS_05X0_06X0Group Comp-WP (NPR) P3
    {4090, {RvxIsValidFZS_06X0}},  // 18 FZS_05X0_06X0Group Comp-WP (PR) P1
    {4090, {RvxIsValidFZS_06X0}},  // 19 FZS_05X0_06X0Group Comp-WP (PR) P2
    {4090, {RvxIsValidFZS_06X0}},  // 20 FZS_05X0_06X0Group Comp-WP (PR) P3
    {4100, {}},                    // 21 FZS_1300Group      NR Comp-Input
    {4110, {}},                    // 22 FZS_1400Group      NR Computation
    {4120, {}},                    // 23 FZS_1200Group      NR T/R
    {4130, {}},                    // 24 FZS_1500Group      Filing Instruction
    {4140, {}},                    // 25 FZS_1600Group      Payment Schedule
    {4150, {}},
    {4160, {}},
    {4170, {}},
    {4180, {}},  // 26-37 FZS_5XX0Group   the appointment
    {4190, {}},
    {4200, {}},
    {4210, {}},
    {4220, {}},  //       and cancellation notices
    {4230, {}},
    {4240, {}},
    {4250, {}},
    {4260, {}},
};

constexpr int kFZSPageCount = static_cast<int>(sizeof(kFZSPages) / sizeof(kFZSPages[0]));
static_assert(kFZSPageCount == 38, "one row for every page of the module");

int IsFlagOn(int id, int row) { return static_cast<int>(CIDObject::zGetBOOLValue(id, row)) != 0; }

// 1 when a company of the kind has a detail row with its code and the flag
// on. A null company code refers to no detail row.
int HasFlaggedCompanyRow(int companyKind, int flagID)
{
    const int companies = CIDObject::zGetArraySize(RVX_ID_FZS0300_KAISHA_STRUCT);
    const int details = CIDObject::zGetArraySize(RVX_ID_FZS0300_MEISAI_STRUCT);
    for (int a = 0; a < companies; ++a) {
        const CCmxIsValueBCD kind = CIDObject::zGetBCDValue(RVX_ID_FZS0300_KAISHA_KIND, a);
        if (kind.IsNull() || kind.GetInt() != companyKind)
            continue;
        const CCmxIsValueBCD code = CIDObject::zGetBCDValue(RVX_ID_FZS0300_KAISHA_CODE, a);
        if (code.IsNull())
            continue;
        for (int i = 0; i < details; ++i) {
            if (CIDObject::zGetBCDValue(RVX_ID_FZS0300_MEISAI_CODE, i) == code && IsFlagOn(flagID, i))
                return 1;
        }
    }
    return 0;
}

int HasFlaggedDetailRow(int flagID)
{
    const int details = CIDObject::zGetArraySize(RVX_ID_FZS0300_MEISAI_STRUCT);
    for (int i = 0; i < details; ++i) {
        if (IsFlagOn(flagID, i))
            return 1;
    }
    return 0;
}

}  // namespace

int RvxIsValidFZSSheet(RvxFZSSheet page)
{
    const int index = static_cast<int>(page);
    if (index < 0 || index >= kFZSPageCount)
        return 0;
    const FZSPage& row = kFZSPages[index];
    if (!RvAxChkSinkokusyoKubun(row.kind))
        return 0;
    if (!row.tests[0])
        return 1;
    for (PageTest test : row.tests) {
        if (test && test())
            return 1;
    }
    return 0;
}

int RvxIsValidFZSSheetDisplay(RvxFZSSheet page)
{
    if (RvxIsValidFZSSheet(page))
        return 1;
    switch (static_cast<int>(page)) {
    case RvxFZSSheetCompFinalNprP1: return RvxIsEmptyFZS_07X0_FZS_08X0();
    case RvxFZSSheetCompWpNprP1:
    case RvxFZSSheetCompWpNprP2:
    case RvxFZSSheetCompWpNprP3: return RvxIsEmptyFZS_05X0_FZS_06X0();
    default: return 0;
    }
}

int RvxIsValidFZS_0700() { return HasFlaggedCompanyRow(0, RVX_ID_FZS0300_MEISAI_NPR); }
int RvxIsValidFZS_0710() { return HasFlaggedCompanyRow(1, RVX_ID_FZS0300_MEISAI_NPR); }
int RvxIsValidFZS_0800() { return HasFlaggedCompanyRow(0, RVX_ID_FZS0300_MEISAI_PR); }
int RvxIsValidFZS_0810() { return HasFlaggedCompanyRow(1, RVX_ID_FZS0300_MEISAI_PR); }

int RvxIsValidFZS_05X0() { return HasFlaggedDetailRow(RVX_ID_FZS0300_MEISAI_NPR); }
int RvxIsValidFZS_06X0() { return HasFlaggedDetailRow(RVX_ID_FZS0300_MEISAI_PR); }

int RvxIsValidFZS_0910() { return RvAxChkSinkokusyoKubun(50) || RvAxChkSinkokusyoKubun(60) ? 1 : 0; }

int RvxIsEmptyFZS_05X0_FZS_06X0() { return !RvxIsValidFZS_05X0() && !RvxIsValidFZS_06X0() ? 1 : 0; }

int RvxIsEmptyFZS_07X0_FZS_08X0()
{
    return !RvxIsValidFZS_0700() && !RvxIsValidFZS_0710() && !RvxIsValidFZS_0800() && !RvxIsValidFZS_0810() ? 1 : 0;
}
