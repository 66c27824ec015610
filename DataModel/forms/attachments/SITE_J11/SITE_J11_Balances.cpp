// Sheet 1 of the housing-loan credit statement: the year-end balances of the
// four columns (E dwelling, F land, G dwelling and land, H extension). Each
// column sums the year-end balance certificates chosen for it, takes the
// taxpayer's share and balance from the joint-debt annex when the transfer
// choice sends the annex there, keeps the smaller of that balance and the
// net acquisition amount, and gives the balance that counts: the counted
// balance times the residential ratio. The limited total 10990 adds the four
// results. Two controls switch the certificate balances and the annex items
// between input and calculation.
#include "DataModel/forms/attachments/SITE_J11/SITE_J11_Rules.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "fields/IDModeScope.h"

namespace {

// The modes the balance items start in: the certificate balances are
// entered by hand until the certificates are selected; the annex items
// calculate.
inline constexpr RvIC kByHand = {IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED};
inline constexpr RvIC kFixedCalc = {IDC_IC_CALC_FIXED, IDC_IC_CALC_FIXED};

// Where a column's certificate sum needs the extension's move-in date 10900.
enum class RvJ11Move { Any, NoExtension, Extension };

// The certificate sum of a column, in modes 3 and 4: the year-end balance
// (18148, or 18125 while 18148 is empty) of every certificate row whose
// transfer code 18117 is 0 (an empty code is not) and that is checked in
// one of the column's check columns. Null while no row counts, and while the
// extension's date does not fit the column.
class CRvJ11Certificates : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvJ11Certificates(const CRvIdMap& map, int id, const int* reads, RvJ11Move move, int check, int orCheck = -1)
        : CRvCalc(map, kByHand), m_Move(move), m_Check(check), m_OrCheck(orCheck)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (m_Move != RvJ11Move::Any) {
            const bool extension = !Date(10900).IsNull();
            if ((m_Move == RvJ11Move::NoExtension) == extension)
                return 1;
        }
        int rows = 0;
        {
            CIDModeScope quiet(CIDModeScope::IDException, 0);
            rows = CIDObject::zGetArraySize(Id(18163));
        }
        CCmxIsValueBCD sum;
        for (int row = 0; row < rows; ++row) {
            const CCmxIsValueBCD code = NumAt(18117, row);
            if (code.IsNull() || code != CCmxIsValueBCD(0))
                continue;
            if (!RvIsTrue(Id(m_Check), row) && (m_OrCheck < 0 || !RvIsTrue(Id(m_OrCheck), row)))
                continue;
            const CCmxIsValueBCD counted = NumAt(18148, row);
            sum += counted.IsNull() ? NumAt(18125, row) : counted;
        }
        m_Value = sum;
        return 1;
    }

private:
    RvJ11Move m_Move;
    int m_Check;
    int m_OrCheck;
};

// 1 when the transfer choice 11034 sends the annex to the column of the code
// (1 E, 2 F, 3 G, 4 H); an empty choice sends it nowhere.
bool RvJ11AnnexHere(int choice, int column) { return RvxGetFuhyouTenkiSentaku(choice, 0) == column; }

// The taxpayer's share of a column's loan in percent. Reads (11092, the
// certificate sum, 11034, 11090), in modes 3 and 4: without an annex balance
// 100 while the certificate sum holds a value; with one, the annex's share
// in the column the transfer choice names, else null.
class CRvJ11AnnexShare : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvJ11AnnexShare(const CRvIdMap& map, int id, const int* reads, int column)
        : CRvCalc(map, kFixedCalc), m_Column(column)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (CIDObject::zGetBCDValue(ReadAt(0), 0).IsNull()) {
            if (!CIDObject::zGetBCDValue(ReadAt(1), 0).IsNull())
                m_Value = CCmxIsValueBCD("100");
        } else if (RvJ11AnnexHere(ReadAt(2), m_Column)) {
            m_Value = CIDObject::zGetBCDValue(ReadAt(3), 0);
        }
        return 1;
    }

