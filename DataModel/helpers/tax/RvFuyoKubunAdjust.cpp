#include "DataModel/helpers/tax/RvFuyoKubunAdjust.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/tax/RvFuyouAge.h"
#include "fields/IDObject.h"

namespace {

constexpr int kRows = 333;
constexpr int kAge = 268;
constexpr int kKind = 273;
constexpr int kDisability = 275;
constexpr int kNonResident = 277;
constexpr int kClass = 279;

int InitialChoice(int category)
{
    switch (category) {
    case 0: return RvxGetFuyouKubunIppanInitValue();
    case 1: return RvxGetFuyouKubunTokuteiInitValue();
    case 2: return RvxGetFuyouKubunRounensyaInitValue();
    case 3: return RvxGetFuyouKubunNensyouInitValue();
    default: return 0;
    }
}

int AgeBand(int ageItemID, int row) { return RvxFuyouKubunCategoryHantei(ageItemID, row); }

}  // namespace

CRvxFuyoKubunAdjust::CRvxFuyoKubunAdjust(int take) : CRvxFuyoKubunAdjust(AgeBand, take) {}

CRvxFuyoKubunAdjust::CRvxFuyoKubunAdjust(RvxFuyouCategoryFunc category, int take) : m_Category(category)
{
    if (take)
        GetCategory();
}

void CRvxFuyoKubunAdjust::GetCategory()
{
    m_Categories.clear();
    const int rows = CIDObject::zGetArraySize(kRows);
    for (int i = 0; i < rows; ++i)
        m_Categories.push_back(m_Category ? m_Category(kAge, i) : -1);
    m_Taken = 1;
}

int CRvxFuyoKubunAdjust::Adjust()
{
    if (!m_Taken)
        return 0;
    for (std::size_t i = 0; i < m_Categories.size(); ++i) {
        const int row = static_cast<int>(i);
        const int now = m_Category ? m_Category(kAge, row) : -1;
        if (now != m_Categories[i])
            CIDObject::zSetBCDValue(kKind, row, CCmxIsValueBCD(InitialChoice(now)));
    }
    return 1;
}

void CRvxFuyoHikyojushaKubun::Adjust()
{
    const int rows = CIDObject::zGetArraySize(kRows);
    for (int i = 0; i < rows; ++i) {
        if (static_cast<int>(CIDObject::zGetBOOLValue(kNonResident, i)) != 1) {
            CIDObject::zSetBCDValue(kClass, i, CCmxIsValueBCD(0));
            continue;
        }
        const CCmxIsValueBCD age = CIDObject::zGetBCDValue(kAge, i);
        const int current = CIDObject::zGetBCDValue(kClass, i).GetInt();
        const CCmxIsValueBCD thirty(30), seventy(70);
        int wanted = -1;
        if (!age.IsNull() && (age < thirty || age >= seventy))
            wanted = 1;
        else if (!age.IsNull() && CIDObject::zGetBCDValue(kDisability, i).GetInt() != 0)
            wanted = 3;
        if (wanted != -1) {
            if (current != wanted)
                CIDObject::zSetBCDValue(kClass, i, CCmxIsValueBCD(wanted));
        } else if (current != 0 && current != 2 && current != 4) {
            CIDObject::zSetBCDValue(kClass, i, CCmxIsValueBCD(0));
        }
    }
}
