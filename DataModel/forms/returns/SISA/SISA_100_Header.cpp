// Return form A, page 1: the header (SISA_100) and its rows on the
// taxpayer's copy (SISA_10P).
//
// The header prints the basic information: the era year of the tax year
// (and its two-digit text), postal code and address, the name reading, the
// name in the short or the long box, the telephone kind and number and the
// number printed under NouzeiNo. Every printed field has a print copy on the
// page and one on the copy, each under a print option of its own; a number
// or text copy is null and a flag copy FALSE while its option is not TRUE.
// Besides, the header computes 1 January of the year after the tax year, the
// tax-agent or deceased-person line, the era code of the birth date and the
// three telephone-kind flags.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/returns/SISX/RvReturnPage1.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

// --- year, postal code and address ------------------------------------------------------------------

RV_ITEM(CRvSISA_100_00050_Prn, CRvGatedCopy<CIDCalcNumber>, 8414, (615, 12));
RV_ITEM(CRvSISA_100_00050_PrnStr, CRvFormat<CIDCalcString>, 8415, (8414), "%02d");
RV_ITEM(CRvSISA_100_00060_Prn, CRvGatedCopy<CIDCalcString>, 8417, (616, 25));
RV_ITEM(CRvSISA_100_00070_Prn, CRvGatedCopy<CIDCalcString>, 8418, (616, 26));

// Item 8419: a box of the address block that this form never ticks; FALSE,
// never null, so its print copies are FALSE whatever their options.
class CRvSISA_100_00080 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 8419;
    static constexpr int kReads[] = {-1};
    explicit CRvSISA_100_00080(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        return 1;
    }
};

RV_ITEM(CRvSISA_100_00080_Prn, CRvGatedFlag<CIDCalcBOOL>, 8420, (616, 8419));
RV_ITEM(CRvSISA_100_00090, CRvCopy<CIDCalcString>, 8421, (29));
RV_ITEM(CRvSISA_100_00090_Prn, CRvGatedCopy<CIDCalcString>, 8422, (616, 8421));
RV_ITEM(CRvSISA_100_00100, CRvCopy<CIDCalcString>, 8423, (30));
RV_ITEM(CRvSISA_100_00100_Prn, CRvGatedCopy<CIDCalcString>, 8424, (616, 8423));

// Item 8425: 1 January of the year after the tax year (item 10), in the era
// of that day (the rule both forms share); its era, year, month and day
// parts are 8426 to 8429.
RV_ITEM(CRvSISA_100_00110, CRvNewYearDate, 8425, (10), 8426, 8427, 8428, 8429);

// --- name reading, name line and name ------------------------------------------------------------

// The copy of the name reading lists its source before its option.
RV_ITEM(CRvSISA_100_00130_Prn, CRvSourceGatedCopy<CIDCalcString>, 8430, (3, 617));

// Item 8431: the line above the name. With the firm-customised foreign
// module (custom mode 2) it is "Tax Agent:" and the module's text 25328, or
// null while that text is null; otherwise "被相続人" while the return of a
// deceased person (form kind 410) is selected, else null.
class CRvSISA_100_00135 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 8431;
    static constexpr int kReads[] = {375, 371, 25328, -1};
    explicit CRvSISA_100_00135(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (RvxGetCustomMode() == RvxCustomModeForeignTax02) {
            const CCmxIsValueString agent = CIDObject::zGetStringValue(Id(25328), 0);
            if (!agent.IsNull())
                m_Value = "Tax Agent:" + agent;
        } else if (RvAxChkSinkokusyoKubun(410)) {
            m_Value = "被相続人";
        }
        return 1;
    }
};

// A name goes into the long box when it holds a single-byte Latin letter or
// is longer than 13 bytes (a double-byte character counts 2); else into the
// short box. A null name stands in neither.
bool IsLongName(const CCmxIsValueString& name) { return RvxContainAlpha(name) || name.GetLength() > 13; }

// Items 8432 and 8434: the name in the short box, or in the long one.
class CRvSISANameBox : public CRvCalc<CIDCalcString> {
public:
    CRvSISANameBox(const CRvIdMap& map, int id, const int* reads, bool longBox) : CRvCalc(map), m_LongBox(longBox)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueString name = GetStringValue(ReadAt(0));
        if (!name.IsNull() && IsLongName(name) == m_LongBox)
            m_Value = name;
        return 1;
    }

    bool m_LongBox;
};

RV_ITEM(CRvSISA_100_00140, CRvSISANameBox, 8432, (4), false);
RV_ITEM(CRvSISA_100_00140_Prn, CRvGatedCopy<CIDCalcString>, 8433, (618, 8432));
RV_ITEM(CRvSISA_100_00145, CRvSISANameBox, 8434, (4), true);
RV_ITEM(CRvSISA_100_00145_Prn, CRvGatedCopy<CIDCalcString>, 8435, (618, 8434));

