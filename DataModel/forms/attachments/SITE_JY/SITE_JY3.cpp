// Page 3 of the land and building transfer breakdown (sheet kind 230): per
// property, the purchases of the land and the building with their subtotals,
// the building's depreciation equivalent and the acquisition cost, the
// transfer expenses, and the transfer income in three columns by the
// separately taxed income kind. Every item is a row item of the property's
// row (the three row groups are members of the property rows of page 1).
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/forms/attachments/SITE_JY/SITE_JY_Kinds.h"
#include "DataModel/helpers/choices/RvInitialValues.h"

namespace {

// A column's amount while its income kind is chosen. Reads (the column's
// kind choice, amounts...): the sum of the amounts in their order (null only
// when all are null) while the kind holds any code but "選択なし"; else null.
class CRvJY3WhenChosen : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
protected:
    CRvJY3WhenChosen(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!RvJyKindChosen(ReadAt(0), GetIdx()))
            return 1;
        m_Value = GetBCDValue(ReadAt(1));
        for (int i = 2; i < ReadCount(); ++i)
            m_Value = m_Value + GetBCDValue(ReadAt(i));
        return 1;
    }
};

// --- depreciation -----------------------------------------------------------------------------------------

// The depreciation equivalent of the building: ((P × 0.9) × R) × Y cut to the
// yen, held at the cap P × 0.95 cut to the yen (P the building subtotal, R the
// rate, Y the years). Null only while P, R and Y are all null; otherwise a
// null among them counts as 0. The subtotal is read twice, as the form lists it.
class CRvSITE_JY3_41090 : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 12974;
    static constexpr int kReads[] = {12969, 12972, 12973, 12969, -1};
    explicit CRvSITE_JY3_41090(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD p = Num(12969);
        const CCmxIsValueBCD r = Num(12972);
        const CCmxIsValueBCD y = Num(12973);
        if (p.IsNull() && r.IsNull() && y.IsNull())
            return 1;
        const CCmxIsValueBCD product = CmxRoundBCD(((p.NullToZero() * CCmxIsValueBCD("0.9")) * r.NullToZero()) *
                                                       y.NullToZero(),
                                                   0, CMX_ROUND_DOWN);
        const CCmxIsValueBCD cap = CmxRoundBCD(Num(12969).NullToZero() * CCmxIsValueBCD("0.95"), 0, CMX_ROUND_DOWN);
        m_Value = product > cap ? cap : product;
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvSITE_JY3_41090(*m_Map); }
};

