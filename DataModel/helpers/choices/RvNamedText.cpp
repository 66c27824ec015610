#include "DataModel/helpers/choices/RvNamedText.h"

#include "platform/l10n/Lavessa.h"
#include "platform/mfc/Types.h"
#include "platform/settings/Settings.h"

namespace {

// One lookup: a component of its own, asked once and released; its text
// outlives it.
template <class Ask>
const CString& Lookup(Ask ask)
{
    ILavessaLocalize* localize = nullptr;
    RvDxGetLocalizeInfo(&localize);
    const CString& text = ask(*localize);
    localize->Release();
    return text;
}

}  // namespace

int RvDxGetLocalizeInfo(ILavessaLocalize** out) { return LavessaCreateInstance(kLavessaLocalize, out); }

const CString& RvDxGetNamedText(const char* key, const char* defaultText)
{
    return Lookup([&](ILavessaLocalize& l) -> const CString& { return l.GetNamedText(key, defaultText); });
}

const CString& RvDxGetMenuText(const char* key, const char* defaultText)
{
    return Lookup([&](ILavessaLocalize& l) -> const CString& { return l.GetMenuText(key, defaultText); });
}

const CString& RvDxGetMessageText(const char* code, const char* defaultText)
{
    return Lookup([&](ILavessaLocalize& l) -> const CString& { return l.GetMessageText(code, defaultText); });
}

int RvDxGetForeignTaxValue(int& value)
{
    value = 1;
    CSettingsKey key;
    if (!key.Open("SYOTOKU", "Rv52"))
        return 0;
    DWORD number = 0;
    if (!key.GetDWORD("Environment", "ForeignTaxAddOn", number))
        return 0;
    if (number == 1)
        value = 0;
    return 1;
}
