#include "DataModel/helpers/tax/RvJyuminzeiKoujo.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "fields/IDObject.h"
#include "values/CmxIsValueBOOL.h"

namespace {

CCmxIsValueBCD Read(int id) { return CIDObject::zGetBCDValue(id, 0); }

bool IsSeireiShitei() { return CIDObject::zGetBOOLValue(36, 0) == 1; }

// 0 in place of a set negative amount; null stays null.
CCmxIsValueBCD ClampZero(const CCmxIsValueBCD& value)
{
    return (!value.IsNull() && value < CCmxIsValueBCD(0)) ? CCmxIsValueBCD(0) : value;
}

// High and low rates of the three kinds of dividend for one share and one
// kind of residence.
struct HaitouRates {
    const char* high[3];
    const char* low[3];
};

// Municipal designated, municipal other, prefectural designated, prefectural other.
const HaitouRates kHaitouRates[4] = {
    {{"0.0224", "0.0112", "0.0056"}, {"0.0112", "0.0056", "0.0028"}},
    {{"0.016", "0.008", "0.004"}, {"0.008", "0.004", "0.002"}},
    {{"0.0056", "0.0028", "0.0014"}, {"0.0028", "0.0014", "0.0007"}},
    {{"0.012", "0.006", "0.003"}, {"0.006", "0.003", "0.0015"}},
};

// The special credit's ratio where the taxpayer has a taxable separately
// taxed income: 90 % less the income tax's rate of its category times 1.021
// (with the special reconstruction income tax), the 2024 figures of the
// Local Tax Act's supplementary provisions (each article as its art. 5-5
// reads it).
constexpr const char* kSpecialCreditRatioShortTermGeneral2024 = "0.5937";   // suppl. art. 35 (income tax 30 %)
constexpr const char* kSpecialCreditRatioShortTermReduced2024 = "0.74685";  // suppl. art. 35 (reduced, 15 %)
constexpr const char* kSpecialCreditRatioLongTerm2024 = "0.74685";          // suppl. art. 34 (15 %)
constexpr const char* kSpecialCreditRatioListedDividends2024 = "0.74685";   // suppl. art. 33-2 (15 %)
constexpr const char* kSpecialCreditRatioShares2024 = "0.74685";            // suppl. art. 35-2, 35-2-2 (15 %)
constexpr const char* kSpecialCreditRatioFutures2024 = "0.74685";           // suppl. art. 35-4 (15 %)

// A separately taxed income of the tax calculation sheet, by its taxable
// amount, and the special credit's ratio it brings.
struct SeparateRatio {
    int taxable;
    const char* ratio;
};

const SeparateRatio kSeparateRatios[] = {
    {14701, kSpecialCreditRatioShortTermGeneral2024},  // short-term transfers, general
    {14703, kSpecialCreditRatioShortTermReduced2024},  // short-term transfers, reduced
    {14704, kSpecialCreditRatioLongTerm2024},          // long-term transfers
    {14711, kSpecialCreditRatioShares2024},            // share transfers, both kinds
    {14716, kSpecialCreditRatioListedDividends2024},   // listed dividends
    {14718, kSpecialCreditRatioFutures2024},           // futures
};

// The special credit's ratio h of the aggregate, forestry and retirement
// incomes (null when there is none), lowered to the ratio of each
// separately taxed income that has a taxable amount above 0: the lowest
// ratio that applies. Null only while neither gives one.
CCmxIsValueBCD LowestWithSeparateIncomes(CCmxIsValueBCD h)
{
    const CCmxIsValueBCD zero(0);
    for (const SeparateRatio& income : kSeparateRatios) {
        const CCmxIsValueBCD taxable = Read(income.taxable);
        if (taxable.IsNull() || taxable <= zero)
            continue;
        const CCmxIsValueBCD ratio(income.ratio);
        h = h.IsNull() ? ratio : RvxGetSmalKingaku(h, ratio);
    }
    return h;
}

}  // namespace

CCmxIsValueBCD RvxGetHaitouKoujoJyu(RvKazeiHyoujyunPattern pattern)
{
    CCmxIsValueBCD result;
    const bool shitei = IsSeireiShitei();
    if ((Read(14669) + Read(14670)).IsNull())
        return result;

    const CCmxIsValueBCD taxable = Read(14698) + Read(14699) + Read(14704) + Read(14711) + Read(14716) + Read(14718);
    const CCmxIsValueBCD kind2 = Read(7874);
    const CCmxIsValueBCD kind3 = Read(7875);
    const CCmxIsValueBCD amounts[3] = {Read(7878) + Read(14670), kind2, kind3};
    const CCmxIsValueBCD band("10000000");
    // The part of the taxable income above the band that each kind's
    // dividends are stacked under: kind 1 under kinds 2 and 3, kind 2 under 3.
    const CCmxIsValueBCD excess[3] = {taxable - kind2 - kind3 - band, taxable - kind3 - band, taxable - band};

    const HaitouRates& rates = kHaitouRates[(pattern != 0 ? 0 : 2) + (shitei ? 0 : 1)];
    CCmxIsValueBCD sum;
    for (int k = 0; k < 3; ++k) {
        const CCmxIsValueBCD e = ClampZero(excess[k]);
        const CCmxIsValueBCD high = ClampZero(amounts[k] - e);
        sum = sum + (high * CCmxIsValueBCD(rates.high[k]) + (amounts[k] - high) * CCmxIsValueBCD(rates.low[k]));
    }
    result = CmxRoundBCD(sum, 0, CMX_ROUND_UP);
    return result;
}

