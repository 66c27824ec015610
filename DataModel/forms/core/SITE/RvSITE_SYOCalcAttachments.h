// The source calculators over the attachments of the return that list
// transactions: the transfer-income breakdowns for land and buildings and for
// general transfers, the share-transfer statement (ordinary version, or the
// version for the exercise of specified rights while form kind 300 is
// selected), the annex for share-transfer losses, the futures statement and
// the distribution-time foreign tax statement.
#pragma once

#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"

// --- transfer-income breakdown, land and buildings --------------------------------------------

// The registration rows of the breakdown, read for one income kind of land
// and buildings (14 to 18): a row's columns come from the computation columns
// whose kind choice gives that kind.
class CRvSITE_SYOCalcJYX : public CRvSITE_SYOCalcItem {
public:
    int GetRowCodeID() override;
    int GetStructID() override;
    CString GetPageUnit() override;
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueFmDate GetItem0009(int row) override;

protected:
    CRvSITE_SYOCalcJYX() = default;
    ~CRvSITE_SYOCalcJYX() = default;
    // 1 when the kind choice (item, row) gives the calculator's income kind.
    virtual int CheckKubun(int id, int row) = 0;

private:
    int AnyMatches(int row);
};

// Short-term general (kind 14).
class CRvSITE_SYOCalcBTISITE_JYX : public CRvSITE_SYOCalcJYX {
protected:
    int CheckKubun(int id, int row) override;
};
// Short-term reduced (kind 15).
class CRvSITE_SYOCalcBTKSITE_JYX : public CRvSITE_SYOCalcJYX {
protected:
    int CheckKubun(int id, int row) override;
};
// Long-term general (kind 16).
class CRvSITE_SYOCalcBCISITE_JYX : public CRvSITE_SYOCalcJYX {
protected:
    int CheckKubun(int id, int row) override;
};
// Long-term specified (kind 17).
class CRvSITE_SYOCalcBCTSITE_JYX : public CRvSITE_SYOCalcJYX {
protected:
    int CheckKubun(int id, int row) override;
};
// Long-term lightly taxed (kind 18).
class CRvSITE_SYOCalcBCKSITE_JYX : public CRvSITE_SYOCalcJYX {
protected:
    int CheckKubun(int id, int row) override;
};

// --- transfer-income breakdown, general transfers ----------------------------------------------

// The registration rows of the breakdown, read for the short-term (11) or the
// long-term (12) kind through the three computation sections' checks.
class CRvSITE_SYOCalcSJX : public CRvSITE_SYOCalcItem {
public:
    int GetRowCodeID() override;
    int GetStructID() override;
    CString GetPageUnit() override;
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueFmDate GetItem0009(int row) override;
    CCmxIsValueBCD GetItem0010(int row) override;

protected:
    CRvSITE_SYOCalcSJX() = default;
    ~CRvSITE_SYOCalcSJX() = default;
    virtual int CheckD4110(int row) = 0;
    virtual int CheckD4120(int row) = 0;
    virtual int CheckD4130(int row) = 0;
    // The first section's revenue, and its two expense items.
    virtual int D4110Amount() = 0;
    virtual int D4110Expense1() = 0;
    virtual int D4110Expense2() = 0;

private:
    int AnyPasses(int row);
};

// Short-term transfers (kind 11).
class CRvSITE_SYOCalcSTSITE_SJX : public CRvSITE_SYOCalcSJX {
protected:
    int CheckD4110(int row) override;
    int CheckD4120(int row) override;
    int CheckD4130(int row) override;
    int D4110Amount() override;
    int D4110Expense1() override;
    int D4110Expense2() override;
};

// Long-term transfers (kind 12).
class CRvSITE_SYOCalcSCSITE_SJX : public CRvSITE_SYOCalcSJX {
protected:
    int CheckD4110(int row) override;
    int CheckD4120(int row) override;
    int CheckD4130(int row) override;
    int D4110Amount() override;
    int D4110Expense1() override;
    int D4110Expense2() override;
};

