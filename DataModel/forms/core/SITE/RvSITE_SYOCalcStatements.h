// The source calculators over the blue-return financial statements and the
// white-return income-and-expenditure statements: business (2), other
// business (3), agriculture (4), real estate (5) and miscellaneous business
// (29). Each statement is a single-row form without pages, so every key names
// its one row; it holds data when its form kind is selected in the record,
// whatever its values.
#pragma once

#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"

// Blue business statement (form kind 70).
class CRvSITE_SYOCalcKUAI : public CRvSITE_SYOCalcItem {
public:
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0010(int row) override;
    CCmxIsValueBCD GetItem0011(int row) override;
    CCmxIsValueBCD GetItem0012(int row) override;
};

// Blue statement for other business income (form kind 80).
class CRvSITE_SYOCalcKUAI_S : public CRvSITE_SYOCalcItem {
public:
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0010(int row) override;
    CCmxIsValueBCD GetItem0011(int row) override;
    CCmxIsValueBCD GetItem0012(int row) override;
};

// Blue agricultural statement (form kind 100).
class CRvSITE_SYOCalcKUAN : public CRvSITE_SYOCalcItem {
public:
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0010(int row) override;
    CCmxIsValueBCD GetItem0011(int row) override;
    CCmxIsValueBCD GetItem0012(int row) override;
};

// Blue real-estate statement (form kind 90).
class CRvSITE_SYOCalcKUAF : public CRvSITE_SYOCalcItem {
public:
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0010(int row) override;
    CCmxIsValueBCD GetItem0011(int row) override;
    CCmxIsValueBCD GetItem0012(int row) override;
    CCmxIsValueBCD GetItem0013(int row) override;
};

// White business statement (form kind 110).
class CRvSITE_SYOCalcKUSI : public CRvSITE_SYOCalcItem {
public:
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0010(int row) override;
    CCmxIsValueBCD GetItem0011(int row) override;
};

// White statement for other business income (form kind 120).
class CRvSITE_SYOCalcKUSI_S : public CRvSITE_SYOCalcItem {
public:
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0010(int row) override;
    CCmxIsValueBCD GetItem0011(int row) override;
};

// White agricultural statement (form kind 140).
class CRvSITE_SYOCalcKUSN : public CRvSITE_SYOCalcItem {
public:
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0010(int row) override;
    CCmxIsValueBCD GetItem0011(int row) override;
};

// White real-estate statement (form kind 130).
class CRvSITE_SYOCalcKUSF : public CRvSITE_SYOCalcItem {
public:
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0010(int row) override;
    CCmxIsValueBCD GetItem0011(int row) override;
    CCmxIsValueBCD GetItem0013(int row) override;
};

// White statement for miscellaneous business income (form kind 145).
class CRvSITE_SYOCalcKUSIZ : public CRvSITE_SYOCalcItem {
public:
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0010(int row) override;
};
