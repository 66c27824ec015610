// Page 4 of the written statement on the preparation of the return
// ("申告書の作成に関する計算事項等記載書面(4面)", sheet kind 2150, model
// RvZEM050_Meisai of group "ZeirisihouDai1kou4"): the reference number of
// page 1 and a table of additional entries, each row naming a section of the
// statement, whose column headings follow from the section.
#include "DataModel/forms/attachments/ZEM/RvZEMRules.h"

namespace {

// The column headings A to D of each section of the preparation statement
// (null: no heading).
// clang-format off
inline constexpr RvZEMHeadings kZEM050Headings = {
    {nullptr, nullptr, nullptr, nullptr},  // 0
    {nullptr, "帳簿書類（申告書の作成に関し、計算し、又は整理するために用いたものに限る。）の名称", "左記の帳簿書類以外の帳簿書類の名称", nullptr},  // 1
    {"帳簿書類の名称", nullptr, "作成記入の基礎となった書類等", nullptr},  // 2
    {"区分", nullptr, "事項", "備考"},  // 3
    {"(1)のうち顕著な増減事項", nullptr, "増減理由", nullptr},  // 4
    {"(1)のうち会計処理方法に変更等があった事項", nullptr, "変更等の理由", nullptr},  // 5
    {"事項", nullptr, "相談の要旨", nullptr},  // 6
    {nullptr, nullptr, "総合所見", nullptr},  // 7
    {nullptr, nullptr, "その他", nullptr},  // 8
};
// clang-format on

RV_ITEM(CRvZEM050_60010, CRvCopy<CIDCalcString>, 17102, (16793));
RV_ITEM(CRvZEM050_60010_Prn, CRvGatedCopy<CIDCalcString>, 17103, (1013, 17102));
RV_ITEM(CRvZEM050_D0180_ListA, CRvListText<CRvRows<CIDCalcString>>, 17105, (), RvxGetTuikaKisaiZEM050AString);

// --- the rows: a section each, its heading and the column headings it gives -------------------------------

RV_ITEM(CRvZEM050_D0180_Sentaku, CRvInput<CRvRows<CIDInputNumber>>, 17104, (), "0");
RV_ITEM(CRvZEM050_60030, CRvZEMSectionHeading, 17106, (17104), RvxGetTuikaKisaiZEM050ASentakuString);
RV_ITEM(CRvZEM050_60040, CRvZEMColumnHeading, 17107, (17104), RvxGetTuikaKisaiZEM050A, kZEM050Headings, 0);
RV_ITEM(CRvZEM050_60045, CRvZEMColumnHeading, 17108, (17104), RvxGetTuikaKisaiZEM050A, kZEM050Headings, 1);
RV_ITEM(CRvZEM050_60050, CRvZEMColumnHeading, 17109, (17104), RvxGetTuikaKisaiZEM050A, kZEM050Headings, 2);
RV_ITEM(CRvZEM050_60060, CRvZEMColumnHeading, 17110, (17104), RvxGetTuikaKisaiZEM050A, kZEM050Headings, 3);
RV_GROUP(CRvZEM050_Meisai_Struct, 17184,
         (17104, 17106, 17107, 17108, 17109, 17110, 17111, 17112, 17113, 17114, 17115, 17116, 17117, 17118, 17119,
          17120, 17121, 17122, 17123, 17124, 17125, 17126, 17127, 17128, 17129, 17130, 17131, 17132, 17133, 17134,
          17135, 17136, 17137, 17138, 17139, 17140, 17141, 17142, 17143, 17144, 17145, 17146, 17147, 17148, 17149,
          17150, 17151, 17152, 17153, 17154, 17155, 17156, 17157, 17158, 17159, 17160, 17161, 17162, 17163, 17164,
          17165, 17166, 17167, 17168, 17169, 17170, 17171, 17172, 17173, 17174, 17175, 17176, 17177, 17178, 17179,
          17180, 17181, 17182, 17183));

}  // namespace

RV_MAKE(17183, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/ZEM/ZEM050.items.inc"
