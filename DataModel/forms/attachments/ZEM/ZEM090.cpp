// Page 4 of the written statement on the review of the return
// ("申告書に関する審査事項等記載書面(4面)", sheet kind 2190, model
// RvZEM090_Meisai of group "ZeirisihouDai2kou4"): page 4 of the preparation
// statement with the review's own sections and column headings; the
// reference number is that of the review's page 1.
#include "DataModel/forms/attachments/ZEM/RvZEMRules.h"

namespace {

// The column headings A to D of each section of the review statement; the
// long heading of section 5 stands in column B here (null: no heading).
// clang-format off
inline constexpr RvZEMHeadings kZEM090Headings = {
    {nullptr, nullptr, nullptr, nullptr},  // 0
    {"事項", nullptr, "相談の要旨", nullptr},  // 1
    {"帳簿書類の名称", nullptr, "確認した内容", nullptr},  // 2
    {"区分", nullptr, "事項", "備考"},  // 3
    {"(1)のうち顕著な増減事項", nullptr, "増減理由", nullptr},  // 4
    {nullptr, "(1)のうち会計処理方法に変更等があった事項", "変更等の理由", nullptr},  // 5
    {nullptr, nullptr, "審査結果", nullptr},  // 6
    {nullptr, nullptr, "総合所見", nullptr},  // 7
    {nullptr, nullptr, "その他", nullptr},  // 8
};
// clang-format on

RV_ITEM(CRvZEM090_60010, CRvCopy<CIDCalcString>, 17493, (17210));
RV_ITEM(CRvZEM090_60010_Prn, CRvGatedCopy<CIDCalcString>, 17494, (1033, 17493));
RV_ITEM(CRvZEM090_D0180_ListA, CRvListText<CRvRows<CIDCalcString>>, 17496, (), RvxGetTuikaKisaiZEM090AString);

// --- the rows: a section each, its heading and the column headings it gives -------------------------------

RV_ITEM(CRvZEM090_D0180_Sentaku, CRvInput<CRvRows<CIDInputNumber>>, 17495, (), "0");
RV_ITEM(CRvZEM090_60020, CRvZEMSectionHeading, 17497, (17495), RvxGetTuikaKisaiZEM090ASentakuString);
RV_ITEM(CRvZEM090_60030, CRvZEMColumnHeading, 17498, (17495), RvxGetTuikaKisaiZEM090A, kZEM090Headings, 0);
RV_ITEM(CRvZEM090_60035, CRvZEMColumnHeading, 17499, (17495), RvxGetTuikaKisaiZEM090A, kZEM090Headings, 1);
RV_ITEM(CRvZEM090_60040, CRvZEMColumnHeading, 17500, (17495), RvxGetTuikaKisaiZEM090A, kZEM090Headings, 2);
RV_ITEM(CRvZEM090_60050, CRvZEMColumnHeading, 17501, (17495), RvxGetTuikaKisaiZEM090A, kZEM090Headings, 3);
RV_GROUP(CRvZEM090_Meisai_Struct, 17575,
         (17495, 17497, 17498, 17499, 17500, 17501, 17502, 17503, 17504, 17505, 17506, 17507, 17508, 17509, 17510,
          17511, 17512, 17513, 17514, 17515, 17516, 17517, 17518, 17519, 17520, 17521, 17522, 17523, 17524, 17525,
          17526, 17527, 17528, 17529, 17530, 17531, 17532, 17533, 17534, 17535, 17536, 17537, 17538, 17539, 17540,
          17541, 17542, 17543, 17544, 17545, 17546, 17547, 17548, 17549, 17550, 17551, 17552, 17553, 17554, 17555,
          17556, 17557, 17558, 17559, 17560, 17561, 17562, 17563, 17564, 17565, 17566, 17567, 17568, 17569, 17570,
          17571, 17572, 17573, 17574));

}  // namespace

RV_MAKE(17574, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/ZEM/ZEM090.items.inc"
