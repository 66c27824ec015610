// The articles of special provisions that the return applies (page 2 of
// both return forms): the article numbers of the special-taxation measures
// in use and the housing-loan credit's marks with the date residence began,
// from the housing-loan credit computation sheet or from the salary
// withholding statements, joined with "、".
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "values/CmxIsValueFmDate.h"

#include <vector>

namespace {

// An article number and the items of which one at least 1 shows it.
struct RvArticle {
    const char* text;
    std::vector<int> items;
};
const RvArticle kArticles[] = {
    {"措法26", {6063, 6220, 7360, 7500}},
    {"措法41の18", {8613, 9197}},
    {"措法41の18の2", {8614, 9198}},
    {"措法41の18の3", {8615, 9199}},
};

// A date of era 5 (Reiwa): era year, month, day.
struct RvReiwa {
    int y, m, d;
};

// The marks of a salary statement's housing-loan code.
struct RvStatementCode {
    const char* prefix;
    const char* suffix;
};
inline constexpr RvStatementCode kStatementCodes[] = {
    {"", ""},            // 0: not used
    {"", ""},            // 1
    {"(認)", ""},        // 2
    {"(増)", ""},        // 3
    {"(震)", ""},        // 4
    {"", "(特)"},        // 5
    {"(認)", "(特)"},    // 6
    {"(増)", "(特)"},    // 7
    {"", ""},            // 8
    {"(断)", ""},        // 9
    {"(多)", ""},        // 10
    {"(断)", "(特)"},    // 11
    {"", "(特特)"},      // 12
    {"(認)", "(特特)"},  // 13
    {"(震)", "(特特)"},  // 14
    {"", "(特特特)"},    // 15
    {"(認)", "(特特特)"},// 16
    {"(震)", "(特特特)"},// 17
    {"", ""},            // 18
    {"(認)", ""},        // 19
    {"(震)", ""},        // 20
};

// The computation sheet's kind codes by group: the new and certified homes
// (1 to 6), the renovations (7 to 9), the quake-proofed homes (10, 11, 13).
enum class RvKindGroup { Homes, Renovations, QuakeProof, Other };
RvKindGroup GroupOf(int c)
{
    if (c >= 1 && c <= 6)
        return RvKindGroup::Homes;
    if (c >= 7 && c <= 9)
        return RvKindGroup::Renovations;
    if (c == 10 || c == 11 || c == 13)
        return RvKindGroup::QuakeProof;
    return RvKindGroup::Other;
}
const char* PrefixOf(int c)
{
    if (c >= 1 && c <= 4)
        return "(認)";
    switch (c) {
    case 7: return "(増)";
    case 8: return "(断)";
    case 9: return "(多)";
    case 10:
    case 11:
    case 13: return "(震)";
    default: return "";
    }
}

// Item 9662: writes the joined text into 9660; 9661 only starts empty.
class CRvSISX_200_Tokureitekiyojobun_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9662;
    static constexpr int kReads[] = {6063,  6220,  7360,  7500,  8613,  9197,  8614,  9198,  8615,
                                     9199,  10941, 11038, 10867, 10900, 10881, 10874, 10907, 10946,
                                     10886, 10918, 8516,  9073,  11008, 7779,  375,   371,   17599,
                                     17604, 17607, 17612, 17622, 17588, -1};
    explicit CRvSISX_200_Tokureitekiyojobun_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        CIDObject::zInitializeValue(Id(9660), 0);
        CIDObject::zInitializeValue(Id(9661), 0);
        std::vector<CString> pieces;
        pieces.push_back(Article(kArticles[0]));
        pieces.push_back(IsTrue(7779) ? CString("措法27") : CString());
        for (int a = 1; a < 4; ++a)
            pieces.push_back(Article(kArticles[a]));
        pieces.push_back(FromSheet());
        pieces.push_back(FromStatements(17599, 17604));
        pieces.push_back(FromStatements(17607, 17612));
        CString text;
        for (const CString& p : pieces) {
            if (p.IsEmpty())
                continue;
            text = text.IsEmpty() ? p : text + "、" + p;
        }
        CIDObject::zSetStringValue(Id(9660), 0, CCmxIsValueString(text));
        return 1;
    }

