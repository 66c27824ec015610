// The value type, row form and input-or-calculated form of the typed field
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
};

inline constexpr RvGenericShape kRvGenericShapes[] = {
    // The typed field objects.
    {"CIDCalcNumber", "amount", false, false},
    {"CIDCalcString", "text", false, false},
    {"CIDCalcBOOL", "flag", false, false},
    {"CIDCalcDate", "date", false, false},
    {"CIDInputNumber", "amount", false, false},
    {"CIDInputString", "text", false, false},
    {"CIDInputBOOL", "flag", false, false},
    {"CIDInputDate", "date", false, false},
    {"CIDInputCalcNumber", "amount", false, true},
    {"CIDInputCalcString", "text", false, true},
    {"CIDInputCalcDate", "date", false, true},
    // Bases of item classes.
    {"CCmxIDCtrl", "none", false, false},
    {"CCmxIDStruct", "none", true, false},
    {"CCmxIDAutoSum", "amount", false, false},
    {"CCmxIDCalcPlusNumber", "amount", false, false},
    {"CCmxIDCalcZeroClearNumber", "amount", false, false},
    {"CCmxIDCalcRoundNumber", "amount", false, false},
    {"CCmxIDCalcZeroNum", "amount", false, false},
    {"CCmxIDCalcFormatString", "text", false, false},
    {"CCmxIDFormDate", "text", false, false},
    {"CCmxIDCalcGroupDate", "date", false, false},
    {"CCmxIDInputCalcGroupDate", "date", false, true},
    // Generic items made with constant arguments.
    {"CCmxIDInputNen", "amount", false, false},
    {"CCmxIDInputTuki", "amount", false, false},
    {"CCmxIDInputHi", "amount", false, false},
    {"CCmxIDGrowInputNen", "amount", true, false},
    {"CCmxIDGrowInputTuki", "amount", true, false},
    {"CCmxIDGrowInputHi", "amount", true, false},
    {"CCmxIDGrowInputNumber", "amount", true, false},
    {"CCmxIDGrowInputString", "text", true, false},
    {"CCmxIDGrowInputDate", "date", true, false},
    {"CCmxIDGrowInputBOOL", "flag", true, false},
    {"CCmxIDInputGengo", "amount", false, false},
    {"CCmxIDGrowInputGengo", "amount", true, false},
    {"CCmxIDInputZeroNum", "amount", false, false},
    {"CCmxIDGrowInputZeroNum", "amount", true, false},
    {"CCmxIDAutoNumber", "amount", false, false},
    {"CCmxIDGrowAutoNumber", "amount", true, false},
    {"CCmxIDValueNumber", "amount", false, false},
    {"CCmxIDGrowValueNumber", "amount", true, false},
    {"CCmxIDGroupDate", "date", false, false},
    {"CCmxIDGrowGroupDate", "date", true, false},
    {"CCmxIDCalcFlag", "flag", false, false},
    {"CCmxIDGrowCalcFlag", "flag", true, false},
    {"CCmxIDDisable", "source", false, false},
    {"CCmxIDGrowDisable", "source", true, false},
    {"CCmxIDICDisable", "source", false, true},
    {"CCmxIDGrowICDisable", "source", true, true},
    {"CCmxIDAlias", "source", false, false},
    {"CCmxIDMaskNumber", "amount", false, false},
    {"CCmxIDAliasMaskNumber", "amount", false, false},
    {"CCmxIDInputCalcAliasMaskNumber", "amount", false, true},
    {"CCmxIDPageSum", "amount", false, false},
    {"CCmxIDGrowPageSum", "amount", true, false},
    {"CCmxIDDisableInputGroupDate", "date", false, false},
    // Inputs that can be disabled (kind map 64 to 77).
    {"CCmxIDDisableInputString", "text", false, false},
    {"CCmxIDGrowDisableInputString", "text", true, false},
    {"CCmxIDDisableInputDate", "date", false, false},
    {"CCmxIDGrowDisableInputDate", "date", true, false},
    {"CCmxIDDisableInputNumber", "amount", false, false},
    {"CCmxIDGrowDisableInputNumber", "amount", true, false},
    {"CCmxIDDisableInputBOOL", "flag", false, false},
    {"CCmxIDGrowDisableInputBOOL", "flag", true, false},
};
