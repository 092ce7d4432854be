/*
 * Tests the command line of valdor-engine. rufe calls Hauptprogramm in the same process with
 * string streams for input, output and error, and returns the exit code with both outputs. Code 0
 * means success and 2 means a usage or scenario error. A failure leaves the output empty and
 * writes an error text that starts with a step number. The last test starts the built program as a
 * separate process so that the real streams and the exit code are checked as well.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Hauptprogramm.h"

using namespace valdor::engine;

namespace {

struct Aufruf {
    int code;
    std::string out, err;
};

// args is taken by value so that the program name can be put in front without changing the
// caller's list; its data() is passed on as argv.
Aufruf rufe(std::vector<const char*> args, const std::string& stdinText = "") {
    args.insert(args.begin(), "valdor-engine");
    std::istringstream in(stdinText);
    std::ostringstream out, err;
    const int code = Hauptprogramm(static_cast<int>(args.size()), args.data(), in, out, err);
    return {code, out.str(), err.str()};
}

// The smallest scenario these tests run successfully: one player and a seed, with no steps.
const char* const kGut = R"({"new_game": {"players": 1, "names": ["Anna"], "lands": ["Bayern"]}, "seed": 3})";

}  // namespace

TEST(Kommandozeile, HelpAndVersion) {
    const Aufruf h = rufe({"--help"});
    EXPECT_EQ(h.code, 0);
    EXPECT_NE(h.out.find("valdor-engine run"), std::string::npos);
    const Aufruf v = rufe({"--version"});
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out.rfind("valdor-engine ", 0), 0u);
    // A missing command and an unknown command both end with code 2.
    EXPECT_EQ(rufe({}).code, 2);
    EXPECT_EQ(rufe({"fly"}).code, 2);
}

TEST(Kommandozeile, RunReadsStandardInputAndPrintsOneDocument) {
    // The file name "-" makes run read the scenario from standard input.
    const Aufruf a = rufe({"run", "-"}, kGut);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_TRUE(a.err.empty());
    QJsonParseError pe;
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(a.out), &pe);
    EXPECT_EQ(pe.error, QJsonParseError::NoError);
    EXPECT_TRUE(d.object().contains("log"));
    EXPECT_TRUE(d.object().contains("state"));
}

TEST(Kommandozeile, RunReadsAFileAndFailsCleanly) {
    QTemporaryDir dir;
    const std::string gut = dir.filePath("gut.json").toStdString();
    std::ofstream(gut) << kGut;
    const Aufruf a = rufe({"run", gut.c_str()});
    EXPECT_EQ(a.code, 0) << a.err;

    // A missing file gives code 2 and no output. The error is reported as step -1 because no step
    // has run yet.
    const Aufruf fehlt = rufe({"run", dir.filePath("fehlt.json").toStdString().c_str()});
    EXPECT_EQ(fehlt.code, 2);
    EXPECT_TRUE(fehlt.out.empty());
    EXPECT_EQ(fehlt.err.rfind("step -1: cannot read scenario", 0), 0u) << fehlt.err;
}

// An input that never ends or is far too large is refused before it fills
// the memory.
TEST(Kommandozeile, OversizedInputIsRefused) {
    // /dev/zero never ends, so reading must stop at the 64 MB limit. The error line is compared
    // whole, including its newline.
    const Aufruf geraet = rufe({"run", "/dev/zero"});
    EXPECT_EQ(geraet.code, 2);
    EXPECT_TRUE(geraet.out.empty());
    EXPECT_EQ(geraet.err, "step -1: scenario \"/dev/zero\" is larger than 64 MB\n");

    // 64u << 20 spaces are exactly 64 MB, so with kGut behind them the input is over the limit
    // even though it would still parse as JSON.
    const Aufruf gross = rufe({"run", "-"}, std::string(64u << 20, ' ') + kGut);
    EXPECT_EQ(gross.code, 2);
    EXPECT_EQ(gross.err.rfind("step -1: scenario \"-\" is larger than 64 MB", 0), 0u) << gross.err;
}

// The real program: a failing scenario leaves standard output empty and
// writes exactly one line to standard error.
TEST(Kommandozeile, ProgramExitCodesAndStreams) {
    // The test program is built next to the engine.
    const QString programm =
        QString::fromStdString((std::filesystem::read_symlink("/proc/self/exe").parent_path() / "valdor-engine").string());
    struct Fall {
        const char* scenario;
        int code;
    };
    const Fall faelle[] = {
        {kGut, 0},
        {R"({"new_game": {"players": 1, "names": ["Anna"], "lands": ["Bayern"]}, "seed": 1,
            "steps": [{"click": "Image1"}]})", 2},
    };
    for (const Fall& f : faelle) {
        QProcess p;
        // The scenario goes in through standard input. closeWriteChannel lets the engine see the
        // end of its input, and the wait allows 30 seconds.
        p.start(programm, {"run", "-"});
        ASSERT_TRUE(p.waitForStarted()) << programm.toStdString();
        p.write(f.scenario);
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), f.code);
        const QByteArray out = p.readAllStandardOutput(), err = p.readAllStandardError();
        if (f.code == 0) {
            EXPECT_TRUE(err.isEmpty());
            EXPECT_TRUE(QJsonDocument::fromJson(out).isObject());
        } else {
            EXPECT_TRUE(out.isEmpty());
            EXPECT_EQ(err.count('\n'), 1);
            // The failing scenario clicks Image1 at step 0 and gives no answers, so it stops on
            // the first question that needs one.
            EXPECT_TRUE(err.startsWith("step 0: no answer left for question \":-)\"")) << err.toStdString();
        }
    }
}
