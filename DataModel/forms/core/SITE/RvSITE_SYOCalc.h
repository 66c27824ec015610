// The income-breakdown source calculation: for an income kind and the source
// document a breakdown row is linked to (its linkage), the columns of the
// source row that a row code names, the linkage that a row's choice item
// stores, and the caption of the kind. The income breakdown statement and
// dialog D4530 read their rows through these operations.
//
// The source calculators come with the income-breakdown family. Until then no
// (kind, linkage) pair has a calculator, and every operation gives its answer
// for that case: GetRendoValue 0 (the kind has no linkage list), every column
// and the caption a null value of their kind.
//
// For tests, CRvSITE_SYOTestCalculator stands in for the calculator of one
// pair while it lives, so that a test can see which operation a caller uses
// and with which arguments.
#pragma once

#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

// Which document a breakdown row's figures come from: 0 not set, 1 entered by
// hand, 2 the blue statement, 3 the white statement, 4 to 19 the documents
// and attachments of the income-breakdown family.
using RvSyotokuRendo = int;

class CRvSITE_SYOCalc {
public:
    CRvSITE_SYOCalc() = delete;

    // The linkage whose position the item (itemId, row) stores in the kind's
    // linkage list; 0 while the kind has no list.
    static RvSyotokuRendo GetRendoValue(RvSyotokuSyurui kind, int itemId, int row);
    // The caption of the kind for the linkage; null without a calculator.
    static CCmxIsValueString GetSyotokuSyuruiViewString(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);

    // The columns of the source row that the key (a row code) names, from the
    // calculator of (kind, link); null of the column's kind without one.
    static CCmxIsValueString GetItem0001(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueString GetItem0002(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueString GetItem0003_1(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueString GetItem0003_2(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueString GetItem0003_3(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueBCD GetItem0004(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueString GetItem0005(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueBCD GetItem0006(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueBCD GetItem0007(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueBCD GetItem0008(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueFmDate GetItem0009(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueBCD GetItem0010(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueBCD GetItem0011(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueBCD GetItem0012(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueBCD GetItem0013(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
    static CCmxIsValueString GetItem0014(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);
};

// A calculator that tests put in place of the sources: while the object
// lives, the operations of CRvSITE_SYOCalc answer from it for its (kind,
// linkage) pair (GetRendoValue for its kind), and every other pair still has
// no calculator. One object at a time; the newest one counts.
class CRvSITE_SYOTestCalculator {
public:
    CRvSITE_SYOTestCalculator(RvSyotokuSyurui kind, RvSyotokuRendo link);
    virtual ~CRvSITE_SYOTestCalculator();
    CRvSITE_SYOTestCalculator(const CRvSITE_SYOTestCalculator&) = delete;
    CRvSITE_SYOTestCalculator& operator=(const CRvSITE_SYOTestCalculator&) = delete;

    RvSyotokuSyurui Kind() const { return m_Kind; }
    RvSyotokuRendo Link() const { return m_Link; }

    // GetRendoValue of the pair's kind; the pair's linkage unless overridden.
    virtual RvSyotokuRendo Rendo(int itemId, int row);
    // A column of the pair by its name ("caption", "0001" ... "0014",
    // "0003_1" ...), for the key; null unless overridden.
    virtual CCmxIsValueString Text(const char* column, const CString& key);
    virtual CCmxIsValueBCD Amount(const char* column, const CString& key);
    virtual CCmxIsValueFmDate Date(const char* column, const CString& key);

private:
    RvSyotokuSyurui m_Kind;
    RvSyotokuRendo m_Link;
    CRvSITE_SYOTestCalculator* m_Before;
};
