// The income-breakdown source calculation: for an income kind and the source
// document a breakdown row is linked to (its linkage), the columns of the
// source row that a row code names, the linkage that a row's choice item
// stores, the caption of the kind, the re-sorting of statement rows when a
// document row changes its kind, and the input/calculation layout of a row.
// The income breakdown statement, dialog D4530, the data-model controller and
// the payer documents' controls read and write their rows through these
// operations.
//
// CRvSITE_SYOCalcItem is the interface of one source calculator: each source
// (a statement, a document, an attachment) has a class of its own and one
// static object in CRvSITE_SYOCalc, which picks it by (kind, linkage) from
// one constant table. A pair that the table does not hold has no calculator:
// its columns are null, SourceDataExists gives 1 and its page list is empty.
//
// Nothing is kept between calls: every operation reads the current values.
//
// For tests, CRvSITE_SYOTestCalculator stands in for the calculator of one
// pair while it lives, so that a test of a caller can see which operation it
// uses and with which arguments. The product never makes one.
#pragma once

#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "fields/IDObject.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

#include <functional>
#include <vector>

// Which document a breakdown row's figures come from: 0 not set, 1 entered by
// hand, 2 the blue statement, 3 the white statement, 4 to 19 the documents
// and attachments of the income breakdown.
using RvSyotokuRendo = int;

// The layout of a breakdown row, 0 to 26: which of its columns are entered
// and which are calculated from the source.
using RvxSITE_SYOPattern = int;

// One source calculator: the columns of the source's rows by row index, and
// by row code through the keyed reads, which apply the column-length rules.
// Calculators are static objects that live as long as the library; none is
// made or deleted at run time, so the destructor is not virtual.
class CRvSITE_SYOCalcItem {
public:
    // The longest texts of columns 0001 and 0002 in bytes, and the most
    // characters of the whole amount of column 0004 as plain text.
    static constexpr int Item0001Length = 30;
    static constexpr int Item0002Length = 30;
    static constexpr int Item0004Length = 6;

    // The item that holds the row codes of the source's rows; -1 for a
    // single-row form (every key names row 0).
    virtual int GetRowCodeID();
    // The source's row group; -1 for none.
    virtual int GetStructID();
    // 1 when the source has pages (a page unit), else 0.
    virtual int GetPageExists();
    // The unit of a page text ("" for none).
    virtual CString GetPageUnit();
    // "%d%s": the row number from 1 and the page unit.
    virtual CString GetPageText(int row);
    // Whether the source document holds data.
    virtual int DataExists() = 0;
    // The rows offered as pages: none unless the source has pages, a row
    // group and data; then every row of the group that IsTargetIndex takes.
    virtual std::vector<int> GetIndexes();
    // The columns of a source row; null unless the source fills them.
    virtual CCmxIsValueString GetItem0014(int row);
    virtual CCmxIsValueString GetItem0002(int row);
    virtual CCmxIsValueString GetItem0001(int row);
    virtual CCmxIsValueString GetItem0003_1(int row);
    virtual CCmxIsValueString GetItem0003_2(int row);
    virtual CCmxIsValueString GetItem0003_3(int row);
    virtual CCmxIsValueBCD GetItem0004(int row);
    virtual CCmxIsValueString GetItem0005(int row);
    virtual CCmxIsValueBCD GetItem0006(int row);
    virtual CCmxIsValueBCD GetItem0007(int row);
    virtual CCmxIsValueBCD GetItem0008(int row);
    virtual CCmxIsValueFmDate GetItem0009(int row);
    virtual CCmxIsValueBCD GetItem0010(int row);
    virtual CCmxIsValueBCD GetItem0011(int row);
    virtual CCmxIsValueBCD GetItem0012(int row);
    virtual CCmxIsValueBCD GetItem0013(int row);
    // The screens' columns by row: by default 0001, 0009, 0006, 0008, 0014.
    virtual CCmxIsValueString GetD4570_002(int row);
    virtual CCmxIsValueFmDate GetD4570_003(int row);
    virtual CCmxIsValueBCD GetD4570_004(int row);
    virtual CCmxIsValueBCD GetD4570_005(int row);
    virtual CCmxIsValueString GetD4570_006(int row);
    // Whether a row of the row group is offered as a page; 1 by default.
    virtual int IsTargetIndex(int row);

    // The row code of the row; null for a source without row codes.
    CCmxIsValueString GetRowCode(int row);

