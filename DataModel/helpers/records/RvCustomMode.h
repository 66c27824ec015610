// The configuration mode of the foreign-tax add-ons.
//
// Three numbers under "Environment" of the product key (SYOTOKU\Rv52) say
// which add-on is installed: "ForeignTaxAddOn", "ForeignTax02AddOn" (the
// firm-customised foreign module) and "ForeignTax03AddOn"; each counts when
// it reads 1. The data-model controller, the initial values of several
// choice items and the calculations of several forms ask for the mode.
#pragma once

enum RvxCustomMode : int {
    RvxCustomModeNone = 0,          // no foreign-tax add-on
    RvxCustomModeForeignTax = 1,    // "ForeignTaxAddOn"
    RvxCustomModeForeignTax02 = 2,  // "ForeignTax02AddOn": the firm-customised foreign module
    RvxCustomModeForeignTax03 = 3,  // "ForeignTax03AddOn"
};

// Reads the three numbers afresh on every call, in the order above; the last
// that reads 1 gives the mode, none gives RvxCustomModeNone. A value that is
// missing, not a number or another number does not count, nor does a product
// key that can not be opened. While an RvxCustomModeHold lives, the mode it
// read instead; while the registry recalculates (zCalcAll), the mode read at
// the run's first question, so that a recalculation reads the settings once
// at most and a change of them is seen by the next run.
RvxCustomMode RvxGetCustomMode();

// The recalculation the registry runs (its outermost zCalcAll), told apart
// from the one before it: a number of its own from 1 on, 0 while none runs.
// What the calculations of one run read from the settings, they may read
// once for the run (the settings do not change while it runs).
unsigned RvxCalcRunSerial();

// Holds the mode for a step that asks for it many times (opening a record
// asks some 600 times, closing it some 200, each a read of both settings
// files): the mode is read once when the outermost hold is made and answered
// until it goes. Holds nest; a change of the settings is seen after the
// outermost one.
class RvxCustomModeHold {
public:
    RvxCustomModeHold();
    ~RvxCustomModeHold();
    RvxCustomModeHold(const RvxCustomModeHold&) = delete;
    RvxCustomModeHold& operator=(const RvxCustomModeHold&) = delete;
};
