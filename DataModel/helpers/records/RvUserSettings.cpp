#include "DataModel/helpers/records/RvUserSettings.h"

#include "platform/mfc/Types.h"
#include "platform/settings/Settings.h"
#include "values/CmxStringEdit.h"

namespace {

constexpr char kBusiness[] = "SYOTOKU";
constexpr char kProduct[] = "Rv52";
constexpr char kEnvironment[] = "Environment";

// The number, or fallback when the key does not open or it does not read.
int ReadNumber(const char* subkey, const char* name, int fallback)
{
    CSettingsKey key;
    if (!key.Open(kBusiness, kProduct))
        return fallback;
    DWORD number = 0;
    if (!key.GetDWORD(subkey, name, number))
        return fallback;
    return static_cast<int>(number);
}

void WriteNumber(const char* subkey, const char* name, int value)
{
    CSettingsKey key;
    if (key.Open(kBusiness, kProduct))
        key.SetDWORD(subkey, name, static_cast<DWORD>(value));
}

CString ReadText(const char* subkey, const char* name)
{
    CSettingsKey key;
    CString text;
    if (!key.Open(kBusiness, kProduct) || !key.GetString(subkey, name, text))
        text.Empty();
    return text;
}

void WriteText(const char* subkey, const char* name, const char* text)
{
    CSettingsKey key;
    if (key.Open(kBusiness, kProduct))
        key.SetString(subkey, name, text);
}

int OneWhenOne(const char* name) { return ReadNumber(kEnvironment, name, 0) == 1 ? 1 : 0; }

int ZeroOnlyWhenZero(const char* name) { return ReadNumber(kEnvironment, name, 1) == 0 ? 0 : 1; }

int ReadConfirmation(const char* name, CString& text)
{
    text.Empty();
    CSettingsKey key;
    if (!key.Open(kBusiness, kProduct) || !key.Exists(kEnvironment, name))
        return 0;
    if (!key.GetString(kEnvironment, name, text)) {
        text.Empty();
        return 0;
    }
    return 1;
}

int g_bookClosing = 0;

}  // namespace

int RvxGetRegImportStorageType() { return ReadNumber(kEnvironment, "ImportTarget", 0); }
void RvxSetRegImportStorageType(int value) { WriteNumber(kEnvironment, "ImportTarget", value); }

int RvxGetImportFormatValue() { return OneWhenOne("ImportFormat"); }
void RvxSetImportFormatValue(int value) { WriteNumber(kEnvironment, "ImportFormat", value == 1 ? 1 : 0); }
int RvxGetExportFormatValue() { return OneWhenOne("ExportFormat"); }
void RvxSetExportFormatValue(int value) { WriteNumber(kEnvironment, "ExportFormat", value == 1 ? 1 : 0); }

int RvxGetCodeConversionValue() { return OneWhenOne("CodeConversion"); }
void RvxSetCodeConversionValue(int value) { WriteNumber(kEnvironment, "CodeConversion", value != 0 ? 1 : 0); }

RvxDataHubEncoding RvxGetDataHubEncoding() { return static_cast<RvxDataHubEncoding>(OneWhenOne("CharacterCode")); }
RvxDataMappingEncoding RvxGetDataMappingEncoding()
{
    return static_cast<RvxDataMappingEncoding>(OneWhenOne("CharacterCode"));
}

int RvxGetOcrPrintStyleValue() { return ZeroOnlyWhenZero("OcrPrintStyle"); }
void RvxSetOcrPrintStyleValue(int value) { WriteNumber(kEnvironment, "OcrPrintStyle", value != 0 ? 1 : 0); }
int RvxGetColorPrintScaleValue() { return ZeroOnlyWhenZero("ColorPrintScale"); }
void RvxSetColorPrintScaleValue(int value) { WriteNumber(kEnvironment, "ColorPrintScale", value != 0 ? 1 : 0); }
int RvxGetPrintItemWindowValue() { return ZeroOnlyWhenZero("PrintItemWindow"); }
void RvxSetPrintItemWindowValue(int value) { WriteNumber(kEnvironment, "PrintItemWindow", value); }

