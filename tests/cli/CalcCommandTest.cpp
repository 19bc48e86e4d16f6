#include "CalcCommand.h"
#include "ComponentCalculation.h"
#include "ReportLines.h"
#include "ShowMessage.h"
#include "StringTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace korvelun {
namespace {

namespace fs = std::filesystem;
using testing::expectResultLines;
using testing::kJsonKeys;
using testing::splitLines;

struct Layer {
    std::string name;
    double thickness; // mm
    double conductivity;
    double density;
    double specificHeat;
};

struct Wall {
    std::string shortName;
    std::string description; // Windows-1252 bytes, as in the file
    double deltaU;
    double rsi;
    double rse;
    std::vector<Layer> layers;
};

std::string padded30(const std::string& text) {
    return text.size() < 30 ? text + std::string(30 - text.size(), ' ') : text;
}

std::string printed(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// One record as the program writes it, with CR LF line ends.
std::string componentRecord(const Wall& wall) {
    std::string text = "$WANDTYP_1----+----2----+----3----+----4----+----5----+----6----+----7\r\n";
    text += wall.shortName + "\t:Kurzbezeichnung (max. 7 Zeichen)\r\n";
    text += wall.description + "\r\n";
    text += "0\t:BauteilFlags\r\n";
    text += "DU-Wert\tR_si\tR_se\r\n";
    text += "[W/m\xB2K]\t[m\xB2K/W]\t[m\xB2K/W]\r\n";
    text += printed("%.2f", wall.deltaU) + "\t" + printed("%.3f", wall.rsi) + "\t" +
            printed("%.3f", wall.rse) + "\r\n";
    text += padded30("AUFBAU VON AUSSEN") + "\tDicke\tLambda\tDichte\tspezWK\r\n";
    text += padded30("max. 30 Zeichen") + "\t[mm]\t[W/mK]\t[kg/m\xB3]\t[J/kgK]\r\n";
    for (const Layer& layer : wall.layers) {
        text += padded30(layer.name) + "\t" + printed("%.1f", layer.thickness) + "\t" +
                printed("%.3f", layer.conductivity) + "\t" + printed("%.1f", layer.density) + "\t" +
                printed("%.0f", layer.specificHeat) + "\r\n";
    }
    text += "$EOR_____1----+----2----+----3----+----4----+----5----+----6----+----7\r\n";
    return text;
}

const Wall kInsulatedWall{"AW-1",
                          "Au\xDF"
                          "enwand mit D\xE4mmung",
                          0.05,
                          0.13,
                          0.04,
                          {{"Innenputz", 15, 0.87, 1800, 1000},
                           {"Kalksandstein", 175, 0.99, 1800, 1000},
                           {"Mineralwolle", 140, 0.035, 30, 1500},
                           {"Au\xDF"
                            "enputz",
                            10, 0.7, 1400, 1000}}};

const Wall kTimberWall{"HW-2",
                       "Holzrahmenwand",
                       0.0,
                       0.13,
                       0.13,
                       {{"OSB", 15, 0.13, 650, 1700},
                        {"Holzfaser", 200, 0.04, 50, 2100},
                        {"Holzweichfaser", 60, 0.045, 190, 2100}}};

// A negative density makes lambda * rho * c negative: no physical wall.
const Wall kNegativeHeatCapacityWall{
    "NEG", "negative Dichte", 0.0, 0.13, 0.04, {{"Beton", 200, 2.3, -2400, 1000}}};

// Records messages, so that computing the expected results stays quiet.
class RecordingPresenter : public MessagePresenter {
public:
    void present(const std::string&, const std::string& text, MessageIcon) override {
        texts.push_back(text);
    }
    std::vector<std::string> texts;
};

struct Expected {
    bool calculated = false;
    ComponentReport report;
    std::vector<std::string> messages;
};

Expected calculateDirectly(const std::string& path) {
    RecordingPresenter recorder;
    const ScopedMessagePresenter scope(recorder);
    Expected expected;
    expected.calculated = calculateComponentFile(path, expected.report);
    expected.messages = recorder.texts;
    return expected;
}

struct CommandOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

CommandOutcome run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CommandOutcome result;
    result.status = runCalcCommand(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

std::string errorLine(const std::string& file, const std::string& text) {
    return "korvelun-calc: " + file + ": " + text + "\n";
}

// A message as one printable line: control characters as blanks, none at the end.
std::string printableLine(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) {
        text.erase(at, 1);
    }
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

class CalcCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvelun-calc-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    std::string write(const std::string& name, const std::string& content) {
        const fs::path path = dir_ / name;
        std::ofstream file(path, std::ios::binary);
        file << content;
        EXPECT_TRUE(file.good()) << path;
        return path.string();
    }
    std::string writeWall(const std::string& name, const Wall& wall) {
        return write(name, componentRecord(wall));
    }
    std::string missing() const { return (dir_ / "fehlt.txt").string(); }

    // Two walls of our own and whatever component files the examples folder holds.
    std::vector<std::string> corpusFiles() {
        std::vector<std::string> files = {writeWall("daemmung.txt", kInsulatedWall),
                                          writeWall("holz.txt", kTimberWall)};
        std::error_code error;
        for (const auto& item : fs::directory_iterator(KORVELUN_SOURCE_DIR "/examples", error)) {
            if (item.is_regular_file() && item.path().extension() == ".txt") {
                files.push_back(item.path().string());
            }
        }
        return files;
    }

    fs::path dir_;
};

TEST_F(CalcCommandTest, TextShowsTheDialogResultsForEveryFile) {
    const std::vector<std::string> files = corpusFiles();
    const CommandOutcome result = run(files);

    // Each file is either a block of seven lines or one message, in order.
    const std::vector<std::string> lines = splitLines(result.out);
    std::size_t line = 0;
    std::string expectedErr;
    bool allCalculated = true;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Expected expected = calculateDirectly(file);
        if (!expected.calculated) {
            allCalculated = false;
            for (const std::string& message : expected.messages) {
                expectedErr += errorLine(file, printableLine(message));
            }
            continue;
        }
        if (line > 0) {
            ASSERT_LT(line, lines.size());
            EXPECT_EQ(lines[line], "") << "blank line between files";
            ++line;
        }
        ASSERT_LT(line, lines.size());
        const std::string& heading = lines[line];
        EXPECT_EQ(heading.rfind(file, 0), 0u) << heading;
        EXPECT_NE(heading.find(expected.report.form.shortName), std::string::npos) << heading;
        EXPECT_NE(heading.find(expected.report.form.description), std::string::npos) << heading;
        expectResultLines(lines, line + 1, expected.report.texts);
        line += 7;
    }
    EXPECT_EQ(line, lines.size()) << result.out;
    EXPECT_EQ(result.err, expectedErr);
    EXPECT_EQ(result.status, allCalculated ? 0 : 1);
}

TEST_F(CalcCommandTest, TextHeadingCarriesTheDesignationAndDescriptionInUtf8) {
    const std::string file = writeWall("aw.txt", kInsulatedWall);
    const CommandOutcome result = run({file});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string heading = splitLines(result.out).at(0);
    EXPECT_NE(heading.find("AW-1"), std::string::npos) << heading;
    EXPECT_NE(heading.find("Außenwand mit Dämmung"), std::string::npos) << heading;
}

// A NaN in the results must come out as null, every other value exactly.
void expectJsonNumber(const nlohmann::json& value, double want, const char* key) {
    SCOPED_TRACE(key);
    if (std::isnan(want)) {
        EXPECT_TRUE(value.is_null()) << value;
    } else {
        ASSERT_TRUE(value.is_number()) << value;
        EXPECT_EQ(value.get<double>(), want);
    }
}

void expectJsonEntry(const nlohmann::json& object, const std::string& file,
                     const ComponentReport& report) {
    std::set<std::string> keys;
    for (const auto& item : object.items()) {
        keys.insert(item.key());
    }
    EXPECT_EQ(keys, kJsonKeys);
    EXPECT_EQ(object.at("file"), file);
    EXPECT_EQ(object.at("shortName"), report.form.shortName);
    EXPECT_EQ(object.at("description"), report.form.description);
    EXPECT_EQ(object.at("layerCount"), report.buildup.layerCount());
    const WallResults& r = report.results;
    expectJsonNumber(object.at("totalThickness"), r.totalThickness, "totalThickness");
    expectJsonNumber(object.at("uValue"), r.uValue, "uValue");
    expectJsonNumber(object.at("fRsi"), r.fRsi, "fRsi");
    expectJsonNumber(object.at("oneMinusFRsi"), r.oneMinusFRsi, "oneMinusFRsi");
    expectJsonNumber(object.at("sumTimeConstantOutside"), r.sumTimeConstantOutside,
                     "sumTimeConstantOutside");
    expectJsonNumber(object.at("sumTimeConstantInside"), r.sumTimeConstantInside,
                     "sumTimeConstantInside");
}

TEST_F(CalcCommandTest, JsonHoldsTheResultsAtFullPrecision) {
    const std::vector<std::string> files = corpusFiles();
    std::vector<std::string> args = {"--json"};
    args.insert(args.end(), files.begin(), files.end());
    const CommandOutcome result = run(args);

    const nlohmann::json parsed = nlohmann::json::parse(result.out);
    ASSERT_TRUE(parsed.is_array());
    std::size_t index = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Expected expected = calculateDirectly(file);
        if (expected.calculated) {
            ASSERT_LT(index, parsed.size());
            expectJsonEntry(parsed[index++], file, expected.report);
        }
    }
    EXPECT_EQ(index, parsed.size());
}

