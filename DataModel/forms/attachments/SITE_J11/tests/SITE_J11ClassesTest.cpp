// The housing-loan statement's item classes as the links will make them:
// each family of the folder (named by the prefix of its class names) has
// the number of classes and the ID range of the statement's class list;
// every other item of the folder is a generic item of the library.
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstring>
#include <string>
#include <typeinfo>

using namespace kittest;

namespace {

class HousingLoanClasses : public CRvKitTest {};

TEST_F(HousingLoanClasses, EachFamilyHasItsClasses)
{
    CRvKitTest::Run({"SITE_J11"},
                    {"RvSITE_J11", "RvSITE_J11_Kyouyuu", "RvSITE_J1P", "RvSITE_J1P_Kyouyuu", "RvSITE_J1J",
                     "RvSITE_J1J_Kyouyuu", "RvSITE_J1F", "RvSITE_J12", "RvSITE_J2P", "RvSITE_J2J"},
                    {{__LINE__, "every item made", {}, {}}});
    struct Family {
        int line;
        const char* prefix;
        int classes;
        int first;
        int last;
        int counted = 0;
    };
    Family families[] = {
        {__LINE__, "CRvSITE_J11_", 132, 10849, 11045}, {__LINE__, "CRvSITE_J1P_", 12, 11049, 11060},
        {__LINE__, "CRvSITE_J1J_", 11, 11061, 11071},  {__LINE__, "CRvSITE_J1F_", 25, 11072, 11112},
        {__LINE__, "CRvSITE_J12_", 53, 11115, 11242},  {__LINE__, "CRvSITE_J2P_", 1, 11245, 11245},
        {__LINE__, "CRvSITE_J2J_", 1, 11246, 11246},
    };
    for (int i = 0; i < RvItemIndexCount(); ++i) {
        const int id = RvItemIndexId(i);
        if (!RvItemFamily(id) || std::strcmp(RvItemFamily(id), "SITE_J11") != 0)
            continue;
        CIDObject* o = CIDObject::zGetIDObject(id, 0);
        ASSERT_NE(o, nullptr) << id;
        const std::string name = typeid(*o).name();
        bool own = false;
        for (Family& f : families) {
            // The J11 prefix is no part of the others ("CRvSITE_J1P_" and so on).
            if (name.find(f.prefix) == std::string::npos)
                continue;
            own = true;
            ++f.counted;
            EXPECT_TRUE(id >= f.first && id <= f.last) << name << " " << id;
        }
        if (!own)
            EXPECT_EQ(name.find("CRvSITE_"), std::string::npos) << name << " " << id;
    }
    for (const Family& f : families)
        EXPECT_EQ(f.counted, f.classes) << f.prefix << ", line " << f.line;
}

}  // namespace
