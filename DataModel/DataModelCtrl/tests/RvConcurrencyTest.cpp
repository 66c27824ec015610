// Two programs on one record, as real processes (forked children with a
// controller of their own): an opened record is one snapshot while another
// program writes it, and editors that read, change and write the same record
// never lose an update without a word.
#include "fixtures/RvCtrlTestKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "fields/IDObject.h"

#include <cstdio>
#include <functional>
#include <csignal>
#include <fcntl.h>
#include <set>
#include <sys/wait.h>

using namespace ctrltest;

namespace {

// Runs body in a forked child; its result is the child's exit status.
pid_t Fork(const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    return pid;
}

int Wait(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::string ReadText(int id, int row) { return Str(CIDObject::zGetStringValue(id, row)); }
std::string Amount(int id) { return Str(CIDObject::zGetBCDValue(id, 0)); }

}  // namespace

class TwoPrograms : public EngineFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        key = StoreRecord("0", "0");
    }
    long key = 0;
};

// One writer stores the same number in the record-list row (the client code)
// and in two tables; every open of the reader sees one number everywhere.
TEST_P(TwoPrograms, AnOpenedRecordIsOneSnapshotWhileAnotherProgramWrites)
{
    int ready[2], stop[2];
    ASSERT_EQ(0, ::pipe(ready));
    ASSERT_EQ(0, ::pipe(stop));
    const pid_t writer = Fork([&] {
        ::close(ready[0]);
        ::close(stop[1]);
        ::fcntl(stop[0], F_SETFL, O_NONBLOCK);
        CIDObject::zInitializeIDObject();
        CRvDataModelCtrl ctrl(0, catalogue.c_str());
        ctrl.DBInitialize(server.c_str(), "bop1");
        if (!ctrl.DBOpen())
            return 2;
        ctrl.SetDataKey(key);
        for (const char* g : {"CommonData", "CommonData2", "MainData"})
            ctrl.GroupModelCreate(g, 0);
        // Writes until the reader has done its opens (the pipe's end).
        char go;
        for (int i = 1; i <= 100000 && ::read(stop[0], &go, 1) < 0; ++i) {
            const std::string n = std::to_string(i);
            CIDObject::zSetStringValue(2, 0, ctrltest::Text(n.c_str()));
            CIDObject::zSetArraySize(260, 1);
            CIDObject::zSetStringValue(260, 0, ctrltest::Text(n.c_str()));
            CIDObject::zSetBCDValue(1923, 0, CCmxIsValueBCD(i));
            if (!ctrl.StartTransaction() || !ctrl.GroupModelWrite("CommonData2") || !ctrl.GroupModelWrite("MainData") ||
                !ctrl.SetDataManage(CPravDataProperty(), 0) || !ctrl.Commit())
                return 3;
            if (i == 1)  // the record is uniform from here on
                (void)!::write(ready[1], "r", 1);
        }
        return 0;
    });
    ::close(ready[1]);
    ::close(stop[0]);
    char r;
    ASSERT_EQ(1, ::read(ready[0], &r, 1));
    ::close(ready[0]);

    CRvDataModelCtrl reader(0, catalogue.c_str());
    reader.DBInitialize(server.c_str(), "bop1");
    // At least 25 opens, and more until they have fallen among three writes:
    // on a loaded machine the writer's commits can stall for seconds.
    constexpr int kMinOpens = 25, kMaxOpens = 2000;
    int opens = 0, mixed = 0;
    std::set<std::string> seen;
    for (; opens < kMaxOpens && (opens < kMinOpens || seen.size() <= 2); ++opens) {
        ASSERT_EQ(1, reader.CreateOpenData(key)) << LastMessage();
        const std::string code = ReadText(2, 0);
        seen.insert(code);
        if (ReadText(260, 0) != code || Amount(1923) != code)
            ++mixed;
        reader.DestroyAll();
    }
    ::close(stop[1]);
    EXPECT_EQ(0, Wait(writer));
    EXPECT_EQ(0, mixed) << "of " << opens << " opens";
    EXPECT_GT(seen.size(), 2u) << "the opens should fall among the writes";
}

