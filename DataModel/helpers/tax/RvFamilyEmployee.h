// The family employees of a return that is not blue: who counts as one, and
// the limits of the deduction each takes (Income Tax Act art. 57(3)); the
// business tax takes the same persons and limits (Local Tax Act art.
// 72-49-12). Also the months the business ran in the year, which both the
// business tax and the family employees' test of the months need.
//
// A family employee is a spouse or a relative of relation kind 1 ("専従者"),
// named, 15 or more at the year's end (art. 57(1), which art. 57(3) takes),
// who worked in the taxpayer's business more than six months of the year,
// or, where the business ran only part of the year, more than half the
// months it ran (Order art. 165(1)). The months of work are the person's
// white months summed over the four kinds (a person may work in the shop
// part of the year and on the farm the rest); a person without any months
// entered worked the whole year, as a user who leaves the boxes empty
// expects. An unknown age (no date of birth) does not keep a person out.
//
// The figures are those of the tax year 2024; another tax year needs them
// looked at again.
#pragma once

#include "values/CmxIsValueBCD.h"

#include <vector>

// The limits of one family employee's deduction (Income Tax Act art.
// 57(3)(i)): the spouse's and any other relative's.
inline constexpr const char* kRvFamilyEmployeeSpouseLimit2024 = "860000";
inline constexpr const char* kRvFamilyEmployeeRelativeLimit2024 = "500000";
// The youngest family employee at the year's end (Income Tax Act art. 57(1)).
inline constexpr int kRvFamilyEmployeeMinimumAge2024 = 15;
// More than one n-th of the months the business ran (Order art. 165(1): more
// than six of twelve months, or more than half of a shorter period).
inline constexpr int kRvFamilyEmployeeShareOfPeriod2024 = 2;

// The months the business ran in the year, from the return form code (1 form
// B; page 2 of form B alone holds a start or abolition), the code of the
// start-or-abolition choice (9527: 1 start, 2 abolition) and its month
// (9501): from the start month to December (13 - month; 0 for a month
// outside 1 to 12), from January to the abolition month, else 12.
CCmxIsValueBCD RvBusinessMonths(int formCode, int startOrAbolition, const CCmxIsValueBCD& month);

// The same from the items: the return form (5), the choice (9527) and the
// month (9501).
CCmxIsValueBCD RvBusinessMonths();

// One person who may be a family employee: the spouse, or a relative's row
// of group 333.
struct RvFamilyPerson {
    bool spouse;
    int row;  // the relative's row (0 for the spouse)
};

// The person is a family employee by the rule above. Reads the person's name,
// relation kind, age and white months of the four kinds (the spouse: 79, 98,
// 86, 130, 133, 136, 139; a relative at the row: 261, 286, 268, 320, 323, 326,
// 329) and the months of business (5, 9527, 9501); a reader lists them.
bool RvIsFamilyEmployee(const RvFamilyPerson& person);

// The family employees of the return: the spouse when she or he is one, then
// every row of group 333 (read: 333) that is one, in row order.
std::vector<RvFamilyPerson> RvFamilyEmployees();

// The limit of the person's deduction.
inline const char* RvFamilyEmployeeLimit(const RvFamilyPerson& person)
{
    return person.spouse ? kRvFamilyEmployeeSpouseLimit2024 : kRvFamilyEmployeeRelativeLimit2024;
}
