#include "platform/idconv/CmxGidConv.h"

#include "platform/fs/FsFile.h"
#include "values/version/GrauderClass.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

const char* const kModule = "Yarrel";
const char* const kCodeScreenMap = "ESA040";  // the screen map is missing or malformed

// The error information lives in the base class of the components; one
// object per thread carries the converter's failures into it.
class CGidConvErrorSink : public CGrauderClass {
public:
    CGidConvErrorSink() = default;
};

int Fail(int line, const std::string& message)
{
    thread_local CGidConvErrorSink sink;
    sink.SetCommErrorInfo(kModule, __FILE__, line, message.c_str(), kCodeScreenMap);
    return 0;
}

}  // namespace

CmxGidConv::CmxGidConv() = default;
CmxGidConv::~CmxGidConv() = default;

int CmxGidConv::Init(const char* screenMapPath)
{
    m_loaded = false;
    m_controls.clear();
    m_lines.clear();
    const std::string path = screenMapPath ? screenMapPath : "";
    // Only a regular file is read: a folder would read as an empty map, a
    // named pipe would hold the reader until a writer came.
    std::string bytes;
    if (!FsReadWholeFile(FsNativePath(path), bytes))
        return Fail(__LINE__, path + ": cannot read the screen map");
    std::istringstream in(bytes);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.resize(hash);
        std::istringstream fields(line);
        std::string word;
        std::vector<long> numbers;
        bool ok = true;
        while (fields >> word) {
            char* end = nullptr;
            const long v = std::strtol(word.c_str(), &end, 10);
            if (*end != '\0' || v < 0 || v > 0xFFFFFF)
                ok = false;
            numbers.push_back(v);
        }
        if (numbers.empty() && ok)
            continue;
        if (!ok || numbers.size() != 4) {
            m_controls.clear();
            m_lines.clear();
            return Fail(__LINE__, path + ":" + std::to_string(lineNo) + ": expected 4 numbers (sheet control item row)");
        }
        const unsigned sheet = static_cast<unsigned>(numbers[0]);
        const Line entry{static_cast<unsigned>(numbers[1]), static_cast<int>(numbers[2]), static_cast<int>(numbers[3])};
        m_controls[{sheet, entry.control}] = {entry.item, entry.row};
        m_lines[sheet].push_back(entry);
    }
    m_loaded = true;
    return 1;
}

int CmxGidConv::Open(unsigned sheetId)
{
    m_sheet = sheetId;
    auto found = m_controls.lower_bound({sheetId, 0});
    return found != m_controls.end() && found->first.first == sheetId ? 1 : 0;
}

int CmxGidConv::ConvGid2Did(unsigned controlId, int* item, int* row) const
{
    auto found = m_controls.find({m_sheet, controlId});
    const bool known = found != m_controls.end();
    if (item)
        *item = known ? found->second.first : -1;
    if (row)
        *row = known ? found->second.second : 0;
    return known ? 1 : 0;
}

int CmxGidConv::ConvDid2Gid(int item, int row, CDWordArray& list) const
{
    list.RemoveAll();
    auto sheet = m_lines.find(m_sheet);
    if (sheet == m_lines.end())
        return 0;
    for (const Line& line : sheet->second) {
        // Only the line that the lookup keeps for its control counts.
        auto kept = m_controls.find({m_sheet, line.control});
        if (line.item == item && line.row == row && kept != m_controls.end() && kept->second.first == item &&
            kept->second.second == row) {
            bool listed = false;
            for (INT_PTR i = 0; i < list.GetSize(); ++i)
                listed = listed || list[i] == line.control;
            if (!listed)
                list.Add(line.control);
        }
    }
    return list.GetSize() > 0 ? 1 : 0;
}