private:
    int m_Column;
};

// A column's balance after the annex. Reads (11092, the certificate sum,
// 11034), in modes 3 and 4: without an annex balance the certificate sum;
// with one, the annex balance in the column the transfer choice names, else
// null.
class CRvJ11AnnexBalance : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvJ11AnnexBalance(const CRvIdMap& map, int id, const int* reads, int column)
        : CRvCalc(map, kFixedCalc), m_Column(column)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD annex = CIDObject::zGetBCDValue(ReadAt(0), 0);
        if (annex.IsNull())
            m_Value = CIDObject::zGetBCDValue(ReadAt(1), 0);
        else if (RvJ11AnnexHere(ReadAt(2), m_Column))
            m_Value = annex;
        return 1;
    }

private:
    int m_Column;
};

// The balance that counts of columns E, F and H. Reads (counted balance,
// ratio): null while either is null, else balance x ratio / 100, raised to
// the next whole yen by the base after the rule.
class CRvJ11Result : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    CRvJ11Result(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
    {
        Register(id, reads);
        Init(0, CMX_ROUND_UP);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD balance = CIDObject::zGetBCDValue(ReadAt(0), 0);
        const CCmxIsValueBCD ratio = CIDObject::zGetBCDValue(ReadAt(1), 0);
        if (!balance.IsNull() && !ratio.IsNull())
            m_Value = balance * ratio / CCmxIsValueBCD("100");
        return 1;
    }
};

// Whether the dwelling's ratio 10956 and the land's 10966 agree: equal (both
// null included), or one null and the other 0.
bool RvJ11RatiosAgree(const CCmxIsValueBCD& dwelling, const CCmxIsValueBCD& land)
{
    const CCmxIsValueBCD zero(0);
    if (dwelling.IsNull() || land.IsNull())
        return (dwelling.IsNull() && land.IsNull()) || (dwelling.IsNull() && land == zero) ||
               (land.IsNull() && dwelling == zero);
    return dwelling == land;
}

// --- column E: dwelling only -------------------------------------------------------------------

RV_ITEM(CRvSITE_J11_00330, CRvJ11Certificates, 10950, (10900, 18117, 18163, 18119, 18148, 18125),
        RvJ11Move::NoExtension, 18119);
RV_ITEM(CRvSITE_J11_00340, CRvJ11AnnexShare, 10951, (11092, 10950, 11034, 11090), 1);
RV_ITEM(CRvSITE_J11_00342_Prn, CRvJ11Whole, 10952, (10951));
RV_ITEM(CRvSITE_J11_00344_Prn, CRvJ11Decimals, 10953, (10951), 2, RvJ11Sign::Positive);
RV_ITEM(CRvSITE_J11_00350, CRvJ11AnnexBalance, 10954, (11092, 10950, 11034), 1);
RV_ITEM(CRvSITE_J11_00360, CRvCap<CIDCalcNumber>, 10955, (10927, 10954), RvChainPlain);
RV_ITEM(CRvSITE_J11_00380, CRvJ11Result, 10959, (10955, 10956));

// --- column F: land only -------------------------------------------------------------------------

RV_ITEM(CRvSITE_J11_00390, CRvJ11Certificates, 10960, (18117, 18163, 18121, 18148, 18125), RvJ11Move::Any, 18121);
RV_ITEM(CRvSITE_J11_00400, CRvJ11AnnexShare, 10961, (11092, 10960, 11034, 11090), 2);
RV_ITEM(CRvSITE_J11_00402_Prn, CRvJ11Whole, 10962, (10961));
RV_ITEM(CRvSITE_J11_00404_Prn, CRvJ11Decimals, 10963, (10961), 2, RvJ11Sign::Positive);
RV_ITEM(CRvSITE_J11_00410, CRvJ11AnnexBalance, 10964, (11092, 10960, 11034), 2);
RV_ITEM(CRvSITE_J11_00420, CRvCap<CIDCalcNumber>, 10965, (10932, 10964), RvChainPlain);
RV_ITEM(CRvSITE_J11_00440, CRvJ11Result, 10969, (10965, 10966));

