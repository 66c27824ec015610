// The donation receipts ("寄附金の受領証等の記載事項", sheet kind 3070, with
// the receipt sheets "寄附金の受領証等", 3071, and DAIS_072): each receipt a
// row of one of five tables by the kind of donee, the resident-tax treatment
// code of a row with its printed text, the choice between income deduction
// and tax credit for three of the tables, and the four sums of the donations
// by resident-tax treatment that the return's second page takes.
#include "DataModel/forms/attachments/DAIS/RvDaisSheetLock.h"
#include "DataModel/forms/kit/RvKit.h"

#include "idlib/CmxIDFunctions.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// --- the row codes, the lock and the disable flags ----------------------------------------------------

// Sheet kind 3071 with the table numbers 1 (Tokutei) to 5 (HiNintei).
RV_ITEM(CRvDAIS_070_Tokutei_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 18008, (18041, 18046, 18047, 18048, 18050, 18053),
        18053, 18051, 18007);
RV_ITEM(CRvDAIS_070_Seitou_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 18010, (18054, 18059, 18060, 18061, 18064), 18064,
        18062, 18009);
RV_ITEM(CRvDAIS_070_Nintei_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 18012, (18065, 18070, 18071, 18072, 18074, 18077),
        18077, 18075, 18011);
RV_ITEM(CRvDAIS_070_Koueki_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 18014, (18078, 18083, 18084, 18085, 18087, 18090),
        18090, 18088, 18013);
RV_ITEM(CRvDAIS_070_HiNintei_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 18016, (18091, 18092, 18094, 18097), 18097,
        18095, 18015);

RV_ITEM(CRvDAIS_070_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 18018, (18017));
RV_ITEM(CRvDAIS_070_DaisSheet_Lock, CRvDaisSheetLock, 18019, (375, 371), 3071, 3070);
RV_ITEM(CRvDAIS_071_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 18101, (18100));
RV_ITEM(CRvDAIS_072_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 18105, (18104));

// --- the copies and the choice texts ------------------------------------------------------------------

// The Tokutei and Koueki totals (of the second set of column sums).
RV_ITEM(CRvDAIS_070_10030, CRvChain<CIDCalcNumber>, 18024, (18036), "+");
RV_ITEM(CRvDAIS_070_10120, CRvChain<CIDCalcNumber>, 18031, (18039), "+");

// Reads (choice): the text of a deduction choice, 0 the income deduction, 1
// the tax credit; any other choice, or none, prints nothing.
class CRvDaisDeductionText : public CRvCalc<CIDCalcString> {
public:
    CRvDaisDeductionText(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD choice = GetBCDValue(ReadAt(0));
        if (choice.IsNull())
            return 1;
        if (choice.GetInt() == 0)
            m_Value = "所得控除";
        else if (choice.GetInt() == 1)
            m_Value = "税額控除";
        return 1;
    }
};

RV_ITEM(CRvDAIS_070_10050, CRvDaisDeductionText, 18026, (18025));
RV_ITEM(CRvDAIS_070_10080, CRvDaisDeductionText, 18028, (18027));
RV_ITEM(CRvDAIS_070_10110, CRvDaisDeductionText, 18030, (18029));

// --- the resident-tax treatment texts -----------------------------------------------------------------

const char* const kNotForResidentTax = "住民税控除対象外";
const char* const kHometown = "都道府県、市区町村分(ふるさと納税)";
const char* const kCommunityChest = "共同募金、日赤その他分";
const char* const kOrdinanceBoth = "条例指定：都道府県・市区町村分";
const char* const kOrdinancePrefecture = "条例指定：都道府県分";
const char* const kOrdinanceMunicipal = "条例指定：市区町村分";

// A treatment code and its text; a list ends with the code -1.
struct RvDaisTreatment {
    int code;
    const char* text;
};

constexpr RvDaisTreatment kTokuteiTexts[] = {{1, kNotForResidentTax}, {2, kHometown},
                                             {3, kCommunityChest},    {4, kOrdinanceBoth},
                                             {5, kOrdinancePrefecture}, {6, kOrdinanceMunicipal},
                                             {-1, nullptr}};
constexpr RvDaisTreatment kNinteiTexts[] = {{1, kNotForResidentTax},   {2, kOrdinanceBoth}, {3, kOrdinancePrefecture},
                                            {4, kOrdinanceMunicipal}, {-1, nullptr}};