CCmxIsValueBCD RvxGetKihukinTokureiWariai(CCmxIsValueBCD amount)
{
    struct Row {
        const char* threshold;
        const char* ratio;
    };
    const Row rows[] = {
        {"40000001", "0.44055"}, {"18000001", "0.4916"}, {"9000001", "0.56307"}, {"6950001", "0.66517"},
        {"3300001", "0.6958"},   {"1950001", "0.7979"},  {"0", "0.84895"},
    };
    if (amount.IsNull())
        return CCmxIsValueBCD();
    for (const Row& row : rows)
        if (amount >= CCmxIsValueBCD(row.threshold))
            return CCmxIsValueBCD(row.ratio);
    return CCmxIsValueBCD();
}

CCmxIsValueBCD RvxGetKihukinZeigakuKoujoJyu(RvKihukinZeigakuKoujoJyuPattern pattern)
{
    CCmxIsValueBCD result;
    const bool municipal = pattern == 0;
    const bool shitei = IsSeireiShitei();

    // The donation amounts of the return form in use: form A (code 0) or else B.
    const bool formB = RvxGetSinkokuKubunSentaku(5, 0) != 0;
    const CCmxIsValueBCD L = Read(formB ? 9472 : 8814);
    const CCmxIsValueBCD K = Read(formB ? 9473 : 8815);
    const CCmxIsValueBCD J = Read(formB ? 9475 : 8817);
    const CCmxIsValueBCD I = Read(formB ? 9474 : 8816);
    if (L.IsNull() && K.IsNull() && J.IsNull() && I.IsNull())
        return result;

    const CCmxIsValueBCD zero(0);
    const CCmxIsValueBCD floor("2000");

    // Basic credit: donations up to 30 % of the total income, less 2,000.
    CCmxIsValueBCD cap = Read(7761);
    if (!cap.IsNull()) {
        cap = cap * CCmxIsValueBCD("0.3");
        if (cap < zero)
            cap = zero;
    }
    cap = CmxRoundBCD(cap, 0, CMX_ROUND_UP);
    const CCmxIsValueBCD base = ClampZero(RvxGetSmalKingaku(municipal ? L + K + J : L + K + I, cap) - floor);
    const char* basicRate = municipal ? (shitei ? "0.08" : "0.06") : (shitei ? "0.02" : "0.04");
    const CCmxIsValueBCD basic = CmxRoundBCD(base * CCmxIsValueBCD(basicRate), 0, CMX_ROUND_UP);

    // Special credit, for the hometown donations (L) only.
    CCmxIsValueBCD special;
    if (!L.IsNull()) {
        const CCmxIsValueBCD taxable = Read(14698);
        CCmxIsValueBCD o;
        if (!taxable.IsNull())
            o = taxable - Read(7813);
        CCmxIsValueBCD m = Read(14720);
        if (!m.IsNull())
            m = m / CCmxIsValueBCD("5");
        const CCmxIsValueBCD l = Read(14722);

        CCmxIsValueBCD h;
        if (o.IsNull() && m.IsNull() && l.IsNull()) {
            // no ratio
        } else if (!o.IsNull() && o >= zero) {
            h = RvxGetKihukinTokureiWariai(o);
        } else if (!o.IsNull() && m.IsNull() && l.IsNull()) {
            h = CCmxIsValueBCD("0.90");
        } else if (!m.IsNull() && !l.IsNull()) {
            h = RvxGetSmalKingaku(RvxGetKihukinTokureiWariai(m), RvxGetKihukinTokureiWariai(l));
        } else if (!m.IsNull()) {
            h = RvxGetKihukinTokureiWariai(m);
        } else {
            h = RvxGetKihukinTokureiWariai(l);
        }
        h = LowestWithSeparateIncomes(h);

        if (!h.IsNull()) {
            const CCmxIsValueBCD d = CmxRoundBCD(ClampZero(L - floor) * h, 0, CMX_ROUND_UP);
            CCmxIsValueBCD c = Read(14779) - Read(14781);
            if (!c.IsNull()) {
                c = c * CCmxIsValueBCD("0.2");
                if (c < zero)
                    c = zero;
                c = CmxRoundBCD(c, 0, CMX_ROUND_UP);
            }
            const CCmxIsValueBCD b = RvxGetSmalKingaku(d, c);
            // The special credit is split 4 : 1 (designated city) or 3 : 2
            // between the shares; the municipal share is truncated and the
            // prefectural share raised, so that the two add up to b.
            const int fifths = municipal ? (shitei ? 4 : 3) : (shitei ? 1 : 2);
            special = CmxRoundBCD(b * CCmxIsValueBCD(fifths) / CCmxIsValueBCD("5"), 0,
                                  municipal ? CMX_ROUND_DOWN : CMX_ROUND_UP);
        }
    }

    result = basic + special;
    return result;
}
