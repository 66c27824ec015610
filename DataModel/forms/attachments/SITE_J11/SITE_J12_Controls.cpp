// Sheet 2 of the housing-loan credit statement: sheet 1's limited year-end
// balance, turned into the credit of the chosen credit kind. One control per
// kind (one for the kinds 10 and 13) clears its amounts and writes the line
// that the move-in year and the codes select: the balance times the line's
// rate, cut to whole hundreds and capped. The three renovation kinds split a
// balance of at most 10,000,000 into the specified part at 2 % and the rest
// at 1 %. Sheet 1's credit amount 11008 adds the results up.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"

#include <initializer_list>

namespace {

// What the conditions of a credit line ask of sheet 1. Each figure is read
// when a condition asks for it, so that a control reads only what its read
// list names.
class RvJ12Case {
public:
    explicit RvJ12Case(const CCmxIsValueBCD& balance) : m_Balance(balance) {}

    // The acquisition code, the special code (empty reads 0) and the
    // tax-rate code (-1 while empty).
    int k() const { return CIDObject::zGetBCDValue(10881, 0).GetInt(); }
    int s() const { return CIDObject::zGetBCDValue(10946, 0).GetInt(); }
    int c() const { return RvxGetShohizeiRitsuSentaku(10941, 0); }
    static bool In(int code, std::initializer_list<int> codes)
    {
        for (int each : codes)
            if (code == each)
                return true;
        return false;
    }

    // The date of item id lies from 1 January of era-5 year `from` to 31
    // December of era-5 year `to`.
    static bool Years(int id, int from, int to)
    {
        return RvxRangeDateCheck(id, 0, CMX_GENGO_REIWA, from, 1, 1, CMX_GENGO_REIWA, to, 12, 31) == 1;
    }
    // The earlier years: 2015 (era 4 year 27) to 2021 (era 5 year 3).
    static bool Earlier(int id)
    {
        return RvxRangeDateCheck(id, 0, CMX_GENGO_HEISEI, 27, 1, 1, CMX_GENGO_REIWA, 3, 12, 31) == 1;
    }
    // The further dates' windows: 1 October 2020 to 30 September 2021, and
    // 1 December 2020 to 30 November 2021.
    static bool October(int id)
    {
        return RvxRangeDateCheck(id, 0, CMX_GENGO_REIWA, 2, 10, 1, CMX_GENGO_REIWA, 3, 9, 30) == 1;
    }
    static bool December(int id)
    {
        return RvxRangeDateCheck(id, 0, CMX_GENGO_REIWA, 2, 12, 1, CMX_GENGO_REIWA, 3, 11, 30) == 1;
    }
    static bool HasDate(int id) { return !CIDObject::zGetDateValue(id, 0).IsNull(); }

