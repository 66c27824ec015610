#include "DataModel/helpers/choices/RvNamedText.h"

#include "platform/l10n/L10n.h"
#include "platform/mfc/Types.h"
#include "platform/settings/Settings.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// The texts handed out by reference. The localisation layer gives its texts
// by value, so each distinct text is stored once here and never freed; the
// set is bounded by the texts of the tables and catalogue. Lookups may come
// from any thread.
const CString& Keep(const CString& text)
{
    static std::mutex* lock = new std::mutex;
    static auto* kept = new std::unordered_map<std::string, std::unique_ptr<CString>>;
    std::lock_guard<std::mutex> hold(*lock);
    std::unique_ptr<CString>& slot = (*kept)[std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()))];
    if (!slot)
        slot = std::make_unique<CString>(text);
    return *slot;
}

const char* OrEmpty(const char* text) { return text ? text : ""; }

const CString& ByKey(const char* key, const char* defaultText)
{
    if (key == nullptr || *key == '\0')
        return Keep(CString(OrEmpty(defaultText)));
    return Keep(L10nGetTextByKey(key, OrEmpty(defaultText)));
}

}  // namespace

const CString& RvDxGetNamedText(const char* key, const char* defaultText) { return ByKey(key, defaultText); }

const CString& RvDxGetMenuText(const char* key, const char* defaultText) { return ByKey(key, defaultText); }

const CString& RvDxGetMessageText(const char* code, const char* defaultText)
{
    if (code == nullptr || *code == '\0')
        return Keep(CString(OrEmpty(defaultText)));
    return Keep(L10nGetText(code, OrEmpty(defaultText)));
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
