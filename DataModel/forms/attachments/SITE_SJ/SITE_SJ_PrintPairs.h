// The pairs of the print copy of one statement of the comprehensive-transfer
// breakdown (sheet kind 235): which print item takes which item of the header
// (at row 0) or of the statement's row on pages 1 and 2.
#pragma once

#include "DataModel/forms/kit/RvKitStatements.h"

// The pairs as runs (first target, last target, first source, step): 13
// header pairs, read at row 0 (the era and year of the return date, then the
// header items), and 263 pairs of the statement, read at the row of the
// statement to print, fill the print items 14220 to 14495, each once. The
// era texts of the four acquisition dates stand in the place of their dates'
// eras; the date items themselves, the registration items, the column
// choices, the column flags and the row numbers are not copied.
inline constexpr RvPrintPairs kRvSJPrintHeader[] = {
    {14220, 14221, 11, 1},
    {14222, 14232, 13897, 1},
    {-1, -1, -1, 0},
};
inline constexpr RvPrintPairs kRvSJPrintStatement[] = {
    {14233, 14242, 13910, 1},
    {14243, 14246, 13921, 1},
    {14247, 14250, 13926, 1},
    {14251, 14260, 13931, 1},
    {14261, 14265, 13942, 1},
    {14266, 14270, 13948, 1},
    {14271, 14275, 13954, 1},
    {14276, 14285, 13960, 1},
    {14286, 14286, 13975, 1},
    {14287, 14289, 13972, 1},
    {14290, 14295, 13976, 1},
    {14296, 14296, 13987, 1},
    {14297, 14299, 13984, 1},
    {14300, 14305, 13988, 1},
    {14306, 14306, 13999, 1},
    {14307, 14309, 13996, 1},
    {14310, 14315, 14000, 1},
    {14316, 14316, 14011, 1},
    {14317, 14319, 14008, 1},
    {14320, 14331, 14012, 1},
    {14332, 14341, 14025, 1},
    {14342, 14351, 14036, 1},
    {14352, 14357, 14047, 1},
    {14358, 14375, 14056, 1},
    {14376, 14393, 14077, 1},
    {14394, 14398, 14100, 1},
    {14399, 14402, 14106, 1},
    {14403, 14406, 14111, 1},
    {14407, 14415, 14116, 1},
    {14416, 14419, 14126, 1},
    {14420, 14423, 14131, 1},
    {14424, 14430, 14136, 1},
    {14431, 14438, 14144, 1},
    {14439, 14446, 14153, 1},
    {14447, 14454, 14162, 1},
    {14455, 14460, 14171, 1},
    {14461, 14478, 14178, 1},
    {14479, 14495, 14198, 1},
    {-1, -1, -1, 0},
};
inline constexpr RvPrintCopy kRvSJPrintCopy = {kRvSJPrintHeader, kRvSJPrintStatement};
