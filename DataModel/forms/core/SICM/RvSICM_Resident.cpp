// The resident-tax deductions: casualty loss, insurance premiums and medical
// expenses, the taxpayer's personal status, the spouse, the dependants and
// the basic deduction.
//
// Each is the rule of its income-tax twin (RvSICM_DeductionRules.h) with the
// resident tax's constants and its total income (7758) or total income
// amount (7761); the tax calculation sheet takes them over.
#include "DataModel/forms/core/SICM/RvSICM_DeductionRules.h"

namespace {

// --- casualty loss, insurance premiums, medical expenses ------------------------------------------

constexpr RvSICMLifeRule kLife{
    {"12000", "32000", "56000", "6000", "14000", "28000"},   // new contracts
    {"15000", "40000", "70000", "7500", "17500", "35000"},   // old contracts
    "28000",
    "70000",
    true,
};

constexpr RvSICMEarthquakeRule kEarthquake{
    "0.5", "50000", "25000", "5000", "15000", "2500", "10000", "25000", true,
};

RV_ITEM(CRvSICM_07010, CRvSICMCasualtyLoss, 7796, (5, 9418, 9419, 9420, 8773, 8774, 8775, 7761), 7761);
RV_ITEM(CRvSICM_07020, CRvSICMEarthquake, 7797, (5, 9381, 9387, 8736, 8742, 17622, 17587, 375, 371, 8826, 9531, 17614),
        kEarthquake);
RV_ITEM(CRvSICM_07030, CRvSICMLifeInsurance, 7798,
        (5, 8706, 8718, 8730, 8712, 8724, 9351, 9363, 9375, 9357, 9369, 8826, 9531, 375, 371, 17594, 17597, 17596, 17595, 17598),
        kLife);
RV_ITEM(CRvSICM_07040, CRvSICMMedical, 7799, (5, 9058, 9059, 8504, 8505, 7761, 7581), 7761);

// --- personal status and the basic deduction ------------------------------------------------------

constexpr RvSICMPersonalRule kPersonal{
    7758, "260000", "300000", "260000", "260000", "300000", "530000", 7805, false,
};
constexpr RvSICMBasicRule kBasic{{"430000", "290000", "150000"}};

RV_ITEM(CRvSICM_07080, CRvSICMStatus, 7800, (70, 73, 7758, 333, 261, 286, 72), kPersonal, RvSICMStatus::Widow);
RV_ITEM(CRvSICM_07085, CRvSICMStatus, 7801, (70, 73, 7758), kPersonal, RvSICMStatus::SingleParent);
RV_ITEM(CRvSICM_07090, CRvSICMStatus, 7802, (74, 7758), kPersonal, RvSICMStatus::Student);
RV_ITEM(CRvSICM_07100, CRvSICMDisability, 7803, (4, 68, 98, 89, 261, 286, 275, 7805), kPersonal);
RV_ITEM(CRvSICM_07190, CRvSICMBasic, 7821, (7758), kBasic);

// --- spouse and dependants ------------------------------------------------------------------------

constexpr RvSICMSpecialSpouseRow kSpecialSpouse[] = {
    {"480001", "330000", "220000", "110000"},  {"1000001", "310000", "210000", "110000"},
    {"1050001", "260000", "180000", "90000"},  {"1100001", "210000", "140000", "70000"},
    {"1150001", "160000", "110000", "60000"},  {"1200001", "110000", "80000", "40000"},
    {"1250001", "60000", "40000", "20000"},    {"1300001", "30000", "20000", "10000"},
    {"1330001", "0", "0", "0"},                {nullptr, nullptr, nullptr, nullptr},
};

// The spouse's income is item 101 while the switch 99 is set.
constexpr RvSICMSpouseRule kSpouse{
    7758,
    7805,
    7806,
    {"330000", "220000", "110000"},
    {"380000", "260000", "130000"},
    kSpecialSpouse,
    99,
    101,
};

constexpr RvSICMDependantRule kDependants{{"330000", "450000", "380000", "450000"}, false};

RV_ITEM(CRvSICM_07111, CRvSICMSpouseCounted, 7805, (98, 79, 87, 99, 101), kSpouse);
RV_ITEM(CRvSICM_07112, CRvSICMSpouseApplies, 7806, (7805, 7758, 98), kSpouse);
RV_ITEM(CRvSICM_07110, CRvSICMSpouse, 7804, (7806, 86, 7758), kSpouse);
RV_ITEM(CRvSICM_07120, CRvSICMSpecialSpouse, 7807, (7758, 79, 99, 87, 101, 98), kSpouse);
RV_ITEM(CRvSICM_07131, CRvSICMDependantRow, 7809, (268, 261, 273, 286, 277, 279), kDependants);
RV_ITEM(CRvSICM_07130, CRvSICMRowTotal, 7808, (7809));

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_Resident.items.inc"
