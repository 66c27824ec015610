// Fixtures of the form-selection tests: the rows of group 376 with their
// real item classes, repeating flags and numbers of the kind table, and the
// form master (359 names, 360 kinds).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "DataModel/forms/kihon/RvCyouhyouSel.h"
#include "DataModel/helpers/tests/HelperTestKit.h"
#include "fields/IDObject.h"
#include "platform/idlib/CmxIDInput.h"

namespace helpertest {

// A repeating input flag, as the kind table makes 371 to 373.
class BoolRows : public CIDInputBOOL {
public:
    explicit BoolRows(int id) : CIDInputBOOL(-1) { IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new BoolRows(GetID()); }
};

// One form-selection row: its sheet kind and its "selected" flag (nullopt
// leaves the flag null).
struct SheetRow {
    int kind;
    std::optional<bool> selected;
};

class SheetSelItems : public Items {
protected:
    // Makes the row group 376 and its members, then the rows.
    void MakeSheetRows(const std::vector<SheetRow>& rows)
    {
        Make(std::make_unique<BoolRows>(371));
        Make(std::make_unique<BoolRows>(372));
        Make(std::make_unique<BoolRows>(373));
        Make(std::make_unique<CRvCyouhyouName>());
        Input(375, true);
        Make(std::make_unique<CCmxIDGrowAutoNumber>(377, 0));
        Make(std::make_unique<CRvCyouhyouSel_Struct>());
        SetSheetRows(rows);
    }

    static void SetSheetRows(const std::vector<SheetRow>& rows)
    {
        ASSERT_TRUE(CIDObject::zSetArraySize(376, static_cast<int>(rows.size())));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = static_cast<int>(i);
            CIDObject::zSetBCDValue(375, row, CCmxIsValueBCD(rows[i].kind));
            CCmxIsValueBOOL flag;
            if (rows[i].selected)
                flag = *rows[i].selected ? 1 : 0;
            CIDObject::zSetBOOLValue(371, row, flag);
        }
    }

    // The form master: one row per (kind, name).
    void MakeMaster(const std::vector<std::pair<int, const char*>>& forms)
    {
        Texts(359);
        Input(360, true);
        ASSERT_TRUE(CIDObject::zSetArraySize(359, static_cast<int>(forms.size())));
        ASSERT_TRUE(CIDObject::zSetArraySize(360, static_cast<int>(forms.size())));
        for (std::size_t i = 0; i < forms.size(); ++i) {
            CIDObject::zSetBCDValue(360, static_cast<int>(i), CCmxIsValueBCD(forms[i].first));
            CIDObject::zSetStringValue(359, static_cast<int>(i), fieldtest::Text(forms[i].second));
        }
    }
};

}  // namespace helpertest