TEST_F(CalcCommandTest, JsonFiguresAreTheWallsOwn) {
    const std::string file = writeWall("aw.txt", kInsulatedWall);
    const CommandOutcome result = run({"--json", file});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json object = nlohmann::json::parse(result.out).at(0);
    EXPECT_EQ(object.at("description"), "Außenwand mit Dämmung");
    EXPECT_EQ(object.at("layerCount"), 4);
    EXPECT_EQ(object.at("totalThickness").get<double>(), 340.0);
    const double resistance = 0.04 + 0.015 / 0.87 + 0.175 / 0.99 + 0.14 / 0.035 + 0.01 / 0.7 + 0.13;
    const double u = 1.0 / resistance + 0.05;
    EXPECT_NEAR(object.at("uValue").get<double>(), u, 1e-12);
    EXPECT_NEAR(object.at("fRsi").get<double>(), 1.0 - u * 0.13, 1e-12);
    EXPECT_NEAR(object.at("oneMinusFRsi").get<double>(), u * 0.13, 1e-12);
    EXPECT_GT(object.at("sumTimeConstantOutside").get<double>(), 0.0);
    EXPECT_GT(object.at("sumTimeConstantInside").get<double>(), 0.0);
}

TEST_F(CalcCommandTest, NegativeHeatCapacityGivesNullTimeConstants) {
    const std::string file = writeWall("negativ.txt", kNegativeHeatCapacityWall);
    const Expected expected = calculateDirectly(file);
    ASSERT_TRUE(expected.calculated);
    ASSERT_TRUE(std::isnan(expected.report.results.sumTimeConstantOutside));

    const CommandOutcome json = run({"--json", file});
    EXPECT_EQ(json.status, 0) << json.err;
    const nlohmann::json object = nlohmann::json::parse(json.out).at(0);
    EXPECT_TRUE(object.at("sumTimeConstantOutside").is_null());
    expectJsonEntry(object, file, expected.report);
    EXPECT_TRUE(object.at("uValue").is_number());

    const CommandOutcome text = run({file});
    EXPECT_EQ(text.status, 0) << text.err;
    expectResultLines(splitLines(text.out), 1, expected.report.texts);
}