    const CCmxIsValueBCD& Balance() const { return m_Balance; }

private:
    CCmxIsValueBCD m_Balance;
};

// --- the conditions of the lines ------------------------------------------------------------------

// The newest year for a new dwelling without a special code.
bool RvJ12NewYear6(const RvJ12Case& x) { return RvJ12Case::Years(10867, 6, 6) && RvJ12Case::In(x.k(), {1, 3}) && x.s() == 0; }
// Years 4 and 5, or year 6 with a special code: kind 1 and kind 10 (year 5
// for new dwellings only).
bool RvJ12Years4To6Raised(const RvJ12Case& x)
{
    if (RvJ12Case::Years(10867, 4, 4))
        return RvJ12Case::In(x.k(), {1, 2, 3});
    if (RvJ12Case::Years(10867, 5, 5))
        return RvJ12Case::In(x.k(), {1, 3});
    if (RvJ12Case::Years(10867, 6, 6))
        return RvJ12Case::In(x.k(), {1, 3}) && RvJ12Case::In(x.s(), {7, 8, 9});
    return false;
}
// The same for kinds 3 and 4: years 4 and 5 for every acquisition code 1 to 3.
bool RvJ12Years4To5OrRaised(const RvJ12Case& x)
{
    if (RvJ12Case::Years(10867, 4, 5))
        return RvJ12Case::In(x.k(), {1, 2, 3});
    if (RvJ12Case::Years(10867, 6, 6))
        return RvJ12Case::In(x.k(), {1, 3}) && RvJ12Case::In(x.s(), {7, 8, 9});
    return false;
}
// Kind 5: year 6 for a new dwelling, whatever the special code.
bool RvJ12NewYear6AnySpecial(const RvJ12Case& x) { return RvJ12Case::Years(10867, 6, 6) && RvJ12Case::In(x.k(), {1, 3}); }
// Kind 5: year 4 for acquisition codes 1 to 3, year 5 for new dwellings.
bool RvJ12Years4To5(const RvJ12Case& x)
{
    if (RvJ12Case::Years(10867, 4, 4))
        return RvJ12Case::In(x.k(), {1, 2, 3});
    if (RvJ12Case::Years(10867, 5, 5))
        return RvJ12Case::In(x.k(), {1, 3});
    return false;
}
// Acquisition code 4 in years 4 to 6.
bool RvJ12Code4(const RvJ12Case& x) { return RvJ12Case::Years(10867, 4, 6) && x.k() == 4; }
// Acquisition code 4 in years 4 to 6, or, without a dwelling date, the
// extension's date in years 4 to 6.
bool RvJ12Code4OrExtension(const RvJ12Case& x)
{
    if (RvJ12Case::HasDate(10867))
        return RvJ12Case::Years(10867, 4, 6) && x.k() == 4;
    return RvJ12Case::Years(10900, 4, 6);
}
// The earlier years of the dwelling's date, or else of the extension's.
bool RvJ12EarlierEither(const RvJ12Case&) { return RvJ12Case::Earlier(10867) || RvJ12Case::Earlier(10900); }
bool RvJ12EarlierRaisedRate(const RvJ12Case& x) { return RvJ12Case::Earlier(10867) && RvJ12Case::In(x.c(), {2, 3, 4}); }
bool RvJ12EarlierPlainRate(const RvJ12Case& x) { return RvJ12Case::Earlier(10867) && RvJ12Case::In(x.c(), {0, 1}); }
bool RvJ12EitherRaisedRate(const RvJ12Case& x) { return RvJ12EarlierEither(x) && RvJ12Case::In(x.c(), {2, 3, 4}); }
bool RvJ12EitherPlainRate(const RvJ12Case& x) { return RvJ12EarlierEither(x) && RvJ12Case::In(x.c(), {0, 1}); }
// Kind 2: year 4 at tax-rate code 3, the further date in the window of the
// acquisition code.
bool RvJ12Kind2(const RvJ12Case& x)
{
    if (!RvJ12Case::Years(10867, 4, 4) || x.c() != 3)
        return false;
    const int k = x.k();
    return (k == 1 && RvJ12Case::October(10874)) || (k == 2 && RvJ12Case::December(10874));
}
// Kinds 6 and 11: as kind 2 with the acquisition codes 2 to 4 in the
// December window; without a dwelling date, the extension in year 4 at
// code 3 with its further date in the December window.
bool RvJ12Kind6(const RvJ12Case& x)
{
    if (RvJ12Case::HasDate(10867)) {
        if (!RvJ12Case::Years(10867, 4, 4) || x.c() != 3)
            return false;
        const int k = x.k();
        return (k == 1 && RvJ12Case::October(10874)) || (RvJ12Case::In(k, {2, 3, 4}) && RvJ12Case::December(10874));
    }
    return RvJ12Case::Years(10900, 4, 4) && x.c() == 3 && RvJ12Case::December(10907);
}

// --- the chain controls ---------------------------------------------------------------------------

// One line: while the condition holds, the balance times the rate, cut to
// whole hundreds and at most the cap, goes into the target.
struct RvJ12Line {
    bool (*condition)(const RvJ12Case&);
    const char* rate;
    const char* cap;
    int target;
};
// The lines of one kind code in their order; with `onlyFirst` the control
// stops after the first line whatever it gives.
struct RvJ12Kind {
    int code;  // ended by -1
    const RvJ12Line* lines;
    bool onlyFirst = false;
};

// A chain control: clears its targets (-1-ended), then, while the credit
// kind 11038 is one of its kinds and the balance 11118 holds a value, tries
// the kind's lines in order and stops at the first that gives an amount.
class CRvJ12Chain : public CRvCalc<CCmxIDCtrl> {
public:
    CRvJ12Chain(const CRvIdMap& map, int id, const int* reads, const RvJ12Kind* kinds, const int* targets)
        : CRvCalc(map), m_Kinds(kinds), m_Targets(targets)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        for (const int* t = m_Targets; *t != -1; ++t)
            CIDObject::zClearValue(Id(*t), 0);
        const int code = Num(11038).GetInt();
        const RvJ12Case x(Num(11118));
        if (x.Balance().IsNull())
            return 1;
        for (const RvJ12Kind* kind = m_Kinds; kind->code != -1; ++kind) {
            if (kind->code != code)
                continue;
            for (const RvJ12Line* line = kind->lines; line->condition; ++line) {
                // With a balance, a line whose condition holds always gives
                // an amount: the control stops there.
                const bool holds = line->condition(x);
                if (holds) {
                    CCmxIsValueBCD amount = CmxRoundBCD(x.Balance() * CCmxIsValueBCD(line->rate), 2, CMX_ROUND_DOWN);
                    const CCmxIsValueBCD cap(line->cap);
                    if (amount > cap)
                        amount = cap;
                    CIDObject::zSetBCDValue(Id(line->target), 0, amount);
                }
                if (holds || kind->onlyFirst)
                    return 1;
            }
            return 1;
        }
        return 1;
    }

private:
    const RvJ12Kind* m_Kinds;
    const int* m_Targets;
};

