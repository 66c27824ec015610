// The source calculators over the documents that payers issue and that the
// return keeps as input forms with repeating rows: the withholding slips for
// salary, public pensions and retirement, the annual report of the specified
// securities account and the payment notices of dividends. Each names its
// row-code item and row group, which of its rows belong in the breakdown
// (IsTargetIndex) and whether the document holds such a row (DataExists), and
// gives its rows a page unit; their screens' text column is column 0002.
#pragma once

#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"

// What the fourteen document calculators share: column 0002 as the screens'
// text column.
class CRvSITE_SYOCalcDocument : public CRvSITE_SYOCalcItem {
public:
    CCmxIsValueString GetD4570_002(int row) override;

protected:
    CRvSITE_SYOCalcDocument() = default;
    ~CRvSITE_SYOCalcDocument() = default;
};

// --- withholding slips ---------------------------------------------------------------------------

// Salary withholding slip (form kind 3011): kind 8, linkage 9.
class CRvSITE_SYOCalcDAIS_010 : public CRvSITE_SYOCalcDocument {
public:
    int GetRowCodeID() override;
    int GetStructID() override;
    CString GetPageUnit() override;
    int DataExists() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetItem0014(int row) override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueString GetItem0002(int row) override;
    CCmxIsValueString GetItem0003_1(int row) override;
    CCmxIsValueString GetItem0003_2(int row) override;
    CCmxIsValueString GetItem0003_3(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0007(int row) override;
    CCmxIsValueBCD GetItem0008(int row) override;
};

// Public pension withholding slip (form kind 3031): kind 9, linkage 9.
class CRvSITE_SYOCalcDAIS_030 : public CRvSITE_SYOCalcDocument {
public:
    int GetRowCodeID() override;
    int GetStructID() override;
    CString GetPageUnit() override;
    int DataExists() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetItem0014(int row) override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueString GetItem0002(int row) override;
    CCmxIsValueString GetItem0003_1(int row) override;
    CCmxIsValueString GetItem0003_2(int row) override;
    CCmxIsValueString GetItem0003_3(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0007(int row) override;
    CCmxIsValueBCD GetItem0008(int row) override;
};

// Retirement withholding slip (form kind 3021): kind 25, linkage 9.
class CRvSITE_SYOCalcDAIS_020 : public CRvSITE_SYOCalcDocument {
public:
    int GetRowCodeID() override;
    int GetStructID() override;
    CString GetPageUnit() override;
    int DataExists() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueString GetItem0002(int row) override;
    CCmxIsValueString GetItem0003_1(int row) override;
    CCmxIsValueString GetItem0003_2(int row) override;
    CCmxIsValueString GetItem0003_3(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0007(int row) override;
    CCmxIsValueBCD GetItem0008(int row) override;
    CCmxIsValueFmDate GetItem0009(int row) override;
};

// Retirement slips of other payers (form kind 3021 with item 17634 at 2):
// kind 25, linkage 19.
class CRvSITE_SYOCalcDAIS_020_2 : public CRvSITE_SYOCalcDocument {
public:
    int GetRowCodeID() override;
    int GetStructID() override;
    CString GetPageUnit() override;
    int DataExists() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetItem0002(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0008(int row) override;
    CCmxIsValueFmDate GetItem0009(int row) override;
};

// --- annual report of the specified account (form kind 3091) -------------------------------------

// The rows and text columns that the three annual-report calculators share.
class CRvSITE_SYOCalcDAIS_090 : public CRvSITE_SYOCalcDocument {
public:
    int GetStructID() override;
    CString GetPageUnit() override;
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueString GetItem0002(int row) override;
    CCmxIsValueString GetItem0003_1(int row) override;
    CCmxIsValueString GetItem0003_2(int row) override;
    CCmxIsValueString GetItem0003_3(int row) override;

protected:
    CRvSITE_SYOCalcDAIS_090() = default;
    ~CRvSITE_SYOCalcDAIS_090() = default;
};

// Dividends of the annual report taxed with the other income: kind 7, linkage 4.
class CRvSITE_SYOCalcSHDAIS_090 : public CRvSITE_SYOCalcDAIS_090 {
public:
    int GetRowCodeID() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0008(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;
};

// Dividends and interest of the annual report taxed separately: kind 26,
// linkage 4.
class CRvSITE_SYOCalcBHDAIS_090 : public CRvSITE_SYOCalcDAIS_090 {
public:
    int GetRowCodeID() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0008(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;
};

// Transfers of listed shares of the annual report: kind 22, linkage 4.
class CRvSITE_SYOCalcBJDAIS_090 : public CRvSITE_SYOCalcDAIS_090 {
public:
    int GetRowCodeID() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0008(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;
};

// --- payment notices (form kind 3101) -------------------------------------------------------------

// The columns of one notice's rows, read by its S and B twins alike.
class CRvSITE_SYOCalcDAIS_100 : public CRvSITE_SYOCalcDocument {
public:
    // The items of a notice's rows: row code, the automatic number after it,
    // row group, choice item, and the columns (-1 for none).
    struct Items {
        int rowCode;
        int autoNumber;
        int group;
        int choice;
        int c0001;
        int c0002;
        int c0003_1;
        int c0003_2;
        int c0003_3;
        int c0004;
        int c0005;
        int c0006;
        int c0007;
        int c0008;
        int era;
        int eraYear;
        int month;
    };

