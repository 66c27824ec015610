// The income-breakdown source calculation: the choice of a source calculator
// by (kind, linkage), the keyed column reads with their length rules, the
// captions, the linkage lists, the page lists, the re-sorting of statement
// rows, and the row layouts.
#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"

#include "DataModel/forms/core/SITE/RvSITE_SYOCalcAttachments.h"
#include "DataModel/forms/core/SITE/RvSITE_SYOCalcDocuments.h"
#include "DataModel/forms/core/SITE/RvSITE_SYOCalcStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"
#include "values/CmxStringEdit.h"

namespace {

CRvSITE_SYOTestCalculator* g_TestCalculator = nullptr;

// The test calculator of the pair, or null (always null in the product).
CRvSITE_SYOTestCalculator* TestCalculatorOf(RvSyotokuSyurui kind, RvSyotokuRendo link)
{
    CRvSITE_SYOTestCalculator* c = g_TestCalculator;
    return c && c->Kind() == kind && c->Link() == link ? c : nullptr;
}

// A column of the test calculator, by the column's value kind.
CCmxIsValueString TestRead(CCmxIsValueString*, CRvSITE_SYOTestCalculator* t, const char* column, const CString& key)
{
    return t->Text(column, key);
}
CCmxIsValueBCD TestRead(CCmxIsValueBCD*, CRvSITE_SYOTestCalculator* t, const char* column, const CString& key)
{
    return t->Amount(column, key);
}
CCmxIsValueFmDate TestRead(CCmxIsValueFmDate*, CRvSITE_SYOTestCalculator* t, const char* column, const CString& key)
{
    return t->Date(column, key);
}

}  // namespace

// --- the calculator interface: defaults ---------------------------------------------------------

int CRvSITE_SYOCalcItem::GetRowCodeID() { return -1; }
int CRvSITE_SYOCalcItem::GetStructID() { return -1; }
int CRvSITE_SYOCalcItem::GetPageExists() { return GetPageUnit().IsEmpty() ? 0 : 1; }
CString CRvSITE_SYOCalcItem::GetPageUnit() { return CString(); }

CString CRvSITE_SYOCalcItem::GetPageText(int row)
{
    CString text;
    text.Format("%d%s", row + 1, GetPageUnit().GetString());
    return text;
}

std::vector<int> CRvSITE_SYOCalcItem::GetIndexes()
{
    std::vector<int> rows;
    if (!GetPageExists() || GetStructID() == -1 || !DataExists())
        return rows;
    const int count = CIDObject::zGetArraySize(GetStructID());
    for (int row = 0; row < count; ++row)
        if (IsTargetIndex(row))
            rows.push_back(row);
    return rows;
}

CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0014(int) { return CCmxIsValueString(); }
CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0002(int) { return CCmxIsValueString(); }
CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0001(int) { return CCmxIsValueString(); }
CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0003_1(int) { return CCmxIsValueString(); }
CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0003_2(int) { return CCmxIsValueString(); }
CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0003_3(int) { return CCmxIsValueString(); }
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0004(int) { return CCmxIsValueBCD(); }
CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0005(int) { return CCmxIsValueString(); }
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0006(int) { return CCmxIsValueBCD(); }
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0007(int) { return CCmxIsValueBCD(); }
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0008(int) { return CCmxIsValueBCD(); }
CCmxIsValueFmDate CRvSITE_SYOCalcItem::GetItem0009(int) { return CCmxIsValueFmDate(); }
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0010(int) { return CCmxIsValueBCD(); }
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0011(int) { return CCmxIsValueBCD(); }
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0012(int) { return CCmxIsValueBCD(); }
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0013(int) { return CCmxIsValueBCD(); }
CCmxIsValueString CRvSITE_SYOCalcItem::GetD4570_002(int row) { return GetItem0001(row); }
CCmxIsValueFmDate CRvSITE_SYOCalcItem::GetD4570_003(int row) { return GetItem0009(row); }
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetD4570_004(int row) { return GetItem0006(row); }
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetD4570_005(int row) { return GetItem0008(row); }
CCmxIsValueString CRvSITE_SYOCalcItem::GetD4570_006(int row) { return GetItem0014(row); }
int CRvSITE_SYOCalcItem::IsTargetIndex(int) { return 1; }

CCmxIsValueString CRvSITE_SYOCalcItem::GetRowCode(int row)
{
    const int id = GetRowCodeID();
    return id == -1 ? CCmxIsValueString() : CIDObject::zGetStringValue(id, row);
}

// --- keyed reads --------------------------------------------------------------------------------

int CRvSITE_SYOCalcItem::GetIndex(const CString& key)
{
    const int id = GetRowCodeID();
    if (id == -1)
        return 0;
    return CmxSearchValue(id, CCmxIDSearchKey(CCmxIsValueString(key)), 0);
}

namespace {

// The column at the keyed row, through the virtual read of that row; null of
// the column's kind when no row has the key.
template <class T>
T AtRow(CRvSITE_SYOCalcItem& item, int row, T (CRvSITE_SYOCalcItem::*read)(int))
{
    return row == -1 ? T() : (item.*read)(row);
}

}  // namespace

CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0003_1(const CString& key)
{
    return AtRow<CCmxIsValueString>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0003_1);
}
CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0003_2(const CString& key)
{
    return AtRow<CCmxIsValueString>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0003_2);
}
CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0003_3(const CString& key)
{
    return AtRow<CCmxIsValueString>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0003_3);
}
CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0005(const CString& key)
{
    return AtRow<CCmxIsValueString>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0005);
}
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0006(const CString& key)
{
    return AtRow<CCmxIsValueBCD>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0006);
}
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0007(const CString& key)
{
    return AtRow<CCmxIsValueBCD>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0007);
}
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0008(const CString& key)
{
    return AtRow<CCmxIsValueBCD>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0008);
}
CCmxIsValueFmDate CRvSITE_SYOCalcItem::GetItem0009(const CString& key)
{
    return AtRow<CCmxIsValueFmDate>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0009);
}
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0010(const CString& key)
{
    return AtRow<CCmxIsValueBCD>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0010);
}
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0011(const CString& key)
{
    return AtRow<CCmxIsValueBCD>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0011);
}
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0012(const CString& key)
{
    return AtRow<CCmxIsValueBCD>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0012);
}
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0013(const CString& key)
{
    return AtRow<CCmxIsValueBCD>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0013);
}
CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0014(const CString& key)
{
    return AtRow<CCmxIsValueString>(*this, GetIndex(key), &CRvSITE_SYOCalcItem::GetItem0014);
}

// Columns 0001 and 0002: at most 30 bytes from the left, never ending inside
// a double-byte character; a cut that leaves nothing is null.
CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0001(const CString& key)
{
    const int row = GetIndex(key);
    return row == -1 ? CCmxIsValueString() : zCmxCutString(GetItem0001(row), Item0001Length, 1);
}

CCmxIsValueString CRvSITE_SYOCalcItem::GetItem0002(const CString& key)
{
    const int row = GetIndex(key);
    return row == -1 ? CCmxIsValueString() : zCmxCutString(GetItem0002(row), Item0002Length, 1);
}

// Column 0004: the amount cut to whole yen; null when its plain text (the
// minus sign counted) is longer than 6 characters.
CCmxIsValueBCD CRvSITE_SYOCalcItem::GetItem0004(const CString& key)
{
    const int row = GetIndex(key);
    if (row == -1)
        return CCmxIsValueBCD();
    const CCmxIsValueBCD whole = CmxRoundBCD(GetItem0004(row), 0, CMX_ROUND_DOWN);
    if (whole.IsNull() || whole.GetString(264, -1, -1, -1, 0).GetLength() > Item0004Length)
        return CCmxIsValueBCD();
    return whole;
}

// --- source selection ---------------------------------------------------------------------------

CRvSITE_SYOCalcKUAI CRvSITE_SYOCalc::m_CalcKUAI;
CRvSITE_SYOCalcKUSI CRvSITE_SYOCalc::m_CalcKUSI;
CRvSITE_SYOCalcKUAI_S CRvSITE_SYOCalc::m_CalcKUAI_S;
CRvSITE_SYOCalcKUSI_S CRvSITE_SYOCalc::m_CalcKUSI_S;
CRvSITE_SYOCalcKUAN CRvSITE_SYOCalc::m_CalcKUAN;
CRvSITE_SYOCalcKUSN CRvSITE_SYOCalc::m_CalcKUSN;
CRvSITE_SYOCalcKUAF CRvSITE_SYOCalc::m_CalcKUAF;
CRvSITE_SYOCalcKUSF CRvSITE_SYOCalc::m_CalcKUSF;
CRvSITE_SYOCalcKUSIZ CRvSITE_SYOCalc::m_CalcKUSIZ;
CRvSITE_SYOCalcDAIS_010 CRvSITE_SYOCalc::m_CalcDAIS_010;
CRvSITE_SYOCalcDAIS_030 CRvSITE_SYOCalc::m_CalcDAIS_030;
CRvSITE_SYOCalcDAIS_020 CRvSITE_SYOCalc::m_CalcDAIS_020;
CRvSITE_SYOCalcDAIS_020_2 CRvSITE_SYOCalc::m_CalcDAIS_020_2;
CRvSITE_SYOCalcSHDAIS_090 CRvSITE_SYOCalc::m_CalcSHDAIS_090;
CRvSITE_SYOCalcBHDAIS_090 CRvSITE_SYOCalc::m_CalcBHDAIS_090;
CRvSITE_SYOCalcBJDAIS_090 CRvSITE_SYOCalc::m_CalcBJDAIS_090;
CRvSITE_SYOCalcSHDAIS_101 CRvSITE_SYOCalc::m_CalcSHDAIS_101;
CRvSITE_SYOCalcBHDAIS_101 CRvSITE_SYOCalc::m_CalcBHDAIS_101;
CRvSITE_SYOCalcSHDAIS_102_1 CRvSITE_SYOCalc::m_CalcSHDAIS_102_1;
CRvSITE_SYOCalcBHDAIS_102_1 CRvSITE_SYOCalc::m_CalcBHDAIS_102_1;
CRvSITE_SYOCalcSHDAIS_102_2 CRvSITE_SYOCalc::m_CalcSHDAIS_102_2;
CRvSITE_SYOCalcBHDAIS_102_2 CRvSITE_SYOCalc::m_CalcBHDAIS_102_2;
CRvSITE_SYOCalcSHDAIS_102_3 CRvSITE_SYOCalc::m_CalcSHDAIS_102_3;
CRvSITE_SYOCalcBTISITE_JYX CRvSITE_SYOCalc::m_CalcBTISITE_JYX;
CRvSITE_SYOCalcBTKSITE_JYX CRvSITE_SYOCalc::m_CalcBTKSITE_JYX;
CRvSITE_SYOCalcBCISITE_JYX CRvSITE_SYOCalc::m_CalcBCISITE_JYX;
CRvSITE_SYOCalcBCTSITE_JYX CRvSITE_SYOCalc::m_CalcBCTSITE_JYX;
CRvSITE_SYOCalcBCKSITE_JYX CRvSITE_SYOCalc::m_CalcBCKSITE_JYX;
CRvSITE_SYOCalcSTSITE_SJX CRvSITE_SYOCalc::m_CalcSTSITE_SJX;
CRvSITE_SYOCalcSCSITE_SJX CRvSITE_SYOCalc::m_CalcSCSITE_SJX;
CRvSITE_SYOCalcBISITE_KI2 CRvSITE_SYOCalc::m_CalcBISITE_KI2;
CRvSITE_SYOCalcBJSITE_KI2_1 CRvSITE_SYOCalc::m_CalcBJSITE_KI2_1;
CRvSITE_SYOCalcBJSITE_KI2_2 CRvSITE_SYOCalc::m_CalcBJSITE_KI2_2;
CRvSITE_SYOCalcBHSITE_KF1 CRvSITE_SYOCalc::m_CalcBHSITE_KF1;
CRvSITE_SYOCalcSITE_SZK CRvSITE_SYOCalc::m_CalcSITE_SZK_JG(1);
CRvSITE_SYOCalcSITE_SZK CRvSITE_SYOCalc::m_CalcSITE_SZK_JT(2);
CRvSITE_SYOCalcSITE_SZK CRvSITE_SYOCalc::m_CalcSITE_SZK_ZT(3);
CRvSITE_SYOCalcSITE_BNG CRvSITE_SYOCalc::m_CalcSITE_BNG;

