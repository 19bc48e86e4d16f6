#pragma once

#include "Figure.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace korvelun {

// Writes JSON text straight into a string, laid out as the reports have always
// been: two-space indent, keys in byte order, the shortest number text that
// reads back, NaN and infinity as null, invalid UTF-8 replaced. The caller
// writes each object's keys in ascending order; nothing sorts them.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out);
    // In pieces of some kB: a long report is never held whole. The rest goes
    // out when the writer ends.
    explicit JsonWriter(std::ostream& sink);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // Starts a member of the open object.
    JsonWriter& key(std::string_view name);

    void null();
    void boolean(bool value);
    void integer(std::int64_t value);
    void number(double value);
    void figure(const Figure& value);
    void string(std::string_view text);

private:
    void beforeValue();
    void indent();
    void quoted(std::string_view text);
    void passOn();

    std::string pending_; // for a sink
    std::string& out_;
    std::ostream* sink_ = nullptr;
    struct Level {
        bool array = false;
        bool empty = true;
    };
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

} // namespace korvelun
