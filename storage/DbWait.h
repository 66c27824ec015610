#pragma once
// A program's watch over the layer's waits for a server.
//
// Every wait of the layer for a PostgreSQL cluster has an end of its own (a
// connection's 10 seconds, an answer's ArnwPgAnswerWaitMilliseconds), but a
// program with windows runs everything on its one thread and takes no key
// while it waits. Such a program installs a watch: each wait asks it, as the
// wait begins and then about every 100 ms, whether to go on, telling it how
// long the wait has lasted; the watch may show a window and let that
// window's events run, and answers "go on" or "give up". A wait given up
// ends at once, as the wait for a silent server does at its deadline: the
// connection is dropped (the server rolls back whatever was under way on
// it), and the operation fails with "ESD102", a save under way told as not
// made. A commit sent before the give-up is of unknown outcome ("ESD101"),
// whoever ended the wait for its answer.
//
// The waits that ask: a connection being made (ArnwOpenPostgres), the
// question whether a cluster answers (a ping), the pause before a
// connection is tried again, and each answer of the server (AwaitAnswer,
// ArnwPostgres.cpp).
//
// Rules:
//  1. No watch is installed unless a program installs one: the tests and the
//     other programs wait as before, one poll to the wait's end
//     (CDbWait::Slice).
//  2. A watch is the calling thread's (DbSetWaitWatch): the waits of other
//     threads never call it.
//  3. The watch is never called from inside itself, and it makes no call of
//     the database layer: a wait that begins while the watch runs (such a
//     call) is given up at once (CDbWait::GoOn), so that no connection is
//     used from inside another one's wait.
//  4. A wait that asked the watch tells it when it is over, however it ended
//     (CDbWaitWatch::Over), so that a window shown for it can go.
//
// User-interface thread of the program that installs it; header and
// DbWait.cpp, no engine of its own.

// The program's side.
class CDbWaitWatch {
public:
    virtual ~CDbWaitWatch() = default;
    // waitedMs: how long the wait has lasted (0 as it begins). True to go on
    // waiting, false to give the wait up.
    virtual bool GoOn(long long waitedMs) = 0;
    // The wait that asked is over.
    virtual void Over() {}
};

// Installs the calling thread's watch (not owned); null: none, the default.
// Answers the watch installed before.
CDbWaitWatch* DbSetWaitWatch(CDbWaitWatch* watch);
CDbWaitWatch* DbGetWaitWatch();

// How often a wait asks the watch while it lasts.
inline constexpr int kDbWaitAskMs = 100;

// One wait of an engine, from its making to its end: it asks the thread's
// watch as it begins and each kDbWaitAskMs after, and tells it at the end.
class CDbWait {
public:
    CDbWait();
    ~CDbWait();
    CDbWait(const CDbWait&) = delete;
    CDbWait& operator=(const CDbWait&) = delete;

    // How long to poll before the next question: leftMs without a watch,
    // else no longer than until the question is due.
    int Slice(long long leftMs) const;
    // False once the wait is given up (and from then on). The watch is
    // asked when a question is due (the first call, then each kDbWaitAskMs);
    // a call in between answers as the last question did.
    bool GoOn();
    bool GaveUp() const { return m_gaveUp; }
    long long WaitedMs() const;

private:
    long long m_start;
    long long m_asked = -1;  // when the watch was asked last; -1: never
    bool m_gaveUp = false;
};

// Sleeps ms as a wait of the layer: false when the watch gave the pause up.
bool DbWaitPause(int ms);