CRvSITE_SYOCalcItem* CRvSITE_SYOCalc::GetItem(RvSyotokuSyurui kind, RvSyotokuRendo link)
{
    struct Source {
        int kind;
        RvSyotokuRendo link;
        CRvSITE_SYOCalcItem* calc;
    };
    // clang-format off
    static const Source kSources[] = {
        {2, 2, &m_CalcKUAI},
        {2, 3, &m_CalcKUSI},
        {3, 2, &m_CalcKUAI_S},
        {3, 3, &m_CalcKUSI_S},
        {4, 2, &m_CalcKUAN},
        {4, 3, &m_CalcKUSN},
        {5, 2, &m_CalcKUAF},
        {5, 3, &m_CalcKUSF},
        {29, 3, &m_CalcKUSIZ},
        {7, 4, &m_CalcSHDAIS_090},
        {7, 5, &m_CalcSHDAIS_101},
        {7, 6, &m_CalcSHDAIS_102_1},
        {7, 7, &m_CalcSHDAIS_102_2},
        {7, 8, &m_CalcSHDAIS_102_3},
        {8, 9, &m_CalcDAIS_010},
        {9, 9, &m_CalcDAIS_030},
        {25, 9, &m_CalcDAIS_020},
        {25, 19, &m_CalcDAIS_020_2},
        {26, 4, &m_CalcBHDAIS_090},
        {26, 5, &m_CalcBHDAIS_101},
        {26, 6, &m_CalcBHDAIS_102_1},
        {26, 7, &m_CalcBHDAIS_102_2},
        {26, 17, &m_CalcBHSITE_KF1},
        {22, 4, &m_CalcBJDAIS_090},
        {22, 12, &m_CalcBJSITE_KI2_2},
        {22, 13, &m_CalcBJSITE_KI2_1},
        {21, 13, &m_CalcBISITE_KI2},
        {11, 10, &m_CalcSTSITE_SJX},
        {12, 10, &m_CalcSCSITE_SJX},
        {14, 11, &m_CalcBTISITE_JYX},
        {15, 11, &m_CalcBTKSITE_JYX},
        {16, 11, &m_CalcBCISITE_JYX},
        {17, 11, &m_CalcBCTSITE_JYX},
        {18, 11, &m_CalcBCKSITE_JYX},
        {23, 14, &m_CalcSITE_SZK_JG},
        {23, 15, &m_CalcSITE_SZK_JT},
        {23, 16, &m_CalcSITE_SZK_ZT},
        {28, 18, &m_CalcSITE_BNG},
    };
    // clang-format on
    if (CRvSITE_SYOTestCalculator* t = TestCalculatorOf(kind, link))
        if (CRvSITE_SYOCalcItem* source = t->Source())
            return source;
    for (const Source& s : kSources)
        if (s.kind == kind && s.link == link)
            return s.calc;
    return nullptr;
}

namespace {

// The keyed column of the pair: the test calculator's while one stands in for
// the pair without a source object, else the calculator's; null of the
// column's kind without one.
template <class T>
T KeyedColumn(CRvSITE_SYOTestCalculator* test, CRvSITE_SYOCalcItem* calc, const char* column, const CString& key,
              T (CRvSITE_SYOCalcItem::*read)(const CString&))
{
    if (test && !test->Source())
        return TestRead(static_cast<T*>(nullptr), test, column, key);
    return calc ? (calc->*read)(key) : T();
}

}  // namespace