constexpr RvDaisTreatment kKouekiTexts[] = {{1, kNotForResidentTax},   {2, kCommunityChest},     {3, kOrdinanceBoth},
                                            {4, kOrdinancePrefecture}, {5, kOrdinanceMunicipal}, {-1, nullptr}};
constexpr RvDaisTreatment kHiNinteiTexts[] = {
    {1, kOrdinanceBoth}, {2, kOrdinancePrefecture}, {3, kOrdinanceMunicipal}, {-1, nullptr}};

// Reads (code): the text of the treatment code of the own row, read as a
// whole number (null as 0); a code without a text prints nothing.
class CRvDaisTreatmentText : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvDaisTreatmentText(const CRvIdMap& map, int id, const int* reads, const RvDaisTreatment* texts)
        : CRvCalc(map), m_Texts(texts)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int code = GetBCDValue(ReadAt(0)).GetInt();
        for (const RvDaisTreatment* t = m_Texts; t->code != -1; ++t)
            if (t->code == code)
                m_Value = t->text;
        return 1;
    }

    const RvDaisTreatment* m_Texts;
};

RV_ITEM(CRvDAIS_070_10180, CRvDaisTreatmentText, 18049, (18048), kTokuteiTexts);
RV_ITEM(CRvDAIS_070_10220, CRvDaisTreatmentText, 18073, (18072), kNinteiTexts);
RV_ITEM(CRvDAIS_070_10250, CRvDaisTreatmentText, 18086, (18085), kKouekiTexts);
RV_ITEM(CRvDAIS_070_10290, CRvDaisTreatmentText, 18093, (18092), kHiNinteiTexts);

// --- the resident-tax sums ----------------------------------------------------------------------------

// The rows of one table that a sum takes: those whose treatment code is one
// of the codes (ended by -1). A list of parts ends with the code column -1.
struct RvDaisSumPart {
    int codeColumn;
    int amountColumn;
    int codes[3];
};

constexpr RvDaisSumPart kHometownParts[] = {{18048, 18050, {2, -1}}, {-1, -1, {-1}}};
constexpr RvDaisSumPart kCommunityChestParts[] = {{18048, 18050, {3, -1}}, {18085, 18087, {2, -1}}, {-1, -1, {-1}}};
constexpr RvDaisSumPart kPrefectureParts[] = {{18048, 18050, {4, 5, -1}},
                                              {18072, 18074, {2, 3, -1}},
                                              {18085, 18087, {3, 4, -1}},
                                              {18092, 18094, {1, 2, -1}},
                                              {-1, -1, {-1}}};
constexpr RvDaisSumPart kMunicipalParts[] = {{18048, 18050, {4, 6, -1}},
                                             {18072, 18074, {2, 4, -1}},
                                             {18085, 18087, {3, 5, -1}},
                                             {18092, 18094, {1, 3, -1}},
                                             {-1, -1, {-1}}};

// Reads (the code and amount columns of the parts): the amounts of the rows
// with the listed codes, table by table; null while no such row holds an
// amount.
class CRvDaisResidentTaxSum : public CRvCalc<CIDCalcNumber> {
public:
    CRvDaisResidentTaxSum(const CRvIdMap& map, int id, const int* reads, const RvDaisSumPart* parts)
        : CRvCalc(map), m_Parts(parts)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        for (const RvDaisSumPart* p = m_Parts; p->codeColumn != -1; ++p) {
            CWordArray rows;
            for (const int* code = p->codes; *code != -1; ++code)
                CmxGetIndexArray(Id(p->codeColumn), CCmxIDSearchKey(*code), rows, 0);
            m_Value = m_Value + CmxRangeSum(Id(p->amountColumn), rows);
        }
        return 1;
    }

    const RvDaisSumPart* m_Parts;
};

RV_ITEM(CRvDAIS_070_10130, CRvDaisResidentTaxSum, 18032, (18048, 18050), kHometownParts);
RV_ITEM(CRvDAIS_070_10140, CRvDaisResidentTaxSum, 18033, (18048, 18050, 18085, 18087), kCommunityChestParts);
RV_ITEM(CRvDAIS_070_10150, CRvDaisResidentTaxSum, 18034, (18048, 18050, 18072, 18074, 18085, 18087, 18092, 18094),
        kPrefectureParts);
RV_ITEM(CRvDAIS_070_10160, CRvDaisResidentTaxSum, 18035, (18048, 18050, 18072, 18074, 18085, 18087, 18092, 18094),
        kMunicipalParts);