    // The columns of the row that the key names; null when no row has the
    // key. Columns 0001 and 0002 are cut to 30 bytes (never inside a
    // double-byte character); column 0004 is cut to whole yen and is null
    // when its plain text is longer than 6 characters.
    CCmxIsValueString GetItem0001(const CString& key);
    CCmxIsValueString GetItem0002(const CString& key);
    CCmxIsValueString GetItem0003_1(const CString& key);
    CCmxIsValueString GetItem0003_2(const CString& key);
    CCmxIsValueString GetItem0003_3(const CString& key);
    CCmxIsValueBCD GetItem0004(const CString& key);
    CCmxIsValueString GetItem0005(const CString& key);
    CCmxIsValueBCD GetItem0006(const CString& key);
    CCmxIsValueBCD GetItem0007(const CString& key);
    CCmxIsValueBCD GetItem0008(const CString& key);
    CCmxIsValueFmDate GetItem0009(const CString& key);
    CCmxIsValueBCD GetItem0010(const CString& key);
    CCmxIsValueBCD GetItem0011(const CString& key);
    CCmxIsValueBCD GetItem0012(const CString& key);
    CCmxIsValueBCD GetItem0013(const CString& key);
    CCmxIsValueString GetItem0014(const CString& key);

protected:
    CRvSITE_SYOCalcItem() = default;
    ~CRvSITE_SYOCalcItem() = default;

private:
    // The source row that the key names; -1 when none does.
    int GetIndex(const CString& key);
};

class CRvSITE_SYOCalcKUAI;
class CRvSITE_SYOCalcKUSI;
class CRvSITE_SYOCalcKUAI_S;
class CRvSITE_SYOCalcKUSI_S;
class CRvSITE_SYOCalcKUAN;
class CRvSITE_SYOCalcKUSN;
class CRvSITE_SYOCalcKUAF;
class CRvSITE_SYOCalcKUSF;
class CRvSITE_SYOCalcKUSIZ;
class CRvSITE_SYOCalcDAIS_010;
class CRvSITE_SYOCalcDAIS_030;
class CRvSITE_SYOCalcDAIS_020;
class CRvSITE_SYOCalcDAIS_020_2;
class CRvSITE_SYOCalcSHDAIS_090;
class CRvSITE_SYOCalcBHDAIS_090;
class CRvSITE_SYOCalcBJDAIS_090;
class CRvSITE_SYOCalcSHDAIS_101;
class CRvSITE_SYOCalcBHDAIS_101;
class CRvSITE_SYOCalcSHDAIS_102_1;
class CRvSITE_SYOCalcBHDAIS_102_1;
class CRvSITE_SYOCalcSHDAIS_102_2;
class CRvSITE_SYOCalcBHDAIS_102_2;
class CRvSITE_SYOCalcSHDAIS_102_3;
class CRvSITE_SYOCalcBTISITE_JYX;
class CRvSITE_SYOCalcBTKSITE_JYX;
class CRvSITE_SYOCalcBCISITE_JYX;
class CRvSITE_SYOCalcBCTSITE_JYX;
class CRvSITE_SYOCalcBCKSITE_JYX;
class CRvSITE_SYOCalcSTSITE_SJX;
class CRvSITE_SYOCalcSCSITE_SJX;
class CRvSITE_SYOCalcBISITE_KI2;
class CRvSITE_SYOCalcBJSITE_KI2_1;
class CRvSITE_SYOCalcBJSITE_KI2_2;
class CRvSITE_SYOCalcBHSITE_KF1;
class CRvSITE_SYOCalcSITE_SZK;
class CRvSITE_SYOCalcSITE_BNG;

class CRvSITE_SYOCalc {
public:
    CRvSITE_SYOCalc() = delete;

    // The item IDs of a row's columns, in this order; extra -1 for none.
    struct IdTable {
        int caption;
        int item0014;
        int item0001;
        int item0002;
        int item0003_1;
        int item0003_2;
        int item0003_3;
        int item0004;
        int item0005;
        int item0006;
        int item0007;
        int item0008;
        int item0009;
        int item0010;
        int item0011;
        int item0012;
        int item0013;
        int extra;
    };
    // Which table: the dialog's (1) or the statement's (any other value).
    enum IdType { IdTypeSheet = 0, IdTypeD4530 = 1 };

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

