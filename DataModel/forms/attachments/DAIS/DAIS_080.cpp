// The year-end balance certificates of housing loans (sheet kinds 3080,
// "住宅取得資金借入金の年末残高等証明書の記載事項", and 3081, the input sheet
// for the second and later years): one row per certificate, with its check
// columns and their printed copies, the transfer and joint-debtor choices and
// their texts, and the labels and notes that every row repeats. A single mode
// number switches the sheet between the two kinds.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// --- the row code -------------------------------------------------------------------------------------

// Sheet kind 3081, table number 1.
RV_ITEM(CRvDAIS_080_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 18109,
        (18117, 18119, 18121, 18123, 18125, 18126, 18131, 18132, 18137, 18142, 18143, 18145, 18148, 18152, 18157,
         18158, 18163),
        18163, 18161, 18108);

// --- the mode, the lock and the titles ----------------------------------------------------------------

// The sheet mode read as a whole number (null as 0): 0 the particulars for
// e-filing, any other the input sheet of the later years.
bool ParticularsMode(const CCmxIsValueBCD& mode) { return mode.GetInt() == 0; }

// TRUE in the particulars mode, else FALSE.
class CRvDAIS_080_InputOnly_Disable : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 18111;
    static constexpr int kReads[] = {18110, -1};
    explicit CRvDAIS_080_InputOnly_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(ParticularsMode(Num(18110)) ? 1 : 0);
        return 1;
    }
};

// TRUE in the particulars mode while both sheet kinds are selected, else
// FALSE.
class CRvDAIS_080_DaisSheet_Lock : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 18112;
    static constexpr int kReads[] = {18110, 375, 371, -1};
    explicit CRvDAIS_080_DaisSheet_Lock(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        if (ParticularsMode(Num(18110)) && RvAxChkSinkokusyoKubun(3081) != 0 && RvAxChkSinkokusyoKubun(3080) != 0)
            m_Value = CCmxIsValueBOOL(1);
        return 1;
    }
};

// Reads (10): the year of the return's reference date in era form
// ("令和06") followed by the title; null without the date.
class CRvDaisYearTitle : public CRvCalc<CIDCalcString> {
public:
    CRvDaisYearTitle(const CRvIdMap& map, int id, const int* reads, const char* title) : CRvCalc(map), m_Title(title)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueFmDate date = Date(10);
        if (date.IsNull())
            return 1;
        CString text = date.GetFormat("ＷＷYY", 1, 1, 0);
        text += m_Title;
        m_Value = text;
        return 1;
    }

    const char* m_Title;
};

RV_ITEM(CRvDAIS_080_00230_DAIS, CRvDaisYearTitle, 18114, (10), "年分　住宅取得資金に係る借入金の年末残高等証明書の記載事項");
RV_ITEM(CRvDAIS_080_00230_INPUT, CRvDaisYearTitle, 18115, (10), "年分　住宅取得資金に係る借入金の年末残高等証明書(2年目以降用)");

// The title of the sheet in its mode.
class CRvDAIS_080_00230 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 18113;
    static constexpr int kReads[] = {18110, 18114, 18115, -1};
    explicit CRvDAIS_080_00230(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = ParticularsMode(Num(18110)) ? Text(18114) : Text(18115);
        return 1;
    }
};

// --- the rows -----------------------------------------------------------------------------------------

RV_GROUP(CRvDAIS_080_Struct, 18163,
         (18116, 18117, 18118, 18119, 18121, 18123, 18120, 18122, 18124, 18125, 18126, 18131, 18132, 18137, 18142,
          18143, 18144, 18145, 18146, 18147, 18148, 18149, 18150, 18151, 18152, 18157, 18158, 18159, 18160, 18161,
          18162));

// The labels, the unit and the note that every row repeats.
RV_ITEM(CRvDAIS_080_00240, CRvConst<CRvRows<CIDCalcString>>, 18116, (), "連動設定：");
RV_ITEM(CRvDAIS_080_00270, CRvConst<CRvRows<CIDCalcString>>, 18144, (), "借入金の連帯債務者：");
RV_ITEM(CRvDAIS_080_00360, CRvConst<CRvRows<CIDCalcString>>, 18147, (), "控除の対象となる住宅借入金等の年末残高：");
RV_ITEM(CRvDAIS_080_00380, CRvConst<CRvRows<CIDCalcString>>, 18149, (), "円");
RV_ITEM(CRvDAIS_080_00390, CRvConst<CRvRows<CIDCalcString>>, 18150, (),
        "※住宅借入金等の借換えをした場合で、借換えによる新たな住宅借入金等の当初金額が");
RV_ITEM(CRvDAIS_080_00400, CRvConst<CRvRows<CIDCalcString>>, 18151, (),
        "借換え直前の住宅借入金等残高を上回る場合に入力してください。");