// --- share-transfer statement ---------------------------------------------------------------------

// What the three share-transfer calculators share: column 0002 as the
// screens' text column, the item kind "share transfer" and the detail unit.
class CRvSITE_SYOCalcSITE_KI2 : public CRvSITE_SYOCalcItem {
public:
    CString GetPageUnit() override;
    CCmxIsValueString GetD4570_002(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;

protected:
    CRvSITE_SYOCalcSITE_KI2() = default;
    ~CRvSITE_SYOCalcSITE_KI2() = default;
};

// The detail rows of page 2 (shares outside specified accounts), read through
// the row's flag of the calculator's kind.
class CRvSITE_SYOCalcSITE_KI2_Mei2 : public CRvSITE_SYOCalcSITE_KI2 {
public:
    int GetRowCodeID() override;
    int GetStructID() override;
    int DataExists() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetItem0002(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueFmDate GetItem0009(int row) override;

protected:
    CRvSITE_SYOCalcSITE_KI2_Mei2() = default;
    ~CRvSITE_SYOCalcSITE_KI2_Mei2() = default;
    // The flag of the ordinary version and that of the specified-rights one.
    virtual int OrdinaryFlag() = 0;
    virtual int RightsFlag() = 0;
};

// General shares (kind 21, linkage 13).
class CRvSITE_SYOCalcBISITE_KI2 : public CRvSITE_SYOCalcSITE_KI2_Mei2 {
protected:
    int OrdinaryFlag() override;
    int RightsFlag() override;
};

// Listed shares outside specified accounts (kind 22, linkage 13).
class CRvSITE_SYOCalcBJSITE_KI2_1 : public CRvSITE_SYOCalcSITE_KI2_Mei2 {
protected:
    int OrdinaryFlag() override;
    int RightsFlag() override;
};

// Listed shares in specified accounts, the detail rows of page 1 (kind 22,
// linkage 12).
class CRvSITE_SYOCalcBJSITE_KI2_2 : public CRvSITE_SYOCalcSITE_KI2 {
public:
    int GetRowCodeID() override;
    int GetStructID() override;
    int DataExists() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetItem0002(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0008(int row) override;
};

// --- annex for share-transfer losses (kind 26, linkage 17) ----------------------------------------

class CRvSITE_SYOCalcBHSITE_KF1 : public CRvSITE_SYOCalcItem {
public:
    int GetRowCodeID() override;
    int GetStructID() override;
    CString GetPageUnit() override;
    int DataExists() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetItem0002(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueString GetD4570_002(int row) override;
    CCmxIsValueString GetD4570_006(int row) override;
};

// --- futures statement (kind 23) -----------------------------------------------------------------

// The detail rows of one division of the statement: the selector 1
// (business income, linkage 14), 2 (transfer income, 15) or 3 (miscellaneous
// income, 16) names the division; the rows are numbered within it.
class CRvSITE_SYOCalcSITE_SZK : public CRvSITE_SYOCalcItem {
public:
    explicit CRvSITE_SYOCalcSITE_SZK(int selector) : m_Selector(selector) {}

    int GetRowCodeID() override;
    int GetStructID() override;
    CString GetPageUnit() override;
    CString GetPageText(int row) override;
    int DataExists() override;
    int IsTargetIndex(int row) override;
    CCmxIsValueString GetItem0002(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueFmDate GetItem0009(int row) override;
    CCmxIsValueString GetD4570_002(int row) override;

private:
    int m_Selector;
};

// --- distribution-time foreign tax statement (kind 28, linkage 18) --------------------------------

// A single-row source: every key names row 0.
class CRvSITE_SYOCalcSITE_BNG : public CRvSITE_SYOCalcItem {
public:
    int DataExists() override;
    CCmxIsValueString GetItem0001(int row) override;
    CCmxIsValueString GetItem0002(int row) override;
    CCmxIsValueBCD GetItem0006(int row) override;
    CCmxIsValueBCD GetItem0008(int row) override;
};