// --- the rows -----------------------------------------------------------------------------------------

RV_GROUP(CRvDAIS_070_Tokutei_Struct, 18053, (18041, 18046, 18047, 18048, 18049, 18050, 18051, 18052));
RV_GROUP(CRvDAIS_070_Seitou_Struct, 18064, (18054, 18059, 18060, 18061, 18062, 18063));
RV_GROUP(CRvDAIS_070_Nintei_Struct, 18077, (18065, 18070, 18071, 18072, 18073, 18074, 18075, 18076));
RV_GROUP(CRvDAIS_070_Koueki_Struct, 18090, (18078, 18083, 18084, 18085, 18086, 18087, 18088, 18089));
RV_GROUP(CRvDAIS_070_HiNintei_Struct, 18097, (18091, 18092, 18093, 18094, 18095, 18096));

// The parts of the dates follow the rows of their dates.
RV_ITEM(CRvDAIS_070_18042, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18042, (), 18041, 0);
RV_ITEM(CRvDAIS_070_18043, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18043, (), 18041);
RV_ITEM(CRvDAIS_070_18044, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18044, (), 18041);
RV_ITEM(CRvDAIS_070_18045, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18045, (), 18041);
RV_ITEM(CRvDAIS_070_18055, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18055, (), 18054, 0);
RV_ITEM(CRvDAIS_070_18056, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18056, (), 18054);
RV_ITEM(CRvDAIS_070_18057, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18057, (), 18054);
RV_ITEM(CRvDAIS_070_18058, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18058, (), 18054);
RV_ITEM(CRvDAIS_070_18066, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18066, (), 18065, 0);
RV_ITEM(CRvDAIS_070_18067, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18067, (), 18065);
RV_ITEM(CRvDAIS_070_18068, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18068, (), 18065);
RV_ITEM(CRvDAIS_070_18069, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18069, (), 18065);
RV_ITEM(CRvDAIS_070_18079, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18079, (), 18078, 0);
RV_ITEM(CRvDAIS_070_18080, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18080, (), 18078);
RV_ITEM(CRvDAIS_070_18081, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18081, (), 18078);
RV_ITEM(CRvDAIS_070_18082, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18082, (), 18078);

}  // namespace

// The row-code counters, the column sums (twice), the deduction choices, the
// dates, the treatment codes and the row numbers.
RV_MAKE(18007, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18009, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18011, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18013, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18015, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18020, CCmxIDAutoSum, 0, -1, RV_ID(18050))
RV_MAKE(18021, CCmxIDAutoSum, 0, -1, RV_ID(18061))
RV_MAKE(18022, CCmxIDAutoSum, 0, -1, RV_ID(18074))
RV_MAKE(18023, CCmxIDAutoSum, 0, -1, RV_ID(18087))
RV_MAKE(18025, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18027, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18029, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18036, CCmxIDAutoSum, 0, -1, RV_ID(18050))
RV_MAKE(18037, CCmxIDAutoSum, 0, -1, RV_ID(18061))
RV_MAKE(18038, CCmxIDAutoSum, 0, -1, RV_ID(18074))
RV_MAKE(18039, CCmxIDAutoSum, 0, -1, RV_ID(18087))
RV_MAKE(18040, CCmxIDAutoSum, 0, -1, RV_ID(18094))
RV_MAKE(18041, CCmxIDGrowGroupDate, RV_ID(18042), RV_ID(18043), RV_ID(18044), RV_ID(18045))
RV_MAKE(18048, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18052, CCmxIDGrowAutoNumber, 0)
RV_MAKE(18054, CCmxIDGrowGroupDate, RV_ID(18055), RV_ID(18056), RV_ID(18057), RV_ID(18058))
RV_MAKE(18063, CCmxIDGrowAutoNumber, 0)
RV_MAKE(18065, CCmxIDGrowGroupDate, RV_ID(18066), RV_ID(18067), RV_ID(18068), RV_ID(18069))
RV_MAKE(18072, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18076, CCmxIDGrowAutoNumber, 0)
RV_MAKE(18078, CCmxIDGrowGroupDate, RV_ID(18079), RV_ID(18080), RV_ID(18081), RV_ID(18082))
RV_MAKE(18085, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18089, CCmxIDGrowAutoNumber, 0)
RV_MAKE(18092, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18096, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/DAIS/DAIS_070.items.inc"