CCmxIsValueString CRvSITE_SYOCalc::GetItem0001(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueString>(TestCalculatorOf(kind, link), GetItem(kind, link), "0001", key,
                                          &CRvSITE_SYOCalcItem::GetItem0001);
}
CCmxIsValueString CRvSITE_SYOCalc::GetItem0002(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueString>(TestCalculatorOf(kind, link), GetItem(kind, link), "0002", key,
                                          &CRvSITE_SYOCalcItem::GetItem0002);
}
CCmxIsValueString CRvSITE_SYOCalc::GetItem0003_1(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueString>(TestCalculatorOf(kind, link), GetItem(kind, link), "0003_1", key,
                                          &CRvSITE_SYOCalcItem::GetItem0003_1);
}
CCmxIsValueString CRvSITE_SYOCalc::GetItem0003_2(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueString>(TestCalculatorOf(kind, link), GetItem(kind, link), "0003_2", key,
                                          &CRvSITE_SYOCalcItem::GetItem0003_2);
}
CCmxIsValueString CRvSITE_SYOCalc::GetItem0003_3(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueString>(TestCalculatorOf(kind, link), GetItem(kind, link), "0003_3", key,
                                          &CRvSITE_SYOCalcItem::GetItem0003_3);
}
CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0004(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueBCD>(TestCalculatorOf(kind, link), GetItem(kind, link), "0004", key,
                                       &CRvSITE_SYOCalcItem::GetItem0004);
}
CCmxIsValueString CRvSITE_SYOCalc::GetItem0005(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueString>(TestCalculatorOf(kind, link), GetItem(kind, link), "0005", key,
                                          &CRvSITE_SYOCalcItem::GetItem0005);
}
CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0006(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueBCD>(TestCalculatorOf(kind, link), GetItem(kind, link), "0006", key,
                                       &CRvSITE_SYOCalcItem::GetItem0006);
}
CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0007(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueBCD>(TestCalculatorOf(kind, link), GetItem(kind, link), "0007", key,
                                       &CRvSITE_SYOCalcItem::GetItem0007);
}
CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0008(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueBCD>(TestCalculatorOf(kind, link), GetItem(kind, link), "0008", key,
                                       &CRvSITE_SYOCalcItem::GetItem0008);
}
CCmxIsValueFmDate CRvSITE_SYOCalc::GetItem0009(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueFmDate>(TestCalculatorOf(kind, link), GetItem(kind, link), "0009", key,
                                          &CRvSITE_SYOCalcItem::GetItem0009);
}
CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0010(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueBCD>(TestCalculatorOf(kind, link), GetItem(kind, link), "0010", key,
                                       &CRvSITE_SYOCalcItem::GetItem0010);
}
CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0011(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueBCD>(TestCalculatorOf(kind, link), GetItem(kind, link), "0011", key,
                                       &CRvSITE_SYOCalcItem::GetItem0011);
}
CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0012(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueBCD>(TestCalculatorOf(kind, link), GetItem(kind, link), "0012", key,
                                       &CRvSITE_SYOCalcItem::GetItem0012);
}
CCmxIsValueBCD CRvSITE_SYOCalc::GetItem0013(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueBCD>(TestCalculatorOf(kind, link), GetItem(kind, link), "0013", key,
                                       &CRvSITE_SYOCalcItem::GetItem0013);
}
CCmxIsValueString CRvSITE_SYOCalc::GetItem0014(RvSyotokuSyurui kind, RvSyotokuRendo link, const CString& key)
{
    return KeyedColumn<CCmxIsValueString>(TestCalculatorOf(kind, link), GetItem(kind, link), "0014", key,
                                          &CRvSITE_SYOCalcItem::GetItem0014);
}

CCmxIsValueString CRvSITE_SYOCalc::GetD4570_001(RvSyotokuSyurui kind, RvSyotokuRendo link, int row)
{
    CRvSITE_SYOCalcItem* calc = GetItem(kind, link);
    if (!calc)
        return CCmxIsValueString();
    const CCmxIsValueString code = calc->GetRowCode(row);
    return GetSyotokuSyuruiViewString(kind, link, code.Text());
}

CCmxIsValueString CRvSITE_SYOCalc::GetD4570_002(RvSyotokuSyurui kind, RvSyotokuRendo link, int row)
{
    CRvSITE_SYOCalcItem* calc = GetItem(kind, link);
    return calc ? calc->GetD4570_002(row) : CCmxIsValueString();
}

CCmxIsValueFmDate CRvSITE_SYOCalc::GetD4570_003(RvSyotokuSyurui kind, RvSyotokuRendo link, int row)
{
    CRvSITE_SYOCalcItem* calc = GetItem(kind, link);
    return calc ? calc->GetD4570_003(row) : CCmxIsValueFmDate();
}

CCmxIsValueBCD CRvSITE_SYOCalc::GetD4570_004(RvSyotokuSyurui kind, RvSyotokuRendo link, int row)
{
    CRvSITE_SYOCalcItem* calc = GetItem(kind, link);
    return calc ? calc->GetD4570_004(row) : CCmxIsValueBCD();
}

CCmxIsValueBCD CRvSITE_SYOCalc::GetD4570_005(RvSyotokuSyurui kind, RvSyotokuRendo link, int row)
{
    CRvSITE_SYOCalcItem* calc = GetItem(kind, link);
    return calc ? calc->GetD4570_005(row) : CCmxIsValueBCD();
}

