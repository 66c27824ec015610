// The one update listener of the process. The field-object registry calls
// CmxUpdateValue(1) after it has collected the changed items; the host
// application's views listen by deriving from CCmxMessageL and registering
// their object in CCmxMessageL::m_pMsg. The libraries never create, own or
// free the listener.
//
// Used on the user-interface thread only; the pointer is read without a lock.
#pragma once

class CCmxMessageL {
public:
    // Clears the registration: a host assigns m_pMsg after constructing its
    // listener (so a second listener object unregisters the first one until
    // the host assigns again).
    CCmxMessageL();
    // Copies and moves carry no state and leave the registration alone.
    CCmxMessageL(const CCmxMessageL&) {}
    CCmxMessageL(CCmxMessageL&&) noexcept {}
    CCmxMessageL& operator=(const CCmxMessageL&) { return *this; }
    CCmxMessageL& operator=(CCmxMessageL&&) noexcept { return *this; }
    // A listener that is destroyed while registered unregisters itself, so a
    // later CmxUpdateValue never calls into a destroyed object.
    virtual ~CCmxMessageL();

    // Refresh after a change; the arguments are passed through unchanged.
    virtual void OnUpdateValue(int value) = 0;
    virtual void OnUpdateValue(int value1, int value2, int value3) = 0;

    // Calls the registered listener, or does nothing when none is registered.
    static void zUpdateValue(int value);
    static void zUpdateValue(int value1, int value2, int value3);

    // The registered listener; null when nothing is registered.
    static CCmxMessageL* m_pMsg;
};

// Forward to CCmxMessageL::zUpdateValue.
void CmxUpdateValue(int value);
void CmxUpdateValue(int value1, int value2, int value3);
