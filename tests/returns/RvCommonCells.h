// Cells that many whole returns type alike. Each expands where it is used, so
// its cells carry the line of the return that uses it.
#pragma once

// The return year 令和6年 (2024), typed on the basic information.
#define RV_YEAR_2024 {__LINE__, 12, 0, "6"}, {__LINE__, 13, 0, "12"}, {__LINE__, 14, 0, "31"}

// The return year and one salary slip: 6,000,000 paid, 120,000 withheld,
// 880,000 social insurance. Salary income 6,000,000 - (6,000,000 x 20 % +
// 440,000) = 4,360,000; deductions 880,000 + 480,000 basic = 1,360,000.
#define RV_SALARY_SLIP                                                                                            \
    RV_YEAR_2024, {__LINE__, 17580, 0, "給料・賞与"}, {__LINE__, 17581, 0, "6000000"},                            \
        {__LINE__, 17584, 0, "120000"}, {__LINE__, 17586, 0, "880000"}, {__LINE__, 17616, 0, "株式会社北辰"}

// Return form A for the return year and one salary slip: 3,000,000 paid,
// 20,000 withheld, nothing else deducted. Salary income 3,000,000 -
// (3,000,000 x 30 % + 80,000) = 2,020,000; less the basic deduction 480,000,
// 1,540,000 taxable; tax 5 %: 77,000.
#define RV_FORM_A_SALARY_SLIP                                                                                      \
    RV_YEAR_2024, {__LINE__, 5, 0, "0"}, {__LINE__, 17580, 0, "給料・賞与"}, {__LINE__, 17581, 0, "3000000"},     \
        {__LINE__, 17584, 0, "20000"}, {__LINE__, 17616, 0, "株式会社北辰"}
