// The rules of the income deductions that the income tax and the resident
// tax share.
//
// Each deduction of the return exists twice: once for the income tax and once
// for the resident tax. Both read the same inputs of the return form and work
// the same steps; they differ in their constants (bands, caps, amounts) and
// in the total income they compare with. So each rule is one base here, and
// each of the two items is one line over it with its own item ID, its own
// read list and its own constants:
//
//     RV_ITEM(CRvSICM_02010, CRvSICMCasualtyLoss, 7577, (5, 9418, ...), 7724);
//
// A band table is constant data of the rule: its bounds are inclusive upper
// bounds ("at most"), transcribed as the tax law states them.
//
// An input of the return form is read from the form-A item when the return
// kind (item 5) gives code 0 and from the form-B item otherwise, the code -1
// of an unknown kind included.
#pragma once

#include "DataModel/forms/kit/RvKit.h"

// --- the return form ------------------------------------------------------------------------------

// One input of page 1 or 2 of the return: its item on form A and on form B.
struct RvSICMFormItem {
    int a;
    int b;
};

// 1 when the return is on form A (the return kind's code is 0).
int RvSICMOnFormA();
// The item of the input on the form in use.
int RvSICMFormId(const RvSICMFormItem& item);

// A present amount below 0 becomes 0; null stays null.
CCmxIsValueBCD RvSICMFloor(const CCmxIsValueBCD& v);
// The amount rounded to whole yen, a fraction dropped (down) or raised (up).
CCmxIsValueBCD RvSICMYenDown(const CCmxIsValueBCD& v);
CCmxIsValueBCD RvSICMYenUp(const CCmxIsValueBCD& v);

// --- insurance premiums ---------------------------------------------------------------------------

// The bands of one kind of premiums x:
//   x <= first: x;  x <= second: x * 0.5 + add1;  x <= third: x * 0.25 + add2;
//   above: cap. Each product is raised to whole yen. A null x stays null.
struct RvSICMPremiumBands {
    const char* first;
    const char* second;
    const char* third;
    const char* add1;
    const char* add2;
    const char* cap;
};

CCmxIsValueBCD RvSICMPremiumDeduction(const CCmxIsValueBCD& x, const RvSICMPremiumBands& bands);

// The life-insurance premiums: the new and old bands, the cap of general
// life and of individual pension (each the new and old parts together), the
// cap of the whole deduction; and whether the premiums come from the rows of
// the salary withholding statements when the return's choice says so.
struct RvSICMLifeRule {
    RvSICMPremiumBands newBands;
    RvSICMPremiumBands oldBands;
    const char* groupCap;
    const char* totalCap;
    bool fromStatements;
};

// The life-insurance deduction: general life and individual pension each the
// old part alone when it reaches the group cap, else new and old together up
// to the cap; care and medical by the new bands; the three within the total
// cap. Null when all five premiums are null.
class CRvSICMLifeInsurance : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMLifeInsurance(const CRvIdMap& map, int id, const int* reads, const RvSICMLifeRule& rule);

    CCmxIsValueBCD GetShinKeiyakuKoujyo(const CCmxIsValueBCD& x) const;
    CCmxIsValueBCD GetKyuKeiyakuKoujyo(const CCmxIsValueBCD& x) const;

protected:
    int Calc() override;

private:
    // The old and new parts of one kind, within the group cap.
    CCmxIsValueBCD Group(const CCmxIsValueBCD& newPremiums, const CCmxIsValueBCD& oldPremiums) const;

    const RvSICMLifeRule& m_Rule;
};

// The earthquake-insurance premiums e and the old long-term non-life
// premiums d:
//   earthquake part: e times the rate (raised to whole yen) while e is at
//   most earthquakeLimit, else earthquakeCap;
//   long-term part: d while at most longFirst, d * 0.5 + longAdd (raised)
//   while at most longSecond, else longCap;
//   both parts within totalCap.
// The income tax takes e as it is; the resident tax takes half of it. How the
// salary withholding statements take part differs between the two: the
// income tax only raises e to the limit when a statement reaches it; the
// resident tax also drops d then, and can take both premiums from the
// statements' rows when the return's choice says so.
struct RvSICMEarthquakeRule {
    const char* rate;  // null: e as it is
    const char* earthquakeLimit;
    const char* earthquakeCap;
    const char* longFirst;
    const char* longSecond;
    const char* longAdd;
    const char* longCap;
    const char* totalCap;
    bool resident;
};

class CRvSICMEarthquake : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMEarthquake(const CRvIdMap& map, int id, const int* reads, const RvSICMEarthquakeRule& rule);

protected:
    int Calc() override;

private:
    // 1 when the withholding statements are in the return and one of their
    // rows holds an earthquake deduction of 50,000 or more.
    bool StatementAtLimit();
    CCmxIsValueBCD LongTermPart(const CCmxIsValueBCD& d) const;

    const RvSICMEarthquakeRule& m_Rule;
};

// --- losses and expenses --------------------------------------------------------------------------

// The casualty-loss deduction: the loss less what was made good, less a tenth
// of the total income amount (the item given), or the disaster-related
// expenses less 50,000, whichever is larger. Null without a loss amount.
class CRvSICMCasualtyLoss : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMCasualtyLoss(const CRvIdMap& map, int id, const int* reads, int totalIncome);

protected:
    int Calc() override;

private:
    int m_TotalIncome;
};

// The medical-expense deduction: the expenses less what was made good less
// 5 % of the total income amount (at most 100,000), within 2,000,000; only
// while the choice in force (7581) is a present 1, the self-medication case:
// less 12,000, within 88,000. Null without expenses paid.
class CRvSICMMedical : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvSICMMedical(const CRvIdMap& map, int id, const int* reads, int totalIncome);