// --- the columns ------------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_JY3_42440, CRvEraText<CRvRows<CIDInputCalcString>>, 12902, (12898));
RV_ITEM(CRvSITE_JY3_42450, CRvEraText<CRvRows<CIDInputCalcString>>, 12914, (12910));
RV_ITEM(CRvSITE_JY3_42460, CRvEraText<CRvRows<CIDInputCalcString>>, 12926, (12922));
RV_ITEM(CRvSITE_JY3_40920, CRvChain<CRvRows<CIDCalcNumber>>, 12928, (12903, 12915, 12927), "+++");
RV_ITEM(CRvSITE_JY3_42470, CRvEraText<CRvRows<CIDInputCalcString>>, 12938, (12934));
RV_ITEM(CRvSITE_JY3_42480, CRvEraText<CRvRows<CIDInputCalcString>>, 12950, (12946));
RV_ITEM(CRvSITE_JY3_42490, CRvEraText<CRvRows<CIDInputCalcString>>, 12962, (12958));
RV_ITEM(CRvSITE_JY3_41005, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12964, (12980), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY3_41015, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12965, (12981), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY3_41025, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12966, (12982), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY3_41035, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12967, (12983), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY3_41045, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 12968, (12984), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY3_41050, CRvChain<CRvRows<CIDCalcNumber>>, 12969, (12939, 12951, 12963), "+++");
RV_ITEM(CRvSITE_JY3_41055, CRvInput<CRvRows<CIDInputBOOL>>, 12970, (), RvxGetHyoujunInitValue);
RV_ITEM(CRvSITE_JY3_41060, CRvCopy<CRvRows<CIDInputCalcNumber>>, 12971, (12969));
RV_ITEM(CRvSITE_JY3_41100, CRvChain<CRvRows<CIDInputCalcNumber>>, 12975, (12928, 12969, 12974), "++-", RvFloorAtZero);
RV_ITEM(CRvSITE_JY3_41104, CRvFixedText<CRvRows<CIDCalcString>>, 12977, (12976), kRvJyFrame);
RV_ITEM(CRvSITE_JY3_D3530_Sentaku1, CRvInput<CRvRows<CIDInputBOOL>>, 12980, (), RvxGetMokuzouInitValue);
RV_ITEM(CRvSITE_JY3_D3530_Sentaku2, CRvInput<CRvRows<CIDInputBOOL>>, 12981, (), RvxGetMokotuInitValue);
RV_ITEM(CRvSITE_JY3_D3530_Sentaku3, CRvInput<CRvRows<CIDInputBOOL>>, 12982, (), RvxGetTekotuInitValue);
RV_ITEM(CRvSITE_JY3_D3530_Sentaku4, CRvInput<CRvRows<CIDInputBOOL>>, 12983, (), RvxGetKinzokuInitValue);
RV_ITEM(CRvSITE_JY3_D3530_Sentaku5, CRvInput<CRvRows<CIDInputBOOL>>, 12984, (), RvxGetKouzouSonotaInitValue);
RV_ITEM(CRvSITE_JY3_41370, CRvChain<CRvRows<CIDInputCalcNumber>>, 13029, (12996, 13006, 13017, 13028), "++++");
RV_ITEM(CRvSITE_JY3_41374, CRvFixedText<CRvRows<CIDCalcString>>, 13031, (13030), kRvJyFrame);
RV_ITEM(CRvSITE_JY3_D3700_00010_Sel1, CRvInput<CRvRows<CIDInputNumber>>, 13035, (), RvJyKindInitial);
RV_ITEM(CRvSITE_JY3_41840, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13036, (13035), RvJyKindCode, kRvJyShortTerm);
RV_ITEM(CRvSITE_JY3_41850, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13037, (13035), RvJyKindCode, kRvJyLongTerm);
RV_ITEM(CRvSITE_JY3_41860_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 13038, (), RvInitial(false));
RV_ITEM(CRvSITE_JY3_41860, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13039, (13038), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY3_41870_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 13040, (), RvInitial(false));
RV_ITEM(CRvSITE_JY3_41870, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13041, (13040), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY3_42400, CRvCopy<CRvRows<CIDCalcBOOL>>, 13043, (13042));
// The proceeds of page 2 while the column's income kind is chosen.
RV_ITEM(CRvSITE_JY3_41910, CRvJY3WhenChosen, 13049, (13035, 12842));
// The acquisition cost, the additional expense amount and the transfer
// expenses while the column's income kind is chosen.
RV_ITEM(CRvSITE_JY3_41950, CRvJY3WhenChosen, 13053, (13035, 12975, 12979, 13029));
RV_ITEM(CRvSITE_JY3_41970, CRvChain<CRvRows<CIDInputCalcNumber>>, 13055, (13049, 13051, 13053), "+--");
RV_ITEM(CRvSITE_JY3_42010, CRvGainLessDeduction<CRvRows<CIDInputCalcNumber>>, 13059, (13055, 13057));
RV_ITEM(CRvSITE_JY3_D3700_00010_Sel2, CRvInput<CRvRows<CIDInputNumber>>, 13060, (), RvJyKindInitial);
RV_ITEM(CRvSITE_JY3_42030, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13061, (13060), RvJyKindCode, kRvJyShortTerm);
RV_ITEM(CRvSITE_JY3_42040, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13062, (13060), RvJyKindCode, kRvJyLongTerm);
RV_ITEM(CRvSITE_JY3_42050_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 13063, (), RvInitial(false));
RV_ITEM(CRvSITE_JY3_42050, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13064, (13063), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY3_42060_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 13065, (), RvInitial(false));
RV_ITEM(CRvSITE_JY3_42060, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13066, (13065), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY3_42410, CRvCopy<CRvRows<CIDCalcBOOL>>, 13068, (13067));
// The proceeds of page 2 while the column's income kind is chosen.
RV_ITEM(CRvSITE_JY3_42100, CRvJY3WhenChosen, 13074, (13060, 12842));
// The acquisition cost, the additional expense amount and the transfer
// expenses while the column's income kind is chosen.
RV_ITEM(CRvSITE_JY3_42140, CRvJY3WhenChosen, 13078, (13060, 12975, 12979, 13029));
RV_ITEM(CRvSITE_JY3_42160, CRvChain<CRvRows<CIDInputCalcNumber>>, 13080, (13074, 13076, 13078), "+--");
RV_ITEM(CRvSITE_JY3_42200, CRvGainLessDeduction<CRvRows<CIDInputCalcNumber>>, 13084, (13080, 13082));
RV_ITEM(CRvSITE_JY3_D3700_00010_Sel3, CRvInput<CRvRows<CIDInputNumber>>, 13085, (), RvJyKindInitial);
RV_ITEM(CRvSITE_JY3_42220, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13086, (13085), RvJyKindCode, kRvJyShortTerm);
RV_ITEM(CRvSITE_JY3_42230, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13087, (13085), RvJyKindCode, kRvJyLongTerm);
RV_ITEM(CRvSITE_JY3_42240_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 13088, (), RvInitial(false));
RV_ITEM(CRvSITE_JY3_42240, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13089, (13088), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY3_42250_Sentaku, CRvInput<CRvRows<CIDInputBOOL>>, 13090, (), RvInitial(false));
RV_ITEM(CRvSITE_JY3_42250, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 13091, (13090), RvTest::IsTrue);
RV_ITEM(CRvSITE_JY3_42420, CRvCopy<CRvRows<CIDCalcBOOL>>, 13093, (13092));
// The proceeds of page 2 while the column's income kind is chosen.
RV_ITEM(CRvSITE_JY3_42290, CRvJY3WhenChosen, 13099, (13085, 12842));
// The acquisition cost, the additional expense amount and the transfer
// expenses while the column's income kind is chosen.
RV_ITEM(CRvSITE_JY3_42330, CRvJY3WhenChosen, 13103, (13085, 12975, 12979, 13029));
RV_ITEM(CRvSITE_JY3_42350, CRvChain<CRvRows<CIDInputCalcNumber>>, 13105, (13099, 13101, 13103), "+--");
RV_ITEM(CRvSITE_JY3_42390, CRvGainLessDeduction<CRvRows<CIDInputCalcNumber>>, 13109, (13105, 13107));

