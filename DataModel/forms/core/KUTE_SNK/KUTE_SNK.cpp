// The return contents confirmation sheet ("所得税申告内容の確認表"): the
// personal particulars of the basic information as the taxpayer should check
// them (today's date, blue or white return, the e-filing user ID, sex, birth
// date, single parent or widow, disability, the addresses shown when the tax
// office's jurisdiction is not the domicile, the refund account, the spouse)
// and the dependants, ten to a page, with a page number per page.
//
// No item of the sheet is entered by the user. Each single item first clears
// its value and then writes it when its rule applies, so that an item whose
// rule does not apply is null. Today's date reads no item: it follows the
// clock when everything is recalculated. The confirmation lines (14892) are
// written by the confirmation-text control of the print options (3322).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/items/RvRendoCodeETax.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/BrelIDHelper.h"

namespace {

CCmxIsValueString TextOf(const char* text) { return CCmxIsValueString(text); }

// --- the taxpayer -------------------------------------------------------------------------------------

// Today's date in the full era form; empty when the date cannot be split.
class CRvKUTE_SNK_00040 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14844;
    explicit CRvKUTE_SNK_00040(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, nullptr); }

protected:
    int Calc() override
    {
        m_Value = RvFullEraDate(RvxGetSystemDate());
        return 1;
    }
};

// "青色" for a blue return, "白色" for any other answer (no choice included).
class CRvKUTE_SNK_00050 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14845;
    static constexpr int kReads[] = {9, -1};
    explicit CRvKUTE_SNK_00050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = TextOf(RvAxGetAosiroKubun() == RvAosiroKubunAoiro ? "青色" : "白色");
        return 1;
    }
};

// The e-filing user ID in four groups of four; empty unless it has 16
// characters.
class CRvKUTE_SNK_00080 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14846;
    static constexpr int kReads[] = {23, -1};
    explicit CRvKUTE_SNK_00080(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxETaxIDSplitByHyphen(Text(23));
        return 1;
    }
};

// Reads (flag): the text while the flag holds TRUE, else empty.
class CRvKuteSnkMark : public CRvCalc<CIDCalcString> {
public:
    CRvKuteSnkMark(const CRvIdMap& map, int id, const int* reads, const char* text) : CRvCalc(map), m_Text(text)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (GetBOOLValue(ReadAt(0)) == 1)
            m_Value = TextOf(m_Text);
        return 1;
    }
    const char* m_Text;
};

// The text of a code that a choice reader gives for the read item (row 0);
// empty for a code the table does not have.
struct RvCodeText {
    int code;
    const char* text;  // null ends the table
};

class CRvKuteSnkCodeText : public CRvCalc<CIDCalcString> {
public:
    CRvKuteSnkCodeText(const CRvIdMap& map, int id, const int* reads, int (*code)(int id, int row),
                       const RvCodeText* texts)
        : CRvCalc(map), m_Code(code), m_Texts(texts)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int code = m_Code(ReadAt(0), 0);
        for (const RvCodeText* t = m_Texts; t->text; ++t)
            if (t->code == code)
                m_Value = TextOf(t->text);
        return 1;
    }
    int (*m_Code)(int, int);
    const RvCodeText* m_Texts;
};

inline constexpr RvCodeText kSexes[] = {{1, "男"}, {2, "女"}, {0, nullptr}};
inline constexpr RvCodeText kDisabilities[] = {{1, "一般"}, {2, "特別"}, {0, nullptr}};

RV_ITEM(CRvKUTE_SNK_00100, CRvKuteSnkMark, 14847, (21), "有");
RV_ITEM(CRvKUTE_SNK_00110, CRvKuteSnkMark, 14848, (22), "有");
RV_ITEM(CRvKUTE_SNK_00140, CRvKuteSnkCodeText, 14849, (60), RvxGetSeibetuSentaku, kSexes);
RV_ITEM(CRvKUTE_SNK_00170, CRvKuteSnkCodeText, 14852, (68), RvxGetSyougaisyaKubunSentaku, kDisabilities);