    // The screens' columns by source row: 001 the caption for the row's code,
    // 002 to 006 the calculator's; null without a calculator.
    static CCmxIsValueString GetD4570_001(RvSyotokuSyurui kind, RvSyotokuRendo link, int row);
    static CCmxIsValueString GetD4570_002(RvSyotokuSyurui kind, RvSyotokuRendo link, int row);
    static CCmxIsValueFmDate GetD4570_003(RvSyotokuSyurui kind, RvSyotokuRendo link, int row);
    static CCmxIsValueBCD GetD4570_004(RvSyotokuSyurui kind, RvSyotokuRendo link, int row);
    static CCmxIsValueBCD GetD4570_005(RvSyotokuSyurui kind, RvSyotokuRendo link, int row);
    static CCmxIsValueString GetD4570_006(RvSyotokuSyurui kind, RvSyotokuRendo link, int row);

    // The source rows offered as pages; none without a calculator.
    static std::vector<int> GetIndexes(RvSyotokuSyurui kind, RvSyotokuRendo link);
    // The row code of a source row; null without a calculator.
    static CCmxIsValueString GetRowCode(RvSyotokuSyurui kind, RvSyotokuRendo link, int row);
    // Whether the source has pages; 0 without a calculator.
    static int PageExists(RvSyotokuSyurui kind, RvSyotokuRendo link);
    // Whether the source document holds data; 1 without a calculator, so
    // that rows without a source are kept.
    static int SourceDataExists(RvSyotokuSyurui kind, RvSyotokuRendo link);

    // The caption of the kind for the linkage (the key refines the dividend
    // kind 26 taken from the listed-share payment notices); null for linkage
    // 0, for a kind without a caption and for an empty text.
    static CCmxIsValueString GetSyotokuSyuruiViewString(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key);

    // The linkage list of the kind, in the context of the record at the time
    // of the call (blue or white return, the annual report selected, item
    // 174, item 17634 holding 2). A kind without a list: count, position and
    // linkage 0, and nothing is written or filled.
    static int GetRendoCount(RvSyotokuSyurui kind);
    // The position of the linkage in the list; -1 when the list lacks it.
    static int GetRendoSelect(RvSyotokuSyurui kind, RvSyotokuRendo link);
    // The linkage at the position; -1 when the list has no such position.
    static RvSyotokuRendo GetRendoValue(RvSyotokuSyurui kind, int position);
    // The linkage whose position the item (itemId, row) stores; -1 for an
    // empty item or a position the list lacks.
    static RvSyotokuRendo GetRendoValue(RvSyotokuSyurui kind, int itemId, int row);
    // Stores the position of the linkage into the item; an empty value when
    // the list lacks the linkage.
    static void SetRendoValue(RvSyotokuSyurui kind, int itemId, int row, RvSyotokuRendo link);
    // Fills the choice texts of a linkage item from the list.
    static void InitRendoList(RvSyotokuSyurui kind, int itemId);
    // Lists the source's pages: the page texts into the text item and the
    // row codes into the code item, one row each; one cleared row of each
    // when the source offers none. Nothing without a calculator.
    static void InitRendoPageList(RvSyotokuSyurui kind, RvSyotokuRendo link, int textId, int codeId);

    // A document row (its row-code text at itemId, row) may belong to another
    // income kind now: every statement row keyed by its code takes the kind
    // that the mapping gives for the row's kind, with its linkage carried over
    // to the new kind's list; a row mapped to 0 is reset. An empty mapping
    // throws std::bad_function_call.
    static void SyuruiNormalize(int itemId, int row, const std::function<RvSyotokuSyurui(RvSyotokuSyurui)>& mapping);

    // The layout of a statement row: its attribute (1 a subtotal row), kind,
    // linkage and subtotal method.
    static RvxSITE_SYOPattern GetPattern(int rowKind, RvSyotokuSyurui kind, RvSyotokuRendo link, int method);
    // Switch the column items of a statement row, or of the dialog, to the
    // input/calculation modes of the layout. A layout outside 0 to 26 changes
    // nothing.
    static void UpdateSheetID(RvxSITE_SYOPattern pattern, int row);
    static void UpdateD4530ID(RvxSITE_SYOPattern pattern);

private:
    static CRvSITE_SYOCalcItem* GetItem(RvSyotokuSyurui kind, RvSyotokuRendo link);
    static void UpdateCI(RvxSITE_SYOPattern pattern, int idType, int row);
    static void SetICMode(int itemId, int row, IDC_IC_MODE mode);
    static IdTable GetD4530IdTable();
    static IdTable GetSheetIdTable();