// --- column G: dwelling and land ----------------------------------------------------------------

RV_ITEM(CRvSITE_J11_00450, CRvJ11Certificates, 10970, (10900, 18117, 18163, 18123, 18148, 18125),
        RvJ11Move::NoExtension, 18123);
RV_ITEM(CRvSITE_J11_00460, CRvJ11AnnexShare, 10971, (11092, 10970, 11034, 11090), 3);
RV_ITEM(CRvSITE_J11_00462_Prn, CRvJ11Whole, 10972, (10971));
RV_ITEM(CRvSITE_J11_00464_Prn, CRvJ11Decimals, 10973, (10971), 2, RvJ11Sign::Positive);
RV_ITEM(CRvSITE_J11_00470, CRvJ11AnnexBalance, 10974, (11092, 10970, 11034), 3);

// The counted balance of column G: the smaller of the net total 10935 and
// the balance after the annex 10974; while E's or F's counted balance holds
// a value (and 10974 does), the net total less those two instead of 10935.
class CRvSITE_J11_00480 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10975;
    static constexpr int kReads[] = {10935, 10955, 10965, 10974, -1};
    explicit CRvSITE_J11_00480(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD balance = Num(10974);
        if (balance.IsNull() || (Num(10955).IsNull() && Num(10965).IsNull()))
            m_Value = RvxGetSmalKingaku(Num(10935), balance);
        else
            m_Value = RvxGetSmalKingaku((Num(10935) - Num(10955)) - Num(10965), balance);
        return 1;
    }
};

// The balance that counts of column G. While the two ratios agree, the
// counted balance 10975 times the ratio 10976 / 100; else the counted
// balance split by the net amounts of the dwelling 10927 and of the land
// 10932 in the net total 10935, each part times its own ratio (10956,
// 10966) / 100. Each part is formed product first, balance x ratio x net
// / (net total x 100), and any remainder of the exact share raised to the
// next whole yen.
class CRvSITE_J11_00500 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10979;
    static constexpr int kReads[] = {10956, 10966, 10975, 10976, 10927, 10932, 10935, -1};
    explicit CRvSITE_J11_00500(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD balance = Num(10975);
        const CCmxIsValueBCD hundred("100");
        if (RvJ11RatiosAgree(Num(10956), Num(10966))) {
            const CCmxIsValueBCD ratio = Num(10976);
            if (!balance.IsNull() && !ratio.IsNull())
                m_Value = CmxRoundBCD(balance * ratio / hundred, 0, CMX_ROUND_UP);
            return 1;
        }
        m_Value = Part(balance, Num(10927), Num(10956)) + Part(balance, Num(10932), Num(10966));
        return 1;
    }

private:
    CCmxIsValueBCD Part(const CCmxIsValueBCD& balance, const CCmxIsValueBCD& net, const CCmxIsValueBCD& ratio)
    {
        const CCmxIsValueBCD total = Num(10935);
        if (balance.IsNull() || net.IsNull() || total.IsNull() || ratio.IsNull() || total == CCmxIsValueBCD(0))
            return CCmxIsValueBCD();
        return CmxMulDivBCD(balance * ratio, net, total * CCmxIsValueBCD("100"), 0, CMX_ROUND_UP);
    }
};

// --- column H: extension -----------------------------------------------------------------------

RV_ITEM(CRvSITE_J11_00510, CRvJ11Certificates, 10980, (10900, 18117, 18163, 18119, 18123, 18148, 18125),
        RvJ11Move::Extension, 18119, 18123);
