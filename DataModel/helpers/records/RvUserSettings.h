// The settings that the user stores below the product key (SYOTOKU\Rv52) of
// the settings store: import, export and print options, default folders, the
// confirmation-question texts, the tax accountant's own data and the user
// name, and the process-wide book-closing flag.
//
// Every call opens the key afresh and does its one read or write; nothing is
// cached, so a value written by one program of the suite is seen by the next
// call of another. A getter gives its default when the key does not open or
// the value can not be read (missing, or of the other type); a setter writes
// nothing when the key does not open.
#pragma once

#include "platform/mfc/CString.h"
#include "values/CmxIsValueString.h"

enum RvxDataHubEncoding : int { RVX_DATAHUB_ENCODING_0 = 0, RVX_DATAHUB_ENCODING_1 = 1 };
enum RvxDataMappingEncoding : int { RVX_DATAMAPPING_ENCODING_0 = 0, RVX_DATAMAPPING_ENCODING_1 = 1 };

// "Environment\ImportTarget": stored unchanged; 0 when missing.
int RvxGetRegImportStorageType();
void RvxSetRegImportStorageType(int value);
// "ImportFormat", "ExportFormat": 1 when stored 1, else 0; written as 1 when
// the argument is 1, else 0.
int RvxGetImportFormatValue();
void RvxSetImportFormatValue(int value);
int RvxGetExportFormatValue();
void RvxSetExportFormatValue(int value);
// "CodeConversion": 1 when stored 1, else 0; written as 1 for any non-zero
// argument.
int RvxGetCodeConversionValue();
void RvxSetCodeConversionValue(int value);
// "CharacterCode": 1 when stored 1, else 0 (both read the same value).
RvxDataHubEncoding RvxGetDataHubEncoding();
RvxDataMappingEncoding RvxGetDataMappingEncoding();
// "OcrPrintStyle", "ColorPrintScale": 0 only when stored 0, else 1 (missing
// included); written as 1 for any non-zero argument.
int RvxGetOcrPrintStyleValue();
void RvxSetOcrPrintStyleValue(int value);
int RvxGetColorPrintScaleValue();
void RvxSetColorPrintScaleValue(int value);
// "PrintItemWindow": read as OcrPrintStyle; written unchanged.
int RvxGetPrintItemWindowValue();
void RvxSetPrintItemWindowValue(int value);

// Default folders; empty when missing.
CString RvxGetDefImportFolder();  // "Environment\DefImportDataFolder"
void RvxSetDefImportFolder(const CString& folder);
CString RvxGetDefExportFolder();  // "Environment\DefExportDataFolder"
void RvxSetDefExportFolder(const CString& folder);
CString RvxGetDefPdfFolderValue();  // "Environment\DefPdfFolder"
void RvxSetDefPdfFolderValue(const CString& folder);
CString RvxGetDefImportExportFolder();  // "Data\DefImportExportFolder"
void RvxSetDefImportExportFolder(const CString& folder);

// The stored confirmation questions ("Kakuninjikou_syotoku",
// "Kakuninjikou_hoken"): text is emptied first; 1 and the stored text when the
// value exists and reads, 0 otherwise. The setters write the string's text
// (a null string as an empty text).
int RvxGetKakuninjikouSyotoku(CString& text);
int RvxGetKakuninjikouHoken(CString& text);
void RvxSetKakuninjikouSyotoku(const CCmxIsValueString& text);
void RvxSetKakuninjikouHoken(const CCmxIsValueString& text);

// The tax accountant's data under "Environment": a null string unless the
// value reads as a non-empty text. The setter writes the text, or an empty
// text for null.
CCmxIsValueString RvxGetZeirishiValue(const char* name);
void RvxSetZeirishiValue(const CCmxIsValueString& value, const char* name);

#define RVX_ZEIRISHI_PAIR(Name)                      \
    CCmxIsValueString RvxGetZeirishi##Name##Value(); \
    void RvxSetZeirishi##Name##Value(const CCmxIsValueString& value);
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

// "UserName" of the product key, cut to its first 16 bytes without splitting
// a double-byte character; empty when the key does not open.
CString RvxGetZeirisiMeiInitValue();

// Initial values of the check items 8610 and 8611 of the return form: 0.
int RvxZeirisihou30InitValue();
int RvxZeirisihou33_2InitValue();

// The book-closing flag of the process: 0 when the library is loaded.
int RvxIsBookClosing();
void RvxSetBookClosing(int closing);
