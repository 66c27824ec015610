#include "DataModel/helpers/choices/RvChoiceList.h"

#include "DataModel/helpers/choices/RvNamedText.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"

namespace {

// The first row whose position (or code) equals the value; null when none.
const TRvxSentakuTbl* ByPosition(const TRvxSentakuTbl* list, int position)
{
    for (const TRvxSentakuTbl* r = list; r->text != nullptr; ++r)
        if (r->position == position)
            return r;
    return nullptr;
}

const TRvxSentakuTbl* ByCode(const TRvxSentakuTbl* list, int code)
{
    for (const TRvxSentakuTbl* r = list; r->text != nullptr; ++r)
        if (r->code == code)
            return r;
    return nullptr;
}

CString TextOf(const TRvxSentakuTbl* row) { return row ? CString(RvDxGetNamedText(row->key, row->text)) : CString(); }

// The item's value as a whole number. A null value, a missing item or row,
// a fraction and a value beyond the int range give false: such a value names
// no entry (1.5 is not position 1).
bool ReadWhole(int id, int row, int& out)
{
    const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, row);
    if (value.IsNull())
        return false;
    const int n = value.GetInt();
    if (CCmxIsValueBCD(n) != value)
        return false;
    out = n;
    return true;
}

}  // namespace

int RvxSentakuCount(const TRvxSentakuTbl* list)
{
    int n = 0;
    while (list[n].text != nullptr)
        ++n;
    return n;
}

int RvxSentakuSelect(const TRvxSentakuTbl* list, int code)
{
    const TRvxSentakuTbl* r = ByCode(list, code);
    return r ? r->position : -1;
}

int RvxSentakuSelectFromItem(const TRvxSentakuTbl* list, int id, int row)
{
    int code;
    return ReadWhole(id, row, code) ? RvxSentakuSelect(list, code) : -1;
}

CString RvxSentakuString(const TRvxSentakuTbl* list, int position) { return TextOf(ByPosition(list, position)); }

CString RvxSentakuStringFromItem(const TRvxSentakuTbl* list, int id, int row)
{
    int position;
    return ReadWhole(id, row, position) ? RvxSentakuString(list, position) : CString();
}

CString RvxSentakuStringFromValue(const TRvxSentakuTbl* list, int code) { return TextOf(ByCode(list, code)); }

CString RvxSentakuStringFromItemValue(const TRvxSentakuTbl* list, int id, int row)
{
    if (CIDObject::zGetBCDValue(id, row).IsNull())
        return RvxSentakuStringFromValue(list, 0);
    int code;
    return ReadWhole(id, row, code) ? RvxSentakuStringFromValue(list, code) : CString();
}

std::vector<CCmxIsValueString> RvxSentakuStringList(const TRvxSentakuTbl* list)
{
    std::vector<CCmxIsValueString> texts;
    for (const TRvxSentakuTbl* r = list; r->text != nullptr; ++r) {
        CCmxIsValueString text;
        if (*r->text != '\0')
            text = TextOf(r);
        texts.push_back(text);
    }
    return texts;
}

int RvxSentakuValue(const TRvxSentakuTbl* list, int position)
{
    const TRvxSentakuTbl* r = ByPosition(list, position);
    return r ? r->code : -1;
}

int RvxSentakuValueFromItem(const TRvxSentakuTbl* list, int id, int row)
{
    int position;
    return ReadWhole(id, row, position) ? RvxSentakuValue(list, position) : -1;
}

std::vector<CCmxIsValueBCD> RvxSentakuValueList(const TRvxSentakuTbl* list)
{
    std::vector<CCmxIsValueBCD> codes;
    for (const TRvxSentakuTbl* r = list; r->text != nullptr; ++r)
        codes.push_back(*r->text != '\0' ? CCmxIsValueBCD(r->code) : CCmxIsValueBCD());
    return codes;
}

void RvxInitSentakuList(const TRvxSentakuTbl* list, int id)
{
    // View updates and automatic recalculation are off for the fill and back
    // as they were afterwards, also when a write or a recalculation throws.
    CIDModeScope fill(CIDModeScope::UpdateView | CIDModeScope::AutoCalc, 0);
    bool changed = false;

    const int count = RvxSentakuCount(list);
    const int before = CIDObject::zGetArraySize(id);
    if (before != count) {
        CIDObject::zSetArraySize(id, count);
        // A missing item, or one that can not take the rows, did not change.
        changed = CIDObject::zGetArraySize(id) != before;
    }
    for (int i = 0; i < count; ++i) {
        CCmxIsValueString text;
        text = RvxSentakuString(list, i);
        if (CIDObject::zSetStringValue(id, i, text) != 0)
            changed = true;
    }

    if (changed && fill.Saved(CIDModeScope::AutoCalc))
        CIDObject::zCalcAll();
    fill.Restore(CIDModeScope::AutoCalc);
    if (changed && fill.Saved(CIDModeScope::UpdateView))
        CIDObject::zUpdateView();
    fill.Restore(CIDModeScope::UpdateView);
}

int RvxSetSentakuValue(const TRvxSentakuTbl* list, int id, int row, int code)
{
    const TRvxSentakuTbl* r = ByCode(list, code);
    return CIDObject::zSetBCDValue(id, row, r ? CCmxIsValueBCD(r->position) : CCmxIsValueBCD());
}
