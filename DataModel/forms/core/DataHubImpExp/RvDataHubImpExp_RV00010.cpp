// The DataHub exchange items of form RV00010: the row group of section S03
// with its member classes, and the single items.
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
RV_ITEM(CRvDataHubImpExp_RV00010S03_00590, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15022, (),
        RvIC{IDC_IC_CALC, IDC_IC_CALC});
RV_ITEM(CRvDataHubImpExp_RV00010S03_00650, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15028, (),
        RvIC{IDC_IC_CALC, IDC_IC_CALC});
RV_ITEM(CRvDataHubImpExp_RV00010S03_00710, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15034, (),
        RvIC{IDC_IC_CALC, IDC_IC_CALC});
RV_ITEM(CRvDataHubImpExp_RV00010S03_00770, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15040, (),
        RvIC{IDC_IC_CALC, IDC_IC_CALC});
RV_ITEM(CRvDataHubImpExp_RV00010S03_00780, CRvKeep<CRvRows<CIDInputCalcString>>, 15041, (),
        RvIC{IDC_IC_CALC, IDC_IC_CALC});
RV_ITEM(CRvDataHubImpExp_RV00010S03_00790, CRvKeep<CRvRows<CIDInputCalcNumber>>, 15042, (),
        RvIC{IDC_IC_CALC, IDC_IC_CALC});

// Single items.
RV_ITEM(CRvDataHubImpExp_RV00010S02_00780, CRvKeep<CIDInputCalcString>, 14998, ());
RV_ITEM(CRvDataHubImpExp_RV00010S02_00790, CRvKeep<CIDInputCalcNumber>, 14999, ());

// Row groups, with their members in the order they register.
RV_GROUP(CRvDataHubImpExp_RV00010S03_Struct, 15043,
         (15001, 15002, 15003, 15004, 15005, 15006, 15007, 15008, 15009, 15010, 15011, 15012, 15013, 15014, 15015,
          15016, 15017, 15018, 15019, 15020, 15021, 15022, 15023, 15024, 15025, 15026, 15027, 15028, 15029, 15030,
          15031, 15032, 15033, 15034, 15035, 15036, 15037, 15038, 15039, 15040, 15041, 15042));

}  // namespace

// Generic members: amounts starting at 0, flags starting FALSE, the area or
// quantity numbers and the running numbers of the rows.
RV_MAKE(15006, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15007, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15008, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15009, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15010, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15011, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15012, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15013, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15014, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15017, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15023, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15029, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15035, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))

// Generic single items: amounts and flags with their initial values, and two
// texts that start as the words for the taxpayer and the spouse.
RV_MAKE(14974, CIDInputNumber, CCmxIsValueBCD("2"))
RV_MAKE(14975, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14977, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14979, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14980, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14986, CIDInputString, CCmxIsValueString(CString("本人")))
RV_MAKE(14988, CIDInputString, CCmxIsValueString(CString("配偶者")))
RV_MAKE(14990, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14992, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14994, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(14996, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(15044, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15045, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15046, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15047, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15048, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15049, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15050, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15051, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15052, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15053, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15054, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15055, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15056, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15057, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15058, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15059, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15060, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15061, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15062, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15063, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15064, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15065, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15066, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15067, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15068, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15069, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15070, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15071, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15072, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15073, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15074, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15075, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15076, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15077, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15078, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15079, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15080, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15081, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15082, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15083, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15084, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15085, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15086, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15087, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15088, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15089, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15090, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15091, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15092, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15093, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15094, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15095, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15096, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15097, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15098, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15099, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15100, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15101, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15102, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15103, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15104, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15105, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15106, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15107, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15108, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15109, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15110, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15111, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15112, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15113, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15114, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15115, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15116, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15117, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15118, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15119, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15120, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15121, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15122, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15123, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15124, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15125, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15126, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15127, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15128, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(15129, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/core/DataHubImpExp/RvDataHubImpExp_RV00010.items.inc"
