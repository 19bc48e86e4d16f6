#include "CompareReport.h"

#include "CalcReport.h"
#include "JsonWriter.h"

#include <algorithm>
#include <utility>

namespace korvelun {

namespace {

constexpr std::string_view kFileHeading = "Datei";
constexpr std::string_view kRecordHeading = "Nr.";
constexpr std::string_view kColumnGap = "  ";

struct TableColumn {
    std::string heading;
    bool rightAligned = false;
    std::size_t width = 0;
};

void appendCell(std::string& line, const std::string& text, const TableColumn& column, bool last) {
    const std::size_t length = utf8Length(text);
    const std::size_t padding = column.width > length ? column.width - length : 0;
    if (column.rightAligned) {
        line.append(padding, ' ');
    }
    line += text;
    if (!column.rightAligned && !last) {
        line.append(padding, ' ');
    }
}

} // namespace

std::string compareTextReport(const std::vector<ComparisonRow>& rows) {
    std::vector<TableColumn> columns = {{std::string(kFileHeading), false, 0},
                                        {std::string(kRecordHeading), true, 0}};
    for (const ComparisonColumn& c : comparisonColumns()) {
        std::string heading(c.heading);
        if (!c.unit.empty()) {
            heading += " [" + std::string(c.unit) + "]";
        }
        // Figures and marks right-aligned, so a mark stands at its heading's end.
        columns.push_back({heading, !c.unit.empty() || c.requirement, 0});
    }
    const auto cellsOf = [](const ComparisonRow& row) {
        std::vector<std::string> cells = {row.file, std::to_string(row.record)};
        cells.insert(cells.end(), row.texts.begin(), row.texts.end());
        return cells;
    };
    for (TableColumn& column : columns) {
        column.width = utf8Length(column.heading);
    }
    std::vector<std::vector<std::string>> table;
    table.reserve(rows.size());
    for (const ComparisonRow& row : rows) {
        table.push_back(cellsOf(row));
        for (std::size_t c = 0; c < columns.size() && c < table.back().size(); ++c) {
            columns[c].width = std::max(columns[c].width, utf8Length(table.back()[c]));
        }
    }
    const auto line = [&](const auto& textOf) {
        std::string text;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0) {
                text += kColumnGap;
            }
            appendCell(text, textOf(c), columns[c], c + 1 == columns.size());
        }
        return text + "\n";
    };
    std::string text = line([&](std::size_t c) { return columns[c].heading; });
    for (const std::vector<std::string>& cells : table) {
        text += line([&](std::size_t c) { return c < cells.size() ? cells[c] : std::string(); });
    }
    return text;
}

std::string compareJsonReport(const std::vector<ComparisonRow>& rows) {
    // The row's keys in byte order, as readers of the output have always found them;
    // kFileMember and kRecordMember stand for the two keys that are not columns.
    constexpr std::size_t kFileMember = static_cast<std::size_t>(-1);
    constexpr std::size_t kRecordMember = static_cast<std::size_t>(-2);
    const std::span<const ComparisonColumn> columns = comparisonColumns();
    std::vector<std::pair<std::string_view, std::size_t>> members = {{"file", kFileMember},
                                                                     {"record", kRecordMember}};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        members.emplace_back(columns[c].key, c);
    }
    std::sort(members.begin(), members.end());

    std::string text;
    JsonWriter json(text);
    json.beginArray();
    for (const ComparisonRow& row : rows) {
        json.beginObject();
        for (const auto& [key, c] : members) {
            json.key(key);
            if (c == kFileMember) {
                json.string(row.file);
            } else if (c == kRecordMember) {
                json.integer(row.record);
            } else if (columns[c].requirement) {
                if (row.passes[c]) {
                    json.boolean(*row.passes[c]);
                } else {
                    json.null();
                }
            } else if (columns[c].unit.empty()) {
                json.string(row.texts[c]);
            } else {
                json.figure(row.values[c]);
            }
        }
        json.endObject();
    }
    json.endArray();
    text += '\n';
    return text;
}

} // namespace korvelun