// Kind 1: long-life and other new dwellings.
inline constexpr RvJ12Line kRvJ12Kind1[] = {
    {RvJ12NewYear6, "0.007", "315000", 11119},         {RvJ12Years4To6Raised, "0.007", "350000", 11121},
    {RvJ12Code4, "0.007", "210000", 11123},            {RvJ12EarlierRaisedRate, "0.01", "500000", 11125},
    {RvJ12EarlierPlainRate, "0.01", "300000", 11127},  {nullptr, nullptr, nullptr, -1},
};
inline constexpr RvJ12Kind kRvJ12Tyouki[] = {{1, kRvJ12Kind1}, {-1, nullptr}};
inline constexpr int kRvJ12TyoukiTargets[] = {11119, 11121, 11123, 11125, 11127, -1};

inline constexpr RvJ12Line kRvJ12Kind2[] = {{RvJ12Kind2, "0.01", "500000", 11130}, {nullptr, nullptr, nullptr, -1}};
inline constexpr RvJ12Kind kRvJ12Nintei[] = {{2, kRvJ12Kind2}, {-1, nullptr}};
inline constexpr int kRvJ12NinteiTargets[] = {11130, -1};

inline constexpr RvJ12Line kRvJ12Kind3[] = {
    {RvJ12NewYear6, "0.007", "245000", 11133},
    {RvJ12Years4To5OrRaised, "0.007", "315000", 11135},
    {RvJ12Code4, "0.007", "210000", 11137},
    {nullptr, nullptr, nullptr, -1},
};
inline constexpr RvJ12Kind kRvJ12ZEH[] = {{3, kRvJ12Kind3}, {-1, nullptr}};
inline constexpr int kRvJ12ZEHTargets[] = {11133, 11135, 11137, -1};

inline constexpr RvJ12Line kRvJ12Kind4[] = {
    {RvJ12NewYear6, "0.007", "210000", 11140},
    {RvJ12Years4To5OrRaised, "0.007", "280000", 11142},
    {RvJ12Code4, "0.007", "210000", 11144},
    {nullptr, nullptr, nullptr, -1},
};
inline constexpr RvJ12Kind kRvJ12Shoene[] = {{4, kRvJ12Kind4}, {-1, nullptr}};
inline constexpr int kRvJ12ShoeneTargets[] = {11140, 11142, 11144, -1};

inline constexpr RvJ12Line kRvJ12Kind5[] = {
    {RvJ12NewYear6AnySpecial, "0.007", "140000", 11147}, {RvJ12Years4To5, "0.007", "210000", 11149},
    {RvJ12Code4OrExtension, "0.007", "140000", 11151},   {RvJ12EitherRaisedRate, "0.01", "400000", 11153},
    {RvJ12EitherPlainRate, "0.01", "200000", 11155},     {nullptr, nullptr, nullptr, -1},
};
inline constexpr RvJ12Kind kRvJ12Tekiyou[] = {{5, kRvJ12Kind5}, {-1, nullptr}};
inline constexpr int kRvJ12TekiyouTargets[] = {11147, 11149, 11151, 11153, 11155, -1};