    int GetRowCodeID() override;
    int GetStructID() override;
    CString GetPageUnit() override;
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueString GetItem0002(int row) override;
    CCmxIsValueString GetItem0003_1(int row) override;
    CCmxIsValueString GetItem0003_2(int row) override;
    CCmxIsValueString GetItem0003_3(int row) override;
    CCmxIsValueBCD GetItem0004(int row) override;
    CCmxIsValueString GetItem0005(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0007(int row) override;
    CCmxIsValueBCD GetItem0008(int row) override;
    CCmxIsValueFmDate GetItem0009(int row) override;

protected:
    CRvSITE_SYOCalcDAIS_100() = default;
    ~CRvSITE_SYOCalcDAIS_100() = default;
    virtual const Items& NoticeItems() const = 0;
    // The row holds more than its initial values (its row code and automatic
    // number aside), and its choice item is 0.
    int IsFilledChosenRow(int row);
};

// Listed shares, taxed with the other income: kind 7, linkage 5.
class CRvSITE_SYOCalcSHDAIS_101 : public CRvSITE_SYOCalcDAIS_100 {
public:
    int DataExists() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;

protected:
    const Items& NoticeItems() const override;
};

// Listed shares taxed separately, and their interest: kind 26, linkage 5.
class CRvSITE_SYOCalcBHDAIS_101 : public CRvSITE_SYOCalcDAIS_100 {
public:
    int DataExists() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;

protected:
    const Items& NoticeItems() const override;
};

// Open-type securities, taxed with the other income: kind 7, linkage 6.
class CRvSITE_SYOCalcSHDAIS_102_1 : public CRvSITE_SYOCalcDAIS_100 {
public:
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;

protected:
    const Items& NoticeItems() const override;
};

// Open-type securities taxed separately: kind 26, linkage 6.
class CRvSITE_SYOCalcBHDAIS_102_1 : public CRvSITE_SYOCalcDAIS_100 {
public:
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;

protected:
    const Items& NoticeItems() const override;
};

// Deemed dividends, taxed with the other income: kind 7, linkage 7.
class CRvSITE_SYOCalcSHDAIS_102_2 : public CRvSITE_SYOCalcDAIS_100 {
public:
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;

protected:
    const Items& NoticeItems() const override;
};

// Deemed dividends taxed separately: kind 26, linkage 7.
class CRvSITE_SYOCalcBHDAIS_102_2 : public CRvSITE_SYOCalcDAIS_100 {
public:
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;

protected:
    const Items& NoticeItems() const override;
};

// Unlisted shares, always taxed with the other income: kind 7, linkage 8.
class CRvSITE_SYOCalcSHDAIS_102_3 : public CRvSITE_SYOCalcDAIS_100 {
public:
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;

protected:
    const Items& NoticeItems() const override;
};