TEST_F(CalcCommandTest, ExitStatusAndUsage) {
    const std::string good = writeWall("gut.txt", kTimberWall);
    const struct {
        std::vector<std::string> args;
        int status;
        bool usageOnOut;
        bool usageOnErr;
    } cases[] = {
        {{good}, 0, false, false},
        {{"--json", good, good}, 0, false, false},
        {{good, "--json"}, 0, false, false},
        {{good, missing()}, 1, false, false},
        {{"--json", missing()}, 1, false, false},
        {{"--help"}, 0, true, false},
        {{"-h", missing()}, 0, true, false},
        {{good, "--json", "--help"}, 0, true, false},
        {{}, 2, false, true},
        {{"--json"}, 2, false, true},
        {{"--"}, 2, false, true},
        {{"--jsn", good}, 2, false, true},
        {{good, "-x"}, 2, false, true},
        {{"--help=1"}, 2, false, true},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const std::string& arg : c.args) {
            trace += "[" + arg + "] ";
        }
        SCOPED_TRACE(trace);
        const CommandOutcome result = run(c.args);
        EXPECT_EQ(result.status, c.status) << result.err;
        if (c.usageOnOut) {
            EXPECT_EQ(result.out, calcUsage());
            EXPECT_EQ(result.out.rfind("Aufruf: korvelun-calc", 0), 0u);
            EXPECT_EQ(result.err, "");
        }
        if (c.usageOnErr) {
            EXPECT_EQ(result.out, "");
            const std::size_t firstLineEnd = result.err.find('\n');
            ASSERT_NE(firstLineEnd, std::string::npos);
            EXPECT_EQ(result.err.rfind("korvelun-calc: ", 0), 0u);
            EXPECT_EQ(result.err.substr(firstLineEnd + 1), calcUsage());
        }
    }
}

