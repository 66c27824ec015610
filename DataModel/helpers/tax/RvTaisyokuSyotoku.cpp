#include "DataModel/helpers/tax/RvTaisyokuSyotoku.h"

#include "fields/IDObject.h"

namespace {

enum : int {
    kIdKingaku = 3247,        // revenue of all retirement allowances
    kIdTankiKingaku = 3237,   // revenue of short-term allowances
    kIdYakuinKingaku = 3242,  // revenue of specified-officer allowances
    kIdTankiKoujo = 8302,     // deduction for the short-term allowances
    kIdYakuinKoujo = 8304,    // deduction for the specified-officer allowances
    kIdKoujo = 8306,          // retirement income deduction in total
};

const CCmxIsValueBCD& ShortLimit()
{
    static const CCmxIsValueBCD limit("3000000");
    return limit;
}

const CCmxIsValueBCD& ShortLimitHalf()
{
    static const CCmxIsValueBCD half("1500000");
    return half;
}

CCmxIsValueBCD Half(const CCmxIsValueBCD& x)
{
    return CmxRoundBCD(x / CCmxIsValueBCD("2"), 0, CMX_ROUND_DOWN).MinusToZero();
}

// Short-term allowances: halved up to 3,000,000, the part above counted whole.
CCmxIsValueBCD Short(const CCmxIsValueBCD& x)
{
    if (x <= ShortLimit())
        return Half(x);
    return ShortLimitHalf() + (x - ShortLimit());
}

CCmxIsValueBCD Pos(const CCmxIsValueBCD& x) { return x.MinusToZero(); }

// The two halves of a shortfall: truncated and raised, adding up to it.
CCmxIsValueBCD H0(const CCmxIsValueBCD& f) { return CmxRoundBCD(f / CCmxIsValueBCD("2"), 0, CMX_ROUND_DOWN); }
CCmxIsValueBCD H1(const CCmxIsValueBCD& f) { return CmxRoundBCD(f / CCmxIsValueBCD("2"), 0, CMX_ROUND_UP); }

CCmxIsValueBCD Read(int id) { return CIDObject::zGetBCDValue(id, 0); }

}  // namespace

