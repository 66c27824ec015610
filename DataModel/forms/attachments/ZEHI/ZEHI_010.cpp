// The prior-year comparison of the return's first sheet ("所得税申告書(第一表)
// 前期比較表", sheet kind 370, model RvZEHI_010 of group "ZenkiHikaku").
//
// This year's column copies the return's first sheet of the layout the
// record uses: item 5 holds the layout, read through
// RvxGetSinkokuKubunSentaku (0 return form A, 1 return form B, -1 neither),
// taken afresh in every calculation. Form A stands for code 0, form B for
// every other code, except for the two strict lines 01240 and 01250. Last
// year's column is plain input that no item reads; the sheet computes no
// difference between the years.
//
// Every item that asks a helper names in its read list the items the helper
// reads (5 the layout, 9 the blue or white kind, 375 and 371 the sheet
// selection), so that a change of them recalculates it.
#include "DataModel/forms/attachments/ZEHI/RvZEHI_Heading.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include <climits>

namespace {

// The layout of the return: 0 for return form A, 1 for every other code of
// item 5 (return form B, and an item that holds neither layout).
int ZehiLayout(int id, int row) { return RvxGetSinkokuKubunSentaku(id, row) == 0 ? 0 : 1; }

// Reads (5, form A source, form B source): the source of the layout.
inline constexpr RvPick kZehiFormAOrB[] = {{0, 1}, {1, 2}, {-1, -1}};
// Reads (5, form B source): null on form A, else the form B source.
inline constexpr RvPick kZehiFormBOnly[] = {{1, 1}, {-1, -1}};

// Reads (5, [form A source,] form B first entry, form B second entry): on
// form A the form A source, or null when the line has none (three reads);
// on form B the second entry when it holds a value (0 included), else the
// first, which may be null.
class CRvZEHISecondEntry : public CRvCalc<CIDCalcNumber> {
public:
    CRvZEHISecondEntry(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const int last = ReadCount() - 1;
        if (ZehiLayout(ReadAt(0), 0) == 0) {
            if (ReadCount() == 4)
                m_Value = CIDObject::zGetBCDValue(ReadAt(1), 0);
            return 1;
        }
        const int taken = CIDObject::zIsEmpty(ReadAt(last), 0) ? ReadAt(last - 1) : ReadAt(last);
        m_Value = CIDObject::zGetBCDValue(taken, 0);
        return 1;
    }
};

// Which side of a kind item's split a line shows.
enum class RvZEHIKind {
    NotOne,  // the kind differs from 1 (a null kind included)
    One,     // the kind equals 1
};

// Reads (5, form A kind, form A amount, form B kind, form B amount): null,
// then the amount of the layout while its kind is on the line's side.
class CRvZEHIByKind : public CRvCalc<CIDCalcNumber> {
public:
    CRvZEHIByKind(const CRvIdMap& map, int id, const int* reads, RvZEHIKind side) : CRvCalc(map), m_Side(side)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const int first = ZehiLayout(ReadAt(0), 0) == 0 ? 1 : 3;
        const bool one = CIDObject::zGetBCDValue(ReadAt(first), 0) == CCmxIsValueBCD(1);
        if (one == (m_Side == RvZEHIKind::One))
            m_Value = CIDObject::zGetBCDValue(ReadAt(first + 1), 0);
        return 1;
    }
    RvZEHIKind m_Side;
};

// One value of a flag and the text that spells it out; a list ends with the
// text null. The value kRvZEHIAnyOther matches every value, null included.
struct RvZEHIFlagValue {
    int value;
    const char* text;
};
inline constexpr int kRvZEHIAnyOther = INT_MIN;

// When a flag text is shown at all.
enum class RvZEHIWhen {
    Always,         // reads (5, form A flag, form B flag)
    AmountIsSet,    // reads (5, form A flag, form B flag, amount): while the amount holds a value, 0 included
    OnFormBOnly,    // reads (5, form B flag): while the layout code is 1
};