// --- birth date era and telephone ----------------------------------------------------------------

// The era code 1 to 5 of the birth date's era item; null for anything else.
RV_ITEM(CRvSISA_100_00190, CRvHelper<CIDCalcNumber>, 8436, (62), RvxGetGengoKubun, RvItemArg(62));

// The telephone kind (item 42): home, workplace, mobile. Each flag is TRUE
// or FALSE, never null; with no kind chosen all three are FALSE.
inline constexpr int kTelHome[] = {1, -1};
inline constexpr int kTelWork[] = {2, -1};
inline constexpr int kTelMobile[] = {3, -1};
RV_ITEM(CRvSISA_100_00230, CRvFlagOf<CIDCalcBOOL>, 8437, (42), RvxGetDenwaKubunSentaku, kTelHome);
RV_ITEM(CRvSISA_100_00230_Prn, CRvGatedFlag<CIDCalcBOOL>, 8438, (619, 8437));
RV_ITEM(CRvSISA_100_00240, CRvFlagOf<CIDCalcBOOL>, 8439, (42), RvxGetDenwaKubunSentaku, kTelWork);
RV_ITEM(CRvSISA_100_00240_Prn, CRvGatedFlag<CIDCalcBOOL>, 8440, (619, 8439));
RV_ITEM(CRvSISA_100_00250, CRvFlagOf<CIDCalcBOOL>, 8441, (42), RvxGetDenwaKubunSentaku, kTelMobile);
RV_ITEM(CRvSISA_100_00250_Prn, CRvGatedFlag<CIDCalcBOOL>, 8442, (619, 8441));
RV_ITEM(CRvSISA_100_00260_Prn, CRvGatedCopy<CIDCalcString>, 8443, (619, 38));
RV_ITEM(CRvSISA_100_00270_Prn, CRvGatedCopy<CIDCalcString>, 8444, (619, 39));
RV_ITEM(CRvSISA_100_00280_Prn, CRvGatedCopy<CIDCalcString>, 8445, (619, 40));
RV_ITEM(CRvSISA_100_00290_Prn, CRvGatedCopy<CIDCalcString>, 8446, (620, 20));

// --- the taxpayer's copy ---------------------------------------------------------------------------
// The same sources as the page (never the page's copies), under the copy's
// own options.

RV_ITEM(CRvSISA_10P_00050_Prn, CRvGatedCopy<CIDCalcNumber>, 8618, (629, 12));
RV_ITEM(CRvSISA_10P_00050_PrnStr, CRvFormat<CIDCalcString>, 8619, (8618), "%02d");
RV_ITEM(CRvSISA_10P_00060_Prn, CRvGatedCopy<CIDCalcString>, 8620, (630, 25));
RV_ITEM(CRvSISA_10P_00070_Prn, CRvGatedCopy<CIDCalcString>, 8621, (630, 26));
RV_ITEM(CRvSISA_10P_00080_Prn, CRvGatedFlag<CIDCalcBOOL>, 8622, (630, 8419));
RV_ITEM(CRvSISA_10P_00090_Prn, CRvGatedCopy<CIDCalcString>, 8623, (630, 8421));
RV_ITEM(CRvSISA_10P_00100_Prn, CRvGatedCopy<CIDCalcString>, 8624, (630, 8423));
RV_ITEM(CRvSISA_10P_00130_Prn, CRvSourceGatedCopy<CIDCalcString>, 8626, (3, 632));
RV_ITEM(CRvSISA_10P_00140_Prn, CRvGatedCopy<CIDCalcString>, 8627, (633, 8432));
RV_ITEM(CRvSISA_10P_00145_Prn, CRvGatedCopy<CIDCalcString>, 8628, (633, 8434));
RV_ITEM(CRvSISA_10P_00230_Prn, CRvGatedFlag<CIDCalcBOOL>, 8629, (634, 8437));
RV_ITEM(CRvSISA_10P_00240_Prn, CRvGatedFlag<CIDCalcBOOL>, 8630, (634, 8439));
RV_ITEM(CRvSISA_10P_00250_Prn, CRvGatedFlag<CIDCalcBOOL>, 8631, (634, 8441));
RV_ITEM(CRvSISA_10P_00260_Prn, CRvGatedCopy<CIDCalcString>, 8632, (634, 38));
RV_ITEM(CRvSISA_10P_00270_Prn, CRvGatedCopy<CIDCalcString>, 8633, (634, 39));
RV_ITEM(CRvSISA_10P_00280_Prn, CRvGatedCopy<CIDCalcString>, 8634, (634, 40));
RV_ITEM(CRvSISA_10P_00290_Prn, CRvGatedCopy<CIDCalcString>, 8635, (635, 20));

}  // namespace

// The era part of 8425.
RV_MAKE(8426, CCmxIDInputGengo, 0)

#include "DataModel/forms/returns/SISA/SISA_100_Header.items.inc"