// The taxpayer's birth date as a short era date.
class CRvKUTE_SNK_00150 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14850;
    static constexpr int kReads[] = {61, -1};
    explicit CRvKUTE_SNK_00150(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvShortEraDate(Date(61));
        return 1;
    }
};

// "ひとり親" or "寡婦" from the second page of the return's layout: B (9520,
// 9519) for a return-form code other than 0, A (8819, 8818) for code 0; the
// single-parent number wins.
class CRvKUTE_SNK_00160 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14851;
    static constexpr int kReads[] = {5, 8819, 9520, 8818, 9519, -1};
    explicit CRvKUTE_SNK_00160(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const bool layoutB = RvxGetSinkokuKubunSentaku(Id(5), 0) != 0;
        if (!Num(layoutB ? 9520 : 8819).IsNull())
            m_Value = TextOf("ひとり親");
        else if (!Num(layoutB ? 9519 : 8818).IsNull())
            m_Value = TextOf("寡婦");
        return 1;
    }
};

// --- the addresses shown when the jurisdiction is not the domicile ------------------------------------------

// Reads (jurisdiction choice, text): the text for any jurisdiction code but 0
// (no choice stored included), else empty.
class CRvKuteSnkAddress : public CRvCalc<CIDCalcString> {
public:
    CRvKuteSnkAddress(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (RvxGetKankatuKubunSentaku(ReadAt(0), 0) != 0)
            m_Value = GetStringValue(ReadAt(1));
        return 1;
    }
};

RV_ITEM(CRvKUTE_SNK_00260, CRvKuteSnkAddress, 14853, (19, 25));
RV_ITEM(CRvKUTE_SNK_00270, CRvKuteSnkAddress, 14854, (19, 26));
RV_ITEM(CRvKUTE_SNK_00280, CRvKuteSnkAddress, 14855, (19, 29));
RV_ITEM(CRvKUTE_SNK_00290, CRvKuteSnkAddress, 14856, (19, 30));
RV_ITEM(CRvKUTE_SNK_00302, CRvKuteSnkAddress, 14857, (19, 38));
RV_ITEM(CRvKUTE_SNK_00304, CRvKuteSnkAddress, 14858, (19, 39));
RV_ITEM(CRvKUTE_SNK_00306, CRvKuteSnkAddress, 14859, (19, 40));

// --- the refund account ----------------------------------------------------------------------------------
// Empty, every mark FALSE, while the flag 166 holds TRUE.

// Reads (flag 166, kind code): TRUE when the flag is not TRUE and the whole
// number of the code is this mark's code, else FALSE.
class CRvKuteSnkKindMark : public CRvCalc<CIDCalcBOOL> {
public:
    CRvKuteSnkKindMark(const CRvIdMap& map, int id, const int* reads, int code) : CRvCalc(map), m_Code(code)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD kind = GetBCDValue(ReadAt(1));
        m_Value = CCmxIsValueBOOL(GetBOOLValue(ReadAt(0)) != 1 && !kind.IsNull() && kind.GetInt() == m_Code ? 1 : 0);
        return 1;
    }
    int m_Code;
};

