// Page 1 of the resident-status sheet (FS_1100): the address and telephone as
// the return shows them, the date of entry into Japan and the day after it,
// two yes/no answers with their flags, the days summary of the travel
// schedule, the periods of the year as NR, NPR and PR, and the year caption.
#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// Reads (return-form kind, domicile line, jurisdiction basis, other line):
// the domicile's line on final return A (code 0) and, on any other form,
// while the jurisdiction basis is the domicile (code 0); the line of the
// residence or business place otherwise (an empty basis, code -1, included).
// The copy keeps the null state of its source.
class CRvFSAddressLine : public CRvCalc<CIDCalcString> {
protected:
    CRvFSAddressLine(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const bool domicile =
            RvxGetSinkokuKubunSentaku(ReadAt(0), 0) == 0 || RvxGetKankatuKubunSentaku(ReadAt(2), 0) == 0;
        m_Value = GetStringValue(ReadAt(domicile ? 1 : 3), nullptr);
        return 1;
    }
};

// Reads (jurisdiction basis, home telephone, business-place telephone): the
// home number while the basis is the domicile (code 0), the business place's
// otherwise (an empty basis included). The return-form kind plays no part.
class CRvFSTelephone : public CRvCalc<CIDCalcString> {
protected:
    CRvFSTelephone(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = GetStringValue(ReadAt(RvxGetKankatuKubunSentaku(ReadAt(0), 0) == 0 ? 1 : 2), nullptr);
        return 1;
    }
};

// --- the header ------------------------------------------------------------------------------------

RV_ITEM(CRvFS_1100_00380, CRvFSYearCaption, 24122, (10));
RV_ITEM(CRvFS_1100_00020, CRvFSAddressLine, 24123, (5, 29, 19, 51));
RV_ITEM(CRvFS_1100_00030, CRvFSAddressLine, 24124, (5, 30, 19, 52));
RV_ITEM(CRvFS_1100_00370, CRvFSTelephone, 24125, (19, 37, 53));

// --- the date of entry -----------------------------------------------------------------------------

RV_ITEM(CRvFS_1100_00055_Date, CRvFSDate, 24128, (24130, 24131, 24132));
RV_ITEM(CRvFS_1100_00055_DateInc, CRvFSDayAfter, 24129, (24128));

// --- the answers and the days summary --------------------------------------------------------------

RV_ITEM(CRvFS_1100_00125_Sentaku, CRvInput<CIDInputNumber>, 24135, (), RvxGetYesNoSentakuInitValue);
RV_ITEM(CRvFS_1100_00160, CRvFSDaysSummary, 24139, (24261, 24262, 24263));
RV_ITEM(CRvFS_1100_00315_Sentaku, CRvInput<CIDInputNumber>, 24152, (), RvxGetYesNoSentakuInitValue);

// --- the periods of the year: start month, start day, end month, end day ---------------------------

RV_ITEM(CRvFS_1100_00190, CRvFSZeroNum, 24140, (), 2);  // NR
RV_ITEM(CRvFS_1100_00200, CRvFSZeroNum, 24141, (), 2);
RV_ITEM(CRvFS_1100_00210, CRvFSZeroNum, 24142, (), 2);
RV_ITEM(CRvFS_1100_00220, CRvFSZeroNum, 24143, (), 2);
RV_ITEM(CRvFS_1100_00230, CRvFSZeroNum, 24144, (), 2);  // NPR
RV_ITEM(CRvFS_1100_00240, CRvFSZeroNum, 24145, (), 2);
RV_ITEM(CRvFS_1100_00250, CRvFSZeroNum, 24146, (), 2);
RV_ITEM(CRvFS_1100_00260, CRvFSZeroNum, 24147, (), 2);
RV_ITEM(CRvFS_1100_00270, CRvFSZeroNum, 24148, (), 2);  // PR
RV_ITEM(CRvFS_1100_00280, CRvFSZeroNum, 24149, (), 2);
RV_ITEM(CRvFS_1100_00290, CRvFSZeroNum, 24150, (), 2);
RV_ITEM(CRvFS_1100_00300, CRvFSZeroNum, 24151, (), 2);

}  // namespace

// The parts of the date of entry: a four-digit Western year, a month, a day.
RV_MAKE(24130, CCmxIDInputZeroNum, 4, 0, 1, 0, 1, 0, 0)
RV_MAKE(24131, CCmxIDInputZeroNum, 2, 0, 1, 0, 1, 0, 0)
RV_MAKE(24132, CCmxIDInputZeroNum, 2, 0, 1, 0, 1, 0, 0)
// The flags of the two answers: answer 1 and answer 2 of each.
RV_MAKE(24136, CCmxIDCalcFlag, RV_ID(24135), CCmxIsValueBCD(1), 1)
RV_MAKE(24137, CCmxIDCalcFlag, RV_ID(24135), CCmxIsValueBCD(2), 1)
RV_MAKE(24153, CCmxIDCalcFlag, RV_ID(24152), CCmxIsValueBCD(1), 1)
RV_MAKE(24154, CCmxIDCalcFlag, RV_ID(24152), CCmxIsValueBCD(2), 1)

#include "DataModel/forms/foreign/FS/FS_1100.items.inc"
