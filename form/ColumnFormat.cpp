#include "ColumnFormat.h"

#include "StringTable.h"

#include <cstdio>

namespace korvelun {

std::vector<std::string> splitTabFields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t tab = text.find('\t', start);
        if (tab == std::string::npos) {
            fields.push_back(text.substr(start));
            break;
        }
        fields.push_back(text.substr(start, tab - start));
        start = tab + 1;
    }
    return fields;
}

ColumnSetup setUpColumns(unsigned base, int fixedRows) {
    ColumnSetup setup;
    std::size_t fieldCount = 0;
    for (int r = 0; r <= fixedRows; ++r) {
        const std::size_t count = splitTabFields(loadString(base + r).value_or("")).size();
        if (r >= 1 && count != fieldCount) {
            setup.outcome = ColumnSetup::Outcome::FieldCountMismatch;
            setup.headerRowNumber = r + 1;
            return setup;
        }
        fieldCount = count;
    }

    std::vector<ColumnFormat> formats;
    formats.push_back({5, 0, 10, 1}); // the heading column is built in
    for (const std::string& field : splitTabFields(loadString(base + fixedRows).value_or(""))) {
        ColumnFormat format;
        if (field.empty() || std::sscanf(field.c_str(), "%d %d %d %d", &format.kind,
                                         &format.parameter, &format.width, &format.flag) < 4) {
            setup.outcome = ColumnSetup::Outcome::MalformedFormat;
            return setup;
        }
        formats.push_back(format);
    }
    setup.formats = std::move(formats);
    setup.outcome = ColumnSetup::Outcome::Ready;
    return setup;
}

} // namespace korvelun
