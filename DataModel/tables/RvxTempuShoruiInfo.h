// The attached-document table: the documents that can make up or accompany a
// return (return pages, withholding statements and certificates, attached
// statements), one row per sheet kind, with a key, a caption, a category and
// the return layouts each document goes with. The table is constant data and
// is read only through the static operations below.
#pragma once

#include "values/CmxIsValueString.h"

struct TempuShoruiInfoTag {
    int nSinkokusyoKubun;    // sheet kind (RvSinkokusyoKubun)
    const char* pszKey;      // "RV_" and the document's name
    const char* pszCaption;  // caption shown for the document
    int nCategory;           // 0 return pages, 1 documents issued by others,
                             // 2 attached statements, 3 further attached statements
    int nPage12;             // 1 when it goes with a return of pages 1 and 2 only
    int nPage3;              // 1 when it goes with a return with page 3 (separate taxation)
    int nPage4;              // 1 when it goes with a return with page 4 (losses)
    int nExtra1;             // 1 on the page-4 annex, 0 elsewhere
    int nExtra2;             // 2 on the statement of kind 7112, 0 elsewhere
};

class CRvxTempuShoruiInfo {
public:
    // The number of rows (108).
    static int GetTSISize();

    // Copies row nIndex into row and returns 1 for 0 <= nIndex < GetTSISize();
    // returns 0 and leaves row unchanged otherwise.
    static int GetLineDataByIndex(int nIndex, TempuShoruiInfoTag& row);

    // Copies the first row of sheet kind nKubun into row and returns 1; returns
    // 0 and leaves row unchanged when no row has that kind.
    static int GetLineDataByShinkokushoKubun(int nKubun, TempuShoruiInfoTag& row);

    // The named-text key and the default text of the kind column of the
    // attached-document lists.
    static const char* GetShubetsuNamedTextID();
    static CCmxIsValueString GetShubetsuString();

private:
    static const TempuShoruiInfoTag m_TempuShoruiInfoTbl[];
};
