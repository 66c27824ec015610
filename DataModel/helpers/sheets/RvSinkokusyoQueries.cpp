#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/sheets/RvSinkokusyoNameTable.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDFunctions.h"

#include <algorithm>
#include <span>
#include <vector>

RvAosiroKubun RvAxGetAosiroKubun()
{
    // The stored position is compared with each entry's position as an
    // amount, so no text of the amount is made (a fraction matches nothing).
    const CCmxIsValueBCD position = CIDObject::zGetBCDValue(RVX_ID_AOSIRO_KUBUN, 0);
    if (position.IsNull())
        return RvAosiroKubunNone;
    for (const TRvxSentakuTbl* row = RvxSentaku::AoSiroKubun; row->text != nullptr; ++row)
        if (position == CCmxIsValueBCD(row->position))
            return row->code;
    return RvAosiroKubunNone;
}

int RvAxChkSinkokusyoKubun(RvSinkokusyoKubun kind)
{
    return RvAxChkSinkokusyoKubun(kind, RVX_ID_SHEETSEL_KIND, RVX_ID_SHEETSEL_SELECTED);
}

int RvAxChkSinkokusyoKubun(RvSinkokusyoKubun kind, int kindID, int flagID)
{
    // The flag at the first row whose kind item holds the kind; a missing
    // row, item or flag reads as null and so as 0.
    const int selected = CmxLookupValueBOOL(kindID, CCmxIDSearchKey(CCmxIsValueBCD(kind)), flagID);
    return selected ? 1 : 0;
}

RvSinkokuSyubetu RvAxGetSinkokuSyubetu()
{
    if (RvAxChkSinkokusyoKubun(50))
        return RvSinkokuSyubetuBunri;
    if (RvAxChkSinkokusyoKubun(60))
        return RvSinkokuSyubetuSonsitu;
    return RvSinkokuSyubetuIppan;
}

namespace {

// The rows of the name table by kind, each kind's in table order: the
// print lists ask for some 160 names at each rebuild, each a walk of the
// whole table before.
class CNameRowsByKind {
public:
    CNameRowsByKind()
    {
        const std::span<const TRvxSinkokusyoName> table = RvxGetSinkokusyoNameTable();
        for (const TRvxSinkokusyoName& row : table)
            m_rows.push_back(&row);
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const TRvxSinkokusyoName* a, const TRvxSinkokusyoName* b) { return a->kind < b->kind; });
    }
    // The rows of the kind, in table order.
    std::span<const TRvxSinkokusyoName* const> Of(RvSinkokusyoKubun kind) const
    {
        const auto less = [](const TRvxSinkokusyoName* row, RvSinkokusyoKubun k) { return row->kind < k; };
        const auto first = std::lower_bound(m_rows.begin(), m_rows.end(), kind, less);
        auto last = first;
        while (last != m_rows.end() && (*last)->kind == kind)
            ++last;
        return {first, last};
    }

private:
    std::vector<const TRvxSinkokusyoName*> m_rows;
};

}  // namespace

RvSyotokuSections RvxGetSyotokuSections(RvSinkokuSyubetu type, int withLossPage)
{
    switch (type) {
    case RvSinkokuSyubetuIppan: return RvSyotokuSectionA | RvSyotokuSectionB;
    case RvSinkokuSyubetuBunri:
        return RvSyotokuSectionA | RvSyotokuSectionB | RvSyotokuSectionC | RvSyotokuSectionE |
               (withLossPage ? RvSyotokuSectionD : 0);
    case RvSinkokuSyubetuSonsitu: return RvSyotokuSectionA | RvSyotokuSectionD | RvSyotokuSectionE;
    default: return 0;
    }
}

RvSyotokuSections RvAxGetSyotokuSections()
{
    return RvxGetSyotokuSections(RvAxGetSinkokuSyubetu(), RvAxChkSinkokusyoKubun(60));
}

int RvxGetSinkokusyoName(RvSinkokusyoKubun kind, RvSinkokusyoType type, CString& out)
{
    static const CNameRowsByKind byKind;
    out.Empty();
    for (const TRvxSinkokusyoName* row : byKind.Of(kind)) {
        if ((row->bits & type) != 0) {
            out = RvDxGetNamedText(row->key, row->title);
            return 1;
        }
    }
    return 0;
}

CString RvxGetKeisanSheetName(const CCmxIsValueBCD& sheetNo)
{
    CString name;
    if (!sheetNo.IsNull())
        name.Format("From Sheet%d", sheetNo.GetInt());
    return name;
}
