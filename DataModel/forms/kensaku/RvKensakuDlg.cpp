#include "DataModel/forms/kensaku/RvKensakuDlg.h"

#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

int RvSetUpKensakuObjects(int itemId)
{
    // Each object belongs to the registry from its construction on.
    switch (itemId) {
    case 1090:
    case 1092:
    case 1096:
    case 1098:
    case 1105:
    case 1107:
    case 1109:
    case 1110:
    case 1113:
    case 1119:
    case 1125:
    case 1127:
    case 1129:
    case 1131: new CIDInputNumber(itemId, CCmxIsValueBCD(0)); return 1;
    case 1100:
    case 1115:
    case 1121: new CCmxIDInputGengo(itemId); return 1;
    case 1099: new CCmxIDGroupDate(1099, 1100, 1101, -1, -1); return 1;
    case 1114: new CCmxIDGroupDate(1114, 1115, 1116, 1117, 1118); return 1;
    case 1120: new CCmxIDGroupDate(1120, 1121, 1122, 1123, 1124); return 1;
    default: return 0;
    }
}
