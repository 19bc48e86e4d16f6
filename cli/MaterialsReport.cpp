#include "MaterialsReport.h"

#include "CalcReport.h"
#include "JsonWriter.h"

#include <array>
#include <charconv>

namespace korvelun {

namespace {

constexpr const char* kNoValue = "–";

// The shortest text that reads back to the same number, always with ".".
std::string shortest(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string padRight(const std::string& text, std::size_t width) {
    const std::size_t length = utf8Length(text);
    return length < width ? text + std::string(width - length, ' ') : text;
}

std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t length = utf8Length(text);
    return length < width ? std::string(width - length, ' ') + text : text;
}

} // namespace

std::string materialsText(const MaterialCatalog& catalog) {
    struct Row {
        std::array<std::string, 8> cells;
    };
    std::vector<Row> rows;
    rows.push_back({{"Name", "Gruppe", "λ [W/(mK)]", "ρ [kg/m³]", "c [J/(kgK)]", "µ [-]", "sd [m]",
                     "Quelle"}});
    for (const Material& m : catalog.entries()) {
        rows.push_back({{(m.user ? "*" : " ") + m.name, m.group, shortest(m.conductivity),
                         shortest(m.density), shortest(m.specificHeat), shortest(m.mu),
                         m.sd ? shortest(*m.sd) : kNoValue, m.source}});
    }
    rows.front().cells[0] = " " + rows.front().cells[0];
    std::array<std::size_t, 8> widths{};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < widths.size(); ++i) {
            widths[i] = std::max(widths[i], utf8Length(row.cells[i]));
        }
    }
    std::string text;
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const bool number = i >= 2 && i <= 6;
            const bool last = i + 1 == row.cells.size();
            line += last ? row.cells[i]
                         : (number ? padLeft(row.cells[i], widths[i])
                                   : padRight(row.cells[i], widths[i]));
            if (!last) {
                line += "  ";
            }
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        text += line + '\n';
    }
    text += "* Eintrag des Benutzerkatalogs\n";
    return text;
}

std::string materialsJson(const MaterialCatalog& catalog) {
    std::string text;
    JsonWriter json(text);
    json.beginArray();
    for (const Material& m : catalog.entries()) {
        json.beginObject();
        json.key("conductivity").number(m.conductivity);
        json.key("density").number(m.density);
        json.key("group").string(m.group);
        json.key("mu").number(m.mu);
        json.key("name").string(m.name);
        json.key("sd").figure(m.sd);
        json.key("source").string(m.source);
        json.key("specificHeat").number(m.specificHeat);
        json.key("thickness").figure(m.thickness);
        json.key("user").boolean(m.user);
        json.endObject();
    }
    json.endArray();
    text += '\n';
    return text;
}

int runMaterialsCommand(bool json, std::ostream& out, std::ostream& err,
                        const std::string& userPath) {
    MaterialCatalog catalog = MaterialCatalog::withShipped();
    const std::string path = userPath.empty() ? userCatalogPath() : userPath;
    std::vector<CatalogIssue> issues;
    if (!path.empty()) {
        issues = catalog.loadUser(path);
    }
    for (const CatalogIssue& issue : issues) {
        err << "korvelun-calc: " << catalogIssueText(issue) << '\n';
    }
    out << (json ? materialsJson(catalog) : materialsText(catalog));
    out.flush();
    if (!out) {
        err << "korvelun-calc: die Ausgabe konnte nicht geschrieben werden\n";
        return 1;
    }
    return issues.empty() ? 0 : 1;
}

} // namespace korvelun