// The text of a flag of the return: empty, then, while the line's condition
// holds, the text of the first listed value that the flag of the layout
// equals as an amount (a null flag equals no number).
class CRvZEHIFlagText : public CRvCalc<CIDCalcString> {
public:
    CRvZEHIFlagText(const CRvIdMap& map, int id, const int* reads, const RvZEHIFlagValue* values, RvZEHIWhen when)
        : CRvCalc(map), m_Values(values), m_When(when)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        int flag = -1;
        switch (m_When) {
        case RvZEHIWhen::OnFormBOnly:
            if (RvxGetSinkokuKubunSentaku(ReadAt(0), 0) != 1)
                return 1;
            flag = ReadAt(1);
            break;
        case RvZEHIWhen::AmountIsSet:
            if (CIDObject::zIsEmpty(ReadAt(3), 0))
                return 1;
            [[fallthrough]];
        case RvZEHIWhen::Always:
            flag = ZehiLayout(ReadAt(0), 0) == 0 ? ReadAt(1) : ReadAt(2);
            break;
        }
        const CCmxIsValueBCD number = CIDObject::zGetBCDValue(flag, 0);
        for (const RvZEHIFlagValue* v = m_Values; v->text; ++v)
            if (v->value == kRvZEHIAnyOther || number == CCmxIsValueBCD(v->value)) {
                m_Value = v->text;
                break;
            }
        return 1;
    }
    const RvZEHIFlagValue* m_Values;
    RvZEHIWhen m_When;
};

// --- heading ----------------------------------------------------------------------------------

RV_ITEM(CRvZEHI_010_00030, CRvZEHIHeadingText, 18781, (2, 4));
RV_ITEM(CRvZEHI_010_01450, CRvZEHIPriorYearDate, 18782, (10), 18783, 18784, 18785, 18786);

// 18947: "－" on form A; on form B "青色" for a blue return, else "白色"
// (white, or no kind chosen).
class CRvZEHI_010_01300 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 18947;
    static constexpr int kReads[] = {9, 5, -1};
    explicit CRvZEHI_010_01300(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (ZehiLayout(Id(5), 0) == 0)
            m_Value = "－";
        else
            m_Value = RvAxGetAosiroKubun() == RvAosiroKubunAoiro ? "青色" : "白色";
        return 1;
    }
};

// 18948: "－" on form A; on form B the type of return the selected sheets
// make: "分離" with the third sheet, "損失" with the fourth and not the
// third, else "一般".
class CRvZEHI_010_01310 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 18948;
    static constexpr int kReads[] = {375, 371, 5, -1};
    explicit CRvZEHI_010_01310(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (ZehiLayout(Id(5), 0) == 0) {
            m_Value = "－";
            return 1;
        }
        switch (RvAxGetSinkokuSyubetu()) {
        case RvSinkokuSyubetuBunri:
            m_Value = "分離";
            break;
        case RvSinkokuSyubetuSonsitu:
            m_Value = "損失";
            break;
        default:
            m_Value = "一般";
            break;
        }
        return 1;
    }
};

// --- this year's column: copies by layout -----------------------------------------------------

