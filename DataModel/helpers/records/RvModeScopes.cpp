#include "DataModel/helpers/records/RvModeScopes.h"

#include "platform/text/Cp932.h"

#include <string_view>

namespace {

int g_vyxSvMode = 0;
CBrelBaseModel* g_vyxSvModel = nullptr;

}  // namespace

CRvxVyxSvMode::CRvxVyxSvMode(CBrelBaseModel* model) : m_outerMode(g_vyxSvMode), m_outerModel(g_vyxSvModel)
{
    g_vyxSvModel = model;
    g_vyxSvMode = 1;
}

CRvxVyxSvMode::~CRvxVyxSvMode()
{
    g_vyxSvMode = m_outerMode;
    g_vyxSvModel = m_outerModel;
}

int CRvxVyxSvMode::IsVyxSvMode() { return g_vyxSvMode; }

CBrelBaseModel* CRvxVyxSvMode::GetDataModel() { return g_vyxSvModel; }

CString CRvxUtil::FormatV(const char* format, va_list args)
{
    CString text;
    text.FormatV(format ? format : "", args);
    return text;
}

CString CRvxUtil::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text = FormatV(format, args);
    va_end(args);
    return text;
}

int CRvxUtil::IsIncludeZenkakuString(const char* text)
{
    if (!text)
        return 0;
    for (const char* p = text; *p; ++p)
        if (Cp932IsLeadByte(static_cast<unsigned char>(*p)))
            return 1;
    return 0;
}

int RvAxWriteLog(const char* text1, const char* text2, PravLogType kind, CArnwSession1* session, CBrelDataModel* model)
{
    if (!model)
        model = CmxGetDataModel();
    if (!model)
        return 0;
    return model->WriteLog(text1 ? text1 : "", text2 ? text2 : "", kind, session);
}