void RvxGetTaisyokuSyotokuKingaku(CCmxIsValueBCD& general, CCmxIsValueBCD& shortTerm, CCmxIsValueBCD& officer)
{
    general.Clear();
    shortTerm.Clear();
    officer.Clear();

    const CCmxIsValueBCD K = Read(kIdKingaku);
    const CCmxIsValueBCD S = Read(kIdTankiKingaku);
    const CCmxIsValueBCD Y = Read(kIdYakuinKingaku);
    const CCmxIsValueBCD DS = Read(kIdTankiKoujo);
    const CCmxIsValueBCD DY = Read(kIdYakuinKoujo);
    const CCmxIsValueBCD D = Read(kIdKoujo);

    const CCmxIsValueBCD G = (K - S - Y).MinusToZero();
    const CCmxIsValueBCD DG = D - DY - DS;
    const CCmxIsValueBCD total = G + Y + S - D;
    const CCmxIsValueBCD zero(0);

    if (K.IsNull() && S.IsNull() && Y.IsNull())
        return;

    if (S.IsNull() && Y.IsNull()) {  // general allowances only
        general = Half(G - D);
        return;
    }
    if (K == S && Y.IsNull()) {  // short-term only
        shortTerm = Short(S - D);
        return;
    }
    if (K == Y && S.IsNull()) {  // specified officers only
        officer = Pos(Y - D);
        return;
    }

    if (Y.IsNull()) {  // general and short-term
        const CCmxIsValueBCD rest = D - DS;
        if (G < rest && S >= DS) {
            general = zero;
            shortTerm = Short(S + G - D);
        } else if (G < rest) {
            general = Half(G - rest);
            shortTerm = Short(S - DS);
        } else if (S < DS) {
            general = Half(G - (D - S));
            shortTerm = zero;
        } else {
            general = Half(G - rest);
            shortTerm = Short(S - DS);
        }
        return;
    }

    if (S.IsNull()) {  // general and specified officers
        const CCmxIsValueBCD rest = D - DY;
        if (G < rest && Y >= DY) {
            general = zero;
            officer = Pos(G + Y - D);
        } else if (G < rest) {
            general = Half(G - rest);
            officer = Pos(Y - DY);
        } else if (Y < DY) {
            general = Half(G - (D - Y));
            officer = zero;
        } else {
            general = Half(G - rest);
            officer = Pos(Y - DY);
        }
        return;
    }

    if (K == S + Y) {  // short-term and specified officers
        const CCmxIsValueBCD rest = D - DY;
        if (S < rest && Y >= DY) {
            shortTerm = zero;
            officer = Pos(Y + S - D);
        } else if (S < rest) {
            shortTerm = Short(S - rest);
            officer = Pos(Y - DY);
        } else if (Y < DY) {
            shortTerm = Short(Y + S - D);
            officer = zero;
        } else {
            shortTerm = Short(S - rest);
            officer = Pos(Y - DY);
        }
        return;
    }

    // All three kinds. A kind short of its own deduction passes the
    // shortfall on to the other two, the truncated half to the first of them
    // (in the order general, short-term, officer) and the raised half to the
    // second; a kind that cannot take its half leaves the total to the other.
    if (G < DG) {
        const CCmxIsValueBCD F = DG - G;
        const CCmxIsValueBCD h0 = H0(F);
        const CCmxIsValueBCD h1 = H1(F);
        general = zero;
        if (S >= DS && Y >= DY) {
            const bool shortTakes = S - DS >= h0;
            const bool officerTakes = Y - DY >= h1;
            if (shortTakes && !officerTakes) {
                shortTerm = Short(total);
                officer = zero;
            } else if (!shortTakes && officerTakes) {
                shortTerm = zero;
                officer = Pos(total);
            } else {
                shortTerm = Short(S - DS - h0);
                officer = Pos(Y - DY - h1);
            }
        } else if (S >= DS) {
            shortTerm = Short(total);
            officer = zero;
        } else if (Y >= DY) {
            shortTerm = zero;
            officer = Pos(total);
        } else {
            general = Half(G - DG);
            shortTerm = Short(S - DS);
            officer = Pos(Y - DY);
        }
        return;
    }

    if (S < DS) {
        const CCmxIsValueBCD F = DS - S;
        const CCmxIsValueBCD h0 = H0(F);
        const CCmxIsValueBCD h1 = H1(F);
        shortTerm = zero;
        if (Y >= DY) {
            const bool generalTakes = G - DG >= h0;
            const bool officerTakes = Y - DY >= h1;
            if (generalTakes && !officerTakes) {
                general = Half(total);
                officer = zero;
            } else if (!generalTakes && officerTakes) {
                general = zero;
                officer = Pos(total);
            } else {
                general = Half(G - DG - h0);
                officer = Pos(Y - DY - h1);
            }
        } else {
            general = Half(total);
            officer = zero;
        }
        return;
    }

    if (Y < DY) {
        const CCmxIsValueBCD F = DY - Y;
        const CCmxIsValueBCD h0 = H0(F);
        const CCmxIsValueBCD h1 = H1(F);
        officer = zero;
        const bool generalTakes = G - DG >= h0;
        const bool shortTakes = S - DS >= h1;
        if (generalTakes && !shortTakes) {
            general = Half(total);
            shortTerm = zero;
        } else if (!generalTakes && shortTakes) {
            general = zero;
            shortTerm = Short(total);
        } else {
            general = Half(G - DG - h0);
            shortTerm = Short(S - DS - h1);
        }
        return;
    }

    general = Half(G - DG);
    shortTerm = Short(S - DS);
    officer = Pos(Y - DY);
}
