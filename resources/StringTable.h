#pragma once

#include <map>
#include <optional>
#include <string>

namespace korvelun {

// The program's numbered texts (UTF-8), as loaded by number.
std::optional<std::string> loadString(unsigned id);

// Replaces or removes entries of the string table while it lives; for tests
// of texts the program reads by number (for example the layer columns).
class StringTableOverride {
public:
    StringTableOverride();
    ~StringTableOverride();
    StringTableOverride(const StringTableOverride&) = delete;
    StringTableOverride& operator=(const StringTableOverride&) = delete;

    void set(unsigned id, std::string text);
    void remove(unsigned id);

    // This override's own entries; nullopt marks a removed text.
    const std::map<unsigned, std::optional<std::string>>& entries() const { return entries_; }

private:
    std::map<unsigned, std::optional<std::string>> entries_;
};

} // namespace korvelun
