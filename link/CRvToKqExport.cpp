#include "link/CRvToKqExport.h"

#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/records/RvFilePaths.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"
#include "interchange/CmTxReportHead.h"
#include "platform/fs/FsFile.h"
#include "storage/DbError.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"
#include "values/version/VerlInfo.h"

#include <deque>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int kClientNameId = 4;
constexpr int kReturnYearId = 15;

CString PlainAmount(const CCmxIsValueBCD& amount)
{
    if (amount.IsNull())
        return CString();
    return amount.GetString(0x108, -1, -1, -1, 0);
}

CLPComm<CWexleyTag1> Group(CWexleyTag1& parent, const char* name)
{
    CLPComm<CWexleyTag1> child;
    parent.AddTag(name, child);
    return child;
}

void Leaf(CWexleyTag1& parent, const char* name, const char* text)
{
    CLPComm<CWexleyTag1> child;
    parent.AddTag(name, text, child);
}

bool IsBlue() { return RvAxGetAosiroKubun() == 0; }

constexpr int kReturnKindId = 5;  // form A or form B
constexpr int kBlueWhiteId = 9;   // blue or white return
constexpr int kFilingKindId = 6;  // final or amended return

// The kind an item holds is one of its list (or none yet): a kind of
// neither leaves the record without the statements the export reads, and
// its file would say nothing while the caller is told it was written.
bool KindInList(int id, const TRvxSentakuTbl* list)
{
    const CCmxIsValueBCD kind = CIDObject::zGetBCDValue(id, 0);
    if (kind.IsNull())
        return true;
    for (const TRvxSentakuTbl* row = list; row->text != nullptr; ++row)
        if (kind == CCmxIsValueBCD(row->position))
            return true;
    return false;
}

bool AnySelected(std::initializer_list<int> kinds)
{
    for (int kind : kinds)
        if (RvAxChkSinkokusyoKubun(kind))
            return true;
    return false;
}

struct LeafIds {
    const char* name;
    std::vector<int> blue;
    std::vector<int> white;
};

void WriteLeaves(CWexleyTag1& parent, const std::vector<LeafIds>& leaves, bool blue)
{
    for (const LeafIds& leaf : leaves)
        WriteSumTag(parent, leaf.name, blue ? leaf.blue : leaf.white);
}

std::vector<TotalSlotTable> NumberedSlots(const char* prefix, int count)
{
    // The tag texts live as long as the program: the tables are built once.
    // A deque keeps every text where it is as more are added, so the names
    // handed out earlier stay valid (a short string moves with its vector).
    static std::deque<std::string> texts;
    std::vector<TotalSlotTable> slots;
    for (int i = 1; i <= count; ++i) {
        texts.push_back(std::string(prefix) + std::to_string(i) + "_KAMOKU");
        const char* name = texts.back().c_str();
        texts.push_back(std::string(prefix) + std::to_string(i));
        slots.push_back({name, texts.back().c_str()});
    }
    return slots;
}

std::vector<TotalRowTable> Pairs(std::initializer_list<std::pair<int, int>> pairs)
{
    std::vector<TotalRowTable> rows;
    for (const auto& p : pairs)
        rows.push_back({p.first, p.second, nullptr});
    return rows;
}

