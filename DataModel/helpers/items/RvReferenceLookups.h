// Lookups over the built-in reference tables (the e-filing length checks, the
// asset and debt kinds, the designated cities, the business statements) and
// small utilities that item classes of several forms share: the free
// reference number of a new row, the tax-payment place caption, the short
// names of income kinds, the name of a foreign-module group, the two-line
// split of a residence status and the import-choice flags of the settings.
#pragma once

#include "DataModel/tables/RvKessanUchiwakeSheetTable.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueString.h"

#include <map>
#include <utility>
#include <vector>

// The source of an e-filing length check (the source numbers of the table).
typedef int RvxELCSvSrc;

struct RvxELCEntry {
    CString code;       // "S0001" ...
    int maxLength = 0;  // in characters
    CString sheetText;  // the named text of the sheet key
    CString itemText;   // the named text of the item key
    int itemId = 0;
    int secondItemId = 0;
};
struct RvxELCItemGroup {
    int itemGroup = 0;
    int flagA = 0, flagB = 0;          // of the group's first row
    int firstRow = 0, rowCount = 0;    // of the group's first row
    std::vector<RvxELCEntry> entries;  // in table order
};
struct RvxELCSheetGroup {
    int sheetGroup = 0;
    std::vector<RvxELCItemGroup> itemGroups;  // ascending
};
struct RvxELCSrcTag {
    RvxELCSvSrc source = 0;
    std::vector<RvxELCSheetGroup> sheetGroups;  // ascending
};

// The length checks of one source: its sheet groups ascending, each with its
// item groups ascending, each with its rows in table order.
RvxELCSrcTag RvxGetELCInfo(RvxELCSvSrc source);

// (kind code, name) of the asset and debt kinds offered in list 1, 2 or 3, in
// table order; empty for any other list.
std::vector<std::pair<int, CString>> RvxGetZaisanInfo(int list);
// The same for the list number held by the item (null counts as 0).
std::vector<std::pair<int, CString>> RvxGetZaisanInfo(int itemId, int row);
// The name of the kind code; "" when null or not in the table.
CString RvxGetZaisanSaimuKubunString(const CCmxIsValueBCD& code);
CString RvxGetZaisanSaimuKubunString(int itemId, int row);
// Kind code to its row index, for every row (a code's first row wins).
std::map<int, int> RvxGetZaisanSortMap();

// 1 when the address, without its blanks and full-width spaces, begins with
// a designated city's prefecture and city, or (cityAlone not 0) with the city
// alone.
int RvxIsSeireishi(const CString& address, int cityAlone);
int RvxIsSeireishi(int itemId, int row, int cityAlone);

// The number of rows of the business-statement table: 9.
int GetKessanUchiwakeSheetTblSize();
// 1 and a copy of row index (0 to 8); 0 and row unchanged otherwise.
int GetKessanUchiwakeSheetDataByIndex(int index, CKessanUchiwakeSheet& row);

// The smallest number from first up to last that no row of the repeating item
// holds; first when every number is taken; null when the item already has
// last rows or more.
CCmxIsValueBCD RvxGetZASKRefNumber(int itemId, int first, int last);

// 0 "住所(○表示なし)", 1 "事業所", 2 "事務所", 3 "居所など"; "" otherwise.
CString RvxGetNouzeichiString(int placeKind);

// The short name of an income kind ("営業等", ...); "" for a code without one.
CString RvxGetSyotokuNoSyuruiMeiString(int incomeKind);

// "DIDO GROUP (n)"; "" for null.
CString RvxGetDidoGroupName(const CCmxIsValueBCD& group);

// The residence status split into two lines of at most 30 bytes, at the last
// blank that the first 30 bytes hold (without one, at 30 bytes, never inside
// a double-byte character). The second line starts without white space. A
// null status gives null lines.
CCmxIsValueString RvxGetZairyuSikakuBunkatu1(const CCmxIsValueString& status);
CCmxIsValueString RvxGetZairyuSikakuBunkatu2(const CCmxIsValueString& status);

// The number name under "Environment\<subkey>" of the product key: 0 when it reads
// 0, 1 when it is missing, unreadable or another number. The setter writes
// 1 or 0.
int RvxGetZaimuImportSentaku(const char* subkey, const char* name);
void RvxSetZaimuImportSentaku(const char* subkey, const char* name, int flag);
