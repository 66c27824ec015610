#include "platform/text/Convert.h"

#include <cerrno>
#include <iconv.h>

namespace {

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Run(std::string_view in, std::string& out, std::size_t* errorOffset)
    {
        out.clear();
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            // The CP932 module of glibc is missing: nothing can be converted.
            if (errorOffset)
                *errorOffset = 0;
            return false;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state

        std::string result(in.size() * 3 / 2 + 16, '\0');
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        std::size_t written = 0;
        while (srcLeft > 0) {
            char* dst = result.data() + written;
            std::size_t dstLeft = result.size() - written;
            std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            written = result.size() - dstLeft;
            if (rc != static_cast<std::size_t>(-1))
                break;
            if (errno == E2BIG) {
                result.resize(result.size() * 2);
                continue;
            }
            // EILSEQ (invalid or unmappable) or EINVAL (truncated at the end).
            if (errorOffset)
                *errorOffset = static_cast<std::size_t>(src - in.data());
            return false;
        }
        result.resize(written);
        out = std::move(result);
        return true;
    }

private:
    iconv_t cd_;
};

}  // namespace

bool Cp932ToUtf8(std::string_view in, std::string& out, std::size_t* errorOffset)
{
    thread_local Converter converter("UTF-8", "CP932");
    return converter.Run(in, out, errorOffset);
}

bool Utf8ToCp932(std::string_view in, std::string& out, std::size_t* errorOffset)
{
    thread_local Converter converter("CP932", "UTF-8");
    return converter.Run(in, out, errorOffset);
}