RV_ITEM(CRvZEHI_010_00670, CRvByCode<CIDCalcNumber>, 18866, (5, 8962), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_00680, CRvByCode<CIDCalcNumber>, 18867, (5, 8966), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_00690, CRvByCode<CIDCalcNumber>, 18869, (5, 8970), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_00710, CRvByCode<CIDCalcNumber>, 18870, (5, 8455, 8971), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00720, CRvByCode<CIDCalcNumber>, 18872, (5, 8448, 8973), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00730, CRvByCode<CIDCalcNumber>, 18873, (5, 8449, 8974), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01660, CRvByCode<CIDCalcNumber>, 18874, (5, 8451, 8977), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00740, CRvByCode<CIDCalcNumber>, 18875, (5, 8454, 8980), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00780, CRvByCode<CIDCalcNumber>, 18879, (5, 9003), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_00790, CRvByCode<CIDCalcNumber>, 18880, (5, 9005), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_00800, CRvByCode<CIDCalcNumber>, 18881, (5, 9007), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_00810, CRvByCode<CIDCalcNumber>, 18882, (5, 9008), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_00820, CRvByCode<CIDCalcNumber>, 18883, (5, 8465, 9009), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00830, CRvByCode<CIDCalcNumber>, 18884, (5, 8458, 9011), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01670, CRvByCode<CIDCalcNumber>, 18885, (5, 8459, 9012), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01680, CRvByCode<CIDCalcNumber>, 18886, (5, 8461, 9014), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01690, CRvByCode<CIDCalcNumber>, 18887, (5, 8463, 9016), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00840, CRvByCode<CIDCalcNumber>, 18888, (5, 8464, 9017), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00850, CRvByCode<CIDCalcNumber>, 18889, (5, 8466, 9018), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00860, CRvByCode<CIDCalcNumber>, 18890, (5, 8467, 9020), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00890, CRvByCode<CIDCalcNumber>, 18891, (5, 8468, 9022), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00900, CRvByCode<CIDCalcNumber>, 18892, (5, 8470, 9024), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00910, CRvByCode<CIDCalcNumber>, 18893, (5, 8472, 9026), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00920, CRvByCode<CIDCalcNumber>, 18894, (5, 8474, 9028), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00940, CRvByCode<CIDCalcNumber>, 18896, (5, 8478, 9032), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00950, CRvByCode<CIDCalcNumber>, 18897, (5, 8481, 9035), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00980, CRvByCode<CIDCalcNumber>, 18903, (5, 8493, 9047), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00990, CRvByCode<CIDCalcNumber>, 18904, (5, 8496, 9050), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01530, CRvByCode<CIDCalcNumber>, 18905, (5, 8500, 9054), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00870, CRvByCode<CIDCalcNumber>, 18906, (5, 8502, 9056), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00880, CRvByCode<CIDCalcNumber>, 18908, (5, 8507, 9061), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_00930, CRvByCode<CIDCalcNumber>, 18909, (5, 8508, 9062), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01000, CRvByCode<CIDCalcNumber>, 18910, (5, 8509, 9063), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01020, CRvByCode<CIDCalcNumber>, 18912, (5, 8512, 9066), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01030, CRvByCode<CIDCalcNumber>, 18913, (5, 8513, 9067), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01040, CRvByCode<CIDCalcNumber>, 18914, (5, 9070), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_01050, CRvByCode<CIDCalcNumber>, 18916, (5, 8516, 9073), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01060, CRvByCode<CIDCalcNumber>, 18917, (5, 8518, 9075), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01070, CRvByCode<CIDCalcNumber>, 18918, (5, 8523, 9081), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01090, CRvByCode<CIDCalcNumber>, 18919, (5, 8527, 9085), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01380, CRvByCode<CIDCalcNumber>, 18920, (5, 8528, 9086), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01390, CRvByCode<CIDCalcNumber>, 18921, (5, 8529, 9087), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01400, CRvByCode<CIDCalcNumber>, 18924, (5, 8530, 9093), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01410, CRvByCode<CIDCalcNumber>, 18925, (5, 8531, 9094), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01100, CRvByCode<CIDCalcNumber>, 18926, (5, 8533, 9096), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01110, CRvByCode<CIDCalcNumber>, 18927, (5, 8534, 9097), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01130, CRvByCode<CIDCalcNumber>, 18929, (5, 9099), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_01140, CRvByCode<CIDCalcNumber>, 18930, (5, 8535, 9101), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01150, CRvByCode<CIDCalcNumber>, 18931, (5, 8537, 9104), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01750, CRvByCode<CIDCalcNumber>, 18934, (5, 8538, 9111), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01160, CRvByCode<CIDCalcNumber>, 18935, (5, 8539, 9113), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01170, CRvByCode<CIDCalcNumber>, 18936, (5, 9115), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_01180, CRvByCode<CIDCalcNumber>, 18937, (5, 9117), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_01190, CRvByCode<CIDCalcNumber>, 18938, (5, 8540, 9119), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01200, CRvByCode<CIDCalcNumber>, 18939, (5, 8541, 9121), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01210, CRvByCode<CIDCalcNumber>, 18940, (5, 9123), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_01220, CRvByCode<CIDCalcNumber>, 18941, (5, 9126), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_01230, CRvByCode<CIDCalcNumber>, 18942, (5, 9130), ZehiLayout, kZehiFormBOnly);
RV_ITEM(CRvZEHI_010_01320, CRvByCode<CIDCalcString>, 18949, (5, 8588, 9180), ZehiLayout, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01330, CRvByCode<CIDCalcString>, 18950, (5, 8590, 9182), ZehiLayout, kZehiFormAOrB);

