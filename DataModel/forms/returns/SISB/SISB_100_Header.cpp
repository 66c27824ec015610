// Return form B, page 1: the heading (return kind, postal code, address, the
// second address block, the 1 January line, name lines, birth-date era,
// telephone, the jurisdiction and telephone-kind boxes and the kind marks)
// with the page's print copies of them.
//
// The jurisdiction basis (item 19) decides which address the boxes show: the
// domicile for code 0, the other tax place (residence or business place) for
// any other code, no choice (-1) included; the second address block then
// shows the domicile. With the firm-customised foreign module (custom mode 2)
// the second address block and the tax-agent line carry the module's texts
// behind "Tax Agent:".
#include "DataModel/forms/returns/SISB/RvSISBRules.h"
#include "DataModel/forms/returns/SISX/RvReturnPage1.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

bool ForeignModule() { return RvxGetCustomMode() == RvxCustomModeForeignTax02; }

// The prefix of the tax agent's texts of the firm-customised module.
const char* const kTaxAgent = "Tax Agent:";

// --- return kind ---------------------------------------------------------------------------------

// Item 8903: "確定", "修正" (item 6 is 1), "準確定" or "準確修正" (the
// deceased person's return, sheet kind 410, selected). A null item 6 is no 1.
class CRvSISB_100_00060 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 8903;
    static constexpr int kReads[] = {375, 371, 6, -1};
    explicit CRvSISB_100_00060(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool amended = NumAt(6, 0) == CCmxIsValueBCD(1);
        const bool deceased = RvAxChkSinkokusyoKubun(410) == 1;
        if (amended)
            m_Value = deceased ? "準確修正" : "修正";
        else
            m_Value = deceased ? "準確定" : "確定";
        return 1;
    }
};

RV_ITEM(CRvSISB_100_00050_Prn, CRvGatedCopy<CIDCalcNumber>, 8901, (664, 12));
RV_ITEM(CRvSISB_100_00050_PrnStr, CRvFormat<CIDCalcString>, 8902, (8901), "%02d");
RV_ITEM(CRvSISB_100_00060_Prn, CRvGatedCopy<CIDCalcString>, 8904, (665, 8903));

// --- address and telephone by the jurisdiction -------------------------------------------------

// The jurisdiction code of item 19 at the row: 0 domicile, 1 residence, 2
// business place, -1 no choice.
int Jurisdiction(int id, int row) { return RvxGetKankatuKubunSentaku(id, row); }

// Reads (jurisdiction, domicile item, other place's item): the domicile's
// value for code 0, the other place's for any other code (null copied).
class CRvSISBByPlace : public CRvCalc<CIDCalcString> {
public:
    CRvSISBByPlace(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const int k = Jurisdiction(ReadAt(0), RowOf(ReadAt(0)));
        m_Value = GetStringValue(k == 0 ? ReadAt(1) : ReadAt(2));
        return 1;
    }
};

RV_ITEM(CRvSISB_100_00070, CRvSISBByPlace, 8905, (19, 25, 47));
RV_ITEM(CRvSISB_100_00070_Prn, CRvGatedCopy<CIDCalcString>, 8906, (666, 8905));
RV_ITEM(CRvSISB_100_00080, CRvSISBByPlace, 8907, (19, 26, 48));
RV_ITEM(CRvSISB_100_00080_Prn, CRvGatedCopy<CIDCalcString>, 8908, (666, 8907));

// Items 8909 and 8911: the jurisdiction boxes, TRUE for the code (1
// residence, 2 business place), else FALSE.
class CRvSISBPlaceBox : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISBPlaceBox(const CRvIdMap& map, int id, const int* reads, int code) : CRvCalc(map), m_Code(code)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(Jurisdiction(ReadAt(0), RowOf(ReadAt(0))) == m_Code ? 1 : 0);
        return 1;
    }

    int m_Code;
};

RV_ITEM(CRvSISB_100_02070, CRvSISBPlaceBox, 8909, (19), 1);
RV_ITEM(CRvSISB_100_02070_Prn, CRvGatedFlag<CIDCalcBOOL>, 8910, (666, 8909));
RV_ITEM(CRvSISB_100_02080, CRvSISBPlaceBox, 8911, (19), 2);
RV_ITEM(CRvSISB_100_02080_Prn, CRvGatedFlag<CIDCalcBOOL>, 8912, (666, 8911));

RV_ITEM(CRvSISB_100_00090, CRvSISBByPlace, 8913, (19, 29, 51));
RV_ITEM(CRvSISB_100_00090_Prn, CRvGatedCopy<CIDCalcString>, 8914, (666, 8913));
RV_ITEM(CRvSISB_100_00095, CRvSISBByPlace, 8915, (19, 30, 52));
// This copy's read list names the source first.
RV_ITEM(CRvSISB_100_00095_Prn, CRvSourceGatedCopy<CIDCalcString>, 8916, (8915, 666));

