#include "platform/l10n/Lavessa.h"

#include "platform/l10n/L10n.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// The texts handed out by reference. The catalogue gives its texts by value,
// so each distinct text is stored once here and never freed; the set is
// bounded by the texts of the tables and the catalogue. Lookups may come from
// any thread.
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

class CLavessaLocalize final : public ILavessaLocalize {
public:
    const CString& GetNamedText(const char* key, const char* defaultText) override { return ByKey(key, defaultText); }
    const CString& GetMenuText(const char* key, const char* defaultText) override { return ByKey(key, defaultText); }
    const CString& GetMessageText(const char* code, const char* defaultText) override
    {
        if (code == nullptr || *code == '\0')
            return Keep(CString(OrEmpty(defaultText)));
        return Keep(L10nGetText(code, OrEmpty(defaultText)));
    }
    void Release() override { delete this; }

private:
    static const CString& ByKey(const char* key, const char* defaultText)
    {
        if (key == nullptr || *key == '\0')
            return Keep(CString(OrEmpty(defaultText)));
        return Keep(L10nGetTextByKey(key, OrEmpty(defaultText)));
    }
};

}  // namespace

int LavessaCreateInstance(int interfaceId, ILavessaLocalize** out)
{
    if (!out)
        return 0;
    *out = nullptr;
    if (interfaceId != kLavessaLocalize)
        return 0;
    *out = new CLavessaLocalize;
    return 1;
}
