#include "storage/DbError.h"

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

}  // namespace

int DbFail(const char* module, const char* file, int line, const std::string& message, const char* code)
{
    Sink().SetCommErrorInfo(module, file, line, message.c_str(), code);
    return 0;
}

void DbClearError() { Sink().ClearCommErrorInfo(); }
