// The bring flags of the transmission form's checklist: each says from the
// form selection and the return's figures whether a document belongs in the
// list. Every flag is 0 (never null) unless its condition holds. The flags
// of one condition are data (SOSH_Rules.h); those of several steps are
// written out below.
#include "DataModel/forms/attachments/SOSH/SOSH_Rules.h"

namespace {

using sosh::AtLeastOne;
using sosh::HasValue;
using sosh::InTaxYear;
using sosh::Selected;

// --- the return's pages, the statements and the breakdowns ---------------------------------------

RV_ITEM(CRvSOSH_010_00090_BringFlag, CRvSoshRule, 18389, (375, 371), {NotSel(8010)});
RV_ITEM(CRvSOSH_010_00120_BringFlag, CRvSoshRule, 18392, (375, 371), {NotSel(8010), Sel(50)});
RV_ITEM(CRvSOSH_010_00150_BringFlag, CRvSoshRule, 18395, (375, 371), {NotSel(8010), Sel(60)});
RV_ITEM(CRvSOSH_010_00210_BringFlag, CRvSoshRule, 18398, (375, 371), {Sel(70, 80, 110, 120, 145)});
RV_ITEM(CRvSOSH_010_00240_BringFlag, CRvSoshRule, 18402, (375, 371), {Sel(100, 140)});
RV_ITEM(CRvSOSH_010_00250_BringFlag, CRvSoshRule, 18404, (5, 2968, 375, 371), {FormB(), Has(2968), NotSel(100, 140)});
RV_ITEM(CRvSOSH_010_00270_BringFlag, CRvSoshRule, 18406, (375, 371), {Sel(90, 130)});
RV_ITEM(CRvSOSH_010_00280_BringFlag, CRvSoshRule, 18408, (5, 2979, 375, 371), {FormB(), Has(2979), NotSel(90, 130)});
RV_ITEM(CRvSOSH_010_00330_BringFlag, CRvSoshRule, 18410, (375, 371), {Sel(150)});
RV_ITEM(CRvSOSH_010_00340_BringFlag, CRvSoshRule, 18412, (375, 371), {Sel(150)});
RV_ITEM(CRvSOSH_010_00360_BringFlag, CRvSoshRule, 18414, (375, 371), {Sel(230)});
RV_ITEM(CRvSOSH_010_00370_BringFlag, CRvSoshRule, 18416, (375, 371, 3087, 3102, 3117, 3145, 3174),
        {Sel(50, 60), Has(3087, 3102, 3117, 3145, 3174), NotSel(230)});
RV_ITEM(CRvSOSH_010_00390_BringFlag, CRvSoshRule, 18418, (375, 371), {NotSel(8010), Sel(235)});
RV_ITEM(CRvSOSH_010_00400_BringFlag, CRvSoshRule, 18420, (5, 3047, 3059, 375, 371),
        {FormB(), Has(3047, 3059), NotSel(235)});
RV_ITEM(CRvSOSH_010_00420_BringFlag, CRvSoshRule, 18422, (375, 371), {Sel(220, 300)});
RV_ITEM(CRvSOSH_010_00430_BringFlag, CRvSoshRule, 18424, (375, 371, 3197, 3205),
        {Sel(50, 60), HasAt0(3197, 3205), NotSel(220, 300)});

// Business income entered in the income data dialog without its statement
// (form B, none of the business statements selected), or business-type
// miscellaneous revenue with the year before last's revenue over 10,000,000
// and no miscellaneous-income statement.
class CRvSOSH_010_00220_BringFlag : public CRvSoshSteps {
public:
    static constexpr int kId = 18400;
    static constexpr int kReads[] = {5, 2957, 375, 371, 3029, 18951, -1};
    explicit CRvSOSH_010_00220_BringFlag(const CRvIdMap& map = kRvSameIds) : CRvSoshSteps(map)
    {
        Register(kId, kReads);
    }

protected:
    bool Decide() override
    {
        bool value = false;
        if (sosh::FormB() && HasValue(2957) && !Selected(70) && !Selected(80) && !Selected(110) && !Selected(120))
            value = true;
        const CCmxIsValueBCD before = Num(18951);
        if (HasValue(3029) && !before.IsNull() && before > CCmxIsValueBCD("10000000") && !Selected(145))
            value = true;
        return value;
    }
};

// --- medical expenses ----------------------------------------------------------------------------

// The statement of the deduction in force was made: the ordinary statement
// (160) for the ordinary deduction, the self-medication one (170) for that.
class CRvSOSH_010_00960_BringFlag : public CRvSoshSteps {
public:
    static constexpr int kId = 18428;
    static constexpr int kReads[] = {7581, 375, 371, -1};
    explicit CRvSOSH_010_00960_BringFlag(const CRvIdMap& map = kRvSameIds) : CRvSoshSteps(map)
    {
        Register(kId, kReads);
    }

protected:
    bool Decide() override
    {
        const int m = sosh::MedicalKind();
        return (m == 0 && Selected(160)) || (m == 1 && Selected(170));
    }
};

// The deduction is claimed without the statement of the deduction in force.
class CRvSOSH_010_00970_BringFlag : public CRvSoshSteps {
public:
    static constexpr int kId = 18432;
    static constexpr int kReads[] = {7581, 5, 8507, 9061, 375, 371, -1};
    explicit CRvSOSH_010_00970_BringFlag(const CRvIdMap& map = kRvSameIds) : CRvSoshSteps(map)
    {
        Register(kId, kReads);
    }

protected:
    bool Decide() override
    {
        const int m = sosh::MedicalKind();
        if (sosh::MedicalAmount().IsNull() || m == -1)
            return false;
        return (m == 0 && !Selected(160)) || (m == 1 && !Selected(170));
    }
};

RV_ITEM(CRvSOSH_010_01120_BringFlag, CRvSoshRule, 18430, (375, 371, 7581, 10721),
        {Medical(0), Sel(160), NotEmpty(10721)});
RV_ITEM(CRvSOSH_010_00990_BringFlag, CRvSoshRule, 18434, (375, 371), {NotSel(8010), Sel(3050)});
RV_ITEM(CRvSOSH_010_01000_BringFlag, CRvSoshRule, 18436, (375, 371), {Sel(3050)});
RV_ITEM(CRvSOSH_010_01020_BringFlag, CRvSoshRule, 18438, (7581, 375, 371), {Medical(1), Sel(170)});
RV_ITEM(CRvSOSH_010_01030_BringFlag, CRvSoshRule, 18440, (5, 8507, 9061, 7581, 375, 371),
        {Claimed(), Medical(1), NotSel(170)});

// --- insurance premiums --------------------------------------------------------------------------

RV_ITEM(CRvSOSH_010_00590_BringFlag, CRvSoshRule, 18443, (375, 371, 17843, 17844),
        {NotSel(8010), Sel(3040), Has(17843, 17844)});
RV_ITEM(CRvSOSH_010_00620_BringFlag, CRvSoshRule, 18448, (375, 371, 17812, 17813, 17814),
        {NotSel(8010), Sel(3040), Has(17812, 17813, 17814)});
RV_ITEM(CRvSOSH_010_00650_BringFlag, CRvSoshRule, 18453,
        (375, 371, 17853, 17854, 17858, 17859, 17863, 17864, 17868, 17869, 17873, 17874, 17878, 17879, 17883, 17884),
        {NotSel(8010), Sel(3040),
         Has(17853, 17854, 17858, 17859, 17863, 17864, 17868, 17869, 17873, 17874, 17878, 17879, 17883, 17884)});

// National pension premiums deducted (9022) and found among the social
// insurance rows of page 2 (code 1, a kind naming the national pension and
// at least 1 yen) or, with the certificate sheet 3041 selected, among the
// kinds of its certificates; with the certificate sheet 3040 selected only
// while it holds no certificate of social insurance.
class CRvSOSH_010_00600_BringFlag : public CRvSoshSteps {
public:
    static constexpr int kId = 18445;
    static constexpr int kReads[] = {375, 371, 9022, 9325, 17843, 17844, 9324, 9327, -1};
    explicit CRvSOSH_010_00600_BringFlag(const CRvIdMap& map = kRvSameIds) : CRvSoshSteps(map)
    {
        Register(kId, kReads);
    }

protected:
    bool Decide() override
    {
        const char* const pension = "国民年金";
        bool found = false;
        if (!Selected(3041)) {
            const int rows = CIDObject::zGetArraySize(9324);
            for (int j = 0; j < rows && !found; ++j)
                found = CIDObject::zGetBCDValue(9324, j).GetInt() == 1 &&
                        sosh::Contains(CIDObject::zGetStringValue(9325, j), pension) &&
                        AtLeastOne(CIDObject::zGetBCDValue(9327, j));
        } else {
            const int rows = CIDObject::zGetArraySize(17843);
            for (int i = 0; i < rows && !found; ++i)
                found = sosh::Contains(CIDObject::zGetStringValue(17843, i), pension);
        }
        if (NumAt(9022, 0).IsNull() || !found)
            return false;
        return !Selected(3040) || (!HasValue(17843) && !HasValue(17844));
    }
};

// Small-business mutual-aid premiums deducted and paid, without their
// certificates on sheet 3040.
class CRvSOSH_010_00630_BringFlag : public CRvSoshSteps {
public:
    static constexpr int kId = 18450;
    static constexpr int kReads[] = {375, 371, 9024, 17812, 17813, 17814, 9347, -1};
    explicit CRvSOSH_010_00630_BringFlag(const CRvIdMap& map = kRvSameIds) : CRvSoshSteps(map)
    {
        Register(kId, kReads);
    }

protected:
    bool Decide() override
    {
        if (NumAt(9024, 0).IsNull() || !AtLeastOne(NumAt(9347, 0)))
            return false;
        return !Selected(3040) || (!HasValue(17812) && !HasValue(17813) && !HasValue(17814));
    }
};

// Life insurance premiums deducted without their certificates on sheet
// 3040, else earthquake insurance premiums deducted without theirs.
class CRvSOSH_010_00660_BringFlag : public CRvSoshSteps {
public:
    static constexpr int kId = 18455;
    static constexpr int kReads[] = {375,   371,   9026,  9028,  17853, 17854, 17858, 17859, 17863,
                                     17864, 17868, 17869, 17873, 17874, 17878, 17879, 17883, 17884,
                                     9353,  9359,  9365,  9371,  9377,  9383,  9389,  -1};
    explicit CRvSOSH_010_00660_BringFlag(const CRvIdMap& map = kRvSameIds) : CRvSoshSteps(map)
    {
        Register(kId, kReads);
    }

protected:
    bool Decide() override
    {
        if (!NumAt(9026, 0).IsNull() && AnyAtLeastOne({9353, 9359, 9365, 9371, 9377})) {
            if (!Selected(3040) || NoneHas({17853, 17854, 17858, 17859, 17863, 17864, 17868, 17869, 17873, 17874}))
                return true;
        }
        if (!NumAt(9028, 0).IsNull() && AnyAtLeastOne({9383, 9389}))
            return !Selected(3040) || NoneHas({17878, 17879, 17883, 17884});
        return false;
    }

private:
    bool AnyAtLeastOne(std::initializer_list<int> ids)
    {
        for (int id : ids)
            if (AtLeastOne(NumAt(id, 0)))
                return true;
        return false;
    }
    static bool NoneHas(std::initializer_list<int> ids)
    {
        for (int id : ids)
            if (HasValue(id))
                return false;
        return true;
    }
};

// --- donations and housing loans -----------------------------------------------------------------

RV_ITEM(CRvSOSH_010_00680_BringFlag, CRvSoshRule, 18458, (375, 371), {NotSel(8010), Sel(3070)});

// A donation deduction or credit on the selected return page 1 (form A, 10,
// else form B, 30) without the donation receipts of sheet 3070.
class CRvSOSH_010_00690_BringFlag : public CRvSoshSteps {
public:
    static constexpr int kId = 18460;
    static constexpr int kReads[] = {375, 371, 8508, 8518, 9062, 9075, -1};
    explicit CRvSOSH_010_00690_BringFlag(const CRvIdMap& map = kRvSameIds) : CRvSoshSteps(map)
    {
        Register(kId, kReads);
    }

protected:
    bool Decide() override
    {
        int deduction = -1, credit = -1;
        if (Selected(10)) {
            deduction = 8508;
            credit = 8518;
        } else if (Selected(30)) {
            deduction = 9062;
            credit = 9075;
        }
        if (deduction == -1)
            return false;
        return (!NumAt(deduction, 0).IsNull() || !NumAt(credit, 0).IsNull()) && !Selected(3070);
    }
};

// The balance certificates entered on sheet 3080 (unless the housing-loan
// statement is of a first year), or, for a first year's statement of a
// claimed credit, a text of that statement.
class CRvSOSH_010_00710_BringFlag : public CRvSoshSteps {
public:
    static constexpr int kId = 18463;
    static constexpr int kReads[] = {375,   371,   10867, 10900, 8516,  9073,  10921, 10922, 11234,
                                     11235, 11236, 11237, 11238, 11239, 11240, 11241, -1};
    explicit CRvSOSH_010_00710_BringFlag(const CRvIdMap& map = kRvSameIds) : CRvSoshSteps(map)
    {
        Register(kId, kReads);
    }

protected:
    bool Decide() override
    {
        const bool firstYear = InTaxYear(10867) || InTaxYear(10900);
        if (!Selected(8010) && Selected(3080) && (!Selected(200) || !firstYear))
            return true;
        const int credit = Selected(10) ? 8516 : Selected(30) ? 9073 : -1;
        if (credit == -1 || NumAt(credit, 0).IsNull() || !Selected(200) || !firstYear)
            return false;
        for (int id : {10921, 10922, 11234, 11235, 11236, 11237, 11238, 11239, 11240, 11241})
            if (sosh::AnyRowText(id))
                return true;
        return false;
    }
};

// The housing-loan credit claimed (9073) with a first year's statement, or
// without balance certificates on sheet 3080 and not from the salary slips
// alone (9072 other than 1), unless a first year's statement is made.
class CRvSOSH_010_00720_BringFlag : public CRvSoshSteps {
public:
    static constexpr int kId = 18466;
    static constexpr int kReads[] = {375, 371, 9073, 10867, 10900, 9072, -1};
    explicit CRvSOSH_010_00720_BringFlag(const CRvIdMap& map = kRvSameIds) : CRvSoshSteps(map)
    {
        Register(kId, kReads);
    }

protected:
    bool Decide() override
    {
        if (NumAt(9073, 0).IsNull())
            return false;
        const bool firstYear = RvxIsTouNendo(10867, 0) == 1 || RvxIsTouNendo(10900, 0) == 1;
        if (Selected(200) && firstYear)
            return true;
        if (Selected(3080) || NumAt(9072, 0) == CCmxIsValueBCD("1"))
            return false;
        return !Selected(200) || (RvxIsTouNendo(10867, 0) == 0 && RvxIsTouNendo(10900, 0) == 0);
    }
};

}  // namespace

#include "DataModel/forms/attachments/SOSH/SOSH_010_Flags.items.inc"
