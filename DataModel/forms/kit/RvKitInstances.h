// The typed bases that the kit's rule bases are compiled for, once, in the
// kit's sources. A family that needs another combination adds it here (an
// item over a combination missing here does not link).
#pragma once

// RV_KIT_BASES_OF(X, Rule): X(Rule, B) for each typed base B of the rule.
#define RV_KIT_CALC_BASES(X, Rule)                                                                          \
    X(Rule, CIDCalcNumber) X(Rule, CIDCalcString) X(Rule, CIDCalcBOOL) X(Rule, CIDCalcDate)               \
    X(Rule, CIDInputCalcNumber) X(Rule, CIDInputCalcString) X(Rule, CIDInputCalcDate)                      \
    X(Rule, CRvRows<CIDCalcNumber>) X(Rule, CRvRows<CIDCalcString>) X(Rule, CRvRows<CIDCalcBOOL>)         \
    X(Rule, CRvRows<CIDCalcDate>) X(Rule, CRvRows<CIDInputCalcNumber>) X(Rule, CRvRows<CIDInputCalcString>) \
    X(Rule, CRvRows<CIDInputCalcDate>)
#define RV_KIT_INPUT_BASES(X, Rule)                                                                      \
    X(Rule, CIDInputNumber) X(Rule, CIDInputString) X(Rule, CIDInputBOOL) X(Rule, CIDInputDate)        \
    X(Rule, CRvRows<CIDInputNumber>) X(Rule, CRvRows<CIDInputString>) X(Rule, CRvRows<CIDInputBOOL>)   \
    X(Rule, CRvRows<CIDInputDate>)
#define RV_KIT_AMOUNT_BASES(X, Rule)                                                                     \
    X(Rule, CIDCalcNumber) X(Rule, CIDInputCalcNumber) X(Rule, CCmxIDCalcPlusNumber)                   \
    X(Rule, CRvRows<CIDCalcNumber>) X(Rule, CRvRows<CIDInputCalcNumber>) X(Rule, CRvRows<CCmxIDCalcPlusNumber>)
#define RV_KIT_TEXT_BASES(X, Rule) \
    X(Rule, CIDCalcString) X(Rule, CIDInputCalcString) X(Rule, CRvRows<CIDCalcString>) X(Rule, CRvRows<CIDInputCalcString>)
#define RV_KIT_INPUT_CALC_BASES(X, Rule)                                                  \
    X(Rule, CIDInputCalcNumber) X(Rule, CIDInputCalcString) X(Rule, CIDInputCalcDate)    \
    X(Rule, CRvRows<CIDInputCalcNumber>) X(Rule, CRvRows<CIDInputCalcString>)            \
    X(Rule, CRvRows<CIDInputCalcDate>)
#define RV_KIT_FLAG_BASES(X, Rule) X(Rule, CIDCalcBOOL) X(Rule, CRvRows<CIDCalcBOOL>)
#define RV_KIT_SPECIAL_BASES(X, Rule)                                                                   \
    X(Rule, CCmxIDCtrl) X(Rule, CCmxIDAutoSum) X(Rule, CCmxIDCalcPlusNumber) X(Rule, CCmxIDCalcRoundNumber) \
    X(Rule, CCmxIDCalcZeroClearNumber) X(Rule, CRvRows<CCmxIDStruct>) X(Rule, CRvRows<CCmxIDCtrl>)     \
    X(Rule, CRvRows<CCmxIDCalcPlusNumber>) X(Rule, CRvRows<CCmxIDCalcRoundNumber>)     \
    X(Rule, CCmxIDInputCalcGroupDate) X(Rule, CRvRows<CCmxIDInputCalcGroupDate>) X(Rule, CCmxIDStruct)   \
    X(Rule, CCmxIDCalcZeroNum) X(Rule, CRvRows<CCmxIDCalcZeroNum>) X(Rule, CCmxIDCalcGroupDate)        \
    X(Rule, CCmxIDCalcFormatString) X(Rule, CCmxIDMaskNumber) X(Rule, CCmxIDCalcFlag)