CCmxIsValueString CRvSITE_SYOCalc::GetD4570_006(RvSyotokuSyurui kind, RvSyotokuRendo link, int row)
{
    CRvSITE_SYOCalcItem* calc = GetItem(kind, link);
    return calc ? calc->GetD4570_006(row) : CCmxIsValueString();
}

std::vector<int> CRvSITE_SYOCalc::GetIndexes(RvSyotokuSyurui kind, RvSyotokuRendo link)
{
    CRvSITE_SYOCalcItem* calc = GetItem(kind, link);
    return calc ? calc->GetIndexes() : std::vector<int>();
}

CCmxIsValueString CRvSITE_SYOCalc::GetRowCode(RvSyotokuSyurui kind, RvSyotokuRendo link, int row)
{
    CRvSITE_SYOCalcItem* calc = GetItem(kind, link);
    return calc ? calc->GetRowCode(row) : CCmxIsValueString();
}

int CRvSITE_SYOCalc::PageExists(RvSyotokuSyurui kind, RvSyotokuRendo link)
{
    CRvSITE_SYOCalcItem* calc = GetItem(kind, link);
    return calc ? calc->GetPageExists() : 0;
}

int CRvSITE_SYOCalc::SourceDataExists(RvSyotokuSyurui kind, RvSyotokuRendo link)
{
    CRvSITE_SYOCalcItem* calc = GetItem(kind, link);
    return calc ? calc->DataExists() : 1;
}

// --- captions -----------------------------------------------------------------------------------

namespace {

struct RvSyotokuCaption {
    int kind;
    const char* key;
    const char* text;
};

// The caption of each income kind that has one.
constexpr RvSyotokuCaption kCaptions[] = {
    {2, "D4530_00070_001", "営業"},        {3, "D4530_00070_002", "その他事業"},  {4, "D4530_00070_003", "農業"},
    {5, "D4530_00070_004", "不動産"},      {6, "D4530_00070_005", "利子"},        {7, "D4530_00070_006", "配当"},
    {8, "D4530_00070_007", "給与"},        {9, "D4530_00070_008", "雑(年金等)"},  {10, "D4530_00070_009", "雑(その他)"},
    {11, "D4530_00070_010", "短期譲渡"},   {12, "D4530_00070_011", "長期譲渡"},   {13, "D4530_00070_012", "一時"},
    {14, "D4530_00070_013", "短期・一般"}, {15, "D4530_00070_014", "短期・軽減"}, {16, "D4530_00070_015", "長期・一般"},
    {17, "D4530_00070_016", "長期・特定"}, {18, "D4530_00070_017", "長期・軽課"}, {21, "D4530_00070_018", "株式(一般)"},
    {22, "D4530_00070_019", "株式(上場)"}, {23, "D4530_00070_023", "先物取引"},   {24, "D4530_00070_024", "山林"},
    {25, "D4530_00070_025", "退職"},       {26, "D4530_00070_020", "(配当)"},     {28, "D4530_00070_027", "(配当等)"},
    {29, "D4530_00070_026", "雑(業務)"},
};

// The interest caption of the dividend kind 26, and its dividends-and-interest
// caption.
constexpr RvSyotokuCaption kInterest = {26, "D4530_00070_021", "利子"};
constexpr RvSyotokuCaption kDividendsAndInterest = {26, "D4530_00070_022", "(配当)・利子"};

// The dividend documents' tax treatment (0 aggregate), and the row codes and
// kind codes (2 interest) of the listed-share payment notices.
constexpr int kHaitouTreatment = 18166;
constexpr int kJoujouRowCode = 18298;
constexpr int kJoujouKindCode = 18279;

}  // namespace

CCmxIsValueString CRvSITE_SYOCalc::GetSyotokuSyuruiViewString(RvSyotokuSyurui kind, RvSyotokuRendo link,
                                                              const CString& key)
{
    if (CRvSITE_SYOTestCalculator* t = TestCalculatorOf(kind, link); t && !t->Source())
        return t->Text("caption", key);
    if (link == 0)
        return CCmxIsValueString();
    const char* captionKey = "";
    const char* captionText = "";
    for (const RvSyotokuCaption& c : kCaptions)
        if (c.kind == kind) {
            captionKey = c.key;
            captionText = c.text;
        }
    if (kind == RvSyotokuSyuruiJoujouHaitou) {
        const RvSyotokuCaption* refined = nullptr;
        if (link == 4) {
            refined = CIDObject::zGetBCDValue(kHaitouTreatment, 0).GetInt() == 0 ? &kInterest : &kDividendsAndInterest;
        } else if (link == 5) {
            const int row = CmxSearchValue(kJoujouRowCode, CCmxIDSearchKey(CCmxIsValueString(key)), 0);
            if (row != -1 && CIDObject::zGetBCDValue(kJoujouKindCode, row).GetInt() == 2)
                refined = &kInterest;
        }
        if (refined) {
            captionKey = refined->key;
            captionText = refined->text;
        }
    }
    const CString& text = RvDxGetNamedText(captionKey, captionText);
    return text.IsEmpty() ? CCmxIsValueString() : CCmxIsValueString(text);
}

// --- linkage lists ------------------------------------------------------------------------------

