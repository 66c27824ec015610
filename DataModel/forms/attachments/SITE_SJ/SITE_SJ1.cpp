// Page 1 of the comprehensive-transfer breakdown ("譲渡所得の内訳書(確定申告書付表)
// 【総合譲渡用】", sheet kind 235): the header taken from the basic information,
// blank while no statement exists, and per statement (one row of the form's
// root row group) the descriptive texts and dates, the acquisition entries
// with the acquisition cost, the transfer expenses and the short-term and
// long-term columns of comprehensively taxed transfer income.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "idlib/BrelIDHelper.h"

namespace {

// --- header ------------------------------------------------------------------------------------------

// TRUE while the form holds no statement, FALSE as soon as one exists.
class CRvSITE_SJ1_AItems_IsDisable : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 13908;
    static constexpr int kReads[] = {13885, -1};
    explicit CRvSITE_SJ1_AItems_IsDisable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(CIDObject::zGetArraySize(Id(13885)) > 0 ? 0 : 1);
        return 1;
    }
};

// A place item of the header. Reads (no-statement flag, jurisdiction basis,
// the domicile's parts, then as many parts of the other place): null while
// the form holds no statement; otherwise the domicile's part for "住所"
// (code 0), the other place's for any other basis, an empty one included.
// With two parts each (the telephone's local number and line) the two are
// joined "first-second", an empty part giving nothing and two empty parts
// null.
class CRvSJ1HeaderPlace : public CRvItemBase<CIDInputCalcString> {
public:
    CRvSJ1HeaderPlace(const CRvIdMap& map, int id, const int* reads) : CRvItemBase<CIDInputCalcString>(map)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBOOL blank = GetBOOLValue(ReadAt(0));
        if (!blank.IsNull() && blank == 1)
            return 1;
        const int parts = (ReadCount() - 2) / 2;
        const int first = 2 + (RvxGetKankatuKubunSentaku(ReadAt(1), 0) == 0 ? 0 : parts);
        if (parts == 1) {
            m_Value = GetStringValue(ReadAt(first));
            return 1;
        }
        const CCmxIsValueString a = GetStringValue(ReadAt(first));
        const CCmxIsValueString b = GetStringValue(ReadAt(first + 1));
        if (a.IsNull() && b.IsNull())
            return 1;
        CString text;
        if (!a.IsNull())
            text += a;
        text += "-";
        if (!b.IsNull())
            text += b;
        m_Value = CCmxIsValueString(text);
        return 1;
    }
};

RV_ITEM(CRvSITE_SJ1_10030, CRvSJ1HeaderPlace, 13897, (13908, 19, 29, 51));
RV_ITEM(CRvSITE_SJ1_10040, CRvSJ1HeaderPlace, 13898, (13908, 19, 30, 52));
RV_ITEM(CRvSITE_SJ1_10070, CRvSJ1HeaderPlace, 13901, (13908, 19, 38, 54));
RV_ITEM(CRvSITE_SJ1_10080, CRvSJ1HeaderPlace, 13902, (13908, 19, 39, 40, 55, 56));

// Copies of the basic information while a statement exists: basic item 3,
// the taxpayer's name, basic item 44, the preparing tax accountant's three
// lines and the requested tax accountant's telephone.
RV_ITEM(CRvSITE_SJ1_10050, CRvGatedCopy<CIDCalcString>, 13899, (13908, 3), RvGate::WhenNotTrue);
RV_ITEM(CRvSITE_SJ1_10060, CRvGatedCopy<CIDCalcString>, 13900, (13908, 4), RvGate::WhenNotTrue);
RV_ITEM(CRvSITE_SJ1_10090, CRvGatedCopy<CIDCalcString>, 13903, (13908, 44), RvGate::WhenNotTrue);
RV_ITEM(CRvSITE_SJ1_10100, CRvGatedCopy<CIDCalcString>, 13904, (13908, 191), RvGate::WhenNotTrue);
RV_ITEM(CRvSITE_SJ1_10101, CRvGatedCopy<CIDCalcString>, 13905, (13908, 192), RvGate::WhenNotTrue);
RV_ITEM(CRvSITE_SJ1_10102, CRvGatedCopy<CIDCalcString>, 13906, (13908, 193), RvGate::WhenNotTrue);
RV_ITEM(CRvSITE_SJ1_10110, CRvGatedCopy<CIDCalcString>, 13907, (13908, 182), RvGate::WhenNotTrue);