// --- this year's column: lines with a rule of their own ---------------------------------------

// Form B keeps two entries for these lines; the second wins when it holds a
// value. 00750 and 00760 have no form A line.
RV_ITEM(CRvZEHI_010_00750, CRvZEHISecondEntry, 18876, (5, 8981, 8983));
RV_ITEM(CRvZEHI_010_00760, CRvZEHISecondEntry, 18877, (5, 8988, 8990));
RV_ITEM(CRvZEHI_010_00770, CRvZEHISecondEntry, 18878, (5, 8456, 8995, 8997));

// One amount of the return split into two lines by its kind item.
RV_ITEM(CRvZEHI_010_00960, CRvZEHIByKind, 18899, (5, 8484, 8488, 9038, 9042), RvZEHIKind::NotOne);
RV_ITEM(CRvZEHI_010_00970, CRvZEHIByKind, 18901, (5, 8484, 8488, 9038, 9042), RvZEHIKind::One);

// 18911: on form A 8510; on form B the sum of the eight lines of the third
// sheet while the record selects it (sheet kind 50; null only when all eight
// are null), else 9064.
class CRvZEHI_010_01010 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 18911;
    static constexpr int kReads[] = {5, 375, 371, 8510, 9064, 9761, 9767, 9775, 9781, 9784, 9787, 9790, 9793, -1};
    explicit CRvZEHI_010_01010(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (ZehiLayout(Id(5), 0) == 0) {
            m_Value = NumAt(8510, 0);
            return 1;
        }
        if (RvAxChkSinkokusyoKubun(50) != 1) {
            m_Value = NumAt(9064, 0);
            return 1;
        }
        CCmxIsValueBCD sum;
        for (int id : {9761, 9767, 9775, 9781, 9784, 9787, 9790, 9793})
            sum = sum + NumAt(id, 0);
        m_Value = sum;
        return 1;
    }
};

// 18928: on form A the tax due 8535, or the refund 8537 shown negative while
// it holds a value; on form B 9098.
class CRvZEHI_010_01120 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 18928;
    static constexpr int kReads[] = {5, 8537, 8535, 9098, -1};
    explicit CRvZEHI_010_01120(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (ZehiLayout(Id(5), 0) != 0)
            m_Value = NumAt(9098, 0);
        else if (CIDObject::zIsEmpty(Id(8537), 0))
            m_Value = NumAt(8535, 0);
        else
            m_Value = -NumAt(8537, 0);
        return 1;
    }
};

// Code 0 copies form A, code 1 form B; an item 5 that holds neither layout
// leaves them null (they are cleared first like every conditional line).
RV_ITEM(CRvZEHI_010_01240, CRvByCode<CIDCalcNumber>, 18943, (5, 8542, 9132), RvxGetSinkokuKubunSentaku, kZehiFormAOrB);
RV_ITEM(CRvZEHI_010_01250, CRvByCode<CIDCalcNumber>, 18944, (5, 8545, 9135), RvxGetSinkokuKubunSentaku, kZehiFormAOrB);

