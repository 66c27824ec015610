#pragma once
// The define table of the ID-conversion library: names and numbers read from
// a header-style file of lines "#define NAME VALUE", so that a list of
// sheets can name them instead of giving their numbers. The value is decimal
// (an optional minus) or hexadecimal after "0x"; every other line, and a
// line whose value is neither, is ignored. Names compare exactly as CP932
// bytes; a name defined twice keeps its last value.

#include <map>
#include <string>

class CCmxDefineInfo {
public:
    // Reads the file (a CP932 path); 1 when it was read, else 0 with an empty
    // table. A second call replaces the table.
    int Init(const char* path);
    // 1 with *value set when the name is defined, else 0 (value untouched).
    int GetDefineValue(const char* name, int* value) const;
    int GetCount() const { return static_cast<int>(m_values.size()); }

private:
    std::map<std::string, int> m_values;
};
