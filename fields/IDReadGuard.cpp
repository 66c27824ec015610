// The read guard: reads inside a Calc checked against the read lists.
#include "fields/IDReadGuard.h"

#include "fields/IDRegistry.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>

namespace {

CIDReadGuard::Allowance s_allowance = nullptr;
std::vector<std::string> s_faults;

// Per item ID: the IDs whose Calc wrote it, ascending.
std::vector<std::vector<WORD>> s_writers;
// (reader, writer) pairs found to be linked through the read lists.
std::set<std::pair<int, int>> s_reaches;

// The class name of obj without namespaces or template arguments' spelling
// changed: "CRvKUAI_030_Genka_ViewCtrl".
std::string ClassName(const CIDObject* obj)
{
    const char* mangled = typeid(*obj).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    const std::string anonymous = "(anonymous namespace)::";
    for (std::size_t at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous))
        name.erase(at, anonymous.size());
    return name;
}

bool Lists(int reader, int id)
{
    const CWordArray* list = CIDRegistry::m_xRelationTbl[reader].get();
    if (!list)
        return false;
    for (INT_PTR i = 0; i < list->GetSize(); ++i)
        if ((*list)[i] == id)
            return true;
    return false;
}

// True when writer is in reader's read list or in the read list of an item
// reachable from it through read lists.
bool Reaches(int reader, int writer)
{
    if (s_reaches.count({reader, writer}))
        return true;
    std::vector<BYTE> seen(CIDRegistry::IDSlots(), 0);
    std::vector<int> next{reader};
    seen[reader] = 1;
    while (!next.empty()) {
        const int id = next.back();
        next.pop_back();
        const CWordArray* list = CIDRegistry::m_xRelationTbl[id].get();
        for (INT_PTR i = 0; list && i < list->GetSize(); ++i) {
            const int input = (*list)[i];
            if (input == writer) {
                s_reaches.insert({reader, writer});
                return true;
            }
            if (CIDRegistry::ValidID(input) && !seen[input]) {
                seen[input] = 1;
                next.push_back(input);
            }
        }
    }
    return false;
}

}  // namespace

void CIDReadGuard::SetAllowance(Allowance allowance) { s_allowance = allowance; }

std::vector<std::string> CIDReadGuard::TakeFaults()
{
    std::vector<std::string> faults;
    faults.swap(s_faults);
    return faults;
}

std::string CIDReadGuard::Describe(const CIDGuardedRead& read)
{
    return "read guard: " + (read.reader ? ClassName(read.reader) : std::string("?")) + " (item " +
           std::to_string(read.readerID) + ", row " + std::to_string(read.readerRow) + ") read item " +
           std::to_string(read.id) + " at row " + std::to_string(read.row) +
           ", which is not in its read list: add it to the list (or, where the design reads it so, to the "
           "allowance table)";
}

bool CIDReadGuard::WrittenInChain(const CIDGuardedRead& read)
{
    if (read.id < 0 || static_cast<std::size_t>(read.id) >= s_writers.size())
        return false;
    for (const WORD writer : s_writers[read.id]) {
        if (writer == read.readerID || Reaches(read.readerID, writer))
            return true;
    }
    return false;
}

std::vector<int> CIDReadGuard::WritersOf(int id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= s_writers.size())
        return {};
    return std::vector<int>(s_writers[id].begin(), s_writers[id].end());
}

void CIDRegistry::GuardRead(const CIDObject* obj)
{
    // Objects outside the registry (a copy, a template of an emptied
    // registry) are nobody's input.
    if (obj->m_RegID == -1 || obj->m_Generation != s_Generation || !ValidID(obj->m_ID))
        return;
    GuardReadOf(obj, obj->m_ID, obj->m_Idx);
}

void CIDRegistry::GuardReadOf(const CIDObject* obj, int id, int row)
{
    const CIDObject* reader = RunningCalc();
    if (!reader || obj == reader || id < 0)
        return;
    const int readerID = reader->m_ID;
    if (!ValidID(readerID) || Lists(readerID, id))
        return;
    CIDGuardedRead read;
    read.reader = reader;
    read.readerID = readerID;
    read.readerRow = reader->m_Idx;
    read.id = id;
    read.row = row;
    if (s_allowance && s_allowance(read))
        return;
    const std::string text = CIDReadGuard::Describe(read);
    s_faults.push_back(text);
    throw CIDReadGuardFault(text, read);
}

void CIDRegistry::NoteWriteNow(const CIDObject* obj, int written)
{
    const CIDObject* writer = RunningCalc();
    if (!writer || writer == obj || !ValidID(writer->m_ID) || written < 0)
        return;
    const std::size_t id = static_cast<std::size_t>(written);
    if (s_writers.size() <= id)
        s_writers.resize(id + 1);
    std::vector<WORD>& writers = s_writers[id];
    const WORD w = static_cast<WORD>(writer->m_ID);
    const auto at = std::lower_bound(writers.begin(), writers.end(), w);
    if (at == writers.end() || *at != w)
        writers.insert(at, w);
}

void CIDRegistry::ForgetWriters()
{
    s_writers.clear();
    s_reaches.clear();
}
