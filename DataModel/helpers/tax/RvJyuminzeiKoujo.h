// Resident-tax credits of one share of the resident tax (municipal or
// prefectural): the dividend credit and the donation credit (basic and
// special credit together). Both read the items of the tax calculation sheet,
// income by kind and the return forms at row 0, and the designated-city flag
// (item 36), which chooses between the rates of residents of a designated
// city and of the others.
#pragma once

#include "values/CmxIsValueBCD.h"

// Share of the dividend credit: non-zero municipal, 0 prefectural.
typedef int RvKazeiHyoujyunPattern;
// Share of the donation credit: 0 municipal, non-zero prefectural.
typedef int RvKihukinZeigakuKoujoJyuPattern;

// Dividend credit of the share, raised to whole yen: each of the three kinds
// of dividend takes the high rate on the part stacked below 10,000,000 of
// taxable income and the low rate on the rest. Null when items 14669 and
// 14670 are both null.
CCmxIsValueBCD RvxGetHaitouKoujoJyu(RvKazeiHyoujyunPattern pattern);

// Donation credit of the share: the basic credit plus the special credit.
// Null when none of the four donation amounts is set. The special credit's
// ratio is the lowest that applies: that of the taxable total income (or of
// the forestry and retirement incomes), and that of each separately taxed
// income of the tax calculation sheet with a taxable amount above 0 (items
// 14701, 14703, 14704, 14711, 14716, 14718).
CCmxIsValueBCD RvxGetKihukinZeigakuKoujoJyu(RvKihukinZeigakuKoujoJyuPattern pattern);

// Ratio of the special donation credit by the taxable amount; null for a
// null or negative amount.
CCmxIsValueBCD RvxGetKihukinTokureiWariai(CCmxIsValueBCD amount);