CString RvxGetDefImportFolder() { return ReadText(kEnvironment, "DefImportDataFolder"); }
void RvxSetDefImportFolder(const CString& folder) { WriteText(kEnvironment, "DefImportDataFolder", folder); }
CString RvxGetDefExportFolder() { return ReadText(kEnvironment, "DefExportDataFolder"); }
void RvxSetDefExportFolder(const CString& folder) { WriteText(kEnvironment, "DefExportDataFolder", folder); }
CString RvxGetDefPdfFolderValue() { return ReadText(kEnvironment, "DefPdfFolder"); }
void RvxSetDefPdfFolderValue(const CString& folder) { WriteText(kEnvironment, "DefPdfFolder", folder); }
CString RvxGetDefImportExportFolder() { return ReadText("Data", "DefImportExportFolder"); }
void RvxSetDefImportExportFolder(const CString& folder) { WriteText("Data", "DefImportExportFolder", folder); }

int RvxGetKakuninjikouSyotoku(CString& text) { return ReadConfirmation("Kakuninjikou_syotoku", text); }
int RvxGetKakuninjikouHoken(CString& text) { return ReadConfirmation("Kakuninjikou_hoken", text); }
void RvxSetKakuninjikouSyotoku(const CCmxIsValueString& text)
{
    WriteText(kEnvironment, "Kakuninjikou_syotoku", text.Text());
}
void RvxSetKakuninjikouHoken(const CCmxIsValueString& text)
{
    WriteText(kEnvironment, "Kakuninjikou_hoken", text.Text());
}

CCmxIsValueString RvxGetZeirishiValue(const char* name)
{
    CCmxIsValueString value;
    CString text = ReadText(kEnvironment, name);
    if (!text.IsEmpty())
        value = text;
    return value;
}

void RvxSetZeirishiValue(const CCmxIsValueString& value, const char* name)
{
    // A null string holds the empty text, so null is written as "".
    WriteText(kEnvironment, name, value.Text());
}

#define RVX_ZEIRISHI_PAIR(Name)                                                                       \
    CCmxIsValueString RvxGetZeirishi##Name##Value() { return RvxGetZeirishiValue("Zeirishi" #Name); } \
    void RvxSetZeirishi##Name##Value(const CCmxIsValueString& value) { RvxSetZeirishiValue(value, "Zeirishi" #Name); }
RVX_ZEIRISHI_PAIR(Address1)
RVX_ZEIRISHI_PAIR(Address2)
RVX_ZEIRISHI_PAIR(Furigana)
RVX_ZEIRISHI_PAIR(JimusyoFurigana)
RVX_ZEIRISHI_PAIR(JimusyoName)
RVX_ZEIRISHI_PAIR(Name)
RVX_ZEIRISHI_PAIR(No)
RVX_ZEIRISHI_PAIR(SyozokuKai)
RVX_ZEIRISHI_PAIR(SyozokuNo)
RVX_ZEIRISHI_PAIR(SyozokuShibu)
RVX_ZEIRISHI_PAIR(Tel1)
RVX_ZEIRISHI_PAIR(Tel2)
RVX_ZEIRISHI_PAIR(Tel3)
RVX_ZEIRISHI_PAIR(YuubinNo1)
RVX_ZEIRISHI_PAIR(YuubinNo2)
#undef RVX_ZEIRISHI_PAIR

CString RvxGetZeirisiMeiInitValue()
{
    CSettingsKey key;
    CString name;
    if (!key.Open(kBusiness, kProduct))
        return CString();
    if (!key.GetString(nullptr, "UserName", name))
        return CString();
    return zCmxCutString(name, 16, 1);
}

int RvxZeirisihou30InitValue() { return 0; }
int RvxZeirisihou33_2InitValue() { return 0; }

int RvxIsBookClosing() { return g_bookClosing; }
void RvxSetBookClosing(int closing) { g_bookClosing = closing; }