namespace {

// The record's context of the linkage lists, read afresh at every call. Only
// what decides the kind's list is read: the blue or white return (item 9) for
// kinds 2 to 5, the annual report (form kind 3091) selected for kind 22, item
// 174 for kind 26 and item 17634 holding 2 for kind 25; for any other kind
// the context plays no part, and the items are not read, so that a reader
// does not depend on items that cannot change its value.
struct RvRendoContext {
    int aosiro = -1;
    int annualReport = 0;
    int haitouSakusei = 0;
    int otherPayers = 0;
};

RvRendoContext ContextOf(RvSyotokuSyurui kind)
{
    RvRendoContext c;
    switch (static_cast<int>(kind)) {
    case 2:
    case 3:
    case 4:
    case 5: c.aosiro = RvxGetAoSiroKubunSentaku(9, 0); break;
    case 22: c.annualReport = RvAxChkSinkokusyoKubun(3091) ? 1 : 0; break;
    case 25: c.otherPayers = CIDObject::zGetBCDValue(17634, 0).GetInt() == 2 ? 1 : 0; break;
    case 26: c.haitouSakusei = CIDObject::zGetBOOLValue(174, 0) == 1 ? 1 : 0; break;
    default: break;
    }
    return c;
}

}  // namespace

int CRvSITE_SYOCalc::GetRendoCount(RvSyotokuSyurui kind)
{
    const RvRendoContext c = ContextOf(kind);
    return RvxGetRendoSetteiCount(kind, c.aosiro, c.annualReport, c.haitouSakusei, c.otherPayers);
}

int CRvSITE_SYOCalc::GetRendoSelect(RvSyotokuSyurui kind, RvSyotokuRendo link)
{
    const RvRendoContext c = ContextOf(kind);
    return RvxGetRendoSetteiSelect(kind, c.aosiro, c.annualReport, c.haitouSakusei, c.otherPayers, link);
}

RvSyotokuRendo CRvSITE_SYOCalc::GetRendoValue(RvSyotokuSyurui kind, int position)
{
    const RvRendoContext c = ContextOf(kind);
    return RvxGetRendoSetteiValue(kind, c.aosiro, c.annualReport, c.haitouSakusei, c.otherPayers, position);
}

RvSyotokuRendo CRvSITE_SYOCalc::GetRendoValue(RvSyotokuSyurui kind, int itemId, int row)
{
    if (CRvSITE_SYOTestCalculator* t = g_TestCalculator; t && t->Kind() == kind)
        return t->Rendo(itemId, row);
    const RvRendoContext c = ContextOf(kind);
    return RvxGetRendoSetteiValue(kind, c.aosiro, c.annualReport, c.haitouSakusei, c.otherPayers, itemId, row);
}

void CRvSITE_SYOCalc::SetRendoValue(RvSyotokuSyurui kind, int itemId, int row, RvSyotokuRendo link)
{
    const RvRendoContext c = ContextOf(kind);
    RvxSetRendoSetteiValue(kind, c.aosiro, c.annualReport, c.haitouSakusei, c.otherPayers, itemId, row, link);
}

void CRvSITE_SYOCalc::InitRendoList(RvSyotokuSyurui kind, int itemId)
{
    const RvRendoContext c = ContextOf(kind);
    RvxInitRendoSetteiList(kind, c.aosiro, c.annualReport, c.haitouSakusei, c.otherPayers, itemId);
}

// --- page lists ---------------------------------------------------------------------------------

void CRvSITE_SYOCalc::InitRendoPageList(RvSyotokuSyurui kind, RvSyotokuRendo link, int textId, int codeId)
{
    CBrelIDObjectTransaction step;
    CRvSITE_SYOCalcItem* calc = GetItem(kind, link);
    if (!calc)
        return;
    const std::vector<int> rows = calc->GetIndexes();
    if (rows.empty()) {
        CIDObject::zSetArraySize(textId, 1);
        CIDObject::zSetArraySize(codeId, 1);
        CIDObject::zClearValue(textId, 0);
        CIDObject::zClearValue(codeId, 0);
        return;
    }
    const int n = static_cast<int>(rows.size());
    CIDObject::zSetArraySize(textId, n);
    CIDObject::zSetArraySize(codeId, n);
    for (int k = 0; k < n; ++k) {
        CIDObject::zSetStringValue(textId, k, CCmxIsValueString(calc->GetPageText(rows[k])));
        CBrelIDHelper::Copy(codeId, k, calc->GetRowCodeID(), rows[k], 1);
    }
}

// --- re-sorting statement rows ------------------------------------------------------------------

namespace {

// The statement's rows: the row codes of their sources, their income kinds
// (a position of the kind list), their linkages (a position of the kind's
// linkage list) and the row group.
constexpr int kSheetRowCode = 10585;
constexpr int kSheetKind = 10586;
constexpr int kSheetLink = 10587;
constexpr int kSheetRows = 10634;

}  // namespace

