// The tax-office list "TaxOfficeAddressList.toa" of the program folder: one
// office per line, eleven tab-separated fields (0 the office's code, 1 its
// name in Japanese, 2 to 10 address and further details handed out by index).
// Lines with another number of fields, or whose trimmed code or name is
// empty, are skipped. The file is read once per process, on first use.
//
// Keys (code and name) are compared without their leading and trailing
// blanks, controls and full-width spaces, with single-byte letters in upper
// case. A later line with a known code, or else a known name, replaces the
// fields of that office; its other key is not added.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueString.h"

#include <memory>
#include <unordered_map>
#include <vector>

// The index of a field of an office, 0 to 10.
typedef int TOA_CODE;

class CRvxToaList {
public:
    // The list of the program folder, loaded on first use; null when the file
    // can not be opened (the next call tries again).
    static CRvxToaList* GetInstance();

    // For tests: while the object lives, GetInstance reads the list afresh,
    // as at the first use in a process; when it goes, the list read meanwhile
    // is deleted and the one held before is back, so that what one test reads
    // reaches no other.
    class CFreshInstance {
    public:
        CFreshInstance();
        ~CFreshInstance();
        CFreshInstance(const CFreshInstance&) = delete;
        CFreshInstance& operator=(const CFreshInstance&) = delete;

    private:
        std::unique_ptr<CRvxToaList> m_held;
    };

    // A list read from the given file (CP932 path); IsLoaded tells whether it
    // could be opened.
    explicit CRvxToaList(const char* path);
    CRvxToaList(const CRvxToaList&) = delete;
    CRvxToaList& operator=(const CRvxToaList&) = delete;
    int IsLoaded() const { return m_loaded ? 1 : 0; }

    // Clears value; 1 and the field's text when the code is known, else 0.
    // A field index outside 0 to 10 of a known office throws
    // std::out_of_range.
    int GetTaxOfficeInfo(const char* code, TOA_CODE field, CCmxIsValueString& value) const;
    // Clears value; when the code is known and the field is not empty, the
    // field read as an amount. 1 when the code is known.
    int GetTaxOfficeInfo(const char* code, TOA_CODE field, CCmxIsValueBCD& value) const;
    // The same, keyed by the office's name in Japanese.
    int GetTaxOfficeInfoKeyJPN(const char* name, TOA_CODE field, CCmxIsValueString& value) const;
    int GetTaxOfficeInfoKeyJPN(const char* name, TOA_CODE field, CCmxIsValueBCD& value) const;

    int IsTaxOfficeInfo(const char* code) const;
    int IsTaxOfficeInfoKeyJPN(const char* name) const;

    // Empties fields, then splits the line at the one-byte separator (never
    // at a byte of a double-byte character); the text after the last
    // separator is the last field. 0 for an empty line or a separator that is
    // a lead byte.
    static int StrSplit(const CString& line, char separator, CStringArray& fields);

    // The key as it is compared.
    static CString TrimStringLRCutUpper(const CString& key);

private:
    typedef std::unordered_map<CString, CStringArray*> Index;
    static const CStringArray* Find(const Index& index, const char* key);
    int Initialize(const char* path);

    bool m_loaded = false;
    std::vector<std::unique_ptr<CStringArray>> m_offices;
    Index m_byCode;
    Index m_byName;
};
