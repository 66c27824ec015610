// Which function a virtual slot of an object calls, for the fast paths of
// the registry that read a typed field's value directly while its class's
// own slot serves it. Included by fields/IDObject.h for its inlined reads;
// not for other uses.
//
// GCC reads the function out of a bound pointer to member (an extension of
// GNU C++); elsewhere the address is unknown (null) and every fast path
// falls back to the virtual call.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#define FENNIX_SLOT_ADDRESSES 1
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
template <class C, class R, class... A>
inline const void* FennixSlotAddress(C* obj, R (C::*slot)(A...))
{
    using Function = R (*)(C*, A...);
    return reinterpret_cast<const void*>((Function)(obj->*slot));
}
#pragma GCC diagnostic pop
// The virtual table an object points to (the first word of a polymorphic
// object in the GNU C++ ABI): one per class, and one per base class while
// that base's constructor or destructor runs.
template <class C>
inline const void* FennixClassOf(const C* obj)
{
    const void* table;
    __builtin_memcpy(&table, static_cast<const void*>(obj), sizeof table);
    return table;
}
#else
#define FENNIX_SLOT_ADDRESSES 0
template <class C, class R, class... A>
inline const void* FennixSlotAddress(C*, R (C::*)(A...))
{
    return nullptr;
}
#endif
