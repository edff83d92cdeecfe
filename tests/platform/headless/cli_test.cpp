// Scripted runs through the real command line: a good script and its trace and dump, bad lines
// and bad options (exit 2, nothing run), files that cannot be written, pictures.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "json_check.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 stands for a child that did not exit by itself, for example one killed by a
// signal. The expected exit codes here are 0, 1, 2 and 3, so -1 can match none of them and such a
// run fails its status check.
struct CliResult {
    int status = -1;
    std::string out, err;
};

// A scratch folder per test, removed afterwards.
class HeadlessCli : public testing::Test {
  protected:
    // mkdtemp writes the chosen name over the six X's in place, so it needs the string's own
    // writable buffer. The assertion is fatal: when no folder can be made, GoogleTest skips the
    // test body, and dir_ is set only after success.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "belvia-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // GoogleTest calls this after failed and skipped test bodies too, so a fatal assertion halfway
    // through does not leave the folder behind.
    void TearDown() override { fs::remove_all(dir_); }

    // Builds a name and creates nothing. The tests for unwritable outputs count on that:
    // path("no/such/folder/tree.json") points into folders that do not exist.
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // The file is run.txt each time, so a second call in one test replaces the first script. Some
    // tests name path("run.txt") directly and depend on this name.
    std::string writeScript(const std::string& text) const {
        const std::string file = path("run.txt");
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // child process opens the script.
        std::ofstream(file) << text;
        return file;
    }

    // Runs the command line with these arguments after `--headless`, from the scratch folder (so
    // relative outputs land there).
    CliResult run(const std::vector<std::string>& args) const {
        // Single quotes keep spaces in folders and arguments from splitting words; an argument
        // must not hold a single quote itself. The && keeps the program from starting if the
        // change of folder fails.
        std::string command = "cd '" + dir_.string() + "' && '" + BELVIA_CLI + "' --headless";
        for (const auto& arg : args) command += " '" + arg + "'";
        // Both streams go to fixed names in the scratch folder, so a later run in the same test
        // replaces them. CliResult holds copies, which is why an earlier result can still be
        // checked afterwards.
        command += " > '" + path("out.txt") + "' 2> '" + path("err.txt") + "'";
        CliResult result;
        // std::system waits for the child to end, so both output files are complete when they are
        // read below.
        const int raw = std::system(command.c_str());
        // The raw value is a wait status, not the exit code. WEXITSTATUS takes the code out of it,
        // for example 2 for a refused command line, and has a meaning only when WIFEXITED holds.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = read(path("out.txt"));
        result.err = read(path("err.txt"));
        return result;
    }

