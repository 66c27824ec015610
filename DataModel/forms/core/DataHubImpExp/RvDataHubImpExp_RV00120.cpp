// The DataHub exchange items of forms RV00120 to RV01260 and ZE00020 to
// ZE20040: their row groups with a member class, and the single items.
//
// Nothing of the data model reads these items; they are filled and read as
// the records of their models.
#include "DataModel/forms/kit/RvKit.h"

#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// The member classes and the single items hold what the exchange brings in:
// each starts in its given mode (1 input and fixed, 2 input, 3 calculated)
// and its calculation keeps the value, whatever the mode.

// Member classes.
RV_ITEM(CRvDataHubImpExp_RV00700S01_00050, CRvKeep<CRvRows<CIDInputCalcString>>, 16058, (),
        RvIC{IDC_IC_CALC, IDC_IC_CALC});

// Single items.
RV_ITEM(CRvDataHubImpExp_RV00930F01_00050, CRvKeep<CIDInputCalcNumber>, 15921, ());
RV_ITEM(CRvDataHubImpExp_RV00930F01_00080, CRvKeep<CIDInputCalcNumber>, 15924, ());
RV_ITEM(CRvDataHubImpExp_RV00930F01_00130, CRvKeep<CIDInputCalcNumber>, 15929, ());
RV_ITEM(CRvDataHubImpExp_RV00930F01_00160, CRvKeep<CIDInputCalcNumber>, 15932, ());
RV_ITEM(CRvDataHubImpExp_RV00930F01_00210, CRvKeep<CIDInputCalcNumber>, 15935, ());
RV_ITEM(CRvDataHubImpExp_RV00930F01_00220, CRvKeep<CIDInputCalcNumber>, 15936, ());
RV_ITEM(CRvDataHubImpExp_ZE00020F01_00020, CRvKeep<CIDInputCalcNumber>, 16272, ());
RV_ITEM(CRvDataHubImpExp_ZE00020F01_00030, CRvKeep<CIDInputCalcNumber>, 16273, ());
RV_ITEM(CRvDataHubImpExp_ZE00020F01_00040, CRvKeep<CIDInputCalcNumber>, 16274, ());
RV_ITEM(CRvDataHubImpExp_ZE00020F01_00050, CRvKeep<CIDInputCalcNumber>, 16275, ());
RV_ITEM(CRvDataHubImpExp_ZE10040F01_00070, CRvKeep<CIDInputCalcNumber>, 16285, ());
RV_ITEM(CRvDataHubImpExp_ZE10040F01_00080, CRvKeep<CIDInputCalcNumber>, 16286, ());
RV_ITEM(CRvDataHubImpExp_ZE10040F01_00090, CRvKeep<CIDInputCalcNumber>, 16287, ());
RV_ITEM(CRvDataHubImpExp_ZE10040F01_00100, CRvKeep<CIDInputCalcNumber>, 16288, ());
RV_ITEM(CRvDataHubImpExp_ZE20040F01_00070, CRvKeep<CIDInputCalcNumber>, 16290, ());
RV_ITEM(CRvDataHubImpExp_ZE20040F01_00080, CRvKeep<CIDInputCalcNumber>, 16291, ());
RV_ITEM(CRvDataHubImpExp_ZE20040F01_00090, CRvKeep<CIDInputCalcNumber>, 16292, ());
RV_ITEM(CRvDataHubImpExp_ZE20040F01_00100, CRvKeep<CIDInputCalcNumber>, 16293, ());

// Row groups, with their members in the order they register.
RV_GROUP(CRvDataHubImpExp_RV00980A08_Struct, 16135,
         (16111, 16112, 16113, 16114, 16115, 16116, 16117, 16118, 16119, 16120, 16121, 16122, 16123, 16124, 16125,
          16126, 16127, 16128, 16129, 16130, 16131, 16132, 16133, 16134));
RV_GROUP(CRvDataHubImpExp_RV00120A02_Struct, 15918, (15912, 15913, 15914, 15915, 15916, 15917));
RV_GROUP(CRvDataHubImpExp_RV00200S01_Struct, 15951,
         (15937, 15938, 15939, 15940, 15941, 15942, 15943, 15944, 15945, 15946, 15947, 15948, 15949, 15950));
RV_GROUP(CRvDataHubImpExp_RV00210S01_Struct, 15964,
         (15952, 15953, 15954, 15955, 15956, 15957, 15958, 15959, 15960, 15961, 15962, 15963));
RV_GROUP(CRvDataHubImpExp_RV00660S01_Struct, 16047, (16038, 16039, 16040, 16041, 16042, 16043, 16044, 16045, 16046));
RV_GROUP(CRvDataHubImpExp_RV00670S01_Struct, 16055, (16048, 16049, 16050, 16051, 16052, 16053, 16054));
RV_GROUP(CRvDataHubImpExp_RV00700S01_Struct, 16072,
         (16056, 16057, 16058, 16059, 16060, 16061, 16062, 16063, 16064, 16065, 16066, 16067, 16068, 16069, 16070,
          16071));
RV_GROUP(CRvDataHubImpExp_RV00720S01_Struct, 16086,
         (16073, 16074, 16075, 16076, 16077, 16078, 16079, 16080, 16081, 16082, 16083, 16084, 16085));
RV_GROUP(CRvDataHubImpExp_RV00730S01_Struct, 16108,
         (16096, 16097, 16098, 16099, 16100, 16101, 16102, 16103, 16104, 16105, 16106, 16107));
RV_GROUP(CRvDataHubImpExp_RV00900S01_Struct, 16091, (16087, 16088, 16089, 16090));
RV_GROUP(CRvDataHubImpExp_RV01260S01_Struct, 16014, (16012, 16013));
RV_GROUP(CRvDataHubImpExp_ZE00030S01_Struct, 16284, (16276, 16277, 16278, 16279, 16280, 16281, 16282, 16283));

}  // namespace

// Generic members: amounts starting at 0, flags starting FALSE, the area or
// quantity numbers and the running numbers of the rows.
RV_MAKE(15912, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16119, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16121, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16276, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16278, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))

// Generic single items: amounts and flags with their initial values, and two
// (amounts with their initial value, flags starting FALSE).
RV_MAKE(15708, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15717, CIDInputNumber, CCmxIsValueBCD("2"))
RV_MAKE(15724, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15739, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15780, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15784, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15788, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15965, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15966, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15967, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15968, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15969, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15970, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15971, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15972, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15973, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15974, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15975, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15976, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15977, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15978, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15979, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15980, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15981, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15982, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15983, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15984, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15985, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15986, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15987, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15988, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15989, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15990, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15991, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15992, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15993, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15994, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15995, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15996, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15997, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15998, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15999, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16000, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16001, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16002, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16003, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16004, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16005, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16006, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16007, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16008, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16009, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16010, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16011, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(16136, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16144, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16150, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16160, CIDInputNumber, CCmxIsValueBCD("2"))
RV_MAKE(16167, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16174, CIDInputNumber, CCmxIsValueBCD("2"))
RV_MAKE(16181, CIDInputNumber, CCmxIsValueBCD("2"))
RV_MAKE(16188, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16196, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16203, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16210, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16220, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16230, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16240, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16256, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(16263, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/DataHubImpExp/RvDataHubImpExp_RV00120.items.inc"
