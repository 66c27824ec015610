#include "DataModel/helpers/tax/RvFuyouAge.h"

#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/items/RvRendoCodeETax.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"

namespace {

constexpr RvSinkokusyoKubun kShiboshitaKakutei = 410;  // the deceased person's return
constexpr int kIdNenbun = 10;                          // the return's year date
constexpr int kIdShiboDate = 11811;                    // date of the deceased person's return

// The years between the two dates, plus 1 when the birth falls on one of the
// first lastDay days of January.
int AgeByYear(const CCmxIsValueFmDate& birth, const CCmxIsValueFmDate& base, int lastDay)
{
    int year = 0, month = 0, day = 0;
    birth.GetSeireki(year, month, day);
    int age = RvxGetYYYYFromDate(base).GetInt() - year;
    if (month == 1 && day >= 1 && day <= lastDay)
        ++age;
    return age;
}

}  // namespace

int RvxAgeCalc(CCmxIsValueFmDate birth, CCmxIsValueFmDate base) { return AgeByYear(birth, base, 1); }

int RvxAgeCalc(CCmxIsValueFmDate birth, int itemId, int row)
{
    return RvxAgeCalc(birth, CIDObject::zGetDateValue(itemId, row));
}

int RvxAgeCalcJyu(CCmxIsValueFmDate birth, CCmxIsValueFmDate base) { return AgeByYear(birth, base, 2); }

int RvxAgeCalcJyu(CCmxIsValueFmDate birth, int itemId, int row)
{
    return RvxAgeCalcJyu(birth, CIDObject::zGetDateValue(itemId, row));
}

int RvxGetFuyoAge(CCmxIsValueFmDate birth)
{
    if (birth.IsNull())
        return -1;
    if (RvAxChkSinkokusyoKubun(kShiboshitaKakutei)) {
        const CCmxIsValueFmDate shibo = CIDObject::zGetDateValue(kIdShiboDate, 0);
        if (!shibo.IsNull()) {
            CCmxIsValueFmDate dayBefore(birth);
            dayBefore.AddDay(-1);
            return RvxNanreiKeisan(dayBefore, shibo);
        }
    }
    return RvxAgeCalc(birth, kIdNenbun, 0);
}

int RvxGetFuyoAge(int itemId, int row) { return RvxGetFuyoAge(CIDObject::zGetDateValue(itemId, row)); }

RvFuyouKubunCategory RvxFuyouKubunCategoryHantei(CCmxIsValueBCD age)
{
    if (age.IsNull())
        return RvFuyouKubunCategoryIppan;
    const int years = age.GetInt();
    if (years < 0)
        return RvFuyouKubunCategoryIppan;
    if (years <= 15)
        return RvFuyouKubunCategoryNensyou;
    if (years <= 18)
        return RvFuyouKubunCategoryIppan;
    if (years <= 22)
        return RvFuyouKubunCategoryTokutei;
    if (years <= 69)
        return RvFuyouKubunCategoryIppan;
    return RvFuyouKubunCategoryRoujin;
}

RvFuyouKubunCategory RvxFuyouKubunCategoryHantei(int ageItemId, int row)
{
    return RvxFuyouKubunCategoryHantei(CIDObject::zGetBCDValue(ageItemId, row));
}

RvFuyouKubun RvxGetFuyouKubun(int ageItemId, int kindItemId, int row)
{
    switch (RvxFuyouKubunCategoryHantei(ageItemId, row)) {
    case RvFuyouKubunCategoryTokutei: return RvxGetFuyouKubunTokuteiSentaku(kindItemId, row);
    case RvFuyouKubunCategoryRoujin: return RvxGetFuyouKubunRounensyaSentaku(kindItemId, row);
    case RvFuyouKubunCategoryNensyou: return RvxGetFuyouKubunNensyouSentaku(kindItemId, row);
    case RvFuyouKubunCategoryIppan:
    default: return RvxGetFuyouKubunIppanSentaku(kindItemId, row);
    }
}
