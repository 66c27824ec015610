// The scope of a whole recalculation of the record.
#pragma once

// While an object lives, the controller recalculates the record whole, every
// calculation pending: as it opens the record, and after it has re-created
// the sheets. Nothing the user chose has changed then, so the controls that
// put what a user typed back to its initial value because of a choice (a
// slip's kind, a lock, a switch) leave it alone (RvxIsWholeRecalc): they act
// when their choice changes, and the record holds, after it opens, what it
// held when it was saved, as the user saw it. Scopes nest; objects are meant
// to live on the stack.
class CRvxWholeRecalc {
public:
    CRvxWholeRecalc();
    ~CRvxWholeRecalc();
    CRvxWholeRecalc(const CRvxWholeRecalc&) = delete;
    CRvxWholeRecalc& operator=(const CRvxWholeRecalc&) = delete;
};

// 1 while a CRvxWholeRecalc lives, else 0.
int RvxIsWholeRecalc();