void CRvSITE_SYOCalc::SyuruiNormalize(int itemId, int row,
                                      const std::function<RvSyotokuSyurui(RvSyotokuSyurui)>& mapping)
{
    // The whole re-sort is one step; the transaction ends on every way out,
    // also when the mapping throws.
    CBrelIDObjectTransaction step;
    const CCmxIsValueString key = CIDObject::zGetStringValue(itemId, row);
    if (key.IsNull())
        return;
    std::vector<int> rows;
    const int count = CIDObject::zGetArraySize(kSheetRowCode);
    for (int r = 0; r < count; ++r)
        if (CIDObject::zGetStringValue(kSheetRowCode, r) == key)
            rows.push_back(r);
    if (rows.empty())
        return;
    // The statement's kind list: 4 for return form A; for form B 5 on a
    // general return, 3 on one with page 3 or 4.
    RvSyotokuSyuruiPtn pattern = 4;
    if (RvxGetSinkokuKubunSentaku(5, 0) != 0)
        pattern = RvAxGetSinkokuSyubetu() == RvSinkokuSyubetuIppan ? 5 : 3;
    for (const int r : rows) {
        const RvSyotokuSyurui kind = RvxGetSyotokuSyuruiSentaku(pattern, kSheetKind, r);
        const RvSyotokuRendo link = GetRendoValue(kind, kSheetLink, r);
        const RvSyotokuSyurui next = mapping(kind);
        if (next == kind)
            continue;
        if (next == RvSyotokuSyuruiNone) {
            CBrelIDHelper::InitializeValue(kSheetRows, r, nullptr);
            continue;
        }
        CIDObject::zSetBCDValue(kSheetKind, r, CCmxIsValueBCD(RvxGetSyotokuSyuruiSentakuIti(pattern, next)));
        SetRendoValue(next, kSheetLink, r, link);
    }
}

// --- row layouts --------------------------------------------------------------------------------

RvxSITE_SYOPattern CRvSITE_SYOCalc::GetPattern(int rowKind, RvSyotokuSyurui kind, RvSyotokuRendo link, int method)
{
    if (rowKind == 1)
        return method == 1 ? 1 : method == 2 ? 2 : 0;
    switch (static_cast<int>(kind)) {
    case 0: return 3;
    case 2:
    case 3:
    case 4: return link == 2 || link == 3 ? 14 : 13;
    case 5: return link == 2 || link == 3 ? 16 : 15;
    case 29: return link == 3 ? 17 : 11;
    case 7:
        if (link == 4)
            return 19;
        if (link == 5 || link == 6 || link == 7)
            return 20;
        return link == 8 ? 21 : 18;
    case 26:
        if (link == 4)
            return 19;
        if (link == 5 || link == 6 || link == 7)
            return 20;
        return link == 17 ? 22 : 18;
    case 8:
    case 9: return link == 9 ? 5 : 4;
    case 25: return link == 9 ? 6 : link == 19 ? 10 : 4;
    case 10:
    case 13: return 11;
    case 11:
    case 12: return link == 10 ? 12 : 11;
    case 14:
    case 15:
    case 16:
    case 17:
    case 18: return link == 11 ? 7 : 4;
    case 21: return link == 13 ? 8 : 4;
    case 22:
        if (link == 4)
            return 24;
        if (link == 12)
            return 25;
        return link == 13 ? 26 : 23;
    case 23: return link == 14 || link == 15 || link == 16 ? 8 : 4;
    case 28: return link == 18 ? 9 : 4;
    default: return 4;
    }
}

CRvSITE_SYOCalc::IdTable CRvSITE_SYOCalc::GetSheetIdTable()
{
    return {10588, 10590, 10594, 10592, 10597, 10599, 10601, 10603, 10605,
            10609, 10613, 10617, 10619, 10625, 10627, 10629, 10631, -1};
}

CRvSITE_SYOCalc::IdTable CRvSITE_SYOCalc::GetD4530IdTable()
{
    return {2245, 2246, 2248, 2247, 2249, 2250, 2251, 2252, 2253, 2254, 2255, 2256, 2257, 2262, 2263, 2264, 2265, 2268};
}

namespace {

// The modes of each layout: caption, 0014, 0001, 0002, 0003 (its three
// parts), 0004, 0005, 0006, 0007, 0008, 0009, 0010, 0011, 0012, 0013, extra.
// 1 input fixed, 2 input, 3 calculated, 4 calculated fixed.
struct RvLayoutModes {
    int pattern;
    IDC_IC_MODE caption, item0014, item0001, item0002, item0003, item0004, item0005, item0006, item0007, item0008,
        item0009, item0010, item0011, item0012, item0013, extra;
};

// clang-format off
constexpr RvLayoutModes kLayouts[] = {
    //  caption 0014 0001 0002 0003 0004 0005 0006 0007 0008 0009 0010 0011 0012 0013 extra
    {0,  3, 4, 3, 3, 4, 4, 4, 4, 4, 3, 3, 3, 4, 4, 4, 3},
    {1,  3, 4, 3, 3, 4, 4, 4, 4, 4, 3, 3, 3, 4, 4, 4, 3},
    {2,  3, 4, 3, 3, 4, 4, 4, 4, 4, 3, 3, 3, 4, 4, 4, 2},
    {3,  2, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 3},
    {4,  3, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 3},
    {5,  3, 4, 3, 3, 4, 1, 1, 4, 4, 3, 2, 2, 1, 1, 1, 3},
    {6,  3, 1, 3, 3, 4, 1, 1, 4, 4, 3, 3, 2, 1, 1, 1, 3},
    {7,  3, 1, 3, 2, 1, 1, 1, 4, 1, 2, 3, 2, 1, 1, 1, 3},
    {8,  3, 1, 2, 3, 1, 1, 1, 4, 1, 2, 3, 2, 1, 1, 1, 3},
    {9,  3, 1, 3, 3, 1, 1, 1, 4, 1, 3, 2, 2, 1, 1, 1, 3},
    {10, 3, 1, 2, 3, 1, 1, 1, 4, 1, 3, 3, 2, 1, 1, 1, 3},
    {11, 3, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 3},
    {12, 3, 1, 3, 2, 1, 1, 1, 4, 1, 2, 3, 3, 1, 1, 1, 3},
    {13, 3, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 3},
    {14, 3, 1, 3, 2, 1, 1, 1, 4, 1, 2, 2, 3, 4, 4, 1, 3},
    {15, 3, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 3},
    {16, 3, 1, 3, 2, 1, 1, 1, 4, 1, 2, 2, 3, 4, 4, 4, 3},
    {17, 3, 1, 3, 2, 1, 1, 1, 4, 1, 2, 2, 3, 1, 1, 1, 3},
    {18, 3, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 3},
    {19, 3, 1, 3, 3, 4, 1, 1, 4, 1, 3, 2, 2, 1, 1, 1, 3},
    {20, 3, 1, 3, 3, 1, 4, 4, 4, 4, 3, 3, 2, 1, 1, 1, 3},
    {21, 3, 1, 3, 3, 4, 4, 4, 4, 4, 3, 3, 2, 1, 1, 1, 3},
    {22, 3, 1, 2, 3, 1, 1, 1, 4, 1, 2, 2, 2, 1, 1, 1, 3},
    {23, 3, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 3},
    {24, 3, 1, 3, 3, 4, 1, 1, 4, 1, 3, 2, 2, 1, 1, 1, 3},
    {25, 3, 1, 2, 3, 1, 1, 1, 4, 1, 3, 2, 2, 1, 1, 1, 3},
    {26, 3, 1, 2, 3, 1, 1, 1, 4, 1, 2, 3, 2, 1, 1, 1, 3},
};
// clang-format on

}  // namespace