RV_ITEM(CRvSITE_J11_00520, CRvJ11AnnexShare, 10981, (11092, 10980, 11034, 11090), 4);
RV_ITEM(CRvSITE_J11_00522_Prn, CRvJ11Whole, 10982, (10981));
RV_ITEM(CRvSITE_J11_00524_Prn, CRvJ11Decimals, 10983, (10981), 2, RvJ11Sign::Positive);
RV_ITEM(CRvSITE_J11_00530, CRvJ11AnnexBalance, 10984, (11092, 10980, 11034), 4);
RV_ITEM(CRvSITE_J11_00540, CRvCap<CIDCalcNumber>, 10985, (10940, 10984), RvChainPlain);
RV_ITEM(CRvSITE_J11_00560, CRvJ11Result, 10989, (10985, 10986));

// --- the transfer choice, the locks and the mode controls ---------------------------------------

RV_ITEM(CRvSITE_J11_D3590_Sentaku, CRvInput<CIDInputNumber>, 11034, (), RvxGetFuhyouTenkiInitValue);
RV_ITEM(CRvSITE_J11_D3590_List, CRvListText<CIDCalcString>, 11033, (), RvxGetFuhyouTenkiString);

// TRUE while the annex has no balance.
RV_ITEM(CRvSITE_J11_Disable, CRvFlagOf<CIDCalcBOOL>, 11029, (11092), RvTest::NotEmpty, true);

// TRUE while the annex has no balance or the transfer choice is not 0
// (entered by hand); an empty choice counts as not 0.
class CRvSITE_J11_4to5_Lock : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 11030;
    static constexpr int kReads[] = {11092, 11034, -1};
    explicit CRvSITE_J11_4to5_Lock(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool locked = Num(11092).IsNull() || RvxGetFuhyouTenkiSentaku(Id(11034), 0) != 0;
        m_Value = CCmxIsValueBOOL(locked ? 1 : 0);
        return 1;
    }
};

// The certificate balances calculate (mode 3) while the certificates' form
// kind 3081 is selected, a balance the user switched to input staying so;
// otherwise they are entered by hand (mode 1), emptied on the change.
int RvJ11CertificateState(const int*) { return RvAxChkSinkokusyoKubun(3081) == 1 ? 0 : 1; }
inline constexpr RvModeTarget kCertificateTargets[] = {
    {10950, {IDC_IC_CALC, IDC_IC_INPUT_FIXED, 0}},
    {10960, {IDC_IC_CALC, IDC_IC_INPUT_FIXED, 0}},
    {10970, {IDC_IC_CALC, IDC_IC_INPUT_FIXED, 0}},
    {10980, {IDC_IC_CALC, IDC_IC_INPUT_FIXED, 0}},
    {-1, {}},
};
inline constexpr RvModeSwitch kCertificateSwitch = {RvJ11CertificateState, kCertificateTargets};
RV_ITEM(CRvSITE_J11_Rendo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 11028, (375, 371), kCertificateSwitch);

// The shares and balances after the annex calculate (mode 4) unless the
// annex has a balance and the transfer choice is 0; then they are entered
// by hand (mode 1), emptied on the change. Reads (11034, 11092).
int RvJ11AnnexState(const int* reads)
{
    const bool byHand =
        !CIDObject::zGetBCDValue(reads[1], 0).IsNull() && RvxGetFuhyouTenkiSentaku(reads[0], 0) == 0;
    return byHand ? 1 : 0;
}
inline constexpr RvModeTarget kAnnexTargets[] = {
    {10951, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}}, {10954, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}},
    {10961, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}}, {10964, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}},
    {10971, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}}, {10974, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}},
    {10981, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}}, {10984, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}},
    {-1, {}},
};
inline constexpr RvModeSwitch kAnnexSwitch = {RvJ11AnnexState, kAnnexTargets, RvModeRule::Force};
RV_ITEM(CRvSITE_J11_4to5_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 11031, (11034, 11092), kAnnexSwitch);

}  // namespace

#include "DataModel/forms/attachments/SITE_J11/SITE_J11_Balances.items.inc"