void WriteBusiness(CWexleyTag1& data, bool blue)
{
    CLPComm<CWexleyTag1> group = Group(data, "JIGYOUSYOTOKU");
    {
        CLPComm<CWexleyTag1> sales = Group(*group, "URIAGEKINGAKU");
        WriteLeaves(
            *sales,
            {{"URIAGEKINGAKU", {3897, 6245, 5663, 5664, 5665}, {5015, 5016, 5017, 6642, 6643, 6644, 5663, 5664, 5665}}},
            blue);
    }
    {
        CLPComm<CWexleyTag1> cost = Group(*group, "URIAGEGENKA");
        WriteLeaves(*cost,
                    {{"KISYUSYOUHINTANAOROSIDAKA", {3898, 6246, 5667}, {5019, 6646, 5667}},
                     {"SIIREKINGAKU", {3899, 6247, 5668}, {5020, 6647, 5668}},
                     {"KIMATUSYOUHINTANAOROSIDAKA", {3901, 6249, 5670}, {5022, 6649, 5670}}},
                    blue);
    }
    CLPComm<CWexleyTag1> expenses = Group(*group, "KEIHI");
    WriteLeaves(*expenses,
                {{"SOZEIKOUKA", {3904, 6252, 5679}, {5031, 6658, 5679}},
                 {"NIZUKURIUNTIN", {3905, 6253, 5680}, {5032, 6659, 5680}},
                 {"SUIDOUKOUNETUHI", {3906, 6254, 5681}, {5033, 6660, 5681}},
                 {"RYOHIKOUTUUHI", {3907, 6255, 5682}, {5034, 6661, 5682}},
                 {"TUUSINHI", {3908, 6256, 5683}, {5035, 6662, 5683}},
                 {"KOUKOKUSENDENHI", {3909, 6257, 5684}, {5036, 6663, 5684}},
                 {"SETTAIKOUSAIHI", {3910, 6258, 5685}, {5037, 6664, 5685}},
                 {"SONGAIHOKENRYOU", {3911, 6259, 5686}, {5038, 6665, 5686}},
                 {"SYUUZENHI", {3912, 6260, 5687}, {5039, 6666, 5687}},
                 {"SYOUMOUHINHI", {3913, 6261, 5688}, {5040, 6667, 5688}},
                 {"GENKASYOUKYAKUHI", {3914, 6262, 5675}, {5027, 6654, 5675}},
                 {"FUKURIKOUSEIHI", {3915, 6263, 5689}, {5041, 6668, 5689}},
                 {"KYUURYOUTINGIN", {3916, 6264, 5673}, {5025, 6652, 5673}},
                 {"GAICHUUKOUTIN", {3917, 6265, 5674}, {5026, 6653, 5674}},
                 {"RISIWARIBIKIRYOU", {3918, 6266, 5678}, {5030, 6657, 5678}},
                 {"TIDAIYATIN", {3919, 6267, 5677}, {5029, 6656, 5677}},
                 {"KASIDAOREKIN", {3920, 6268, 5676}, {5028, 6655, 5676}}},
                blue);
    static const std::vector<TotalSlotTable> slots = NumberedSlots("KEIHI_SONOTA", 6);
    const std::vector<TotalRowTable> rows = blue ? Pairs({{3921, 3922},
                                                          {3923, 3924},
                                                          {3925, 3926},
                                                          {3927, 3928},
                                                          {3929, 3930},
                                                          {3931, 3932},
                                                          {6269, 6270},
                                                          {6271, 6272},
                                                          {6273, 6274},
                                                          {6275, 6276},
                                                          {6277, 6278},
                                                          {6279, 6280},
                                                          {5690, 5691},
                                                          {5692, 5693},
                                                          {5694, 5695},
                                                          {5696, 5697},
                                                          {5698, 5699}})
                                                 : Pairs({{5042, 5043},
                                                          {5044, 5045},
                                                          {5046, 5047},
                                                          {5048, 5049},
                                                          {5050, 5051},
                                                          {6669, 6670},
                                                          {6671, 6672},
                                                          {6673, 6674},
                                                          {6675, 6676},
                                                          {6677, 6678},
                                                          {5690, 5691},
                                                          {5692, 5693},
                                                          {5694, 5695},
                                                          {5696, 5697},
                                                          {5698, 5699}});
    CRvToKqExtractTotalControl(rows, slots).OutputRows(*expenses, 0);
    WriteLeaves(*expenses, {{"ZAPPI", {3933, 6281, 5700}, {5052, 6679, 5700}}}, blue);
}

void WriteRealEstate(CWexleyTag1& data, bool blue)
{
    CLPComm<CWexleyTag1> group = Group(data, "FUDOUSANSYOTOKU");
    {
        CLPComm<CWexleyTag1> income = Group(*group, "SYUUNYUUKINGAKU");
        WriteLeaves(*income, {{"TINTAIRYOU", {4288}, {5210}}, {"REIKIN_KENRIKIN_KOUSINRYOU", {4289}, {5211}}}, blue);
        const std::vector<TotalRowTable> rows = blue ? std::vector<TotalRowTable>{{4290, 4291, nullptr}}
                                                     : std::vector<TotalRowTable>{{-1, 5212, "名義書換料・その他"}};
        CRvToKqExtractTotalControl(rows, {{"SYUUNYUUKINGAKU_SONOTA_KAMOKU", "SYUUNYUUKINGAKU_SONOTA"}})
            .OutputRows(*income, 0);
    }
    CLPComm<CWexleyTag1> expenses = Group(*group, "HITUYOUKEIHI");
    WriteLeaves(*expenses,
                {{"SOZEIKOUKA", {4293}, {5220}},
                 {"SONGAIHOKENRYOU", {4294}, {5221}},
                 {"SYUUZENHI", {4295}, {5222}},
                 {"GENKASYOUKYAKUHI", {4296}, {5216}},
                 {"SYAKUNYUUKINRISI", {4297}, {5219}},
                 {"TIDAIYATIN", {4298}, {5218}},
                 {"KYUURYOUTINGIN", {4299}, {5215}}},
                blue);
    const std::vector<TotalRowTable> rows =
        blue ? std::vector<TotalRowTable>{{4300, 4301, nullptr}, {4302, 4303, nullptr}, {4304, 4305, nullptr},
                                          {4306, 4307, nullptr}, {4308, 4309, nullptr}, {-1, 4310, nullptr}}
             : std::vector<TotalRowTable>{{5223, 5224, ""}, {-1, 5217, "貸倒金"}, {-1, 5225, "雑費"}};
    CRvToKqExtractTotalControl(rows, {{"HITUYOUKEIHI_SONOTA_KAMOKU", "HITUYOUKEIHI_SONOTA"}, {"", "SONOTANOKEIHI"}})
        .OutputRows(*expenses, blue ? 1 : 0);
}

