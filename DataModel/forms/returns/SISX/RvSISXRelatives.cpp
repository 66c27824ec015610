// The relatives copier of page 2 (both return forms) and the texts of a
// relative's date of birth.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"

#include "DataModel/forms/kit/RvListBuilder.h"

namespace {

constexpr RvRelativesColumn kFormBColumns[] = {
    {9589, 9663}, {9590, 9664}, {9591, 9665}, {9600, 9666}, {9601, 9667}, {9602, 9668},
    {9603, 9669}, {9604, 9670}, {9605, 9671}, {9606, 9672}, {9607, 9673}, {9608, 9674},
};

}  // namespace

const RvRelativesLayout kRvFormBRelatives = {
    4,    9533, 9609, 9642, 9589, 9675, kFormBColumns, static_cast<int>(std::size(kFormBColumns)), 9666,
    {9592, 9593, 9594, 9595, 9596}, {9597, 9598, 9599}};

bool RvRelativeDateTexts(const CCmxIsValueFmDate& date, int& era, CString texts[3])
{
    if (date.IsNull())
        return false;
    CmxGENGO gengo;
    int year = 0, month = 0, day = 0;
    if (!date.GetWareki(gengo, year, month, day))
        return false;
    era = static_cast<int>(gengo);
    texts[0].Format("%02d・%02d・%02d", year, month, day);
    texts[1].Format("%2d・%2d・%2d", year, month, day);
    texts[2].Format("%2d  %2d  %2d", year, month, day);
    return true;
}

CRvSISXRelativesCtrl::CRvSISXRelativesCtrl(const CRvIdMap& map, int id, const int* reads,
                                           const RvRelativesLayout& layout)
    : CRvCalc(map), m_Layout(&layout)
{
    Register(id, reads);
}

int CRvSISXRelativesCtrl::Calc()
{
    const RvRelativesLayout& l = *m_Layout;
    CRvListBuilder list(Id(l.group));
    list.Size(l.rows);
    CIDObject::zSetArraySize(Id(l.printRows), l.rows);
    if (IsTrue(l.separateSheet)) {
        list.Text(Id(l.name), 0, CCmxIsValueString(CString("【別紙参照】")));
        return 1;
    }
    int listed = RvRowCount(Id(l.sourceGroup));
    CString rest;
    if (listed > l.rows) {
        rest.Format("【別紙参照】他%d人", listed - (l.rows - 1));
        listed = l.rows - 1;
    }
    for (int i = 0; i < listed; ++i) {
        for (int c = 0; c < l.columnCount; ++c)
            list.Copy(Id(l.columns[c].target), i, Id(l.columns[c].source), i);
        int era = 0;
        CString texts[3];
        if (!RvRelativeDateTexts(CIDObject::zGetDateValue(Id(l.sourceDate), i), era, texts))
            continue;
        for (int e = 0; e < 5; ++e)
            CIDObject::zSetBOOLValue(Id(l.eraBoxes[e]), i, CCmxIsValueBOOL(era == e + 1 ? 1 : 0));
        for (int t = 0; t < 3; ++t)
            list.Text(Id(l.dateTexts[t]), i, CCmxIsValueString(texts[t]));
    }
    if (!rest.IsEmpty())
        list.Text(Id(l.name), listed, CCmxIsValueString(rest));
    return 1;
}

#include "DataModel/forms/returns/SISX/RvSISXRelatives.items.inc"
