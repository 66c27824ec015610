#pragma once
// A run of the writer program of the storage tests (DbWriterMain.cpp), as
// another program of the office, killed when it outlives its time or the
// test. The storage tests' programs only: VANTA_DB_WRITER names the writer.
#include "platform/process/Process.h"
#include "storage/tests/kit/RecordSaves.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace dbtest {

class WriterRun {
public:
    // The writer with args; with through, as the last argument of that
    // command (a program that runs another: "ip netns exec NAME").
    explicit WriterRun(const std::vector<std::string>& args, const std::vector<std::string>& through = {})
    {
        std::vector<std::string> argv = through;
        argv.push_back(VANTA_DB_WRITER);
        argv.insert(argv.end(), args.begin(), args.end());
        std::string error;
        m_child = CChildProcess::Start(argv, &error);
        if (!m_child)
            ADD_FAILURE() << "the writer program does not start: " << error;
    }
    ~WriterRun()
    {
        if (m_child && !m_child->HasEnded()) {
            ::kill(m_child->Id(), SIGKILL);
            m_child->Wait();
        }
    }
    WriterRun(const WriterRun&) = delete;
    WriterRun& operator=(const WriterRun&) = delete;

    bool HasEnded() const { return !m_child || m_child->HasEnded(); }
    void Signal(int signal)
    {
        if (m_child && !m_child->HasEnded())
            ::kill(m_child->Id(), signal);
    }
    // Its exit status once it has ended within seconds; -1 when it had to be killed.
    int Finish(int seconds)
    {
        if (!m_child)
            return -1;
        const double end = MonotonicSeconds() + seconds;
        while (!m_child->HasEnded()) {
            if (MonotonicSeconds() > end) {
                ::kill(m_child->Id(), SIGKILL);
                m_child->Wait();
                return -1;
            }
            ::usleep(20 * 1000);
        }
        return m_child->ExitCode();
    }

private:
    std::unique_ptr<CChildProcess> m_child;
};

}  // namespace dbtest
