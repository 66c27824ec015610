#include "storage/DbError.h"

#include <cctype>

namespace {

// The error information lives in the base class of the components; one
// object per thread carries the layer's failures into it.
class CDbErrorSink : public CGrauderClass {
public:
    CDbErrorSink() = default;
};

CDbErrorSink& Sink()
{
    thread_local CDbErrorSink sink;
    return sink;
}

bool EndsToken(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '"' || c == '\''; }

// Masks the password of each "pg://user:password@host" in text.
void MaskServerPasswords(std::string& text)
{
    const std::string scheme = "pg://";
    for (std::size_t at = text.find(scheme); at != std::string::npos; at = text.find(scheme, at + 1)) {
        const std::size_t start = at + scheme.size();
        std::size_t end = start;
        while (end < text.size() && !EndsToken(text[end]))
            ++end;
        // The host follows the last '@' of the name (database names carry
        // none); a ':' before it ends the user and begins the password. A
        // password with a space or quote in it runs on to the next '@' of
        // the line: more is masked then, never less.
        std::size_t atSign = end == start ? std::string::npos : text.rfind('@', end - 1);
        if (atSign == std::string::npos || atSign < start) {
            const std::size_t line = text.find('\n', start);
            atSign = text.find('@', start);
            if (atSign != std::string::npos && line != std::string::npos && atSign > line)
                atSign = std::string::npos;
        }
        if (atSign == std::string::npos)
            continue;
        const std::size_t colon = text.find(':', start);
        if (colon == std::string::npos || colon > atSign)
            continue;
        text.replace(colon + 1, atSign - colon - 1, "***");
    }
}

// Masks the value of each "password=" parameter in text.
void MaskPasswordParameters(std::string& text)
{
    const std::string key = "password=";
    for (std::size_t at = 0; at + key.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; same && i < key.size(); ++i)
            same = std::tolower(static_cast<unsigned char>(text[at + i])) == key[i];
        if (!same)
            continue;
        const std::size_t start = at + key.size();
        std::size_t end = start;
        while (end < text.size() && !EndsToken(text[end]))
            ++end;
        text.replace(start, end - start, "***");
        at = start;
    }
}

}  // namespace

std::string DbMaskPasswords(const std::string& text)
{
    std::string masked = text;
    MaskServerPasswords(masked);
    MaskPasswordParameters(masked);
    return masked;
}

int DbFail(const char* module, const char* file, int line, const std::string& message, const char* code)
{
    Sink().SetCommErrorInfo(module, file, line, DbMaskPasswords(message).c_str(), code);
    return 0;
}

void DbClearError() { Sink().ClearCommErrorInfo(); }