RV_ITEM(CRvKUTE_SNK_00380, CRvGatedCopy<CIDCalcString>, 14860, (166, 147), RvGate::WhenNotTrue);
RV_ITEM(CRvKUTE_SNK_00390, CRvKuteSnkKindMark, 14861, (166, 148), 1);
RV_ITEM(CRvKUTE_SNK_00400, CRvKuteSnkKindMark, 14862, (166, 148), 2);
RV_ITEM(CRvKUTE_SNK_00410, CRvKuteSnkKindMark, 14863, (166, 148), 3);
RV_ITEM(CRvKUTE_SNK_00420, CRvKuteSnkKindMark, 14864, (166, 148), 4);
RV_ITEM(CRvKUTE_SNK_00430, CRvKuteSnkKindMark, 14865, (166, 148), 5);
RV_ITEM(CRvKUTE_SNK_00440, CRvGatedCopy<CIDCalcString>, 14866, (166, 149), RvGate::WhenNotTrue);
RV_ITEM(CRvKUTE_SNK_00450, CRvKuteSnkKindMark, 14867, (166, 150), 1);
RV_ITEM(CRvKUTE_SNK_00460, CRvKuteSnkKindMark, 14868, (166, 150), 2);
RV_ITEM(CRvKUTE_SNK_00470, CRvKuteSnkKindMark, 14869, (166, 150), 3);
RV_ITEM(CRvKUTE_SNK_00480, CRvKuteSnkKindMark, 14870, (166, 150), 4);
RV_ITEM(CRvKUTE_SNK_00490, CRvKuteSnkKindMark, 14871, (166, 150), 5);
RV_ITEM(CRvKUTE_SNK_00500, CRvGatedCopy<CIDCalcString>, 14872, (166, 153), RvGate::WhenNotTrue);
RV_ITEM(CRvKUTE_SNK_00510, CRvGatedCopy<CIDCalcString>, 14873, (166, 154), RvGate::WhenNotTrue);

// The account kind: "普通", "当座", "納税準備", "貯蓄" for the codes 1 to 4 of
// item 151, the text 152 for code 5, empty for any other code.
class CRvKUTE_SNK_00520 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14874;
    static constexpr int kReads[] = {166, 151, 152, -1};
    explicit CRvKUTE_SNK_00520(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD kind = Num(151);
        if (IsTrue(166) || kind.IsNull())
            return 1;
        switch (kind.GetInt()) {
        case 1: m_Value = TextOf("普通"); break;
        case 2: m_Value = TextOf("当座"); break;
        case 3: m_Value = TextOf("納税準備"); break;
        case 4: m_Value = TextOf("貯蓄"); break;
        case 5: m_Value = Text(152); break;
        default: break;
        }
        return 1;
    }
};

RV_ITEM(CRvKUTE_SNK_00710, CRvKuteSnkMark, 14875, (165), kRvApplies);
RV_ITEM(CRvKUTE_SNK_00720, CRvKuteSnkMark, 14876, (166), kRvApplies);

// --- the spouse -------------------------------------------------------------------------------------------
// The spouse counts when the relation kind 98 gives code 0 ("扶養"); any other
// code, no choice stored included, leaves the spouse's items empty.

bool SpouseCounts(int relation) { return RvxGetHaigushaShinzokuKubunSentaku(relation, 0) == 0; }

// What a spouse item shows of its first read item.
enum class RvSpouseShows { Copy, ShortDate, Disability, Mark };

// Reads (spouse item, relation kind 98).
class CRvKuteSnkSpouse : public CRvCalc<CIDCalcString> {
public:
    CRvKuteSnkSpouse(const CRvIdMap& map, int id, const int* reads, RvSpouseShows shows) : CRvCalc(map), m_Shows(shows)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!SpouseCounts(ReadAt(1)))
            return 1;
        const int item = ReadAt(0);
        switch (m_Shows) {
        case RvSpouseShows::Copy: m_Value = GetStringValue(item); break;
        case RvSpouseShows::ShortDate: m_Value = RvShortEraDate(GetDateValue(item)); break;
        case RvSpouseShows::Disability:
            m_Value =
                CCmxIsValueString(RvxGetHaiguusyaSyougaisyaKubunString(RvxGetHaiguusyaSyougaisyaKubunSentaku(item, 0)));
            break;
        case RvSpouseShows::Mark:
            if (GetBOOLValue(item) == 1)
                m_Value = TextOf(kRvApplies);
            break;
        }
        return 1;
    }
    RvSpouseShows m_Shows;
};