void CRvSITE_SYOCalc::UpdateSheetID(RvxSITE_SYOPattern pattern, int row) { UpdateCI(pattern, IdTypeSheet, row); }

void CRvSITE_SYOCalc::UpdateD4530ID(RvxSITE_SYOPattern pattern) { UpdateCI(pattern, IdTypeD4530, 0); }

void CRvSITE_SYOCalc::UpdateCI(RvxSITE_SYOPattern pattern, int idType, int row)
{
    const bool dialog = idType == IdTypeD4530;
    const IdTable ids = dialog ? GetD4530IdTable() : GetSheetIdTable();
    const RvLayoutModes* modes = nullptr;
    for (const RvLayoutModes& m : kLayouts)
        if (m.pattern == pattern)
            modes = &m;
    if (!modes)
        return;
    SetICMode(ids.caption, row, modes->caption);
    SetICMode(ids.item0001, row, modes->item0001);
    SetICMode(ids.item0002, row, modes->item0002);
    SetICMode(ids.item0003_1, row, modes->item0003);
    SetICMode(ids.item0003_2, row, modes->item0003);
    SetICMode(ids.item0003_3, row, modes->item0003);
    SetICMode(ids.item0004, row, modes->item0004);
    SetICMode(ids.item0005, row, modes->item0005);
    SetICMode(ids.item0006, row, modes->item0006);
    SetICMode(ids.item0007, row, modes->item0007);
    SetICMode(ids.item0008, row, modes->item0008);
    SetICMode(ids.item0009, row, modes->item0009);
    SetICMode(ids.item0010, row, modes->item0010);
    SetICMode(ids.item0011, row, modes->item0011);
    SetICMode(ids.item0012, row, modes->item0012);
    SetICMode(ids.item0013, row, modes->item0013);
    SetICMode(ids.extra, row, modes->extra);
    // The statement's kind text stays entered on subtotal rows (layouts 0 to
    // 2); the dialog's takes the table's mode.
    const bool subtotal = pattern == 0 || pattern == 1 || pattern == 2;
    SetICMode(ids.item0014, row, !dialog && subtotal ? IDC_IC_INPUT_FIXED : modes->item0014);
}

void CRvSITE_SYOCalc::SetICMode(int itemId, int row, IDC_IC_MODE mode)
{
    if (itemId == -1)
        return;
    // An item missing at the row is left alone.
    const IDC_IC_MODE current = CBrelIDHelper::GetICMode(itemId, row);
    if (current != 0 && current != mode)
        CBrelIDHelper::SetICMode(itemId, row, mode);
}

// --- the test calculator ------------------------------------------------------------------------

CRvSITE_SYOTestCalculator::CRvSITE_SYOTestCalculator(RvSyotokuSyurui kind, RvSyotokuRendo link)
    : m_Kind(kind), m_Link(link), m_Before(g_TestCalculator)
{
    g_TestCalculator = this;
}

CRvSITE_SYOTestCalculator::~CRvSITE_SYOTestCalculator()
{
    if (g_TestCalculator == this)
        g_TestCalculator = m_Before;
}

RvSyotokuRendo CRvSITE_SYOTestCalculator::Rendo(int, int) { return m_Link; }

CCmxIsValueString CRvSITE_SYOTestCalculator::Text(const char*, const CString&) { return CCmxIsValueString(); }

CCmxIsValueBCD CRvSITE_SYOTestCalculator::Amount(const char*, const CString&) { return CCmxIsValueBCD(); }

CCmxIsValueFmDate CRvSITE_SYOTestCalculator::Date(const char*, const CString&) { return CCmxIsValueFmDate(); }

CRvSITE_SYOCalcItem* CRvSITE_SYOTestCalculator::Source() { return nullptr; }
