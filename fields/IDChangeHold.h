// Holding back the change handling of a few objects while one calculation
// writes them more than once.
//
// A control that puts its targets back to their initial values and then
// writes their figures anew changes each target twice, and each change marks
// every reader of the target and the readers of those: most of the targets
// end where they began, and their readers are then calculated again for
// nothing. A CIDChangeHold takes the value of each object it guards when it
// is told to guard it; while the hold lives, a write of a guarded object is
// reported to the view as always but marks nothing; when the hold ends, each
// guarded object whose value then differs from the one taken is handled as
// one change of it (its readers marked as the write would have marked them,
// and a recalculation when automatic calculation is on outside a
// calculation), and an object that ends where it began marks nothing. What
// counts as a change is what the recalculation's own change check compares.
//
//     {
//         CIDChangeHold hold;
//         for (each target) hold.Guard(id, row);
//         ... put the targets back, then write them ...
//     }   // the targets that changed are handled here
//
// The end runs also when the body throws, so that a write that happened is
// never lost for its readers. Holds nest: an object guarded by an outer hold
// too is handled when the outer one ends, against the value that one took.
// Objects are meant to live on the stack; they can be neither copied nor
// moved.
#pragma once

#include "fields/IDObject.h"

#include <vector>

class CIDChangeHold {
public:
    CIDChangeHold();
    // May throw what a calculation at the end throws (never while an
    // exception leaves the hold's scope).
    ~CIDChangeHold() noexcept(false);
    CIDChangeHold(const CIDChangeHold&) = delete;
    CIDChangeHold& operator=(const CIDChangeHold&) = delete;

    // Guards the object at (id, row), taking its value now; an ID or row
    // without an object, or one guarded already, is left as it is.
    void Guard(int id, int row);

    // True when a living hold guards the object (the registry's writes ask).
    static bool Holds(const CIDObject* obj)
    {
        return s_innermost && s_innermost->HoldsHere(obj);
    }

private:
    struct Guarded {
        int id;
        int row;
        CIDObject* obj;
        CIDChangeMark before;
    };

    bool HoldsHere(const CIDObject* obj) const;

    std::vector<Guarded> m_guarded;
    CIDChangeHold* m_outer;
    int m_unwinding;  // exceptions in flight when the hold began
    static CIDChangeHold* s_innermost;
};