// Four editors each add one to an amount of the record eight times, reading
// and writing as the application does. A write of a record that another
// editor wrote meanwhile is refused as changed (or in use), and the editor
// opens it again: no update is lost.
TEST_P(TwoPrograms, EditorsOfOneRecordNeverLoseAnUpdate)
{
    constexpr int kEditors = 4, kAdds = 8;
    std::vector<pid_t> editors;
    for (int e = 0; e < kEditors; ++e)
        editors.push_back(Fork([&] {
            CIDObject::zInitializeIDObject();
            CRvDataModelCtrl ctrl(0, catalogue.c_str());
            int added = 0;
            for (int tries = 0; added < kAdds && tries < 2000; ++tries) {
                ctrl.DBInitialize(server.c_str(), "bop1");
                if (!ctrl.CreateOpenData(key)) {
                    std::fprintf(stderr, "open: %s\n", LastMessage().c_str());
                    return 2;
                }
                const CCmxIsValueBCD value = CIDObject::zGetBCDValue(1923, 0);
                CIDObject::zSetBCDValue(1923, 0, value + CCmxIsValueBCD(1));
                if (ctrl.WriteAll(0)) {
                    ++added;
                } else {
                    const std::string code = CommCreateErrorInfo().code.GetString();
                    if (code != "ESD011" && code != "ESD010") {
                        std::fprintf(stderr, "write: %s %s\n", code.c_str(), LastMessage().c_str());
                        return 3;
                    }
                }
                ctrl.DestroyAll();
            }
            return added == kAdds ? 0 : 4;
        }));
    for (pid_t pid : editors)
        EXPECT_EQ(0, Wait(pid));

    CRvDataModelCtrl check(0, catalogue.c_str());
    check.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, check.CreateOpenData(key)) << LastMessage();
    EXPECT_EQ(std::to_string(kEditors * kAdds), Amount(1923));
    check.DestroyAll();
}

// A write of a record changed by another program since it was opened is
// refused with "changed by another program"; opened again, it is written.
TEST_P(TwoPrograms, AWriteOverAnotherProgramsWriteIsRefused)
{
    CRvDataModelCtrl editor(0, catalogue.c_str());
    editor.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, editor.CreateOpenData(key)) << LastMessage();
    CIDObject::zSetBCDValue(1923, 0, CCmxIsValueBCD(5));

    const pid_t other = Fork([&] {
        CIDObject::zInitializeIDObject();
        CRvDataModelCtrl ctrl(0, catalogue.c_str());
        ctrl.DBInitialize(server.c_str(), "bop1");
        if (!ctrl.CreateOpenData(key))
            return 2;
        CIDObject::zSetBCDValue(1923, 0, CCmxIsValueBCD(9));
        return ctrl.WriteAll(0) ? 0 : 3;
    });
    ASSERT_EQ(0, Wait(other));

    EXPECT_EQ(0, editor.WriteAll(0));
    EXPECT_STREQ("ESD011", CommCreateErrorInfo().code.GetString());
    EXPECT_NE(std::string::npos, LastMessage().find("changed by another program")) << LastMessage();
    editor.DestroyAll();
    ASSERT_EQ(1, editor.CreateOpenData(key));
    EXPECT_EQ("9", Amount(1923));  // the other program's write stands
    CIDObject::zSetBCDValue(1923, 0, CCmxIsValueBCD(5));
    EXPECT_EQ(1, editor.WriteAll(0)) << LastMessage();
    // Its own write does not make the next one look changed.
    CIDObject::zSetBCDValue(1923, 0, CCmxIsValueBCD(6));
    EXPECT_EQ(1, editor.WriteAll(0)) << LastMessage();
    editor.DestroyAll();
}

VANTA_ON_BOTH_ENGINES(TwoPrograms);