// While the form holds no statement every header item goes back to its
// initial value and mode, so that a text typed into it does not outlive the
// last statement.
class CRvSITE_SJ1_AItems_Disable_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 13909;
    static constexpr int kReads[] = {13908, -1};
    explicit CRvSITE_SJ1_AItems_Disable_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        static constexpr CBrelIDInitializeItem kHeader[] = {
            {13897, 13908, 1}, {13898, 13908, 1}, {13899, 13908, 1}, {13900, 13908, 1},
            {13901, 13908, 1}, {13902, 13908, 1}, {13903, 13908, 1}, {13904, 13908, 1},
            {13905, 13908, 1}, {13906, 13908, 1}, {13907, 13908, 1}, {-1, 0, 0}};
        CBrelIDHelper::InitializeItem(kHeader);
        return 1;
    }
};

// --- acquisition cost and transfer expenses -------------------------------------------------------------

// An opening parenthesis, 28 blanks and a closing one.
inline constexpr const char kBracket[] = "(                            )";

RV_ITEM(CRvSITE_SJ1_11300, CRvEraText<CRvRows<CIDInputCalcString>>, 13975, (13971));
RV_ITEM(CRvSITE_SJ1_11310, CRvEraText<CRvRows<CIDInputCalcString>>, 13987, (13983));
RV_ITEM(CRvSITE_SJ1_11320, CRvEraText<CRvRows<CIDInputCalcString>>, 13999, (13995));
RV_ITEM(CRvSITE_SJ1_11330, CRvEraText<CRvRows<CIDInputCalcString>>, 14011, (14007));
RV_ITEM(CRvSITE_SJ1_10660, CRvChain<CRvRows<CIDCalcNumber>>, 14013, (13976, 13988, 14000, 14012), "++++");
RV_ITEM(CRvSITE_SJ1_10670, CRvCopy<CRvRows<CIDCalcNumber>>, 14014, (14013));
RV_ITEM(CRvSITE_SJ1_10694, CRvFixedText<CRvRows<CIDCalcString>>, 14017, (14016), kBracket);
RV_ITEM(CRvSITE_SJ1_10696, CRvChain<CRvRows<CIDInputCalcNumber>>, 14018, (14014, 14015), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_SJ1_10910, CRvChain<CRvRows<CIDCalcNumber>>, 14052, (14029, 14040, 14051), "+++");

// --- the short-term and long-term columns -------------------------------------------------------------

// The column choices: pattern 7 lists "選択なし" (kind 1) and the short-term
// comprehensive transfer (kind 11), pattern 8 "選択なし" and the long-term one
// (kind 12); a position beyond the list gives no kind.
inline constexpr int kShortTerm[] = {RvSyotokuSyuruiSougouTanki, -1};
inline constexpr int kLongTerm[] = {RvSyotokuSyuruiSougouCyouki, -1};
int ShortTermKind(int id, int row) { return RvxGetSyotokuSyuruiSentaku(7, id, row); }
int LongTermKind(int id, int row) { return RvxGetSyotokuSyuruiSentaku(8, id, row); }

// An amount of a column. Reads (choice, amounts...): while the choice gives
// the column's income kind, the sum of the amounts by the amount rules (null
// only when all are null); otherwise null.
class CRvSJ1ColumnAmount : public CRvItemBase<CRvRows<CIDInputCalcNumber>> {
public:
    CRvSJ1ColumnAmount(const CRvIdMap& map, int id, const int* reads, int (*kind)(int id, int row), int chosen)
        : CRvItemBase<CRvRows<CIDInputCalcNumber>>(map), m_Kind(kind), m_Chosen(chosen)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (m_Kind(ReadAt(0), GetIdx()) != m_Chosen)
            return 1;
        CCmxIsValueBCD sum;
        for (int i = 1; i < ReadCount(); ++i)
            sum = sum + GetBCDValue(ReadAt(i));
        m_Value = sum;
        return 1;
    }

private:
    int (*m_Kind)(int id, int row);
    int m_Chosen;
};

RV_ITEM(CRvSITE_SJ1_11280, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 14055, (14053), ShortTermKind, kShortTerm);
RV_ITEM(CRvSITE_SJ1_10990, CRvSJ1ColumnAmount, 14063, (14053, 13965), ShortTermKind, RvSyotokuSyuruiSougouTanki);
RV_ITEM(CRvSITE_SJ1_11030, CRvSJ1ColumnAmount, 14067, (14053, 14018, 14052), ShortTermKind,
        RvSyotokuSyuruiSougouTanki);
RV_ITEM(CRvSITE_SJ1_11050, CRvChain<CRvRows<CIDInputCalcNumber>>, 14069, (14063, 14065, 14067), "+--");
RV_ITEM(CRvSITE_SJ1_11090, CRvChain<CRvRows<CIDCalcNumber>>, 14073, (14069, 14071), "+-");
RV_ITEM(CRvSITE_SJ1_11290, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 14076, (14074), LongTermKind, kLongTerm);
RV_ITEM(CRvSITE_SJ1_11170, CRvSJ1ColumnAmount, 14084, (14074, 13965), LongTermKind, RvSyotokuSyuruiSougouCyouki);
RV_ITEM(CRvSITE_SJ1_11210, CRvSJ1ColumnAmount, 14088, (14074, 14018, 14052), LongTermKind,
        RvSyotokuSyuruiSougouCyouki);