// The texts of the income-kind list, row i the text of position i.
RV_ITEM(CRvSITE_JY3_D3700_00010_List, CRvListText<CRvRows<CIDCalcString>>, 13034, (), RvJyKindText);

// --- rows -------------------------------------------------------------------------------------------------

// The parts of the dates, no members of the row groups: each follows its date's rows.
RV_ITEM(CRvSITE_JY3_12898, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12898, (), 12897, 0);
RV_ITEM(CRvSITE_JY3_12899, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12899, (), 12897);
RV_ITEM(CRvSITE_JY3_12900, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12900, (), 12897);
RV_ITEM(CRvSITE_JY3_12901, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12901, (), 12897);
RV_ITEM(CRvSITE_JY3_12910, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12910, (), 12909, 0);
RV_ITEM(CRvSITE_JY3_12911, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12911, (), 12909);
RV_ITEM(CRvSITE_JY3_12912, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12912, (), 12909);
RV_ITEM(CRvSITE_JY3_12913, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12913, (), 12909);
RV_ITEM(CRvSITE_JY3_12922, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12922, (), 12921, 0);
RV_ITEM(CRvSITE_JY3_12923, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12923, (), 12921);
RV_ITEM(CRvSITE_JY3_12924, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12924, (), 12921);
RV_ITEM(CRvSITE_JY3_12925, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12925, (), 12921);
RV_ITEM(CRvSITE_JY3_12934, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12934, (), 12933, 0);
RV_ITEM(CRvSITE_JY3_12935, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12935, (), 12933);
RV_ITEM(CRvSITE_JY3_12936, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12936, (), 12933);
RV_ITEM(CRvSITE_JY3_12937, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12937, (), 12933);
RV_ITEM(CRvSITE_JY3_12946, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12946, (), 12945, 0);
RV_ITEM(CRvSITE_JY3_12947, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12947, (), 12945);
RV_ITEM(CRvSITE_JY3_12948, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12948, (), 12945);
RV_ITEM(CRvSITE_JY3_12949, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12949, (), 12945);
RV_ITEM(CRvSITE_JY3_12958, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12958, (), 12957, 0);
RV_ITEM(CRvSITE_JY3_12959, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12959, (), 12957);
RV_ITEM(CRvSITE_JY3_12960, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12960, (), 12957);
RV_ITEM(CRvSITE_JY3_12961, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12961, (), 12957);
RV_ITEM(CRvSITE_JY3_12992, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 12992, (), 12991, 0);
RV_ITEM(CRvSITE_JY3_12993, CRvDatePart<CRvRows<CCmxIDInputNen>>, 12993, (), 12991);
RV_ITEM(CRvSITE_JY3_12994, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 12994, (), 12991);
RV_ITEM(CRvSITE_JY3_12995, CRvDatePart<CRvRows<CCmxIDInputHi>>, 12995, (), 12991);
RV_ITEM(CRvSITE_JY3_13002, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13002, (), 13001, 0);
RV_ITEM(CRvSITE_JY3_13003, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13003, (), 13001);
RV_ITEM(CRvSITE_JY3_13004, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13004, (), 13001);
RV_ITEM(CRvSITE_JY3_13005, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13005, (), 13001);
RV_ITEM(CRvSITE_JY3_13013, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13013, (), 13012, 0);
RV_ITEM(CRvSITE_JY3_13014, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13014, (), 13012);
RV_ITEM(CRvSITE_JY3_13015, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13015, (), 13012);
RV_ITEM(CRvSITE_JY3_13016, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13016, (), 13012);
RV_ITEM(CRvSITE_JY3_13024, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 13024, (), 13023, 0);
RV_ITEM(CRvSITE_JY3_13025, CRvDatePart<CRvRows<CCmxIDInputNen>>, 13025, (), 13023);
RV_ITEM(CRvSITE_JY3_13026, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 13026, (), 13023);
RV_ITEM(CRvSITE_JY3_13027, CRvDatePart<CRvRows<CCmxIDInputHi>>, 13027, (), 13023);

