#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/sheets/RvSinkokusyoNameTable.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDFunctions.h"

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
    out.Empty();
    for (const TRvxSinkokusyoName& row : RvxGetSinkokusyoNameTable()) {
        if (row.kind == kind && (row.bits & type) != 0) {
            out = RvDxGetNamedText(row.key, row.title);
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