RV_ITEM(CRvSITE_SJ1_11230, CRvChain<CRvRows<CIDInputCalcNumber>>, 14090, (14084, 14086, 14088), "+--");
RV_ITEM(CRvSITE_SJ1_11270, CRvChain<CRvRows<CIDCalcNumber>>, 14094, (14090, 14092), "+-");

// --- rows ---------------------------------------------------------------------------------------------

// The parts of the dates, no members of the row group: each follows its date's rows.
RV_ITEM(CRvSITE_SJ1_13921, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13921, (), 13920, 0);
RV_ITEM(CRvSITE_SJ1_13922, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13922, (), 13920);
RV_ITEM(CRvSITE_SJ1_13923, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13923, (), 13920);
RV_ITEM(CRvSITE_SJ1_13924, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13924, (), 13920);
RV_ITEM(CRvSITE_SJ1_13926, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13926, (), 13925, 0);
RV_ITEM(CRvSITE_SJ1_13927, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13927, (), 13925);
RV_ITEM(CRvSITE_SJ1_13928, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13928, (), 13925);
RV_ITEM(CRvSITE_SJ1_13929, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13929, (), 13925);
RV_ITEM(CRvSITE_SJ1_13931, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13931, (), 13930, 0);
RV_ITEM(CRvSITE_SJ1_13932, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13932, (), 13930);
RV_ITEM(CRvSITE_SJ1_13933, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13933, (), 13930);
RV_ITEM(CRvSITE_SJ1_13934, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13934, (), 13930);
RV_ITEM(CRvSITE_SJ1_13942, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13942, (), 13941, 0);
RV_ITEM(CRvSITE_SJ1_13943, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13943, (), 13941);
RV_ITEM(CRvSITE_SJ1_13944, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13944, (), 13941);
RV_ITEM(CRvSITE_SJ1_13945, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13945, (), 13941);
RV_ITEM(CRvSITE_SJ1_13948, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13948, (), 13947, 0);
RV_ITEM(CRvSITE_SJ1_13949, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13949, (), 13947);
RV_ITEM(CRvSITE_SJ1_13950, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13950, (), 13947);
RV_ITEM(CRvSITE_SJ1_13951, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13951, (), 13947);
RV_ITEM(CRvSITE_SJ1_13954, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13954, (), 13953, 0);
RV_ITEM(CRvSITE_SJ1_13955, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13955, (), 13953);
RV_ITEM(CRvSITE_SJ1_13956, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13956, (), 13953);
RV_ITEM(CRvSITE_SJ1_13957, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13957, (), 13953);
RV_ITEM(CRvSITE_SJ1_13960, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13960, (), 13959, 0);
RV_ITEM(CRvSITE_SJ1_13961, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13961, (), 13959);
RV_ITEM(CRvSITE_SJ1_13962, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13962, (), 13959);
RV_ITEM(CRvSITE_SJ1_13963, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13963, (), 13959);
RV_ITEM(CRvSITE_SJ1_13971, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13971, (), 13970, 0);
RV_ITEM(CRvSITE_SJ1_13972, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13972, (), 13970);
RV_ITEM(CRvSITE_SJ1_13973, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13973, (), 13970);
RV_ITEM(CRvSITE_SJ1_13974, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13974, (), 13970);
RV_ITEM(CRvSITE_SJ1_13983, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13983, (), 13982, 0);
RV_ITEM(CRvSITE_SJ1_13984, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13984, (), 13982);
RV_ITEM(CRvSITE_SJ1_13985, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13985, (), 13982);
RV_ITEM(CRvSITE_SJ1_13986, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13986, (), 13982);
RV_ITEM(CRvSITE_SJ1_13995, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13995, (), 13994, 0);
RV_ITEM(CRvSITE_SJ1_13996, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13996, (), 13994);
RV_ITEM(CRvSITE_SJ1_13997, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13997, (), 13994);
RV_ITEM(CRvSITE_SJ1_13998, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13998, (), 13994);
RV_ITEM(CRvSITE_SJ1_14007, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14007, (), 14006, 0);
RV_ITEM(CRvSITE_SJ1_14008, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14008, (), 14006);
RV_ITEM(CRvSITE_SJ1_14009, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14009, (), 14006);
RV_ITEM(CRvSITE_SJ1_14010, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14010, (), 14006);
RV_ITEM(CRvSITE_SJ1_14025, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14025, (), 14024, 0);
RV_ITEM(CRvSITE_SJ1_14026, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14026, (), 14024);
RV_ITEM(CRvSITE_SJ1_14027, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14027, (), 14024);
RV_ITEM(CRvSITE_SJ1_14028, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14028, (), 14024);
RV_ITEM(CRvSITE_SJ1_14036, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14036, (), 14035, 0);
RV_ITEM(CRvSITE_SJ1_14037, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14037, (), 14035);
RV_ITEM(CRvSITE_SJ1_14038, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14038, (), 14035);
RV_ITEM(CRvSITE_SJ1_14039, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14039, (), 14035);
RV_ITEM(CRvSITE_SJ1_14047, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 14047, (), 14046, 0);
RV_ITEM(CRvSITE_SJ1_14048, CRvDatePart<CRvRows<CCmxIDInputNen>>, 14048, (), 14046);
RV_ITEM(CRvSITE_SJ1_14049, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 14049, (), 14046);
RV_ITEM(CRvSITE_SJ1_14050, CRvDatePart<CRvRows<CCmxIDInputHi>>, 14050, (), 14046);

