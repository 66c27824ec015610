// The income and floor-area limits of the housing-loan credit that both
// return forms apply (Special Taxation Measures Act art. 41 as amended in
// 2022): no credit above a total income of 30,000,000; for a
// move-in from 2022 on, none above 20,000,000 (but for the statement's kinds
// 2, 6 and 11 and the documents' codes 12 to 14); for a dwelling of 40 to
// 50 m2, none above 10,000,000. On the housing-loan statement the test reads
// its residence dates, kind and floor areas; on the withholding statements
// (documents of kind 3011) the rows' residence dates and codes.
#pragma once

#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDFunctions.h"
#include "values/CmxIsValueBCD.h"

#include <initializer_list>

namespace rvhousingloan {

// The 2024 figures (Special Taxation Measures Act art. 41, as amended in
// 2022, and its Order art. 26): the total income above which no credit is
// given; the same for a move-in from 2022 on; the same for a dwelling of 40
// to 50 m2; the floor area below which that lower limit holds (m2).
inline const CCmxIsValueBCD kHousingLoanIncomeLimit2024("30000000");
inline const CCmxIsValueBCD kHousingLoanIncomeLimitFrom2022("20000000");
inline const CCmxIsValueBCD kHousingLoanSmallHomeIncomeLimit2024("10000000");
inline const CCmxIsValueBCD kHousingLoanFloorArea2024("50");

// The residence date at the row is on or after 1 January 2022 (Reiwa 4).
inline bool From2022(int id, int row) { return RvxAfterDateCheck(id, row, CMX_GENGO_REIWA, 4, 1, 1) == 1; }

// The housing-loan statement's kinds 2, 6 and 11 are not held to the
// twenty-million limit.
inline bool OutsideTwentyMillionTest(int k) { return k == 2 || k == 6 || k == 11; }

// The floor-area test of the statement: an area of 50 or more, or both below
// 50 (a null area is below) and a total income of at most ten million.
inline bool AreaQualifies(const CCmxIsValueBCD& f, const CCmxIsValueBCD& e, const CCmxIsValueBCD& income)
{
    return f >= kHousingLoanFloorArea2024 || e >= kHousingLoanFloorArea2024 || (f < kHousingLoanFloorArea2024 && e < kHousingLoanFloorArea2024 && income <= kHousingLoanSmallHomeIncomeLimit2024);
}

inline bool SpecialCode(int code) { return code == 12 || code == 13 || code == 14; }

// The twenty-million test over the withholding statements' rows (row group
// 17622): a row is new while one of its pairs (date 17599 with code 17604,
// date 17607 with code 17612) has a date from 2022 on and a code other than
// 12, 13 and 14. True when some row is new and the income is above twenty
// million.
inline bool StatementsOverTwentyMillion(const CCmxIsValueBCD& income)
{
    const int rows = CIDObject::zGetArraySize(17622);
    for (int i = 0; i < rows; ++i) {
        const bool a = From2022(17599, i) && !SpecialCode(CIDObject::zGetBCDValue(17604, i).GetInt());
        const bool b = From2022(17607, i) && !SpecialCode(CIDObject::zGetBCDValue(17612, i).GetInt());
        if ((a || b) && income > kHousingLoanIncomeLimitFrom2022)
            return true;
    }
    return false;
}

// Some row of 17604, or of 17612, holds one of the codes (-1-ended).
inline bool StatementsHoldCode(std::initializer_list<int> codes)
{
    for (int id : {17604, 17612})
        for (int code : codes)
            if (CmxSearchValue(id, CCmxIDSearchKey(code), 0) > -1)
                return true;
    return false;
}

// The ten-million test: a code 15 to 20 anywhere and the income above ten
// million.
inline bool StatementsOverTenMillion(const CCmxIsValueBCD& income)
{
    return StatementsHoldCode({15, 16, 17, 18, 19, 20}) && income > kHousingLoanSmallHomeIncomeLimit2024;
}

}  // namespace rvhousingloan