// The generic items that an item class of its own derives from: the row
// forms (the parts of a row's date, the date itself and its formatted texts)
// and the single dates with their parts.
#define RV_KIT_GENERIC_ROW_BASES(X, Rule)                                                                     \
    X(Rule, CRvRows<CCmxIDGroupDate>) X(Rule, CRvRows<CCmxIDInputGengo>) X(Rule, CRvRows<CCmxIDInputNen>)     \
    X(Rule, CRvRows<CCmxIDInputTuki>) X(Rule, CRvRows<CCmxIDInputHi>) X(Rule, CRvRows<CCmxIDCalcFormatString>) \
    X(Rule, CRvRows<CCmxIDFormDate>) X(Rule, CCmxIDGroupDate) X(Rule, CCmxIDInputGengo) X(Rule, CCmxIDInputNen)  \
    X(Rule, CCmxIDInputTuki) X(Rule, CCmxIDInputHi)

// The parts of a row date that follow the date's rows (their CRvItemBase is
// among the generic row bases above).
#define RV_KIT_DATE_PART_BASES(X, Rule)                                                                  \
    X(Rule, CRvRows<CCmxIDInputGengo>) X(Rule, CRvRows<CCmxIDInputNen>) X(Rule, CRvRows<CCmxIDInputTuki>) \
    X(Rule, CRvRows<CCmxIDInputHi>)

// The zero-padded number inputs that an item class of its own derives from
// to fix its display (the parts of dates entered as numbers).
#define RV_KIT_ZERO_NUM_INPUT_BASES(X, Rule) X(Rule, CCmxIDInputZeroNum) X(Rule, CRvRows<CCmxIDInputZeroNum>)

// The print copies, marks, flags, mode switches and row-code controls that
// the return forms, the statements and the documents share.
#define RV_KIT_SHARED_FORM_INSTANCES(X)                                                         \
    RV_KIT_FLAG_BASES(X, CRvGatedFlag) RV_KIT_CALC_BASES(X, CRvSourceGatedCopy)                 \
    RV_KIT_FLAG_BASES(X, CRvMark) RV_KIT_FLAG_BASES(X, CRvDisableFlag) X(CRvModeSwitch, CCmxIDCtrl)   \
    X(CRvRowCodeCtrl, CCmxIDCtrl)

// Every (rule, base) pair the kit compiles.
#define RV_KIT_INSTANCES(X)                                                                    \
    RV_KIT_CALC_BASES(X, CRvItemBase) RV_KIT_INPUT_BASES(X, CRvItemBase)                       \
    RV_KIT_SPECIAL_BASES(X, CRvItemBase) RV_KIT_GENERIC_ROW_BASES(X, CRvItemBase)              \
    RV_KIT_GENERIC_ROW_BASES(X, CRvCalc) RV_KIT_CALC_BASES(X, CRvCalc)                         \
    RV_KIT_INPUT_BASES(X, CRvCalc) RV_KIT_SPECIAL_BASES(X, CRvCalc)                            \
    RV_KIT_INPUT_BASES(X, CRvInput) RV_KIT_AMOUNT_BASES(X, CRvConst) RV_KIT_TEXT_BASES(X, CRvConst) \
    RV_KIT_CALC_BASES(X, CRvCopy) RV_KIT_CALC_BASES(X, CRvGatedCopy) RV_KIT_TEXT_BASES(X, CRvFormat) \
    RV_KIT_AMOUNT_BASES(X, CRvChain) RV_KIT_CALC_BASES(X, CRvByLabel)                          \
    RV_KIT_TEXT_BASES(X, CRvListText) RV_KIT_FLAG_BASES(X, CRvFlagOf)                          \
    RV_KIT_TEXT_BASES(X, CRvETaxText) RV_KIT_FLAG_BASES(X, CRvETaxTooLong)                     \
    RV_KIT_CALC_BASES(X, CRvByCode) RV_KIT_AMOUNT_BASES(X, CRvCap) RV_KIT_CALC_BASES(X, CRvHelper) \
    RV_KIT_DATE_PART_BASES(X, CRvDatePart) RV_KIT_INPUT_CALC_BASES(X, CRvKeep)                 \
    RV_KIT_AMOUNT_BASES(X, CRvBySheet) RV_KIT_AMOUNT_BASES(X, CRvByForm)                       \
    X(CRvTwoDigits, CRvCopy<CIDInputCalcNumber>)                                               \
    X(CRvChain, CCmxIDCalcZeroClearNumber)                                                     \
    RV_KIT_ZERO_NUM_INPUT_BASES(X, CRvItemBase)                                                \
    RV_KIT_SHARED_FORM_INSTANCES(X)

#define RV_KIT_EXTERN(Rule, B) extern template class Rule<B>;
RV_KIT_INSTANCES(RV_KIT_EXTERN)
#undef RV_KIT_EXTERN