// The statement's row of page 1; the date parts belong to their dates.
RV_GROUP(CRvSITE_SJ1_Struct, 14096,
         (13910, 13911, 13912, 13913, 13914, 13915, 13916, 13917, 13918, 13919, 13920, 13925, 13930, 13935,
          13936, 13937, 13938, 13939, 13940, 13941, 13946, 13947, 13952, 13953, 13958, 13959, 13964, 13965,
          13966, 13967, 13968, 13969, 13970, 13975, 13976, 13977, 13978, 13979, 13980, 13981, 13982, 13987,
          13988, 13989, 13990, 13991, 13992, 13993, 13994, 13999, 14000, 14001, 14002, 14003, 14004, 14005,
          14006, 14011, 14012, 14013, 14014, 14015, 14016, 14017, 14018, 14019, 14020, 14021, 14022, 14023,
          14024, 14029, 14030, 14031, 14032, 14033, 14034, 14035, 14040, 14041, 14042, 14043, 14044, 14045,
          14046, 14051, 14052, 14053, 14054, 14056, 14057, 14058, 14059, 14060, 14061, 14062, 14063, 14064,
          14065, 14066, 14067, 14068, 14069, 14070, 14071, 14072, 14073, 14074, 14075, 14077, 14078, 14079,
          14080, 14081, 14082, 14083, 14084, 14085, 14086, 14087, 14088, 14089, 14090, 14091, 14092, 14093,
          14094, 14055, 14076, 14095));

}  // namespace

RV_MAKE(13920, CCmxIDGrowGroupDate, RV_ID(13921), RV_ID(13922), RV_ID(13923), RV_ID(13924))
RV_MAKE(13925, CCmxIDGrowGroupDate, RV_ID(13926), RV_ID(13927), RV_ID(13928), RV_ID(13929))
RV_MAKE(13930, CCmxIDGrowGroupDate, RV_ID(13931), RV_ID(13932), RV_ID(13933), RV_ID(13934))
RV_MAKE(13941, CCmxIDGrowGroupDate, RV_ID(13942), RV_ID(13943), RV_ID(13944), RV_ID(13945))
RV_MAKE(13947, CCmxIDGrowGroupDate, RV_ID(13948), RV_ID(13949), RV_ID(13950), RV_ID(13951))
RV_MAKE(13953, CCmxIDGrowGroupDate, RV_ID(13954), RV_ID(13955), RV_ID(13956), RV_ID(13957))
RV_MAKE(13959, CCmxIDGrowGroupDate, RV_ID(13960), RV_ID(13961), RV_ID(13962), RV_ID(13963))
RV_MAKE(13970, CCmxIDGrowGroupDate, RV_ID(13971), RV_ID(13972), RV_ID(13973), RV_ID(13974))
RV_MAKE(13982, CCmxIDGrowGroupDate, RV_ID(13983), RV_ID(13984), RV_ID(13985), RV_ID(13986))
RV_MAKE(13994, CCmxIDGrowGroupDate, RV_ID(13995), RV_ID(13996), RV_ID(13997), RV_ID(13998))
RV_MAKE(14006, CCmxIDGrowGroupDate, RV_ID(14007), RV_ID(14008), RV_ID(14009), RV_ID(14010))
RV_MAKE(14024, CCmxIDGrowGroupDate, RV_ID(14025), RV_ID(14026), RV_ID(14027), RV_ID(14028))
RV_MAKE(14035, CCmxIDGrowGroupDate, RV_ID(14036), RV_ID(14037), RV_ID(14038), RV_ID(14039))
RV_MAKE(14046, CCmxIDGrowGroupDate, RV_ID(14047), RV_ID(14048), RV_ID(14049), RV_ID(14050))
RV_MAKE(13935, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13936, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13937, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13938, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13939, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(14053, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14054, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(14056, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(14057, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(14074, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14075, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(14077, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(14078, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(14095, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_SJ/SITE_SJ1.items.inc"