inline constexpr RvJ12Line kRvJ12Kind6[] = {{RvJ12Kind6, "0.01", "400000", 11158}, {nullptr, nullptr, nullptr, -1}};
inline constexpr RvJ12Kind kRvJ12TekiyouA[] = {{6, kRvJ12Kind6}, {-1, nullptr}};
inline constexpr int kRvJ12TekiyouATargets[] = {11158, -1};

// Kinds 13 (one line only) and 10: the earthquake-disaster cases.
inline constexpr RvJ12Line kRvJ12Kind13[] = {{RvJ12NewYear6, "0.009", "405000", 11184}, {nullptr, nullptr, nullptr, -1}};
inline constexpr RvJ12Line kRvJ12Kind10[] = {
    {RvJ12Years4To6Raised, "0.009", "450000", 11186},
    {RvJ12Code4OrExtension, "0.009", "270000", 11188},
    {RvJ12EarlierEither, "0.012", "600000", 11190},
    {nullptr, nullptr, nullptr, -1},
};
inline constexpr RvJ12Kind kRvJ12Sinsai[] = {{13, kRvJ12Kind13, true}, {10, kRvJ12Kind10}, {-1, nullptr}};
inline constexpr int kRvJ12SinsaiTargets[] = {11184, 11186, 11188, 11190, -1};

inline constexpr RvJ12Line kRvJ12Kind11[] = {{RvJ12Kind6, "0.012", "600000", 11193}, {nullptr, nullptr, nullptr, -1}};
inline constexpr RvJ12Kind kRvJ12SinsaiA[] = {{11, kRvJ12Kind11}, {-1, nullptr}};
inline constexpr int kRvJ12SinsaiATargets[] = {11193, -1};

// --- the renovation controls ----------------------------------------------------------------------

// A renovation control: clears its triples, then, for its kind, while one of
// its cost lines lies above 500,000 and the extension's date 10900 lies in
// 2020 or 2021, writes the balance used T (the balance, at most
// 10,000,000), the specified part S (11005, never below 0) and the credit
// C = (T - S) x 1 % + S x 2 %, cut to whole hundreds and capped. Kinds 7 and
// 8 take their triple and cap by the tax-rate code (2 to 4: the first,
// 125,000; 0 or 1: the second, 120,000; none for another code); kind 9 has
// one triple at 125,000.
struct RvJ12Renovation {
    int kind;
    const int* costs;      // -1-ended; one of them must lie above 500,000
    int raised[3];         // the triple for the tax-rate codes 2 to 4 (kind 9: always)
    int plain[3];          // the triple for the codes 0 and 1; {-1} for kind 9
};

class CRvJ12RenovationCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    CRvJ12RenovationCtrl(const CRvIdMap& map, int id, const int* reads, const RvJ12Renovation& data)
        : CRvCalc(map), m_Data(&data)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const RvJ12Renovation& d = *m_Data;
        for (int i = 0; i < 3; ++i) {
            CIDObject::zClearValue(Id(d.raised[i]), 0);
            if (d.plain[0] != -1)
                CIDObject::zClearValue(Id(d.plain[i]), 0);
        }
        if (Num(11038).GetInt() != d.kind)
            return 1;
        const CCmxIsValueBCD threshold("500000");
        bool above = false;
        for (const int* cost = d.costs; *cost != -1; ++cost) {
            const CCmxIsValueBCD line = Num(*cost);
            above = above || (!line.IsNull() && !(line <= threshold));
        }
        if (!above)
            return 1;
        if (!RvJ12Case::Years(Id(10900), 2, 3))
            return 1;
        const int* triple = d.raised;
        CCmxIsValueBCD cap("125000");
        if (d.plain[0] != -1) {
            const int c = RvxGetShohizeiRitsuSentaku(Id(10941), 0);
            if (RvJ12Case::In(c, {0, 1})) {
                triple = d.plain;
                cap = CCmxIsValueBCD("120000");
            } else if (!RvJ12Case::In(c, {2, 3, 4})) {
                return 1;
            }
        }
        CCmxIsValueBCD used = Num(11118);
        const CCmxIsValueBCD most("10000000");
        if (used > most)
            used = most;
        CCmxIsValueBCD special = Num(11005);
        if (!special.IsNull() && special < CCmxIsValueBCD(0))
            special = CCmxIsValueBCD(0);
        CCmxIsValueBCD rest = used - special;
        if (!rest.IsNull() && rest < CCmxIsValueBCD(0))
            rest = CCmxIsValueBCD(0);
        CCmxIsValueBCD credit;
        if (!special.IsNull() || !rest.IsNull()) {
            credit = CmxRoundBCD(rest * CCmxIsValueBCD("0.01") + special * CCmxIsValueBCD("0.02"), 2, CMX_ROUND_DOWN);
            if (credit > cap)
                credit = cap;
        }
        CIDObject::zSetBCDValue(Id(triple[0]), 0, used);
        CIDObject::zSetBCDValue(Id(triple[1]), 0, special);
        CIDObject::zSetBCDValue(Id(triple[2]), 0, credit);
        return 1;
    }

