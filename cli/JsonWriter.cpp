#include "JsonWriter.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace korvelun {

namespace {

constexpr std::size_t kIndentStep = 2;
constexpr std::size_t kSinkPiece = 16 * 1024;

// Needs no escape and is ASCII: copied as it stands.
bool plainCharacter(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// The library's own escaping (and its replacement of invalid UTF-8) for any
// text that is not plain ASCII, so such text reads exactly as it always has.
void appendQuotedByLibrary(std::string& out, std::string_view text) {
    out += nlohmann::json(std::string(text))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

JsonWriter::JsonWriter(std::string& out) : out_(out) {
    levels_.reserve(8);
}

JsonWriter::JsonWriter(std::ostream& sink) : out_(pending_), sink_(&sink) {
    levels_.reserve(8);
    pending_.reserve(2 * kSinkPiece);
}

JsonWriter::~JsonWriter() {
    if (sink_ != nullptr) {
        sink_->write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    }
}

void JsonWriter::passOn() {
    if (sink_ != nullptr && pending_.size() >= kSinkPiece) {
        sink_->write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
        pending_.clear();
    }
}

void JsonWriter::indent() {
    out_.append(levels_.size() * kIndentStep, ' ');
}

void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) {
        return;
    }
    Level& level = levels_.back();
    out_ += level.empty ? "\n" : ",\n";
    level.empty = false;
    indent();
}

void JsonWriter::beginObject() {
    beforeValue();
    out_ += '{';
    levels_.push_back({false, true});
}

void JsonWriter::beginArray() {
    beforeValue();
    out_ += '[';
    levels_.push_back({true, true});
}

void JsonWriter::endObject() {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) {
        out_ += '\n';
        indent();
    }
    out_ += '}';
    passOn();
}

void JsonWriter::endArray() {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) {
        out_ += '\n';
        indent();
    }
    out_ += ']';
}

JsonWriter& JsonWriter::key(std::string_view name) {
    Level& level = levels_.back();
    out_ += level.empty ? "\n" : ",\n";
    level.empty = false;
    indent();
    quoted(name);
    out_ += ": ";
    afterKey_ = true;
    return *this;
}

void JsonWriter::null() {
    beforeValue();
    out_ += "null";
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::integer(std::int64_t value) {
    beforeValue();
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    out_.append(buffer.data(), end);
}

void JsonWriter::number(double value) {
    if (!std::isfinite(value)) {
        null();
        return;
    }
    beforeValue();
    // The library's shortest form ("0.1", "1e-05", "3.0"): the text the reports
    // have always shown, which std::to_chars writes differently.
    std::array<char, 64> buffer{};
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out_.append(buffer.data(), end);
}

void JsonWriter::figure(const Figure& value) {
    if (value) {
        number(*value);
    } else {
        null();
    }
}

void JsonWriter::string(std::string_view text) {
    beforeValue();
    quoted(text);
}

void JsonWriter::quoted(std::string_view text) {
    for (const char c : text) {
        if (!plainCharacter(static_cast<unsigned char>(c))) {
            appendQuotedByLibrary(out_, text);
            return;
        }
    }
    out_ += '"';
    out_ += text;
    out_ += '"';
}

} // namespace korvelun
