// Return form A, page 2: the header (SISA_200) and its rows on the
// taxpayer's copy (SISA_20P).
//
// The header prints the era year of the tax year (and its two-digit text),
// the address lines and the tax-agent or deceased-person line that page 1
// computes, the name reading and the name of the basic information, the
// number of line 00920, the margin text and the management number. Every
// printed field has a print copy on the page and one on the copy, each under
// a print option of its own; a copy is null while its option is not TRUE.
// Line 01050 shows "準" while the return of a deceased person is selected.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// --- the submitted page ---------------------------------------------------------------------------

RV_ITEM(CRvSISA_200_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 8670, (645, 12));
RV_ITEM(CRvSISA_200_00010_PrnStr, CRvFormat<CIDCalcString>, 8671, (8670), "%02d");
RV_ITEM(CRvSISA_200_00030, CRvCopy<CIDCalcString>, 8673, (8421));
RV_ITEM(CRvSISA_200_00030_Prn, CRvGatedCopy<CIDCalcString>, 8674, (646, 8673));
RV_ITEM(CRvSISA_200_00040, CRvCopy<CIDCalcString>, 8675, (8423));
RV_ITEM(CRvSISA_200_00040_Prn, CRvGatedCopy<CIDCalcString>, 8676, (646, 8675));
RV_ITEM(CRvSISA_200_00050_Prn, CRvGatedCopy<CIDCalcString>, 8677, (647, 3));
RV_ITEM(CRvSISA_200_00060_Prn, CRvGatedCopy<CIDCalcString>, 8678, (648, 4));
RV_ITEM(CRvSISA_200_00070, CRvCopy<CIDCalcString>, 8679, (8431));

// The number line copies item 20 while calculated; an entry stands once the
// user switches it to input.
RV_ITEM(CRvSISA_200_00920, CRvCopy<CIDInputCalcString>, 8694, (20));
RV_ITEM(CRvSISA_200_00920_Prn, CRvGatedCopy<CIDCalcString>, 8695, (649, 8694));
RV_ITEM(CRvSISA_200_00930_Prn, CRvGatedCopy<CIDCalcString>, 8669, (653, 8668));
RV_ITEM(CRvSISA_200_00950_Prn, CRvGatedCopy<CIDCalcString>, 8681, (652, 8680));

// Item 8672: "準" while the return of a deceased person (form kind 410) is
// listed and selected, else null.
class CRvSISA_200_01050 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 8672;
    static constexpr int kReads[] = {375, 371, -1};
    explicit CRvSISA_200_01050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (RvAxChkSinkokusyoKubun(410))
            m_Value = "準";
        return 1;
    }
};

// --- the taxpayer's copy ---------------------------------------------------------------------------
// The same sources as the page (never the page's copies), under the copy's
// own options.

RV_ITEM(CRvSISA_20P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 8890, (654, 12));
RV_ITEM(CRvSISA_20P_00010_PrnStr, CRvFormat<CIDCalcString>, 8891, (8890), "%02d");
RV_ITEM(CRvSISA_20P_00030_Prn, CRvGatedCopy<CIDCalcString>, 8892, (655, 8673));
RV_ITEM(CRvSISA_20P_00040_Prn, CRvGatedCopy<CIDCalcString>, 8893, (655, 8675));
RV_ITEM(CRvSISA_20P_00050_Prn, CRvGatedCopy<CIDCalcString>, 8894, (656, 3));
RV_ITEM(CRvSISA_20P_00060_Prn, CRvGatedCopy<CIDCalcString>, 8895, (657, 4));
RV_ITEM(CRvSISA_20P_00920_Prn, CRvGatedCopy<CIDCalcString>, 8896, (658, 8694));
RV_ITEM(CRvSISA_20P_00930_Prn, CRvGatedCopy<CIDCalcString>, 8897, (662, 8668));
RV_ITEM(CRvSISA_20P_00950_Prn, CRvGatedCopy<CIDCalcString>, 8898, (661, 8680));

}  // namespace

#include "DataModel/forms/returns/SISA/SISA_200_Header.items.inc"