void WriteAgriculture(CWexleyTag1& data, bool blue)
{
    CLPComm<CWexleyTag1> group = Group(data, "NOUGYOUSYOTOKU");
    {
        CLPComm<CWexleyTag1> income = Group(*group, "SYUUNYUUKINGAKU");
        WriteLeaves(*income,
                    {{"HANBAIKINGAKU", {4584}, {5426}},
                     {"ZASSYUUNYUU", {4586}, {5428}},
                     {"NOUSANBUTUNOTANAOROSIDAKA_KISYU", {4588}, {5430}},
                     {"NOUSANBUTUNOTANAOROSIDAKA_KIMATU", {4589}, {5431}}},
                    blue);
    }
    CLPComm<CWexleyTag1> expenses = Group(*group, "HITUYOUKEIHI");
    WriteLeaves(*expenses,
                {{"SOZEIKOUKA", {4591}, {5438}},
                 {"SYUBYOUHI", {4592}, {5439}},
                 {"MOTOTIKUHI", {4593}, {5440}},
                 {"HIRYOUHI", {4594}, {5441}},
                 {"SIRYOUHI", {4595}, {5442}},
                 {"NOUGUHI", {4596}, {5443}},
                 {"NOUYAKU_EISEIHI", {4597}, {5444}},
                 {"SYOZAIRYOUHI", {4598}, {5445}},
                 {"SYUUZENHI", {4599}, {5446}},
                 {"DOURYOKUKOUNETUHI", {4600}, {5447}},
                 {"SAGYOUYOUIRYOUHI", {4601}, {5448}},
                 {"NOUGYOUKYOUSAIKAKEKIN", {4602}, {5449}},
                 {"GENKASYOUKYAKUHI", {4603}, {5435}},
                 {"NIZUKURIUNTINTESUURYOU", {4604}, {5450}},
                 {"YATOININHI", {4605}, {5433}},
                 {"RISIWARIBIKIRYOU", {4606}, {5437}},
                 {"TIDAI_TINSYAKURYOU", {4607}, {5434}},
                 {"TOTIKAIRYOUHI", {4608}, {5451}},
                 {"KASIDAOREKIN", {}, {5436}}},
                blue);
    static const std::vector<TotalSlotTable> slots = NumberedSlots("HITUYOUKEIHI_SONOTA", 3);
    const std::vector<TotalRowTable> rows = blue ? Pairs({{4609, 4610}, {4611, 4612}, {4613, 4614}, {4615, 4616}})
                                                 : Pairs({{5452, 5453}, {5454, 5455}, {5456, 5457}, {5458, 5459}});
    CRvToKqExtractTotalControl(rows, slots).OutputRows(*expenses, 0);
    WriteLeaves(*expenses,
                {{"ZAPPI", {4617}, {5460}},
                 {"NOUSANBUTUIGAINOTANAOROSIDAKA_KISYU", {4619}, {5461}},
                 {"NOUSANBUTUIGAINOTANAOROSIDAKA_KIMATU", {4620}, {5462}},
                 {"KAJUGYUUBATOUNOIKUSEIHIYOU", {4621}, {5463}}},
                blue);
}

}  // namespace

void WriteSumTag(CWexleyTag1& parent, const char* name, const std::vector<int>& ids)
{
    if (ids.empty()) {
        Leaf(parent, name, "");
        return;
    }
    CIDObject* first = nullptr;
    for (int id : ids)
        if ((first = CIDObject::zGetIDObject(id, 0)) != nullptr)
            break;
    if (!first)
        return;
    switch (first->GetDataType()) {
    case CMX_VALUE_BCD: {
        CCmxIsValueBCD sum;
        for (int id : ids)
            sum += CIDObject::zGetBCDValue(id, 0);
        Leaf(parent, name, PlainAmount(sum));
        break;
    }
    case CMX_VALUE_STRING: {
        CCmxIsValueString text;
        for (int id : ids)
            text += CIDObject::zGetStringValue(id, 0);
        Leaf(parent, name, text.GetString());
        break;
    }
    default: break;
    }
}

