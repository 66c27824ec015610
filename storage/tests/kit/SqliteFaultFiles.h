#pragma once
// A file layer under SQLite for the tests that a failing disk breaks: while
// an object of SqliteFaultFiles lives, every file the engine opens goes
// through it to the engine's usual layer unchanged, except that the writes
// to a write-ahead log (the "-wal" file, where a save's pages go) are
// counted, and the one Arm names fails with an I/O error, as a disk that
// fails gives it. The engine then rolls the open transaction back by itself.
//
// It is the engine's default layer for the life of the object: connections
// made before keep theirs, so the kept connections of the process are
// closed when it comes and when it goes. One object at a time.

#include "storage/ArnwSession.h"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>

namespace dbtest {

class SqliteFaultFiles {
public:
    SqliteFaultFiles()
    {
        CArnwSession1::CloseKeptConnections();
        State& st = Get();
        st.real = sqlite3_vfs_find(nullptr);
        st.vfs = *st.real;
        st.vfs.pNext = nullptr;
        st.vfs.zName = "vanta-fault-files";
        st.vfs.szOsFile = static_cast<int>(sizeof(File)) + st.real->szOsFile;
        st.vfs.xOpen = Open;
        st.writes = 0;
        st.failAt = 0;
        st.failed = false;
        st.failShm = false;
        sqlite3_vfs_register(&st.vfs, 1);
    }
    ~SqliteFaultFiles()
    {
        CArnwSession1::CloseKeptConnections();
        State& st = Get();
        st.failAt = 0;
        st.failShm = false;
        sqlite3_vfs_unregister(&st.vfs);
        sqlite3_vfs_register(st.real, 1);
    }
    SqliteFaultFiles(const SqliteFaultFiles&) = delete;
    SqliteFaultFiles& operator=(const SqliteFaultFiles&) = delete;

    // Counts the log writes from now on; the fail-th of them fails (none
    // with 0).
    void Arm(int fail)
    {
        Get().writes = 0;
        Get().failed = false;
        Get().failAt = fail;
    }
    int Writes() const { return Get().writes; }
    // While on, the engine cannot map the shared memory of a log (its -shm
    // file), as on a disk too full to grow it: the first read of a
    // connection fails with an I/O error.
    void FailSharedMemory(bool on) { Get().failShm = on; }
    bool Failed() const { return Get().failed; }

private:
    struct State {
        sqlite3_vfs* real = nullptr;
        sqlite3_vfs vfs{};
        std::atomic<int> writes{0};
        std::atomic<int> failAt{0};
        std::atomic<bool> failed{false};
        std::atomic<bool> failShm{false};
    };
    static State& Get()
    {
        static State state;
        return state;
    }

    // Ours in front, the usual layer's file right behind it.
    struct alignas(8) File {
        sqlite3_file base;
        sqlite3_file* real;
        bool log;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        File* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        f->log = (flags & SQLITE_OPEN_WAL) != 0;
        const int rc = Get().real->xOpen(Get().real, name, f->real, flags, outFlags);
        f->base.pMethods = f->real->pMethods ? &Methods() : nullptr;
        return rc;
    }

    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset)
    {
        State& st = Get();
        if (reinterpret_cast<File*>(f)->log && ++st.writes == st.failAt) {
            st.failed = true;
            return SQLITE_IOERR_WRITE;
        }
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    }

    static const sqlite3_io_methods& Methods()
    {
        static const sqlite3_io_methods methods = {
            3,
            [](sqlite3_file* f) {
                const int rc = Real(f)->pMethods->xClose(Real(f));
                f->pMethods = nullptr;
                return rc;
            },
            [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
                return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
            },
            Write,
            [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
            [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
            [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
            [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
            [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
            [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
            [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
            [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
            [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
                if (Get().failShm) {
                    *out = nullptr;
                    return SQLITE_IOERR_SHMSIZE;
                }
                return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int n, int flags) {
                return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
            },
            [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
            [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); },
            [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
            },
            [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
            },
        };
        return methods;
    }
};

}  // namespace dbtest