private:
    const RvJ12Renovation* m_Data;
};

inline constexpr int kRvJ12Kind7Costs[] = {10991, -1};
inline constexpr int kRvJ12Kind8Costs[] = {10993, 10995, 10999, -1};
inline constexpr int kRvJ12Kind9Costs[] = {10997, -1};
inline constexpr RvJ12Renovation kRvJ12Koreisha = {7, kRvJ12Kind7Costs, {11161, 11162, 11163}, {11165, 11166, 11167}};
inline constexpr RvJ12Renovation kRvJ12Dannetsu = {8, kRvJ12Kind8Costs, {11170, 11171, 11172}, {11174, 11175, 11176}};
inline constexpr RvJ12Renovation kRvJ12Tasetai = {9, kRvJ12Kind9Costs, {11179, 11180, 11181}, {-1, -1, -1}};

// --- the items ------------------------------------------------------------------------------------

// Sheet 1's limited balance, never below 0.
RV_ITEM(CRvSITE_J12_00020, CRvChain<CCmxIDCalcPlusNumber>, 11118, (10990), "+");

RV_ITEM(CRvSITE_J12_Tyouki_Ctrl, CRvJ12Chain, 11129, (11038, 11118, 10867, 10941, 10881, 10946), kRvJ12Tyouki,
        kRvJ12TyoukiTargets);
RV_ITEM(CRvSITE_J12_Nintei_Ctrl, CRvJ12Chain, 11132, (11038, 11118, 10867, 10874, 10941, 10881), kRvJ12Nintei,
        kRvJ12NinteiTargets);
RV_ITEM(CRvSITE_J12_ZEH_Ctrl, CRvJ12Chain, 11139, (11038, 11118, 10867, 10881, 10946), kRvJ12ZEH, kRvJ12ZEHTargets);
RV_ITEM(CRvSITE_J12_Shoene_Ctrl, CRvJ12Chain, 11146, (11038, 11118, 10867, 10881, 10946), kRvJ12Shoene,
        kRvJ12ShoeneTargets);
RV_ITEM(CRvSITE_J12_Tekiyou_Ctrl, CRvJ12Chain, 11157, (11038, 11118, 10881, 10867, 10900, 10941), kRvJ12Tekiyou,
        kRvJ12TekiyouTargets);
RV_ITEM(CRvSITE_J12_Tekiyou_Ctrl_A, CRvJ12Chain, 11160, (11038, 11118, 10867, 10874, 10900, 10907, 10941, 10881),
        kRvJ12TekiyouA, kRvJ12TekiyouATargets);
RV_ITEM(CRvSITE_J12_Koreisha_Ctrl, CRvJ12RenovationCtrl, 11169, (11038, 10900, 10991, 10941, 11118, 11005),
        kRvJ12Koreisha);
RV_ITEM(CRvSITE_J12_Dannetsu_Ctrl, CRvJ12RenovationCtrl, 11178, (11038, 10900, 10993, 10995, 10941, 11118, 11005, 10999),
        kRvJ12Dannetsu);
RV_ITEM(CRvSITE_J12_Tasetai_Ctrl, CRvJ12RenovationCtrl, 11183, (11038, 10900, 10997, 11005, 11118), kRvJ12Tasetai);
RV_ITEM(CRvSITE_J12_Sinsai_Ctrl, CRvJ12Chain, 11192, (11038, 11118, 10867, 10900, 10881, 10946), kRvJ12Sinsai,
        kRvJ12SinsaiTargets);
RV_ITEM(CRvSITE_J12_Sinsai_Ctrl_A, CRvJ12Chain, 11195, (11038, 11118, 10867, 10874, 10900, 10907, 10881, 10941),
        kRvJ12SinsaiA, kRvJ12SinsaiATargets);

}  // namespace

#include "DataModel/forms/attachments/SITE_J11/SITE_J12_Controls.items.inc"
