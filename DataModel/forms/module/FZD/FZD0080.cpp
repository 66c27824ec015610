// The letter options (RvFZD0080), 25570 to 25579: rows of a flag, a number
// and a text, three numbers, a row text, and the address choice and flag that
// the letter's address lines follow.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// The row text 25577, stored with the letter rows, is one of their members.
RV_GROUP(CRvFZD0080_00010_Struct, 25573, (25570, 25571, 25572, 25577));

}  // namespace

RV_MAKE(25574, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25575, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25576, CIDInputNumber, CCmxIsValueBCD("0"))
// The address choice: 0 the employer's name and address, 1 the taxpayer's.
RV_MAKE(25578, CIDInputNumber, CCmxIsValueBCD("0"))
// Set, the address lines keep what they hold.
RV_MAKE(25579, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/module/FZD/FZD0080.items.inc"