CRvToKqExtractTotalControl::CRvToKqExtractTotalControl(std::vector<TotalRowTable> rows,
                                                       std::vector<TotalSlotTable> slots)
    : m_rows(std::move(rows)), m_slots(std::move(slots)), m_otherText("その他の経費")
{
    for (const TotalRowTable& row : m_rows)
        if (!CIDObject::zIsEmpty(row.amountId, 0))
            ++m_filled;
}

void CRvToKqExtractTotalControl::WriteSlot(CWexleyTag1& parent, std::size_t slot, const CString& name,
                                           const CString& amount)
{
    const TotalSlotTable& s = m_slots[slot];
    if (s.nameTag && *s.nameTag)
        Leaf(parent, s.nameTag, name);
    if (s.amountTag && *s.amountTag)
        Leaf(parent, s.amountTag, amount);
}

void CRvToKqExtractTotalControl::OutputRows(CWexleyTag1& parent, int lastRow)
{
    const std::size_t slots = m_slots.size();
    const std::size_t rows = m_rows.size();
    if (slots == 0)
        return;
    const bool overflow = m_filled > slots;
    CCmxIsValueBCD total;
    CString lastName;
    CCmxIsValueBCD lastAmount;
    std::size_t k = 0;
    for (std::size_t j = 0; j < rows; ++j) {
        const TotalRowTable& row = m_rows[j];
        if (CIDObject::zIsEmpty(row.amountId, 0))
            continue;
        CString name;
        if (row.nameId == -1)
            name = row.defaultName ? row.defaultName : "";
        else
            name = CIDObject::zGetStringValue(row.nameId, 0).GetString();
        const CCmxIsValueBCD amount = CIDObject::zGetBCDValue(row.amountId, 0);
        if (overflow && k >= slots - 1) {
            total += amount;
        } else if (lastRow && (j >= rows - 1 || k >= slots - 1)) {
            lastName = name;
            lastAmount = amount;
        } else {
            WriteSlot(parent, k, name, PlainAmount(amount));
            ++k;
        }
    }
    const std::size_t end = (overflow || lastRow) ? slots - 1 : slots;
    for (; k < end; ++k)
        WriteSlot(parent, k, CString(), CString());
    if (overflow)
        WriteSlot(parent, slots - 1, m_otherText, PlainAmount(total));
    else if (lastRow)
        WriteSlot(parent, slots - 1, lastName, PlainAmount(lastAmount));
}

CString GetProgramName()
{
    const CCmxIsValueFmDate date(2024, 1, 1);
    CString name;
    name.Format("所得税のZelvo(%s年分版)", date.GetFormat("ＷＷYY", 1, 1, 0).GetString());
    return name;
}

