// The insurance-premium notification and refund claim ("保険料を支払った場合等の
// 課税の特例の届出書(兼)還付請求書", sheet kind 7040): mostly input. Its own items
// take over the filer's postcode, address and telephone number and the common
// date (its year, month and day printed in two digits), copy the name, its
// reading, a basic-information text and the tax accountants' lines only while
// their print options are on, mark the choices, and give the sex and the kind
// of bank account as texts.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// --- the common date and the filer's details -----------------------------------------------------

RV_ITEM(CRvSITE_Z04000_01031, CRvCopy<CIDInputCalcNumber>, 21748, (2926));
RV_ITEM(CRvSITE_Z04000_00050, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 21749, (2927));
RV_ITEM(CRvSITE_Z04000_00060, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 21750, (2928));
RV_ITEM(CRvSITE_Z04000_00070, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 21751, (2929));
RV_ITEM(CRvSITE_Z04000_00080, CRvCopy<CIDInputCalcString>, 21752, (197));
RV_ITEM(CRvSITE_Z04000_00090, CRvCopy<CIDInputCalcString>, 21753, (198));
RV_ITEM(CRvSITE_Z04000_00100, CRvCopy<CIDInputCalcString>, 21754, (194));
RV_ITEM(CRvSITE_Z04000_00110, CRvCopy<CIDInputCalcString>, 21755, (195));
RV_ITEM(CRvSITE_Z04000_00120, CRvCopy<CIDInputCalcString>, 21756, (200));
RV_ITEM(CRvSITE_Z04000_00130, CRvCopy<CIDInputCalcString>, 21757, (201));
RV_ITEM(CRvSITE_Z04000_00140, CRvCopy<CIDInputCalcString>, 21758, (202));

// --- print copies: null while the print option is off --------------------------------------------

RV_ITEM(CRvSITE_Z04000_00150_Prn, CRvGatedCopy<CIDCalcString>, 21759, (1055, 3));
RV_ITEM(CRvSITE_Z04000_00160_Prn, CRvGatedCopy<CIDCalcString>, 21760, (1056, 4));
RV_ITEM(CRvSITE_Z04000_01020_Prn, CRvGatedCopy<CIDCalcString>, 21762, (1054, 24));
RV_ITEM(CRvSITE_Z04000_00960_Prn, CRvGatedCopy<CIDCalcString>, 21838, (1057, 191));
RV_ITEM(CRvSITE_Z04000_00970_Prn, CRvGatedCopy<CIDCalcString>, 21839, (1057, 192));
RV_ITEM(CRvSITE_Z04000_00980_Prn, CRvGatedCopy<CIDCalcString>, 21840, (1057, 193));
RV_ITEM(CRvSITE_Z04000_00990_Prn, CRvGatedCopy<CIDCalcString>, 21841, (1058, 184));
RV_ITEM(CRvSITE_Z04000_01000_Prn, CRvGatedCopy<CIDCalcString>, 21842, (1058, 185));
RV_ITEM(CRvSITE_Z04000_01010_Prn, CRvGatedCopy<CIDCalcString>, 21843, (1058, 186));

// --- marks of the choices, read as whole numbers -------------------------------------------------

RV_ITEM(CRvSITE_Z04000_00020, CRvMark<CIDCalcBOOL>, 21746, (21745), 2);
RV_ITEM(CRvSITE_Z04000_00030, CRvMark<CIDCalcBOOL>, 21747, (21745), 1);
RV_ITEM(CRvSITE_Z04000_00480, CRvMark<CIDCalcBOOL>, 21789, (21788), 1);
RV_ITEM(CRvSITE_Z04000_00490, CRvMark<CIDCalcBOOL>, 21790, (21788), 2);
RV_ITEM(CRvSITE_Z04000_00790, CRvMark<CIDCalcBOOL>, 21820, (21819), 1);
RV_ITEM(CRvSITE_Z04000_00800, CRvMark<CIDCalcBOOL>, 21821, (21819), 2);
RV_ITEM(CRvSITE_Z04000_00810, CRvMark<CIDCalcBOOL>, 21822, (21819), 3);
RV_ITEM(CRvSITE_Z04000_00820, CRvMark<CIDCalcBOOL>, 21823, (21819), 4);
RV_ITEM(CRvSITE_Z04000_00830, CRvMark<CIDCalcBOOL>, 21824, (21819), 5);
RV_ITEM(CRvSITE_Z04000_00860, CRvMark<CIDCalcBOOL>, 21827, (21826), 1);
RV_ITEM(CRvSITE_Z04000_00870, CRvMark<CIDCalcBOOL>, 21828, (21826), 2);
RV_ITEM(CRvSITE_Z04000_00880, CRvMark<CIDCalcBOOL>, 21829, (21826), 3);
RV_ITEM(CRvSITE_Z04000_00890, CRvMark<CIDCalcBOOL>, 21830, (21826), 4);
RV_ITEM(CRvSITE_Z04000_00900, CRvMark<CIDCalcBOOL>, 21831, (21826), 5);

// --- texts by code ---------------------------------------------------------------------------------

struct RvZ040Text {
    int code;
    const char* text;  // null ends the table
};

// The text of the code that code(read, row 0) gives; null for a code
// without a text.
class CRvZ040CodeText : public CRvCalc<CIDCalcString> {
public:
    CRvZ040CodeText(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row),
                    const RvZ040Text* texts)
        : CRvCalc(map), m_Code(code), m_Texts(texts)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int code = m_Code(ReadAt(0), 0);
        for (const RvZ040Text* t = m_Texts; t->text; ++t)
            if (t->code == code)
                m_Value = CCmxIsValueString(t->text);
        return 1;
    }

private:
    int (*m_Code)(int, int);
    const RvZ040Text* m_Texts;
};

// The code as a whole number; a null code reads 0, which has no text.
int Z040WholeCode(int id, int row) { return CIDObject::zGetBCDValue(id, row).GetInt(); }

inline constexpr RvZ040Text kZ040Sexes[] = {{1, "男"}, {2, "女"}, {0, nullptr}};
inline constexpr RvZ040Text kZ040AccountKinds[] = {{1, "普通"}, {2, "当座"}, {3, "納税準備"}, {4, "通知"},
                                                   {5, "別段"}, {6, "貯蓄"}, {7, "その他"}, {0, nullptr}};

RV_ITEM(CRvSITE_Z04000_00170, CRvZ040CodeText, 21761, (60), RvxGetSeibetuSentaku, kZ040Sexes);
RV_ITEM(CRvSITE_Z04000_00940, CRvZ040CodeText, 21836, (21835), Z040WholeCode, kZ040AccountKinds);

}  // namespace

RV_MAKE(21745, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21764, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21765, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21766, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21767, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21768, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21769, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21770, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21771, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21772, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21773, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21774, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21775, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21776, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21777, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21778, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21788, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21791, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21792, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21793, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21794, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21795, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21796, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21799, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21800, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21801, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21806, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21807, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21808, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21809, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21810, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21811, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21819, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21826, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21835, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/SITE_Z040/SITE_Z04000.items.inc"
