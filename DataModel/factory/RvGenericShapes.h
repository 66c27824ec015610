// The value type, row form, input-or-calculated form and input form of the typed field
// classes and the generic item classes that item classes derive from or that
// the factory makes with constant arguments. The build tool of the catalogue
// checks every item's base against its catalogue line with this table, and a
// test (DataModel/factory/tests/RvGenericShapesTest.cpp) proves every row
// against its class: when it compiles, from the class's bases, and by making
// one object of each class. A generic class of the ID-object library that has
// no row here fails that test.
//
// Plain data, so that the build tool reads it without the libraries.
#pragma once

struct RvGenericShape {
    const char* name;
    // The catalogue's type: amount, text, date, flag, none, or source for a
    // class that shows the value of another item (its source or target) in
    // that item's value kind, so that its line may give any value type.
    const char* type;
    bool rows;         // the class makes the rows of a repeating item
    bool inputCalc;    // input or calculated (its mode is stored beside its value)
    bool input = false;  // an input field: what a user types is its value (kind input)
};

inline constexpr RvGenericShape kRvGenericShapes[] = {
    // The typed field objects.
    {"CIDCalcNumber", "amount", false, false, false},
    {"CIDCalcString", "text", false, false, false},
    {"CIDCalcBOOL", "flag", false, false, false},
    {"CIDCalcDate", "date", false, false, false},
    {"CIDInputNumber", "amount", false, false, true},
    {"CIDInputString", "text", false, false, true},
    {"CIDInputBOOL", "flag", false, false, true},
    {"CIDInputDate", "date", false, false, true},
    {"CIDInputCalcNumber", "amount", false, true, false},
    {"CIDInputCalcString", "text", false, true, false},
    {"CIDInputCalcDate", "date", false, true, false},
    // Bases of item classes.
    {"CCmxIDCtrl", "none", false, false, false},
    {"CCmxIDStruct", "none", true, false, false},
    {"CCmxIDAutoSum", "amount", false, false, false},
    {"CCmxIDCalcPlusNumber", "amount", false, false, false},
    {"CCmxIDCalcZeroClearNumber", "amount", false, false, false},
    {"CCmxIDCalcRoundNumber", "amount", false, false, false},
    {"CCmxIDCalcZeroNum", "amount", false, false, false},
    {"CCmxIDCalcFormatString", "text", false, false, false},
    {"CCmxIDFormDate", "text", false, false, false},
    {"CCmxIDCalcGroupDate", "date", false, false, false},
    {"CCmxIDInputCalcGroupDate", "date", false, true, false},
    // Generic items made with constant arguments.
    {"CCmxIDInputNen", "amount", false, false, true},
    {"CCmxIDInputTuki", "amount", false, false, true},
    {"CCmxIDInputHi", "amount", false, false, true},
    {"CCmxIDGrowInputNen", "amount", true, false, true},
    {"CCmxIDGrowInputTuki", "amount", true, false, true},
    {"CCmxIDGrowInputHi", "amount", true, false, true},
    {"CCmxIDGrowInputNumber", "amount", true, false, true},
    {"CCmxIDGrowInputString", "text", true, false, true},
    {"CCmxIDGrowInputDate", "date", true, false, true},
    {"CCmxIDGrowInputBOOL", "flag", true, false, true},
    {"CCmxIDInputGengo", "amount", false, false, true},
    {"CCmxIDGrowInputGengo", "amount", true, false, true},
    {"CCmxIDInputZeroNum", "amount", false, false, true},
    {"CCmxIDGrowInputZeroNum", "amount", true, false, true},
    {"CCmxIDAutoNumber", "amount", false, false, true},
    {"CCmxIDGrowAutoNumber", "amount", true, false, true},
    {"CCmxIDValueNumber", "amount", false, false, true},
    {"CCmxIDGrowValueNumber", "amount", true, false, true},
    {"CCmxIDGroupDate", "date", false, false, true},
    {"CCmxIDGrowGroupDate", "date", true, false, true},
    {"CCmxIDCalcFlag", "flag", false, false, false},
    {"CCmxIDGrowCalcFlag", "flag", true, false, false},
    {"CCmxIDDisable", "source", false, false, false},
    {"CCmxIDGrowDisable", "source", true, false, false},
    {"CCmxIDICDisable", "source", false, true, false},
    {"CCmxIDGrowICDisable", "source", true, true, false},
    {"CCmxIDAlias", "source", false, false, false},
    {"CCmxIDMaskNumber", "amount", false, false, false},
    {"CCmxIDAliasMaskNumber", "amount", false, false, false},
    {"CCmxIDInputCalcAliasMaskNumber", "amount", false, true, false},
    {"CCmxIDPageSum", "amount", false, false, false},
    {"CCmxIDGrowPageSum", "amount", true, false, false},
    {"CCmxIDDisableInputGroupDate", "date", false, false, true},
    // Inputs that can be disabled (kind map 64 to 77).
    {"CCmxIDDisableInputString", "text", false, false, true},
    {"CCmxIDGrowDisableInputString", "text", true, false, true},
    {"CCmxIDDisableInputDate", "date", false, false, true},
    {"CCmxIDGrowDisableInputDate", "date", true, false, true},
    {"CCmxIDDisableInputNumber", "amount", false, false, true},
    {"CCmxIDGrowDisableInputNumber", "amount", true, false, true},
    {"CCmxIDDisableInputBOOL", "flag", false, false, true},
    {"CCmxIDGrowDisableInputBOOL", "flag", true, false, true},
};