namespace {

bool FileExists(const CString& cp932Path)
{
    struct stat st {};
    return ::stat(FsNativePath(cp932Path.GetString()).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Why the version of the product's program could not be read, naming the
// file that is missing or wrong and what to do, after the version library's
// own text.
std::string NoVersionText(const CString& program)
{
    const CString versionFile = VerlVersionFilePath(program);
    const char* const settings =
        "製品を入れ直すか、設定（キー「SYOTOKU\\Rv52」）の「CurrentFolder」と「ProgramFolder」を確かめてください。";
    std::string text = std::string(CommCreateErrorInfo().message.GetString()) + "\n（";
    if (!FileExists(program))
        text += std::string("製品のプログラム「") + program.GetString() + "」がありません。" + settings;
    else if (!FileExists(versionFile))
        text += std::string("製品のバージョンファイル「") + versionFile.GetString() + "」がありません。" + settings;
    else
        text += std::string("製品のバージョンファイル「") + versionFile.GetString() +
                "」に正しい行「ProductVersion=a.b.c.d」がありません。製品を入れ直してください。";
    return text + "）";
}

}  // namespace

int GetProgramVersion(CString& text)
{
    CString folder;
    if (!RvxGetProgramFilePath(&folder))
        return DB_FAIL("Tavrix",
                       "製品のプログラムフォルダーがわかりません。設定（キー「SYOTOKU\\Rv52」）に「CurrentFolder」と"
                       "「ProgramFolder」を設定してください。",
                       kRvToKqNoVersion);
    CGrauderClass* object = nullptr;
    if (!VerlCreateInstance(CIDVERLAN_INFO1, &object) || !object)
        return 0;
    CVerlProductVersion version;
    const CString program = folder + "Rv52";
    const int ok = static_cast<CVerlInfo1*>(object)->GetApProductVersion(program, version);
    object->Release();
    if (!ok)
        return DB_FAIL("Tavrix", NoVersionText(program), kRvToKqNoVersion);
    text.Format("%d.%d.%d.%d", version.m_nMajor, version.m_nMinor, version.m_nRelease, version.m_nBuild);
    return 1;
}

int CRvToKqExport::WriteSystem(CWexleyTag1& system)
{
    CString version;
    if (!GetProgramVersion(version))
        return 0;
    CString mode;
    mode.Format("%d", m_mode);
    Leaf(system, "GYOUMUPREFIX", "KQ41");
    Leaf(system, "VERSION", "1");
    Leaf(system, "FUNCTIONID", mode);
    Leaf(system, "CONNECTEDPROGRAMVER", "1.0.0.0");
    Leaf(system, "PROGRAMNAME", GetProgramName());
    Leaf(system, "PROGRAMVER", version);
    return 1;
}

int CRvToKqExport::WriteBasic(CWexleyTag1& basic)
{
    Leaf(basic, "KOMONSAKINAME", CIDObject::zGetStringValue(kClientNameId, 0).GetString());
    // A return without a year writes an empty year rather than "   0".
    const CCmxIsValueBCD year = CIDObject::zGetBCDValue(kReturnYearId, 0);
    CString text;
    if (!year.IsNull())
        text.Format("%4d", year.GetInt());
    Leaf(basic, "SINKOKUNENDO_SEIREKI", text);
    return 1;
}

int CRvToKqExport::WriteData(CWexleyTag1& data)
{
    const bool blue = IsBlue();
    if (AnySelected({70, 80, 110, 120, 145}))
        WriteBusiness(data, blue);
    if (AnySelected({90, 130}))
        WriteRealEstate(data, blue);
    if (AnySelected({100, 140}))
        WriteAgriculture(data, blue);
    return 1;
}

int CRvToKqExport::Export(const char* outputPath, int mode)
{
    m_mode = mode;
    if (!outputPath || !*outputPath)
        return 0;
    if (!KindInList(kReturnKindId, RvxSentaku::SinkokuKubun))
        return DB_FAIL("Tavrix", "the record's return form (item 5) is neither form A nor form B; nothing is exported",
                       kRvToKqRecordRefused);
    if (!KindInList(kBlueWhiteId, RvxSentaku::AoSiroKubun))
        return DB_FAIL("Tavrix", "the record's return is neither blue nor white (item 9); nothing is exported",
                       kRvToKqRecordRefused);
    if (!KindInList(kFilingKindId, RvxSentaku::SinkokuKubunText))
        return DB_FAIL("Tavrix",
                       "the record's return kind (item 6) is neither a final nor an amended return; nothing is "
                       "exported",
                       kRvToKqRecordRefused);
    // A selected or stored sheet that the data model could not load (its
    // kind is in no group) is missing from what the export reads: its file
    // would be taken for the whole return. The user was told at the open
    // only when a window was there to tell.
    if (const CRvDataModelCtrl* ctrl = GetDataModelCtrl(); ctrl && !ctrl->UnknownSheetKinds().empty()) {
        std::string kinds;
        for (int kind : ctrl->UnknownSheetKinds())
            kinds += (kinds.empty() ? "" : ", ") + std::to_string(kind);
        return DB_FAIL("Tavrix",
                       "the record holds sheets of kinds this program does not know (" + kinds +
                           "); nothing is exported",
                       kRvToKqRecordRefused);
    }
    CLPComm<CWexleyDocument1> document;
    CLPComm<CWexleyTag1> system, basic, data;
    if (!CmTxCreateReportHead(document, system, basic, data))
        return 0;
    if (!WriteSystem(*system) || !WriteBasic(*basic) || !WriteData(*data))
        return 0;
    if (!document->SaveFile(outputPath)) {
        // The writer's reason names the file ("ファイル「…」を書き込めません…"):
        // the path is said once, before a reason that does not name it.
        const std::string reason = document->GetLastError().message;
        const bool named = reason.find(outputPath) != std::string::npos;
        return DB_FAIL("Tavrix", named ? reason : std::string(outputPath) + "\n" + reason, kRvToKqWriteFailed);
    }
    return 1;
}
