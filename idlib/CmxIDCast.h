// A cast of a field object to one of the classes its class derives from, as
// dynamic_cast gives it, with the answer kept by the object's class.
//
// The item classes lie deep under the registry's, and dynamic_cast walks
// their type information at each call; the helpers that look for an item's
// switch or its entry state ask thousands of times in a recalculation. The
// answer depends on the object's class alone (also while a base class's
// constructor or destructor runs, which is a class of its own to typeid),
// and the part it finds lies at the same place in every object of the
// class, so the first cast of each class answers the later ones.
//
//     if (auto* calc = CmxCastOf<CIDInputCalc>(obj))
//         calc->SetICMode(IDC_IC_INPUT);
//
// Single thread, as the registry.
#pragma once

#include "fields/IDObject.h"

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

template <class T>
T* CmxCastOf(CIDObject* obj)
{
    if (!obj)
        return nullptr;
    struct Known {
        bool is = false;
        std::ptrdiff_t offset = 0;
    };
    // Never destroyed: an object may still be cast while the program's
    // statics go.
    static auto& known = *new std::unordered_map<const std::type_info*, Known>;
    const std::type_info* cls = &typeid(*obj);
    if (const auto it = known.find(cls); it != known.end())
        return it->second.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(obj) + it->second.offset) : nullptr;
    T* cast = dynamic_cast<T*>(obj);
    known.emplace(cls, Known{cast != nullptr,
                             cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(obj) : std::ptrdiff_t(0)});
    return cast;
}