TEST_F(CalcCommandTest, UnknownOptionIsNamed) {
    const CommandOutcome result = run({"--jsn", writeWall("gut.txt", kTimberWall)});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.substr(0, result.err.find('\n')).find("--jsn"), std::string::npos);
}

TEST_F(CalcCommandTest, FailedFileIsNamedAndTheNextOneStillCalculated) {
    const std::string first = writeWall("eins.txt", kInsulatedWall);
    const std::string second = writeWall("zwei.txt", kTimberWall);
    const std::string absent = missing();
    const std::string expectedErr = errorLine(absent, messageText(2639, absent));

    const CommandOutcome text = run({first, absent, second});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, expectedErr);
    const std::vector<std::string> lines = splitLines(text.out);
    ASSERT_EQ(lines.size(), 15u) << text.out;
    EXPECT_EQ(lines[0].rfind(first, 0), 0u);
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8].rfind(second, 0), 0u);
    expectResultLines(lines, 9, calculateDirectly(second).report.texts);

    const CommandOutcome json = run({"--json", first, absent, second});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.err, expectedErr);
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0].at("file"), first);
    EXPECT_EQ(parsed[1].at("file"), second);
}

std::string garbageBytes() {
    std::mt19937 random(20240611u);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
        if (byte == '$') {
            byte = '\0'; // no record marker: nothing in it is a component type
        }
    }
    return bytes;
}

TEST_F(CalcCommandTest, UnusableFilesGiveOneClearMessageEach) {
    Wall noLayers = kTimberWall;
    noLayers.layers.clear();
    std::string badNumber = componentRecord(kTimberWall);
    badNumber.replace(badNumber.find("15.0"), 4, "1x5");
    fs::create_directory(dir_ / "ordner");

    const struct {
        std::string name;
        std::string path;
        std::string message;
    } cases[] = {
        {"directory", (dir_ / "ordner").string(), messageText(2639, (dir_ / "ordner").string())},
        {"missing", missing(), messageText(2639, missing())},
        {"empty", write("leer.txt", ""), messageText(2641, "")},
        {"garbage", write("muell.bin", garbageBytes()), messageText(2641, "")},
        {"record without layers", writeWall("ohne.txt", noLayers), messageText(2641, "")},
        {"layer value not a number", write("zahl.txt", badNumber), messageText(2643, "HW-2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool json : {false, true}) {
            const CommandOutcome result = json ? run({"--json", c.path}) : run({c.path});
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, errorLine(c.path, c.message));
            if (json) {
                EXPECT_EQ(nlohmann::json::parse(result.out), nlohmann::json::array());
            } else {
                EXPECT_EQ(result.out, "");
            }
        }
    }
}