    // A file that cannot be opened gives an empty string, not an error. The bytes come through
    // unchanged on POSIX systems, so this serves for PNG files as well as for text.
    static std::string read(const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The line ends are dropped, and a missing file gives an empty list, the same as an empty
    // file.
    static std::vector<std::string> lines(const std::string& file) {
        std::ifstream in(file);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    // Set once by SetUp. The script, the captured streams and the child's working folder are all
    // built from it.
    fs::path dir_;
};

// A plain search within single lines: the piece must match the trace's field order, spacing and
// escaping exactly, and it cannot span two lines. An empty list gives false.
bool anyContains(const std::vector<std::string>& lines, const std::string& piece) {
    for (const auto& line : lines)
        if (line.find(piece) != std::string::npos) return true;
    return false;
}

TEST_F(HeadlessCli, GoodScriptRunsAndTracesEveryKindOfEvent) {
    const std::string script = writeScript(
        "# title screen, a key that does nothing, a look at the tree\n"
        "wait 0.5\n"
        "key 42\n"
        "dump " +
        path("tree.json") +
        "\n"
        "tap 10 10\n");
    // The frame size comes back in the Width and Height log line checked below. The data folder
    // does not exist yet; the run has to make it, which the directory check near the end confirms.
    const CliResult r = run({"--script", script, "--trace", path("trace.jsonl"), "--frame",
                             "640x960", "--seed", "7", "--writable", path("data")});
    // Fatal, because the checks below read files that a failed run may not have written. The
    // child's stderr is printed to show why.
    ASSERT_EQ(r.status, 0) << r.err;

    const auto trace = lines(path("trace.jsonl"));
    // Without this, an empty trace would pass the loop below with nothing checked.
    ASSERT_FALSE(trace.empty());
    // Each line has to be a JSON document by itself, so the trace can be read line by line.
    for (const auto& line : trace) EXPECT_TRUE(jsoncheck::valid(line)) << line;
    EXPECT_TRUE(
        anyContains(trace, R"("kind":"log","text":"Width : 640.000000 , Height : 960.000000")"));
    EXPECT_TRUE(
        anyContains(trace, R"("kind":"music","op":"play","file":"mainbg.mp3","loop":true)"));
    EXPECT_TRUE(anyContains(trace, R"("kind":"scene","screen":"MainScreen","transition":"none")"));
    // The key comes after half a second of game time.
    EXPECT_TRUE(
        anyContains(trace, R"({"t":0.5,"kind":"log","text":"Key with keycode 42 released"})"));

    // The dump is one JSON document, read whole. It has a space after the colon, unlike the trace,
    // hence the different search text.
    const std::string dump = read(path("tree.json"));
    EXPECT_TRUE(jsoncheck::valid(dump)) << dump;
    EXPECT_NE(dump.find("\"type\": \"MainScreen\""), std::string::npos);
    EXPECT_TRUE(fs::is_directory(path("data")));
    // Files are named relative to the working folder, which run() sets to the scratch folder,
    // although the arguments gave full paths. The dump comes before the trace, and the newline in
    // the search text shows that the list ends there.
    EXPECT_NE(r.out.find("wrote in " + dir_.string() + ": tree.json, trace.jsonl\n"),
              std::string::npos)
        << r.out;
}

TEST_F(HeadlessCli, BadLineStopsBeforeAnythingRuns) {
    const std::string script = writeScript("wait 1\ndump " + path("early.json") + "\ntapp 3 4\n");
    const CliResult r = run({"--script", script, "--trace", path("trace.jsonl")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(script + ": line 3: unknown command 'tapp'"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(path("early.json")));
    EXPECT_FALSE(fs::exists(path("trace.jsonl")));
}

TEST_F(HeadlessCli, BadCommandLinesExitWithUsage) {
    const std::string script = writeScript("wait 0.1\n");
    // The two literals are joined at compile time, so BELVIA_REPRODUCER_DIR has to be defined as a
    // string literal.
    const std::string reproducers = BELVIA_REPRODUCER_DIR "/asset_folders";
    // Each case pairs the arguments with a piece of the message expected on stderr. The scratch
    // folder given as a script shows that a path which exists but is no file is refused too.
    // "--seed 1" with "--seed=2" shows that both spellings count as the same option. The last case
    // uses run.txt, a plain file, as if it were a folder, so a trace beneath it cannot be opened.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "--script FILE (or --monkey N) is required"},
        {{"--monkey", "0"}, "--monkey wants a whole number of commands of 1 or more"},
        {{"--monkey", "10", "--script", script}, "--monkey plays on its own"},
        {{"--monkey", "10", "--trace", path("t.jsonl")}, "--monkey keeps no trace"},
        {{"--script", path("missing.txt")}, "cannot read the script"},
        {{"--script", dir_.string()}, "cannot read the script"},
        {{"--script", script, "--frame", "0x960"}, "--frame wants WIDTHxHEIGHT"},
        {{"--script", script, "--frame", "640"}, "--frame wants WIDTHxHEIGHT"},
        {{"--script", script, "--seed", "-3"}, "--seed wants a whole number"},
        {{"--script", script, "--assets", path("no-assets")}, "no asset folder"},
        {{"--script", script, "--assets", reproducers + "/not_the_games"},
         "holds none of the game's assets (no pictures, sounds, particle descriptions or "
         "atlas.txt)"},
        {{"--monkey", "10", "--assets", reproducers + "/not_the_games"},
         "holds none of the game's assets"},
        {{"--script", script, "--script", path("other.txt")}, "--script is given twice"},
        {{"--script", script, "--seed", "1", "--seed=2"}, "--seed is given twice"},
        {{"--script", script, "--strict", "--strict"}, "--strict is given twice"},
        {{"--script", script, "--strict=yes"}, "--strict takes no value"},
        {{"--monkey", "10", "--strict"}, "--strict is for scripted runs"},
        {{"--script", script, "--volume", "3"}, "unknown option '--volume'"},
        {{"--script", script, "--trace"}, "--trace needs a value"},
        {{"--script", script, "--trace", path("run.txt") + "/trace.jsonl"},
         "cannot write the trace"},
    };
    for (const auto& [args, message] : cases) {
        // The checks below are not fatal, so one bad case does not hide the ones after it. The
        // message printed with the status tells which case failed.
        const CliResult r = run(args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
}

TEST_F(HeadlessCli, OutputsThatWouldOverwriteTheScriptAreRefused) {
    struct Case {
        std::string file, text;
        std::vector<std::string> options;
        std::string message;
    };
    // The output is spelt in several ways, with "/./" and "//" among them, so comparing the two
    // paths as text would miss some cases. A clash through --trace is reported without a line
    // number, while dump and shot carry the line they stand on: 2 after the wait, 1 when it comes
    // first.
    const Case cases[] = {
        {"run.txt",
         "wait 0.1\n",
         {"--trace", path("run.txt")},
         "--trace " + path("run.txt") + " is the script itself"},
        {"run.txt",
         "wait 0.1\n",
         {"--trace", dir_.string() + "/./run.txt"},
         "--trace " + dir_.string() + "/./run.txt is the script itself"},
        {"tree.json",
         "wait 0.1\ndump " + path("tree.json") + "\n",
         {},
         "line 2: dump " + path("tree.json") + " would overwrite the script itself"},
        {"shot.png",
         "shot " + dir_.string() + "//shot.png\n",
         {},
         "line 1: shot " + dir_.string() + "//shot.png would overwrite the script itself"},
    };
    for (const Case& c : cases) {
        // Written afresh for each case, because run.txt is used twice and the second case must not
        // depend on what the first left there.
        std::ofstream(path(c.file)) << c.text;
        std::vector<std::string> args = {"--script", path(c.file)};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = run(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(path(c.file) + ": " + c.message), std::string::npos) << r.err;
        // Checks the contents, since a refusal that came after the file was opened for writing
        // would already have emptied it.
        EXPECT_EQ(read(path(c.file)), c.text) << "the script is untouched";
    }
}

// Every picture missing: each warning is said on stderr as well as traced; --strict ends the run
// on the first one with exit status 3, before the rest of the script plays.
TEST_F(HeadlessCli, WarningsAreSaidOnStderrAndStrictEndsTheRunOnTheFirst) {
    const std::string assets = BELVIA_REPRODUCER_DIR "/asset_folders/manifest_only";
    const std::string script = writeScript("wait 0.5\nkey 42\n");
    // The same script and assets are played twice. This first run shows that missing pictures
    // alone leave the exit status at 0 and let the key on the last line through.
    const CliResult lax = run({"--script", script, "--assets", assets, "--trace", path("t.jsonl")});
    EXPECT_EQ(lax.status, 0) << lax.err;
    EXPECT_NE(lax.err.find("belvia --headless: warning: missing picture \"Title.png\"\n"),
              std::string::npos)
        << lax.err;
    // In the trace the message sits inside a JSON string, so its quotes have backslashes before
    // them. The raw literal keeps those backslashes; the stderr check above has plain quotes.
    EXPECT_TRUE(anyContains(lines(path("t.jsonl")), R"(missing picture \"Title.png\")"));
    EXPECT_TRUE(anyContains(lines(path("t.jsonl")), "Key with keycode 42 released"));

    // The trace goes to the file the first run has already filled, key line included. The last
    // check therefore passes only if the strict run starts that file afresh and also stops before
    // "key 42".
    const CliResult strict =
        run({"--script", script, "--assets", assets, "--trace", path("t.jsonl"), "--strict"});
    EXPECT_EQ(strict.status, 3);
    EXPECT_NE(strict.err.find("--strict: the run ends on its first warning"), std::string::npos)
        << strict.err;
    EXPECT_FALSE(anyContains(lines(path("t.jsonl")), "Key with keycode 42 released"));
}

// A warning in the middle of a script (the chooser's pictures missing) ends a strict run after
// the line that caused it; a clean run with every asset passes.
TEST_F(HeadlessCli, StrictStopsAfterTheLineThatWarnedAndPassesACleanRun) {
    // One picture stands for the whole built set. GTEST_SKIP returns from the test, so nothing
    // below runs without the pictures.
    const fs::path built(BELVIA_TEST_ASSET_DIR);
    if (!fs::exists(built / "Play_button.png"))
        GTEST_SKIP() << "the game's pictures are not built in " << BELVIA_TEST_ASSET_DIR;
    const std::string script = writeScript("wait 1\ntap 180 250\nwait 1.2\nkey 42\n");
    const CliResult clean = run({"--script", script, "--assets", built.string(), "--strict"});
    EXPECT_EQ(clean.status, 0) << clean.err;
    // An empty stderr shows more than the status does: no warning was said during the change of
    // screen.
    EXPECT_EQ(clean.err, "");

    // This folder has what the title needs and nothing for the chooser, so the first warning falls
    // in the middle of the script. The atlas file holds just a comment line and so offers no
    // pictures in place of the missing ones.
    const fs::path titleOnly = dir_ / "title-only";
    fs::create_directories(titleOnly);
    std::ofstream(titleOnly / "atlas.txt") << "# no pages\n";
    for (const char* file : {"MN_BG_Ipad.png", "Title.png", "Play_button.png"})
        fs::copy_file(built / file, titleOnly / file);
    const CliResult strict = run({"--script", script, "--assets", titleOnly.string(), "--strict",
                                  "--trace", path("t.jsonl")});
    EXPECT_EQ(strict.status, 3);
    EXPECT_NE(strict.err.find(script + ": line 3: stopped here"), std::string::npos) << strict.err;
    EXPECT_FALSE(anyContains(lines(path("t.jsonl")), "Key with keycode 42 released"));
}

TEST_F(HeadlessCli, TheMonkeySaysWhatItPlayedAndLeavesNoScriptWhenNothingBroke) {
    // The path after --fault-script is where a replay would go. The run names it on stderr even
    // when nothing breaks, so the message alone does not mean that the file exists; the last check
    // shows that it does not.
    const CliResult r = run({"--monkey", "60", "--seed", "3", "--frame", "640x960",
                             "--fault-script", path("fault.txt")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("monkey: seed 3, frame 640x960; replay script: " + path("fault.txt")),
              std::string::npos)
        << r.err;
    EXPECT_NE(read(path("out.txt")).find("monkey: 60 commands"), std::string::npos);
    EXPECT_FALSE(fs::exists(path("fault.txt")));
}

TEST_F(HeadlessCli, AnUnwritableDumpIsReportedAndTheRunGoesOn) {
    const std::string script =
        writeScript("dump " + path("no/such/folder/tree.json") + "\nwait 0.2\nkey 5\n");
    const CliResult r = run({"--script", script, "--trace", path("trace.jsonl")});
    // Status 1 means that the script was played but an output failed. Status 2 is for runs refused
    // before they start.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 1: cannot write the dump"), std::string::npos) << r.err;
    EXPECT_TRUE(anyContains(lines(path("trace.jsonl")), "Key with keycode 5 released"));
}

// `settle` plays until the title's opening is over; a limit it cannot keep, or the background
// while the opening is still to play, is said like a failed shot and the run goes on.
TEST_F(HeadlessCli, SettleWaitsForTheGameToComeToRestAndSaysWhenItCannot) {
    const std::string script =
        writeScript("settle 0.05\nbackground\nsettle\nforeground\nsettle\nkey 42\n");
    const CliResult r = run({"--script", script, "--trace", path("trace.jsonl")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 1: the game was still busy after 0.05 s"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("line 3: the game is in the background: nothing settles there"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("line 5:"), std::string::npos) << r.err;
    // Stays at -1 when the key line is missing, which then fails the comparison below.
    double keyAt = -1;
    // A trace line opens with its time, so the number follows the first colon. std::stod stops at
    // the comma: {"t":0.5,"kind"... gives 0.5.
    for (const auto& line : lines(path("trace.jsonl")))
        if (line.find("Key with keycode 42 released") != std::string::npos)
            keyAt = std::stod(line.substr(line.find(':') + 1));
    EXPECT_GT(keyAt, 0.5) << "the key waited for the title's opening";
}

TEST_F(HeadlessCli, BackKeyOnTheTitleEndsTheRun) {
    const std::string script = writeScript("key 6\nwait 1\nkey 5\n");
    const CliResult r = run({"--script", script, "--trace", path("trace.jsonl")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("line 2: the game has ended"), std::string::npos) << r.err;
    EXPECT_FALSE(anyContains(lines(path("trace.jsonl")), "Key with keycode 5 released"));
}

TEST_F(HeadlessCli, ShotWritesAPictureOrSaysPicturesNeedTheRenderer) {
    const std::string script = writeScript("wait 0.1\nshot " + path("title.png") + "\n");
    const CliResult r = run({"--script", script});
    // A plain if, so both branches are compiled in each build and the macro has to be defined in
    // both, as a value usable as a condition.
    if (BELVIA_CLI_HAS_GL) {
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string png = read(path("title.png"));
        // A PNG file opens with an 8-byte signature, so a real picture is longer than that. Being
        // fatal, the check also keeps substr below from starting past the end of an empty string,
        // which would throw.
        ASSERT_GT(png.size(), 8u);
        // The first signature byte is not a letter; the name stands in bytes 1 to 3.
        EXPECT_EQ(png.substr(1, 3), "PNG");
    } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("pictures need the GLES2 renderer"), std::string::npos) << r.err;
    }
}

TEST_F(HeadlessCli, AnUnwritablePictureIsReported) {
    const std::string script =
        writeScript("shot " + path("no/such/folder/title.png") + "\nwait 0.1\n");
    const CliResult r = run({"--script", script});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 1: shot"), std::string::npos) << r.err;
}

// The share writes through a temporary file of its own: a folder that happens to bear the name of
// an old temporary file stays, and one that bears the picture's own name fails the share with the
// system's reason on a line before the game's own "Capture screen failed.", leaving nothing.
TEST_F(HeadlessCli, SharingLeavesWhatWasThereAndSaysWhyItFailed) {
    if (!BELVIA_CLI_HAS_GL) GTEST_SKIP() << "pictures need the GLES2 renderer";
    if (!fs::exists(fs::path(BELVIA_TEST_ASSET_DIR) / "Play_button.png"))
        GTEST_SKIP() << "the game's pictures are not built in " << BELVIA_TEST_ASSET_DIR;
    const std::string script = BELVIA_REPRODUCER_DIR "/sharing/share_from_the_spa.txt";
    const fs::path data = dir_ / "data";
    // A folder with the name of the picture plus ".part" stands in the way of a fixed temporary
    // name. The share has to succeed and leave this folder in place.
    fs::create_directories(data / "Image_Save.png.part");
    CliResult r =
        run({"--script", script, "--writable", data.string(), "--trace", path("t.jsonl")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The hex escape ends at P, which is no hex digit, so the literal is four bytes: 0x89 and the
    // letters PNG.
    EXPECT_EQ(read((data / "Image_Save.png").string()).substr(0, 4), "\x89PNG");
    EXPECT_TRUE(fs::is_directory(data / "Image_Save.png.part"));
    EXPECT_TRUE(anyContains(lines(path("t.jsonl")), R"("method":"shareImage","found":true)"));

    // Second half: the same script with a folder in the place of the finished picture. Clearing
    // data first removes the good picture and the ".part" folder, so the count at the end starts
    // from one entry.
    fs::remove_all(data);
    fs::create_directories(data / "Image_Save.png");
    r = run({"--script", script, "--writable", data.string(), "--trace", path("t.jsonl")});
    // A failed share is a warning, not a failed output of the script, so the status stays 0.
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string why = "cannot capture \"" + data.string() + "/Image_Save.png\": ";
    EXPECT_NE(r.err.find("belvia --headless: warning: " + why), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(": Is a directory\n"), std::string::npos) << r.err;
    const auto trace = lines(path("t.jsonl"));
    // trace.size() means not found. If the reason is missing, reason + 1 is past the end and
    // cannot equal failed, so the comparison below fails as it should.
    std::size_t reason = trace.size(), failed = trace.size();
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].find(R"(cannot capture \")") != std::string::npos) reason = i;
        if (trace[i].find(R"("text":"Capture screen failed."})") != std::string::npos) failed = i;
    }
    ASSERT_LT(failed, trace.size()) << "the game's own line, word for word";
    EXPECT_EQ(reason + 1, failed) << "the reason comes on the line before";
    EXPECT_TRUE(fs::is_directory(data / "Image_Save.png"));
    // Counts the entries directly in data. The folder Image_Save.png is the one expected; a
    // temporary file left by the failed share would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1) << "nothing left behind";
}

// The tour needs the real pictures: buttons and frames take touches by their picture's size.
TEST_F(HeadlessCli, TourOfTheScreensChangesScenesInOrderAndEnds) {
    if (!fs::exists(fs::path(BELVIA_TEST_ASSET_DIR) / "Play_button.png"))
        GTEST_SKIP() << "the game's pictures are not built in " << BELVIA_TEST_ASSET_DIR;
    const CliResult r = run({"--script", std::string(BELVIA_TEST_SCRIPT_DIR) + "/tour.txt",
                             "--assets", BELVIA_TEST_ASSET_DIR, "--trace", path("trace.jsonl")});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> screens;
    for (const auto& line : lines(path("trace.jsonl"))) {
        const auto at = line.find(R"("kind":"scene","screen":")");
        if (at == std::string::npos) continue;
        // The search text is 25 characters long, its last one the quote that opens the name. The
        // name then runs to the next quote: for "Spa" the length is 3.
        const auto start = at + 25;
        screens.push_back(line.substr(start, line.find('"', start) - start));
    }
    // Compares the whole list, so a missing, extra or repeated change fails too. LevelScreen
    // appears twice because the tour passes it on the way back from the spa.
    EXPECT_EQ(screens, (std::vector<std::string>{"MainScreen", "LevelScreen", "Spa", "LevelScreen",
                                                 "MainScreen"}));
}

}  // namespace
