#pragma once
// Another program that holds a record's lock: a forked child that opens the
// database on its own, locks the record, says so through a pipe and then
// waits until it is told to go (or killed). Before it opens the database it
// runs what the test gives it (another user, another application name).
//
// The storage tests and the link program's share it.

#include "storage/tests/DbTestKit.h"

#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace dbtest {

class LockingChild {
public:
    // before answers false when the child cannot be what the test asks.
    LockingChild(const std::string& server, long key, const std::function<bool()>& before = {},
                 const std::string& database = "bop1")
    {
        int up[2], down[2];
        if (::pipe(up) != 0 || ::pipe(down) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            char state = 'x';
            {
                CGrauderPtr<CPravDataManage> manage;
                CGrauderPtr<CPravDatabase> db;
                CGrauderPtr<CPravDataLock> lock;
                if ((!before || before()) && PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()) &&
                    manage->OpenBusiness("SYOTOKU", "Rv52") && manage->Connect(server.c_str()) &&
                    manage->OpenDatabase(database.c_str(), db.Out()) && db->Lock(key, lock.Out()))
                    state = 'L';
                (void)!::write(up[1], &state, 1);
                char go;
                (void)!::read(down[0], &go, 1);
            }
            ::_exit(0);
        }
        ::close(up[1]);
        ::close(down[0]);
        m_up = up[0];
        m_down = down[1];
        char state = 0;
        m_locked = ::read(m_up, &state, 1) == 1 && state == 'L';
    }
    ~LockingChild()
    {
        Finish();
        if (m_up >= 0)
            ::close(m_up);
    }
    LockingChild(const LockingChild&) = delete;
    LockingChild& operator=(const LockingChild&) = delete;

    bool Locked() const { return m_locked; }
    pid_t Pid() const { return m_pid; }
    void Kill()
    {
        ::kill(m_pid, SIGKILL);
        Reap();
    }
    void Finish()
    {
        if (m_down >= 0) {
            ::close(m_down);  // the child reads end-of-file and goes
            m_down = -1;
        }
        Reap();
    }

private:
    void Reap()
    {
        if (m_pid > 0) {
            int status;
            ::waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
    }
    pid_t m_pid = -1;
    int m_up = -1;
    int m_down = -1;
    bool m_locked = false;
};

}  // namespace dbtest