TEST_F(CalcCommandTest, GarbageAfterARecordMarkerDoesNotCrash) {
    std::string bytes = garbageBytes();
    bytes.insert(0, "$WANDTYP_\r\n");
    bytes.insert(bytes.size() / 2, "\r\n$WANDTYP_\r\nX\r\n\r\n1e999\r\n");
    const std::string file = write("muell2.bin", bytes);
    const Expected expected = calculateDirectly(file);

    const CommandOutcome result = run({"--json", file});
    EXPECT_EQ(result.status, expected.calculated ? 0 : 1);
    const nlohmann::json parsed = nlohmann::json::parse(result.out);
    EXPECT_EQ(parsed.size(), expected.calculated ? 1u : 0u);
    std::string expectedErr;
    for (const std::string& message : expected.messages) {
        expectedErr += errorLine(file, printableLine(message));
    }
    EXPECT_EQ(result.err, expectedErr);
}

TEST_F(CalcCommandTest, UnreadableFileIsReported) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    const std::string file = writeWall("gesperrt.txt", kTimberWall);
    fs::permissions(file, fs::perms::none);
    const CommandOutcome result = run({file});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, errorLine(file, messageText(2639, file)));
}

TEST_F(CalcCommandTest, LineBreaksAndControlCharactersInAMessageBecomeBlanks) {
    const std::string file = write("leer.txt", "");
    for (const char* text :
         {"Keine\nSchichtdaten\r\nangegeben\n", "Keine\x1BSchichtdaten\tangegeben"}) {
        SCOPED_TRACE(text);
        StringTableOverride strings;
        strings.set(2641, text);
        const CommandOutcome result = run({file});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, errorLine(file, "Keine Schichtdaten angegeben"));
    }
}

TEST_F(CalcCommandTest, DoubleDashEndsTheOptions) {
    struct CurrentDirectory {
        fs::path previous = fs::current_path();
        ~CurrentDirectory() { fs::current_path(previous); }
    } restore;
    fs::current_path(dir_);
    writeWall("--json", kInsulatedWall);
    writeWall("-h", kTimberWall);

    const CommandOutcome text = run({"--", "--json", "-h"});
    EXPECT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> lines = splitLines(text.out);
    ASSERT_EQ(lines.size(), 15u) << text.out;
    EXPECT_EQ(lines[0].rfind("--json: ", 0), 0u);
    EXPECT_EQ(lines[8].rfind("-h: ", 0), 0u);

    const CommandOutcome json = run({"--json", "--", "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0].at("file"), "--json");
    EXPECT_EQ(parsed[0].at("shortName"), "AW-1");

    const CommandOutcome absent = run({"--", "--help"});
    EXPECT_EQ(absent.status, 1);
    EXPECT_EQ(absent.err, errorLine("--help", messageText(2639, "--help")));
}

TEST_F(CalcCommandTest, OutputThatCannotBeWrittenIsAFailure) {
    const std::string file = writeWall("gut.txt", kTimberWall);
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    EXPECT_EQ(runCalcCommand({"--json", file}, out, err), 1);
    EXPECT_NE(err.str().find("korvelun-calc: "), std::string::npos);
}

int exitStatusOf(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

TEST_F(CalcCommandTest, ProgramPassesItsArgumentsOn) {
    const std::string command =
        std::string("'") + KORVELUN_CALC_EXECUTABLE + "' '" + missing() + "' >/dev/null 2>&1";
    EXPECT_EQ(exitStatusOf(std::system(command.c_str())), 1);

    const std::string good = writeWall("gut.txt", kTimberWall);
    const std::string json = std::string("'") + KORVELUN_CALC_EXECUTABLE + "' --json '" + good +
                             "' '" + missing() + "' 2>/dev/null";
    FILE* pipe = popen(json.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, n);
    }
    EXPECT_EQ(exitStatusOf(pclose(pipe)), 1);
    const nlohmann::json parsed = nlohmann::json::parse(out);
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0].at("file"), good);
}

} // namespace
} // namespace korvelun
