// The batch dialogs BD0020 to BD0180: the row groups of their lists, the
// form lists of the batch print BD0030, which the control 1363 fills from the
// print-form catalogue, the texts that the lists show for their dates and
// filing kinds, and the confirmation texts of BD0170. The dialogs fill and
// read every other member.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/records/RvUserSettings.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "DataModel/tables/RvPrintFormTable.h"

#include <cstdio>

namespace {

// --- date and kind texts of the rows -----------------------------------------------------------------------

// The date of an item at a row as "YYYY/MM/DD"; false while it has none.
bool DateText(int id, int row, CString& text)
{
    const CCmxIsValueFmDate date = CIDObject::zGetDateValue(id, row);
    int y = 0, m = 0, d = 0;
    if (date.IsNull() || !date.GetSeireki(y, m, d))
        return false;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", y, m, d);
    text = buf;
    return true;
}

// "YYYY/MM/DD ～ YYYY/MM/DD" of two dates at the row; null unless both are set.
CCmxIsValueString PeriodText(int first, int second, int row)
{
    CString from, to;
    if (!DateText(first, row, from) || !DateText(second, row, to))
        return CCmxIsValueString();
    return CCmxIsValueString(from + " ～ " + to);
}

// A date at the row as "YYYY/MM/DD"; null while it has none.
CCmxIsValueString DayText(int id, int row)
{
    CString text;
    return DateText(id, row, text) ? CCmxIsValueString(text) : CCmxIsValueString();
}

// A date at the row in an era format; null while it has none.
CCmxIsValueString EraText(int id, int row, const char* format, int digits)
{
    const CCmxIsValueFmDate date = CIDObject::zGetDateValue(id, row);
    if (date.IsNull())
        return CCmxIsValueString();
    return CCmxIsValueString(date.GetFormat(format, 1, digits, 0));
}
// The fiscal year with a two-digit era year ("令和06年度").
CCmxIsValueString FiscalYearPadded(int id, int row) { return EraText(id, row, "ＷＷYY年度", 1); }
// The fiscal year with a blank before a one-digit era year ("令和 6年度").
CCmxIsValueString FiscalYearBlank(int id, int row) { return EraText(id, row, "ＷＷYY年度", 2); }
// The tax year ("令和 6年分").
CCmxIsValueString TaxYearBlank(int id, int row) { return EraText(id, row, "ＷＷYY年分", 2); }

// The filing kind's text of the number at the row, always written: an empty
// number reads as 0 ("確定").
CCmxIsValueString FilingKindText(int id, int row)
{
    return CCmxIsValueString(RvxGetSinkokuKubunStringFromValue(CIDObject::zGetBCDValue(id, row).GetInt()));
}

// Reads (first date, second date): the period of the two dates at the own row.
class CRvBD0090_10050_ShushuKikanStr : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 1409;
    static constexpr int kReads[] = {1407, 1408, -1};
    explicit CRvBD0090_10050_ShushuKikanStr(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = PeriodText(Id(1407), Id(1408), GetIdx() < 0 ? 0 : GetIdx());
        return 1;
    }
};

class CRvBD0110_00020_ShushuKikanStr : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 1429;
    static constexpr int kReads[] = {1427, 1428, -1};
    explicit CRvBD0110_00020_ShushuKikanStr(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = PeriodText(Id(1427), Id(1428), GetIdx() < 0 ? 0 : GetIdx());
        return 1;
    }
};

RV_ITEM(CRvBD0090_10050_RiyoKikanStr, CRvHelper<CRvRows<CIDCalcString>>, 1411, (1410), DayText, RvItemArg(1410));
RV_ITEM(CRvBD0090_10050_BikoDateStr, CRvHelper<CRvRows<CIDCalcString>>, 1415, (1414), FiscalYearPadded,
        RvItemArg(1414));
RV_ITEM(CRvBD0090_20050_NendoStr, CRvHelper<CRvRows<CIDCalcString>>, 1420, (1419), FiscalYearBlank, RvItemArg(1419));
RV_ITEM(CRvBD0110_00020_RiyoKikanStr, CRvHelper<CRvRows<CIDCalcString>>, 1431, (1430), DayText, RvItemArg(1430));
RV_ITEM(CRvBD0110_00020_BikoDateStr, CRvHelper<CRvRows<CIDCalcString>>, 1435, (1434), FiscalYearPadded,
        RvItemArg(1434));