// Items 8917 and 8919: the second address block. Reads (jurisdiction,
// domicile line, the module's text). In custom mode 2 the module's text (the
// upper line behind "Tax Agent:", null while the text is null; the lower
// line as it is); otherwise the domicile's line while the jurisdiction is
// not the domicile, else null.
class CRvSISBSecondAddress : public CRvCalc<CIDCalcString> {
public:
    CRvSISBSecondAddress(const CRvIdMap& map, int id, const int* reads, bool prefixed)
        : CRvCalc(map), m_Prefixed(prefixed)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (ForeignModule()) {
            const CCmxIsValueString module = CIDObject::zGetStringValue(ReadAt(2), 0);
            if (!m_Prefixed)
                m_Value = module;
            else if (!module.IsNull())
                m_Value = kTaxAgent + module;
        } else if (Jurisdiction(ReadAt(0), RowOf(ReadAt(0))) != 0) {
            m_Value = GetStringValue(ReadAt(1));
        }
        return 1;
    }

    bool m_Prefixed;
};

RV_ITEM(CRvSISB_100_00100, CRvSISBSecondAddress, 8917, (19, 29, 25330), true);
RV_ITEM(CRvSISB_100_00100_Prn, CRvGatedCopy<CIDCalcString>, 8918, (666, 8917));
RV_ITEM(CRvSISB_100_00105, CRvSISBSecondAddress, 8919, (19, 30, 25331), false);
RV_ITEM(CRvSISB_100_00105_Prn, CRvGatedCopy<CIDCalcString>, 8920, (666, 8919));

// Item 8921: 1 January of the year after the tax year (the rule form A
// shares), over its parts 8922 to 8925.
RV_ITEM(CRvSISB_100_00110, CRvNewYearDate, 8921, (10), 8922, 8923, 8924, 8925);

// The era code 1 to 5 of the birth date's era item; null for anything else.
RV_ITEM(CRvSISB_100_00240, CRvHelper<CIDCalcNumber>, 8926, (62), RvxGetGengoKubun, RvItemArg(62));

// --- name lines ----------------------------------------------------------------------------------

RV_ITEM(CRvSISB_100_00140_Prn, CRvGatedCopy<CIDCalcString>, 8927, (667, 3));

// Item 8928: in custom mode 2 "Tax Agent:" and the module's tax agent name
// 25328 (null while that is null); null otherwise.
class CRvSISB_100_00145 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 8928;
    static constexpr int kReads[] = {25328, -1};
    explicit CRvSISB_100_00145(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueString agent = TextAt(25328, 0);
        if (ForeignModule() && !agent.IsNull())
            m_Value = kTaxAgent + agent;
        return 1;
    }
};

// Items 8929 and 8931: the name on the short line (no single-byte Latin
// letter and at most 14 bytes) or on the long one (any other name). On the
// deceased person's return neither line carries it, except in custom mode 2.
class CRvSISBNameLine : public CRvCalc<CIDCalcString> {
public:
    CRvSISBNameLine(const CRvIdMap& map, int id, const int* reads, bool longLine)
        : CRvCalc(map), m_LongLine(longLine)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (RvAxChkSinkokusyoKubun(410) == 1 && !ForeignModule())
            return 1;
        const CCmxIsValueString name = CIDObject::zGetStringValue(ReadAt(2), 0);
        if (name.IsNull())
            return 1;
        const bool longName = RvxContainAlpha(name) || name.GetLength() > 14;
        if (longName == m_LongLine)
            m_Value = name;
        return 1;
    }

    bool m_LongLine;
};

RV_ITEM(CRvSISB_100_00150, CRvSISBNameLine, 8929, (375, 371, 4), false);
RV_ITEM(CRvSISB_100_00150_Prn, CRvGatedCopy<CIDCalcString>, 8930, (668, 8929));
RV_ITEM(CRvSISB_100_00155, CRvSISBNameLine, 8931, (375, 371, 4), true);
RV_ITEM(CRvSISB_100_00155_Prn, CRvGatedCopy<CIDCalcString>, 8932, (668, 8931));

// Item 8933: on the deceased person's return (not in custom mode 2)
// "被相続人 " and the name; null otherwise.
class CRvSISB_100_02060 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 8933;
    static constexpr int kReads[] = {375, 371, 4, -1};
    explicit CRvSISB_100_02060(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (RvAxChkSinkokusyoKubun(410) == 1 && !ForeignModule())
            m_Value = "被相続人 " + TextAt(4, 0);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_02060_Prn, CRvGatedCopy<CIDCalcString>, 8934, (668, 8933));