private:
    bool AtLeast1(int id) { return Num(id) >= CCmxIsValueBCD(1); }
    bool HousingCredit() { return !Num(8516).IsNull() || !Num(9073).IsNull(); }

    CString Article(const RvArticle& a)
    {
        for (int id : a.items)
            if (AtLeast1(id))
                return a.text;
        return CString();
    }

    // --- the computation sheet -------------------------------------------------------------------

    bool Set(int id) { return !Date(id).IsNull(); }
    bool After(int id, RvReiwa x) { return RvxAfterDateCheck(Id(id), 0, CMX_GENGO_REIWA, x.y, x.m, x.d) == 1; }
    bool Before(int id, RvReiwa x) { return Set(id) && !After(id, x); }
    bool In(int id, RvReiwa from, RvReiwa to)
    {
        return RvxRangeDateCheck(Id(id), 0, CMX_GENGO_REIWA, from.y, from.m, from.d, CMX_GENGO_REIWA, to.y, to.m,
                                 to.d) == 1;
    }

    CString FromSheet()
    {
        const int rate = RvxGetShohizeiRitsuSentaku(Id(10941), 0);
        const int c = Num(11038).GetInt();
        if (!HousingCredit() || !AtLeast1(11008) || rate == 4 || c == 0)
            return CString();
        const RvKindGroup group = GroupOf(c);
        int dateId = 0;
        if (group == RvKindGroup::Renovations)
            dateId = Set(10900) ? 10900 : 0;
        else if (c >= 1 && c <= 4)
            dateId = Set(10867) ? 10867 : 0;
        else
            dateId = Set(10867) ? 10867 : Set(10900) ? 10900 : 0;
        if (dateId == 0)
            return CString();
        CmxGENGO era;
        int y = 0, m = 0, d = 0;
        if (!Date(dateId).GetWareki(era, y, m, d))
            return CString();
        CString base;
        base.Format("%s%s%d年%d月%d日居住開始", PrefixOf(c),
                    static_cast<const char*>(CmxGetGengoString(0, static_cast<int>(era))), y, m, d);
        return base + Suffix(group, rate);
    }

    CString Suffix(RvKindGroup group, int rate)
    {
        switch (group) {
        case RvKindGroup::Homes:
            if (rate == 2) {
                const int d = Set(10867) ? 10867 : 10900;
                return Before(d, {4, 1, 1}) ? "(特)" : "";
            }
            return rate == 3 ? Special(true) : "";
        case RvKindGroup::Renovations: return rate == 2 || rate == 3 ? "(特)" : "";
        case RvKindGroup::QuakeProof: return rate == 3 ? Special(false) : "";
        default: return "";
        }
    }

    // The marks of the 10 % rate: by the first portion's dates when it has
    // a residence start date, else by the second portion's; the homes
    // (withFourth) have a last step "(特)" before Reiwa 4.
    CString Special(bool withFourth)
    {
        const bool v = Num(10946) == CCmxIsValueBCD(1);
        if (!Set(10867)) {
            if (!Set(10900))
                return "";
            if (Before(10907, {2, 12, 1}) && In(10900, {3, 1, 1}, {3, 12, 31}) && v)
                return "(特特)";
            if (Before(10900, {5, 1, 1}) && After(10907, {2, 12, 1}) && Before(10907, {3, 12, 1}))
                return Num(10918) >= CCmxIsValueBCD("50") ? "(特特)" : "(特特特)";
            if (Before(10900, {3, 1, 1}))
                return "(特特)";
            return withFourth && Before(10900, {4, 1, 1}) ? "(特)" : "";
        }
        const int k = Num(10881).GetInt();
        const bool laterKinds = k >= 2 && k <= 4;
        if (v && In(10867, {3, 1, 1}, {3, 12, 31}) &&
            ((k == 1 && Before(10874, {2, 10, 1})) || (laterKinds && Before(10874, {2, 12, 1}))))
            return "(特特)";
        const bool kind1 = k == 1 && After(10874, {2, 10, 1}) && Before(10874, {3, 10, 1});
        const bool kinds24 = laterKinds && After(10874, {2, 12, 1}) && Before(10874, {3, 12, 1});
        const bool before5 = Before(10867, {5, 1, 1});
        // The homes compare the first date with Reiwa 5 for kind 1 only;
        // the quake-proofed homes for every kind.
        const bool window = withFourth ? (kind1 && before5) || kinds24 : before5 && (kind1 || kinds24);
        if (window)
            return Num(10886) >= CCmxIsValueBCD("50") ? "(特特)" : "(特特特)";
        if (Before(10867, {3, 1, 1}))
            return "(特特)";
        return withFourth && Before(10867, {4, 1, 1}) ? "(特)" : "";
    }

    // --- the salary withholding statements ---------------------------------------------------------

    CString FromStatements(int dateItem, int codeItem)
    {
        if (!HousingCredit() || RvAxChkSinkokusyoKubun(200) != 0 || RvAxChkSinkokusyoKubun(3011) == 0)
            return CString();
        const int rows = CIDObject::zGetArraySize(Id(17588));
        for (int s = 0; s < rows; ++s) {
            if (!(NumAt(17588, s) >= CCmxIsValueBCD(1)))
                continue;
            const CCmxIsValueFmDate date = CIDObject::zGetDateValue(Id(dateItem), s);
            const int code = NumAt(codeItem, s).GetInt();
            if (date.IsNull() || code == 0)
                return CString();
            const bool listed = code > 0 && code < static_cast<int>(std::size(kStatementCodes));
            const RvStatementCode marks = listed ? kStatementCodes[code] : RvStatementCode{"", ""};
            return CString(marks.prefix) + date.GetFormat("ＷＷYY年MM月DD日", 1, 0, 0) + "居住開始" + marks.suffix;
        }
        return CString();
    }
};

}  // namespace

#include "DataModel/forms/returns/SISX/SISX_200_Provisions.items.inc"