RV_ITEM(CRvBD0170_00090_Nendo_Str, CRvHelper<CRvRows<CIDCalcString>>, 1465, (1464), TaxYearBlank, RvItemArg(1464));
RV_ITEM(CRvBD0170_00090_KubunStr, CRvHelper<CRvRows<CIDCalcString>>, 1467, (1466), FilingKindText, RvItemArg(1466));

// --- the row groups ------------------------------------------------------------------------------------------

RV_GROUP(CRvBD0020_00060_Struct, 1355, (1351, 1352, 1353, 1354));
// Form lists A and B: print flag, colour mode, title, row kind (0 a group
// header, 1 a printed set), group, set number, template, form code.
RV_GROUP(CRvBD0030_10090_Struct, 1372, (1364, 1365, 1366, 1367, 1368, 1369, 1370, 1371));
RV_GROUP(CRvBD0030_20090_Struct, 1381, (1373, 1374, 1375, 1376, 1377, 1378, 1379, 1380));
RV_GROUP(CRvBD0070_00050_Struct, 1400, (1391, 1392, 1393, 1394, 1395, 1396, 1397, 1398, 1399));
RV_GROUP(CRvBD0090_10050_Struct, 1416, (1405, 1406, 1407, 1408, 1409, 1410, 1411, 1412, 1413, 1414, 1415));
RV_GROUP(CRvBD0090_20050_Struct, 1423, (1417, 1418, 1419, 1420, 1421, 1422));
RV_GROUP(CRvBD0110_00020_Struct, 1437, (1424, 1425, 1426, 1427, 1428, 1429, 1430, 1431, 1432, 1433, 1434, 1435, 1436));
RV_GROUP(CRvBD0170_00090_Struct, 1472, (1461, 1462, 1463, 1464, 1465, 1466, 1467, 1468, 1469, 1470, 1471));
RV_GROUP(CRvBD0180_00010_Struct, 1476, (1473, 1474, 1475));

// --- the form lists of the batch print ----------------------------------------------------------------------

// A form list: its row group and members.
struct RvFormList {
    int list;
    int colour;
    int title;
    int rowKind;
    int group;
    int set;
    int templateFile;
    int formCode;
};
inline constexpr RvFormList kListA = {1372, 1365, 1366, 1367, 1368, 1369, 1370, 1371};
inline constexpr RvFormList kListB = {1381, 1374, 1375, 1376, 1377, 1378, 1379, 1380};

// Item 1363: rebuilds lists A (groups 1 to 9) and B (group 10) from the
// print-form catalogue in table order: a group header where the group
// changes, then a row per printed set (the first row of a set, the one with
// a title). It reads no item: it runs when everything is recalculated.
class CRvBD0030_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 1363;
    static constexpr int kReads[] = {-1};
    explicit CRvBD0030_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CIDObject::zRemoveIDObject(Id(kListA.list), -1);
        CIDObject::zRemoveIDObject(Id(kListB.list), -1);
        // No printer library stands behind this system: the mode reads 0,
        // which gives 2, as a failed query does.
        m_ColorMode = RvAxGetPrinterColorMode("SYOTOKU", "Rv52", 0) != 0 ? 1 : 2;
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "RV%02d", 52);
        m_Prefix = prefix;
        int previous = 0;
        for (int i = 0; i < RV_PRINT_FORM_COUNT; ++i) {
            const RvPrintFormRow* row = RvGetPrintFormRow(i);
            if (!row || !row->pszTitle || !*row->pszTitle)
                continue;
            const int g = row->nGroup;
            if (g != previous) {
                if (g == 10)
                    AddGroupRowB(g);
                else
                    AddGroupRowA(g);
            }
            if (g == 10)
                AddFormRowB(i);
            else
                AddFormRowA(i);
            previous = g;
        }
        return 1;
    }