protected:
    int Calc() override;

private:
    int m_TotalIncome;
};

// --- personal status ------------------------------------------------------------------------------

// What the personal-status deductions of one tax need: the total income they
// compare with, their amounts, and whether a dependant or the spouse is
// counted only by its view code (the income tax) or without it (the resident
// tax).
struct RvSICMPersonalRule {
    int totalIncome;
    const char* widow;         // the widow deduction
    const char* singleParent;  // the single-parent deduction
    const char* student;       // the working-student deduction
    const char* ordinary;      // per disabled person, ordinary
    const char* special;       // per disabled person, special
    const char* together;      // per disabled person, special and living together
    int spouseCounted;         // the flag that the spouse counts
    bool viewCodes;            // the dependants' and the spouse's view codes take part
};

// The widow, single-parent and working-student deductions: a fixed amount or
// null.
enum class RvSICMStatus { Widow, SingleParent, Student };
class CRvSICMStatus : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMStatus(const CRvIdMap& map, int id, const int* reads, const RvSICMPersonalRule& rule, RvSICMStatus kind);

protected:
    int Calc() override;

private:
    bool WidowApplies(const CCmxIsValueBCD& income);
    const RvSICMPersonalRule& m_Rule;
    RvSICMStatus m_Kind;
};

// The disability deduction: the taxpayer, the counted spouse and the counted
// dependants by their disability kinds; null when nobody is disabled.
class CRvSICMDisability : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMDisability(const CRvIdMap& map, int id, const int* reads, const RvSICMPersonalRule& rule);

protected:
    int Calc() override;

private:
    const RvSICMPersonalRule& m_Rule;
};

// --- spouse ---------------------------------------------------------------------------------------

// One row of the special spouse table: the spouse's income from which it
// applies and the amounts for the taxpayer's total income at most 9,000,000,
// up to 9,500,000 and up to 10,000,000.
struct RvSICMSpecialSpouseRow {
    const char* from;
    const char* upTo9000000;
    const char* upTo9500000;
    const char* upTo10000000;
};

// The spouse deductions of one tax: the total income, the flags of the
// spouse counted and of the deduction applying, the spouse deduction by band
// (general and elderly for a total income at most 9,000,000, 9,500,000 and
// 10,000,000) and the special spouse table (ended by a null row). The
// resident tax may take the spouse's income from another item (switch and
// item, -1 for none).
struct RvSICMSpouseRule {
    int totalIncome;
    int counted;
    int applies;
    const char* general[3];
    const char* elderly[3];
    const RvSICMSpecialSpouseRow* special;
    int incomeSwitch;
    int otherIncome;
};

// The spouse's income that the spouse tests read.
CCmxIsValueBCD RvSICMSpouseIncome(const RvSICMSpouseRule& rule);

// The spouse counts: relation "扶養" or "所得金額調整控除", a name, an income
// of at most 480,000 (an empty income passes). Never null.
class CRvSICMSpouseCounted : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSICMSpouseCounted(const CRvIdMap& map, int id, const int* reads, const RvSICMSpouseRule& rule);

protected:
    int Calc() override;

private:
    const RvSICMSpouseRule& m_Rule;
};

// The spouse deduction applies: the spouse counts, the total income is at
// most 10,000,000 and the relation is "扶養". Never null.
class CRvSICMSpouseApplies : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSICMSpouseApplies(const CRvIdMap& map, int id, const int* reads, const RvSICMSpouseRule& rule);

protected:
    int Calc() override;

private:
    const RvSICMSpouseRule& m_Rule;
};

// The spouse deduction by the band of the total income, the elderly amount
// for a spouse of 70 or more; null when it does not apply.
class CRvSICMSpouse : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMSpouse(const CRvIdMap& map, int id, const int* reads, const RvSICMSpouseRule& rule);

protected:
    int Calc() override;

private:
    const RvSICMSpouseRule& m_Rule;
};

// The special spouse deduction: the row of the highest bound that the
// spouse's income reaches, the column of the taxpayer's total income.
class CRvSICMSpecialSpouse : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMSpecialSpouse(const CRvIdMap& map, int id, const int* reads, const RvSICMSpouseRule& rule);

protected:
    int Calc() override;

private:
    const RvSICMSpouseRule& m_Rule;
};

// --- dependants and the basic deduction -----------------------------------------------------------

// The dependant deduction of one tax: the amount of each dependant kind
// (general, specified, elderly, elderly parent living together; the young
// have none) and whether the dependant's view code takes part.
struct RvSICMDependantRule {
    const char* kinds[4];
    bool viewCodes;
};

// The deduction of the dependant of this row: null for a row without a name,
// another relation than "扶養", a view code other than 0 or 2 (where it takes
// part), a dependant abroad without a category, a young dependant, and a kind
// position that the age band's list does not have.
class CRvSICMDependantRow : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    CRvSICMDependantRow(const CRvIdMap& map, int id, const int* reads, const RvSICMDependantRule& rule);

protected:
    int Calc() override;

private:
    const RvSICMDependantRule& m_Rule;
};

// The sum of every row of the first read item, null when no row holds an
// amount.
class CRvSICMRowTotal : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMRowTotal(const CRvIdMap& map, int id, const int* reads);

protected:
    int Calc() override;
};

// The basic deduction by the band of the total income (the first read
// item): at most 24,000,000, 24,500,000 and 25,000,000 (an empty income is
// in the first band); null above.
struct RvSICMBasicRule {
    const char* amounts[3];
};
class CRvSICMBasic : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMBasic(const CRvIdMap& map, int id, const int* reads, const RvSICMBasicRule& rule);

protected:
    int Calc() override;

private:
    const RvSICMBasicRule& m_Rule;
};