// Lines of form B that the sheet shows whatever the layout.
RV_ITEM(CRvZEHI_010_01870, CRvCopy<CIDCalcNumber>, 18922, (9089));
RV_ITEM(CRvZEHI_010_01880, CRvCopy<CIDCalcNumber>, 18923, (9092));
RV_ITEM(CRvZEHI_010_01800, CRvCopy<CIDCalcNumber>, 18932, (9106));

// 18933: on an amended return (item 6 is 1) the increase of the tax,
// (9101 - 9104) - 9106 by the amount rules, rounded down to a whole hundred
// when not negative; a negative or null difference stays as it is. Null on
// any other return.
class CRvZEHI_010_01810 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 18933;
    static constexpr int kReads[] = {6, 9101, 9104, 9106, -1};
    explicit CRvZEHI_010_01810(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        if (NumAt(6, 0).GetInt() != 1)
            return 1;
        const CCmxIsValueBCD r = (NumAt(9101, 0) - NumAt(9104, 0)) - NumAt(9106, 0);
        m_Value = r >= CCmxIsValueBCD(0) ? CmxRoundBCD(r, 2, CMX_ROUND_DOWN) : r;
        return 1;
    }
};

// --- this year's column: texts of the return's flags ------------------------------------------

inline constexpr RvZEHIFlagValue kZehiIncomeAdjustment[] = {
    {1, "所得金額調整控除適用①"}, {2, "所得金額調整控除適用②"}, {3, "所得金額調整控除適用①・②"}, {0, nullptr}};
inline constexpr RvZEHIFlagValue kZehiSingleParent[] = {
    {1, "ひとり親控除適用"}, {kRvZEHIAnyOther, "寡婦控除適用"}, {0, nullptr}};
inline constexpr RvZEHIFlagValue kZehiAbroad[] = {{1, "国外居住"}, {2, "国外居住・年末調整"}, {0, nullptr}};
inline constexpr RvZEHIFlagValue kZehiSelfMedication[] = {{1, "セルフメディケーション適用"}, {0, nullptr}};
inline constexpr RvZEHIFlagValue kZehiYearEnd[] = {{1, "年末調整"}, {0, nullptr}};
inline constexpr RvZEHIFlagValue kZehiUsedBuilding[] = {{1, "国外中古建物特例適用"}, {0, nullptr}};

RV_ITEM(CRvZEHI_010_01650, CRvZEHIFlagText, 18871, (5, 8447, 8972), kZehiIncomeAdjustment, RvZEHIWhen::Always);
RV_ITEM(CRvZEHI_010_01700, CRvZEHIFlagText, 18895, (5, 8476, 9030, 18896), kZehiSingleParent,
        RvZEHIWhen::AmountIsSet);
RV_ITEM(CRvZEHI_010_01710, CRvZEHIFlagText, 18898, (5, 8486, 9040, 18899), kZehiAbroad, RvZEHIWhen::AmountIsSet);
RV_ITEM(CRvZEHI_010_01720, CRvZEHIFlagText, 18900, (5, 8486, 9040, 18901), kZehiAbroad, RvZEHIWhen::AmountIsSet);
RV_ITEM(CRvZEHI_010_01730, CRvZEHIFlagText, 18902, (5, 8491, 9045), kZehiAbroad, RvZEHIWhen::Always);
RV_ITEM(CRvZEHI_010_01430, CRvZEHIFlagText, 18907, (5, 8506, 9060), kZehiSelfMedication, RvZEHIWhen::Always);
RV_ITEM(CRvZEHI_010_01740, CRvZEHIFlagText, 18915, (5, 8515, 9072), kZehiYearEnd, RvZEHIWhen::Always);
RV_ITEM(CRvZEHI_010_01770, CRvZEHIFlagText, 18868, (5, 8967), kZehiUsedBuilding, RvZEHIWhen::OnFormBOnly);

}  // namespace

// --- generic items ----------------------------------------------------------------------------

RV_MAKE(18783, CCmxIDInputGengo, 0)
RV_MAKE(18952, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/attachments/ZEHI/ZEHI_010.items.inc"