RV_GROUP(CRvSITE_JY3_Mei1_Struct, 12986,
         (12893, 12894, 12895, 12896, 12902, 12897, 12903, 12904, 12905, 12906, 12907, 12908, 12914, 12909,
          12915, 12916, 12917, 12918, 12919, 12920, 12921, 12926, 12927, 12928, 12929, 12930, 12931, 12932,
          12938, 12933, 12939, 12940, 12941, 12942, 12943, 12944, 12945, 12950, 12951, 12952, 12953, 12954,
          12955, 12956, 12957, 12962, 12963, 12964, 12965, 12966, 12967, 12968, 12969, 12970, 12971, 12972,
          12973, 12974, 12975, 12976, 12977, 12978, 12979, 12980, 12981, 12982, 12983, 12984, 12985));
RV_GROUP(CRvSITE_JY3_Mei2_Struct, 13033,
         (12987, 12988, 12989, 12990, 12991, 12996, 12997, 12998, 12999, 13000, 13001, 13006, 13007, 13008,
          13009, 13010, 13011, 13012, 13017, 13018, 13019, 13020, 13021, 13022, 13023, 13028, 13029, 13030,
          13031, 13032));
RV_GROUP(CRvSITE_JY3_Mei3_Struct, 13111,
         (13035, 13036, 13037, 13038, 13039, 13040, 13041, 13044, 13045, 13046, 13047, 13048, 13049, 13050,
          13051, 13052, 13053, 13054, 13055, 13056, 13057, 13058, 13059, 13060, 13061, 13062, 13063, 13064,
          13065, 13066, 13069, 13070, 13071, 13072, 13073, 13074, 13075, 13076, 13077, 13078, 13079, 13080,
          13081, 13082, 13083, 13084, 13085, 13086, 13087, 13088, 13089, 13090, 13091, 13094, 13095, 13096,
          13097, 13098, 13099, 13100, 13101, 13102, 13103, 13104, 13105, 13106, 13107, 13108, 13109, 13043,
          13068, 13093, 13042, 13067, 13092, 13110));

}  // namespace

RV_MAKE(12897, CCmxIDGrowGroupDate, RV_ID(12898), RV_ID(12899), RV_ID(12900), RV_ID(12901))
RV_MAKE(12909, CCmxIDGrowGroupDate, RV_ID(12910), RV_ID(12911), RV_ID(12912), RV_ID(12913))
RV_MAKE(12921, CCmxIDGrowGroupDate, RV_ID(12922), RV_ID(12923), RV_ID(12924), RV_ID(12925))
RV_MAKE(12933, CCmxIDGrowGroupDate, RV_ID(12934), RV_ID(12935), RV_ID(12936), RV_ID(12937))
RV_MAKE(12945, CCmxIDGrowGroupDate, RV_ID(12946), RV_ID(12947), RV_ID(12948), RV_ID(12949))
RV_MAKE(12957, CCmxIDGrowGroupDate, RV_ID(12958), RV_ID(12959), RV_ID(12960), RV_ID(12961))
RV_MAKE(12972, CCmxIDGrowInputZeroNum, 1, 3, 1, 0, 1)
RV_MAKE(12985, CCmxIDGrowAutoNumber, 0)
RV_MAKE(12991, CCmxIDGrowGroupDate, RV_ID(12992), RV_ID(12993), RV_ID(12994), RV_ID(12995))
RV_MAKE(13001, CCmxIDGrowGroupDate, RV_ID(13002), RV_ID(13003), RV_ID(13004), RV_ID(13005))
RV_MAKE(13012, CCmxIDGrowGroupDate, RV_ID(13013), RV_ID(13014), RV_ID(13015), RV_ID(13016))
RV_MAKE(13023, CCmxIDGrowGroupDate, RV_ID(13024), RV_ID(13025), RV_ID(13026), RV_ID(13027))
RV_MAKE(13032, CCmxIDGrowAutoNumber, 0)
RV_MAKE(13042, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13067, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13092, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(13110, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_JY/SITE_JY3.items.inc"