// --- kind marks ------------------------------------------------------------------------------------

// Item 8936: TRUE for a blue return, else FALSE.
class CRvSISB_100_00310 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 8936;
    static constexpr int kReads[] = {9, -1};
    explicit CRvSISB_100_00310(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(RvAxGetAosiroKubun() == RvAosiroKubunAoiro ? 1 : 0);
        return 1;
    }
};

// Item 8944: TRUE on an amended return (item 6 is 1), else FALSE.
class CRvSISB_100_00340 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 8944;
    static constexpr int kReads[] = {6, -1};
    explicit CRvSISB_100_00340(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(NumAt(6, 0) == CCmxIsValueBCD(1) ? 1 : 0);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_00310_Prn, CRvGatedFlag<CIDCalcBOOL>, 8937, (670, 8936));
RV_ITEM(CRvSISB_100_00320, CRvSISBSelected, 8938, (375, 371), 50);
RV_ITEM(CRvSISB_100_00320_Prn, CRvGatedFlag<CIDCalcBOOL>, 8939, (670, 8938));
RV_ITEM(CRvSISB_100_01790, CRvFlagOf<CIDCalcBOOL>, 8940, (22), RvTest::IsTrue);
RV_ITEM(CRvSISB_100_01790_Prn, CRvGatedFlag<CIDCalcBOOL>, 8941, (670, 8940));
RV_ITEM(CRvSISB_100_00330, CRvSISBSelected, 8942, (375, 371), 60);
RV_ITEM(CRvSISB_100_00330_Prn, CRvGatedFlag<CIDCalcBOOL>, 8943, (670, 8942));
RV_ITEM(CRvSISB_100_00340_Prn, CRvGatedFlag<CIDCalcBOOL>, 8945, (670, 8944));
RV_ITEM(CRvSISB_100_00350, CRvFlagOf<CIDCalcBOOL>, 8946, (21), RvTest::IsTrue);
RV_ITEM(CRvSISB_100_00360_Prn, CRvGatedCopy<CIDCalcString>, 8947, (671, 20));

// --- telephone ---------------------------------------------------------------------------------

// Items 8948, 8950 and 8952: the telephone-kind boxes. Reads (jurisdiction,
// telephone kind of the domicile, of the other place): the kind of the
// domicile for jurisdiction 0, of the other place otherwise; TRUE when it
// is the box's kind (1 home, 2 workplace, 3 mobile), else FALSE.
class CRvSISBTelBox : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISBTelBox(const CRvIdMap& map, int id, const int* reads, int kind) : CRvCalc(map), m_Kind(kind)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const int t = Jurisdiction(ReadAt(0), 0) == 0 ? RvxGetDenwaKubunSentaku(ReadAt(1), 0)
                                                       : RvxGetJigyousyoDenwaKubunSentaku(ReadAt(2), 0);
        m_Value = CCmxIsValueBOOL(t == m_Kind ? 1 : 0);
        return 1;
    }

    int m_Kind;
};

RV_ITEM(CRvSISB_100_01362, CRvSISBTelBox, 8948, (19, 42, 58), 1);
RV_ITEM(CRvSISB_100_01362_Prn, CRvGatedFlag<CIDCalcBOOL>, 8949, (669, 8948));
RV_ITEM(CRvSISB_100_01364, CRvSISBTelBox, 8950, (19, 42, 58), 2);
RV_ITEM(CRvSISB_100_01364_Prn, CRvGatedFlag<CIDCalcBOOL>, 8951, (669, 8950));
RV_ITEM(CRvSISB_100_01366, CRvSISBTelBox, 8952, (19, 42, 58), 3);
RV_ITEM(CRvSISB_100_01366_Prn, CRvGatedFlag<CIDCalcBOOL>, 8953, (669, 8952));
RV_ITEM(CRvSISB_100_00280, CRvSISBByPlace, 8954, (19, 38, 54));
RV_ITEM(CRvSISB_100_00280_Prn, CRvGatedCopy<CIDCalcString>, 8955, (669, 8954));
RV_ITEM(CRvSISB_100_00290, CRvSISBByPlace, 8956, (19, 39, 55));
RV_ITEM(CRvSISB_100_00290_Prn, CRvGatedCopy<CIDCalcString>, 8957, (669, 8956));
RV_ITEM(CRvSISB_100_00300, CRvSISBByPlace, 8958, (19, 40, 56));
RV_ITEM(CRvSISB_100_00300_Prn, CRvGatedCopy<CIDCalcString>, 8959, (669, 8958));

}  // namespace

// The era part of 8921.
RV_MAKE(8922, CCmxIDInputGengo, 0)
// An input flag that no item reads.
RV_MAKE(8935, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/returns/SISB/SISB_100_Header.items.inc"
