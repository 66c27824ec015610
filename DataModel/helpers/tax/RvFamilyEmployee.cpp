#include "DataModel/helpers/tax/RvFamilyEmployee.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "fields/IDObject.h"

namespace {

constexpr int kFamilyEmployee = 1;  // the relation kind "専従者"
constexpr int kFormB = 1;
constexpr int kStart = 1;
constexpr int kAbolition = 2;

bool IsMonth(const CCmxIsValueBCD& m) { return !m.IsNull() && CCmxIsValueBCD(1) <= m && m <= CCmxIsValueBCD(12); }

// The items of one person: name, relation kind, age and the white months of
// work of the four kinds (business, other, real estate, agriculture).
struct PersonItems {
    int name;
    int relation;
    int age;
    int months[4];
};
constexpr PersonItems kSpouse = {79, 98, 86, {130, 133, 136, 139}};
constexpr PersonItems kRelative = {261, 286, 268, {320, 323, 326, 329}};

bool Named(int id, int row)
{
    const CCmxIsValueString name = CIDObject::zGetStringValue(id, row);
    return !name.IsNull() && !name.IsEmpty();
}

// The person worked more than the share of the months the business ran; no
// months entered at all is the whole year.
bool WorkedEnough(const PersonItems& items, int row)
{
    CCmxIsValueBCD worked;
    for (int id : items.months)
        worked = worked + CIDObject::zGetBCDValue(id, row);
    if (worked.IsNull())
        return true;
    return worked * CCmxIsValueBCD(kRvFamilyEmployeeShareOfPeriod2024) > RvBusinessMonths();
}

}  // namespace

CCmxIsValueBCD RvBusinessMonths(int formCode, int startOrAbolition, const CCmxIsValueBCD& month)
{
    if (formCode != kFormB)
        return CCmxIsValueBCD(12);
    if (startOrAbolition == kStart) {
        if (IsMonth(month))
            return CCmxIsValueBCD(13) - month;
        if (!month.IsNull())
            return CCmxIsValueBCD(0);
    } else if (startOrAbolition == kAbolition && IsMonth(month)) {
        return month;
    }
    return CCmxIsValueBCD(12);
}

CCmxIsValueBCD RvBusinessMonths()
{
    return RvBusinessMonths(RvxGetSinkokuKubunSentaku(5, 0), RvxGetKaigyouSentaku(9527, 0),
                            CIDObject::zGetBCDValue(9501, 0));
}

bool RvIsFamilyEmployee(const RvFamilyPerson& person)
{
    const PersonItems& items = person.spouse ? kSpouse : kRelative;
    const int row = person.spouse ? 0 : person.row;
    if (!Named(items.name, row))
        return false;
    const int relation = person.spouse ? RvxGetHaigushaShinzokuKubunSentaku(items.relation, row)
                                       : RvxGetFuyoShinzokuKubunValue(items.relation, row);
    if (relation != kFamilyEmployee)
        return false;
    const CCmxIsValueBCD age = CIDObject::zGetBCDValue(items.age, row);
    if (!age.IsNull() && age < CCmxIsValueBCD(kRvFamilyEmployeeMinimumAge2024))
        return false;
    return WorkedEnough(items, row);
}

std::vector<RvFamilyPerson> RvFamilyEmployees()
{
    std::vector<RvFamilyPerson> employees;
    if (RvIsFamilyEmployee({true, 0}))
        employees.push_back({true, 0});
    const int rows = CIDObject::zGetArraySize(333);
    for (int row = 0; row < rows; ++row)
        if (RvIsFamilyEmployee({false, row}))
            employees.push_back({false, row});
    return employees;
}