private:
    void AddGroupRowA(int group) { AddGroupRow(kListA, group); }
    void AddGroupRowB(int group) { AddGroupRow(kListB, group); }
    void AddFormRowA(int index) { AddFormRow(kListA, index); }
    void AddFormRowB(int index) { AddFormRow(kListB, index); }
    static CString GetGroupName(int group) { return RvGetDocumentGroupName(group); }

    // Appends a row to the list; the row it got, or -1.
    int Append(const RvFormList& list)
    {
        CIDObject* row = CIDObject::zAddIDObject(Id(list.list));
        return row ? row->GetIdx() : -1;
    }

    void AddGroupRow(const RvFormList& list, int group)
    {
        const int r = Append(list);
        if (r < 0)
            return;
        CIDObject::zSetStringValue(Id(list.title), r, CCmxIsValueString(GetGroupName(group)));
        CIDObject::zSetBCDValue(Id(list.rowKind), r, CCmxIsValueBCD(0));
        CIDObject::zSetBCDValue(Id(list.group), r, CCmxIsValueBCD(group));
        CIDObject::zSetBCDValue(Id(list.set), r, CCmxIsValueBCD(0));
    }

    void AddFormRow(const RvFormList& list, int index)
    {
        const RvPrintFormRow* row = RvGetPrintFormRow(index);
        const int r = row ? Append(list) : -1;
        if (r < 0)
            return;
        CIDObject::zSetBCDValue(Id(list.colour), r, CCmxIsValueBCD(row->nColorFlag == 1 ? m_ColorMode : 0));
        CIDObject::zSetStringValue(Id(list.title), r, CCmxIsValueString(CString(row->pszTitle)));
        CIDObject::zSetBCDValue(Id(list.rowKind), r, CCmxIsValueBCD(1));
        CIDObject::zSetBCDValue(Id(list.group), r, CCmxIsValueBCD(row->nGroup));
        CIDObject::zSetBCDValue(Id(list.set), r, CCmxIsValueBCD(row->nSet));
        CIDObject::zSetStringValue(Id(list.templateFile), r, CCmxIsValueString(m_Prefix + row->pszTemplate));
        CIDObject::zSetStringValue(Id(list.formCode), r, CCmxIsValueString(CString(row->pszFormCode)));
    }

    int m_ColorMode = 2;  // 1 the printer's colour setting, 2 none known
    CString m_Prefix;     // of the template files
};

// --- the confirmation texts of BD0170 ----------------------------------------------------------------------

// The starting text of a list of questions: the wording stored in the
// settings (null when it is stored empty), or else the built-in text.
CCmxIsValueString StartingText(int (*stored)(CString&), CCmxIsValueString (*builtIn)())
{
    CString text;
    if (!stored(text))
        return builtIn();
    return text.IsEmpty() ? CCmxIsValueString() : CCmxIsValueString(text);
}

// Items 1458 and 1459: input texts that start, when they are made, from the
// settings or the built-in text; that is their value, not their initial
// value, so the value stored with a return replaces it when it is loaded.
class CRvBD0170_00040_BTN_KUTE_SNK : public CRvCalc<CIDInputString> {
public:
    static constexpr int kId = 1458;
    explicit CRvBD0170_00040_BTN_KUTE_SNK(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, nullptr);
        m_Value = StartingText(RvxGetKakuninjikouSyotoku, RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_SNK);
    }
};

class CRvBD0170_00040_BTN_KUTE_HKN : public CRvCalc<CIDInputString> {
public:
    static constexpr int kId = 1459;
    explicit CRvBD0170_00040_BTN_KUTE_HKN(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, nullptr);
        m_Value = StartingText(RvxGetKakuninjikouHoken, RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_HKN);
    }
};

}  // namespace

// Generic items: the single flags of BD0020 and the rows' flags and numbers.
RV_MAKE(1349, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1356, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1351, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1364, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))     // list A: print flag
RV_MAKE(1365, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))  // list A: colour mode
RV_MAKE(1373, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))     // list B: print flag
RV_MAKE(1374, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))  // list B: colour mode
RV_MAKE(1424, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1461, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1473, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(1))

RV_MAKE(1357, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1360, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1361, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1387, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1389, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1390, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(1401, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1403, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1438, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1439, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(1440, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1441, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1444, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1446, CCmxIDGroupDate, RV_ID(1447), RV_ID(1448), RV_ID(1449), RV_ID(1450))
RV_MAKE(1447, CCmxIDInputGengo, 0)
RV_MAKE(1477, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(1479, CCmxIDGroupDate, RV_ID(1480), RV_ID(1481), RV_ID(1482), RV_ID(1483))
RV_MAKE(1480, CCmxIDInputGengo, 0)
RV_MAKE(1485, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1486, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(1489, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1491, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/PrnSel/RvPrnSelBatch.items.inc"