// Reads (choice): the text of the choice of the own row read as a whole
// number, by the two codes; any other code prints nothing.
class CRvDaisChoiceText : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    CRvDaisChoiceText(const CRvIdMap& map, int id, const int* reads, int codeA, const char* textA, int codeB,
                      const char* textB)
        : CRvCalc(map), m_CodeA(codeA), m_TextA(textA), m_CodeB(codeB), m_TextB(textB)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD choice = GetBCDValue(ReadAt(0));
        if (choice.IsNull())
            return 1;
        if (choice.GetInt() == m_CodeA)
            m_Value = m_TextA;
        else if (choice.GetInt() == m_CodeB)
            m_Value = m_TextB;
        return 1;
    }

    int m_CodeA;
    const char* m_TextA;
    int m_CodeB;
    const char* m_TextB;
};

RV_ITEM(CRvDAIS_080_00260, CRvDaisChoiceText, 18118, (18117), 0, "住宅借入金等の計算明細書へ転記する", 1,
        "住宅借入金等の計算明細書へ転記しない");
RV_ITEM(CRvDAIS_080_00290, CRvDaisChoiceText, 18146, (18145), 1, "有り", 0, "無し");

// The check columns, a set FALSE at the start, and their printed copies.
RV_ITEM(CRvDAIS_080_00040, CRvInput<CRvRows<CIDInputBOOL>>, 18119, (), RvInitial(false));
RV_ITEM(CRvDAIS_080_00050, CRvInput<CRvRows<CIDInputBOOL>>, 18121, (), RvInitial(false));
RV_ITEM(CRvDAIS_080_00060, CRvInput<CRvRows<CIDInputBOOL>>, 18123, (), RvInitial(false));
RV_ITEM(CRvDAIS_080_00040_Prn, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 18120, (18119));
RV_ITEM(CRvDAIS_080_00050_Prn, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 18122, (18121));
RV_ITEM(CRvDAIS_080_00060_Prn, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 18124, (18123));

// Two columns that never hold a value.
class CRvDAIS_080_NullString : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 18159;
    static constexpr int kReads[] = {-1};
    explicit CRvDAIS_080_NullString(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        return 1;
    }
};

class CRvDAIS_080_NullNumber : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    static constexpr int kId = 18160;
    static constexpr int kReads[] = {-1};
    explicit CRvDAIS_080_NullNumber(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        return 1;
    }
};

// The parts of the four dates follow the rows of their dates.
RV_ITEM(CRvDAIS_080_18127, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18127, (), 18126, 0);
RV_ITEM(CRvDAIS_080_18128, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18128, (), 18126);
RV_ITEM(CRvDAIS_080_18129, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18129, (), 18126);
RV_ITEM(CRvDAIS_080_18130, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18130, (), 18126);
RV_ITEM(CRvDAIS_080_18133, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18133, (), 18132, 0);
RV_ITEM(CRvDAIS_080_18134, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18134, (), 18132);
RV_ITEM(CRvDAIS_080_18135, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18135, (), 18132);
RV_ITEM(CRvDAIS_080_18136, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18136, (), 18132);
RV_ITEM(CRvDAIS_080_18138, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18138, (), 18137, 0);
RV_ITEM(CRvDAIS_080_18139, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18139, (), 18137);
RV_ITEM(CRvDAIS_080_18140, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18140, (), 18137);
RV_ITEM(CRvDAIS_080_18141, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18141, (), 18137);
RV_ITEM(CRvDAIS_080_18153, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 18153, (), 18152, 0);
RV_ITEM(CRvDAIS_080_18154, CRvDatePart<CRvRows<CCmxIDInputNen>>, 18154, (), 18152);
RV_ITEM(CRvDAIS_080_18155, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 18155, (), 18152);
RV_ITEM(CRvDAIS_080_18156, CRvDatePart<CRvRows<CCmxIDInputHi>>, 18156, (), 18152);

}  // namespace

// The row-code counter, the two choices, the four dates and the row number.
RV_MAKE(18108, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18117, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18126, CCmxIDGrowGroupDate, RV_ID(18127), RV_ID(18128), RV_ID(18129), RV_ID(18130))
RV_MAKE(18132, CCmxIDGrowGroupDate, RV_ID(18133), RV_ID(18134), RV_ID(18135), RV_ID(18136))
RV_MAKE(18137, CCmxIDGrowGroupDate, RV_ID(18138), RV_ID(18139), RV_ID(18140), RV_ID(18141))
RV_MAKE(18145, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(18152, CCmxIDGrowGroupDate, RV_ID(18153), RV_ID(18154), RV_ID(18155), RV_ID(18156))
RV_MAKE(18162, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/DAIS/DAIS_080.items.inc"