RV_ITEM(CRvKUTE_SNK_00530, CRvKuteSnkSpouse, 14877, (79, 98), RvSpouseShows::Copy);
RV_ITEM(CRvKUTE_SNK_00540, CRvKuteSnkSpouse, 14878, (80, 98), RvSpouseShows::Copy);
RV_ITEM(CRvKUTE_SNK_00550, CRvKuteSnkSpouse, 14879, (81, 98), RvSpouseShows::ShortDate);
RV_ITEM(CRvKUTE_SNK_00570, CRvKuteSnkSpouse, 14881, (89, 98), RvSpouseShows::Disability);
RV_ITEM(CRvKUTE_SNK_00660, CRvKuteSnkSpouse, 14882, (90, 98), RvSpouseShows::Mark);

// The spouse's income while the spouse counts, else null.
class CRvKUTE_SNK_00560 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14880;
    static constexpr int kReads[] = {87, 98, -1};
    explicit CRvKUTE_SNK_00560(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = SpouseCounts(Id(98)) ? Num(87) : CCmxIsValueBCD();
        return 1;
    }
};

// --- the dependants ------------------------------------------------------------------------------------------

RV_GROUP(CRvKUTE_SNK_Fuyo_Struct, 14890, (14884, 14885, 14886, 14887, 14888, 14889));

// The dependants rows: a row per relative of the basic information (rows of
// 333) whose name is not at its initial value and whose relation kind is
// "扶養" (code 0), in their order; then a page number per page of ten rows
// (no page-number row while the list is empty).
class CRvKUTE_SNK_Fuyo_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 14891;
    static constexpr int kReads[] = {261, 262, 263, 275, 274, 277, 286, 333, 279, -1};
    explicit CRvKUTE_SNK_Fuyo_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CRvListBuilder list(Id(14890));
        const int n = RvRowCount(Id(333));
        for (int i = 0; i < n; ++i) {
            if (CIDObject::zIsInitialValue(Id(261), i) || RvxGetFuyoShinzokuKubunValue(Id(286), i) != 0)
                continue;
            const int row = list.Append();
            if (row < 0)
                break;
            list.Copy(Id(14884), row, Id(261), i);
            list.Copy(Id(14885), row, Id(262), i);
            list.Text(Id(14886), row, RvShortEraDate(CIDObject::zGetDateValue(Id(263), i)));
            list.Text(Id(14887), row, KindText(NumAt(274, i)));
            list.Text(
                Id(14888), row,
                CCmxIsValueString(RvxGetFuyouSyougaisyaKubunString(RvxGetFuyouSyougaisyaKubunSentaku(Id(275), i))));
            list.Text(Id(14889), row, NonResidentText(i));
        }
        const int lines = RvxGetMeisaiNumberOfLinesOnPage(74);
        RvWritePageNumbers(Id(14883), CBrelIDHelper::GetLastPage(lines, Id(14890)));
        return 1;
    }

private:
    // The dependant kind of item 274: codes 0 to 4; empty for any other code
    // and for none.
    static CCmxIsValueString KindText(const CCmxIsValueBCD& kind)
    {
        static const char* const kKinds[] = {"一般", "特定", "老人(その他)", "同居老親等", "年少"};
        for (int code = 0; code < 5; ++code)
            if (kind == CCmxIsValueBCD(code))
                return TextOf(kKinds[code]);
        return CCmxIsValueString();
    }

    // Empty for a resident; for a non-resident "扶養控除対象外" when the kind
    // is 4 ("年少"), else the text of the non-resident kind 279 ("扶養控除対象外"
    // for a code without one).
    CCmxIsValueString NonResidentText(int i)
    {
        if (FlagAt(277, i) != 1)
            return CCmxIsValueString();
        if (NumAt(274, i) == CCmxIsValueBCD(4))
            return TextOf("扶養控除対象外");
        const CCmxIsValueBCD kind = NumAt(279, i);
        static const char* const kKinds[] = {"30歳未満又は70歳以上", "留学", "障害者", "38万円以上の支払い"};
        for (int code = 1; code <= 4; ++code)
            if (kind == CCmxIsValueBCD(code))
                return TextOf(kKinds[code - 1]);
        return TextOf("扶養控除対象外");
    }
};

}  // namespace

#include "DataModel/forms/core/KUTE_SNK/KUTE_SNK.items.inc"