    // The blue-return and white-return statements.
    static CRvSITE_SYOCalcKUAI m_CalcKUAI;
    static CRvSITE_SYOCalcKUSI m_CalcKUSI;
    static CRvSITE_SYOCalcKUAI_S m_CalcKUAI_S;
    static CRvSITE_SYOCalcKUSI_S m_CalcKUSI_S;
    static CRvSITE_SYOCalcKUAN m_CalcKUAN;
    static CRvSITE_SYOCalcKUSN m_CalcKUSN;
    static CRvSITE_SYOCalcKUAF m_CalcKUAF;
    static CRvSITE_SYOCalcKUSF m_CalcKUSF;
    static CRvSITE_SYOCalcKUSIZ m_CalcKUSIZ;

    // The withholding slips, the annual report and the payment notices.
    static CRvSITE_SYOCalcDAIS_010 m_CalcDAIS_010;
    static CRvSITE_SYOCalcDAIS_030 m_CalcDAIS_030;
    static CRvSITE_SYOCalcDAIS_020 m_CalcDAIS_020;
    static CRvSITE_SYOCalcDAIS_020_2 m_CalcDAIS_020_2;
    static CRvSITE_SYOCalcSHDAIS_090 m_CalcSHDAIS_090;
    static CRvSITE_SYOCalcBHDAIS_090 m_CalcBHDAIS_090;
    static CRvSITE_SYOCalcBJDAIS_090 m_CalcBJDAIS_090;
    static CRvSITE_SYOCalcSHDAIS_101 m_CalcSHDAIS_101;
    static CRvSITE_SYOCalcBHDAIS_101 m_CalcBHDAIS_101;
    static CRvSITE_SYOCalcSHDAIS_102_1 m_CalcSHDAIS_102_1;
    static CRvSITE_SYOCalcBHDAIS_102_1 m_CalcBHDAIS_102_1;
    static CRvSITE_SYOCalcSHDAIS_102_2 m_CalcSHDAIS_102_2;
    static CRvSITE_SYOCalcBHDAIS_102_2 m_CalcBHDAIS_102_2;
    static CRvSITE_SYOCalcSHDAIS_102_3 m_CalcSHDAIS_102_3;

    // The transfer breakdowns, the share-transfer statement and its loss
    // annex, the futures statement by division (business, transfer and
    // miscellaneous income) and the distribution-time foreign tax statement.
    static CRvSITE_SYOCalcBTISITE_JYX m_CalcBTISITE_JYX;
    static CRvSITE_SYOCalcBTKSITE_JYX m_CalcBTKSITE_JYX;
    static CRvSITE_SYOCalcBCISITE_JYX m_CalcBCISITE_JYX;
    static CRvSITE_SYOCalcBCTSITE_JYX m_CalcBCTSITE_JYX;
    static CRvSITE_SYOCalcBCKSITE_JYX m_CalcBCKSITE_JYX;
    static CRvSITE_SYOCalcSTSITE_SJX m_CalcSTSITE_SJX;
    static CRvSITE_SYOCalcSCSITE_SJX m_CalcSCSITE_SJX;
    static CRvSITE_SYOCalcBISITE_KI2 m_CalcBISITE_KI2;
    static CRvSITE_SYOCalcBJSITE_KI2_1 m_CalcBJSITE_KI2_1;
    static CRvSITE_SYOCalcBJSITE_KI2_2 m_CalcBJSITE_KI2_2;
    static CRvSITE_SYOCalcBHSITE_KF1 m_CalcBHSITE_KF1;
    static CRvSITE_SYOCalcSITE_SZK m_CalcSITE_SZK_JG;
    static CRvSITE_SYOCalcSITE_SZK m_CalcSITE_SZK_JT;
    static CRvSITE_SYOCalcSITE_SZK m_CalcSITE_SZK_ZT;
    static CRvSITE_SYOCalcSITE_BNG m_CalcSITE_BNG;
};

// A calculator that tests put in place of the sources: while the object
// lives, the keyed column reads and the caption of CRvSITE_SYOCalc answer
// from it for its (kind, linkage) pair, and GetRendoValue (kind, item, row)
// for its kind; when it names a source object (Source), every other operation
// of the pair uses that object as the pair's calculator. Every other pair is
// answered as without it. One object at a time; the newest one counts.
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
    // The calculator of the pair for the operations by row, the page lists and
    // SourceDataExists; none unless overridden.
    virtual CRvSITE_SYOCalcItem* Source();

private:
    RvSyotokuSyurui m_Kind;
    RvSyotokuRendo m_Link;
    CRvSITE_SYOTestCalculator* m_Before;
};
