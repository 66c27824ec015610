// Putting the dependants' stored choices right after their ages changed: the
// dependant kind of each row whose age band changed since a snapshot goes
// back to the band's initial choice, and the non-resident classification is
// set from the age.
//
// Dependant rows: row group 333 with the age 268, the dependant kind 273,
// the disability choice 275, the non-resident flag 277 and the non-resident
// classification 279.
#pragma once

#include <vector>

// The age band of a row: (age item ID, row) → 0 general, 1 specified
// dependant, 2 elderly, 3 young.
using RvxFuyouCategoryFunc = int (*)(int ageItemID, int row);

class CRvxFuyoKubunAdjust {
public:
    // Takes a snapshot when take is non-zero; the band is that of
    // RvxFuyouKubunCategoryHantei.
    explicit CRvxFuyoKubunAdjust(int take = 1);
    // The same with another band function (tests, derived rules).
    CRvxFuyoKubunAdjust(RvxFuyouCategoryFunc category, int take);

    // The age band of every dependant row now; marks the snapshot taken.
    void GetCategory();
    // 0 without a snapshot; else the dependant kind of every snapshot row
    // whose band changed becomes the new band's initial choice, and 1.
    int Adjust();

private:
    RvxFuyouCategoryFunc m_Category;
    std::vector<int> m_Categories;
    int m_Taken = 0;
};

class CRvxFuyoHikyojushaKubun {
public:
    // For every dependant row: a resident gets 0; a non-resident under 30 or
    // from 70 gets 1, from 30 to 69 with a disability choice 3; otherwise a
    // classification of 0, 2 or 4 stays and any other becomes 0.
    static void Adjust();
};
