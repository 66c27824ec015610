#pragma once
// The XML interchange file handed to the consumption-tax application: the
// business, real-estate and agricultural income figures of the loaded return,
// from the blue-return statements or the white-return ones, under the
// REPORT/SYSTEM/BASIC/DATA head, saved as Shift_JIS XML through a temporary
// file beside the target.

#include "platform/mfc/CString.h"
#include "platform/xml/Wexley.h"

#include <vector>

// The error code of a record that the export refuses as it stands (a return
// form or a blue/white kind that is none of its list).
inline constexpr const char* kRvToKqRecordRefused = "EST010";
// The error code of a product version that cannot be read (that of the
// version library): the message names the file that is missing or wrong.
inline constexpr const char* kRvToKqNoVersion = "ESP010";
// The error code of a file that could not be written where it was asked for;
// the message is the path, a line break and the file writer's reason.
inline constexpr const char* kRvToKqWriteFailed = "EST020";

class CRvToKqExport {
public:
    // 1 when the file was saved, 0 otherwise (an old file is left untouched);
    // a record refused as it stands, and a file that could not be written,
    // record why as the thread's last error.
    int Export(const char* outputPath, int mode);

    int WriteSystem(CWexleyTag1& system);
    int WriteBasic(CWexleyTag1& basic);
    int WriteData(CWexleyTag1& data);

private:
    int m_mode = 3;
};

// One leaf: the sum (amounts) or the joined text (texts) of the row-0 values
// of the IDs. An empty list gives an empty leaf; IDs of which none exists, or
// of another type, give no leaf.
void WriteSumTag(CWexleyTag1& parent, const char* name, const std::vector<int>& ids);

// The "other expenses" slots of a statement: named rows spread over a fixed
// number of name/amount leaf pairs.
struct TotalSlotTable {
    const char* nameTag;  // "" writes no name leaf
    const char* amountTag;
};
struct TotalRowTable {
    int nameId;  // -1: the default name is used
    int amountId;
    const char* defaultName;  // may be null
};

class CRvToKqExtractTotalControl {
public:
    CRvToKqExtractTotalControl(std::vector<TotalRowTable> rows, std::vector<TotalSlotTable> slots);
    void OutputRows(CWexleyTag1& parent, int lastRow);

private:
    void WriteSlot(CWexleyTag1& parent, std::size_t slot, const CString& name, const CString& amount);

    std::vector<TotalRowTable> m_rows;
    std::vector<TotalSlotTable> m_slots;
    std::size_t m_filled = 0;  // rows whose amount is not empty
    CString m_otherText;
};

// "所得税のZelvo(<era and year of 2024>年分版)".
CString GetProgramName();
// "%d.%d.%d.%d" of the product's program file version; 0 when it can not be
// read, with why (the file missing or wrong, or no program folder) recorded.
int GetProgramVersion(CString& text);
