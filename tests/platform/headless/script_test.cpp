// Scripts of scripted runs: every command, comments, and a clear message naming the first bad line.
#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

using headless::parseScript;
using headless::Script;
using Op = headless::ScriptCommand::Op;

Script parse(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

TEST(ScriptParse, ReadsEveryCommandWithItsValuesAndLine) {
    const Script script = parse(
        "# a whole session\n"
        "wait 0.4\n"
        "\n"
        "tap 384 300   # the play button\n"
        "down 1 2\n"
        "move 3.5 -4\n"
        "up 5 6\n"
        "drag 10 20 30 40 7\n"
        "key 6\n"
        "background\n"
        "\tforeground\n"
        "shot out/title shot.png\n"
        "dump tree.json\n"
        "settle\n"
        "settle 2.5\n");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.commands.size(), 13u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].op, Op::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.4);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].op, Op::Tap);
    EXPECT_EQ(c[1].numbers, (std::vector<float>{384, 300}));
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[3].numbers, (std::vector<float>{3.5f, -4}));
    EXPECT_EQ(c[5].op, Op::Drag);
    EXPECT_EQ(c[5].numbers, (std::vector<float>{10, 20, 30, 40}));
    // The number of moves is kept in count, apart from the four coordinates in numbers. A key
    // command keeps its key code in the same field.
    EXPECT_EQ(c[5].count, 7);
    EXPECT_EQ(c[6].op, Op::Key);
    EXPECT_EQ(c[6].count, 6);
    EXPECT_EQ(c[7].op, Op::Background);
    EXPECT_EQ(c[8].op, Op::Foreground);
    EXPECT_EQ(c[9].op, Op::Shot);
    // The file name runs to the end of the line, so a space inside it is kept.
    EXPECT_EQ(c[9].path, "out/title shot.png");
    EXPECT_EQ(c[10].op, Op::Dump);
    EXPECT_EQ(c[10].path, "tree.json");
    EXPECT_EQ(c[11].op, Op::Settle);
    EXPECT_DOUBLE_EQ(c[11].seconds, 10) << "at most 10 s when not told";
    EXPECT_DOUBLE_EQ(c[12].seconds, 2.5);
}

// One case of the table below. Both pointers refer to string literals, which live as long as the
// program, so the cases can be copied freely.
struct BadLine {
    const char* line;
    const char* message;  // what follows "line 3: "
};

class ScriptBadLine : public testing::TestWithParam<BadLine> {};

// The bad line sits on line 3 after two good ones: the message names it and nothing is kept.
TEST_P(ScriptBadLine, StopsWithTheLineNumberAndWhatIsWrong) {
    // A good line follows the bad one, so the error must survive whatever the parser does with the
    // rest of the text.
    const Script script = parse(std::string("wait 1\ntap 1 2\n") + GetParam().line + "\nwait 2\n");
    EXPECT_FALSE(script.ok());
    EXPECT_EQ(script.error, std::string("line 3: ") + GetParam().message);
}

// Several cases sit just past a limit: 3600.5 s against 3600, 100001 moves against 100000, and
// -100001 for the negative side of the coordinates. The words nan and inf, and 1e999, which
// overflows, are refused although common number parsers accept them in some form. In the last case
// the comment is cut off before the name is looked for, so dump has none.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptBadLine,
    testing::Values(
        BadLine{"tapp 1 2", "unknown command 'tapp'"},
        BadLine{"tap 1", "tap needs 2 values (X Y), got 1"},
        BadLine{"tap 1 2 3", "tap needs 2 values (X Y), got 3"},
        BadLine{"move 1 y", "'y' is not a number"}, BadLine{"up nan 2", "'nan' is not a number"},
        BadLine{"down 1e999 2", "'1e999' is not a number"},
        BadLine{"drag 1 2 3 4", "drag needs 5 values (drag X1 Y1 X2 Y2 N), got 4"},
        BadLine{"drag 1 2 3 4 0", "drag needs a whole number of moves of 1 or more, got '0'"},
        BadLine{"drag 1 2 3 4 2.5", "drag needs a whole number of moves of 1 or more, got '2.5'"},
        BadLine{"wait", "wait needs one time in seconds (wait S)"},
        BadLine{"wait -1", "wait cannot go back in time ('-1' s)"},
        BadLine{"wait soon", "'soon' is not a number of seconds"},
        BadLine{"wait inf", "'inf' is not a number of seconds"},
        BadLine{"wait 1e12", "wait of '1e12' s is more than an hour (3600 s)"},
        BadLine{"wait 3600.5", "wait of '3600.5' s is more than an hour (3600 s)"},
        BadLine{"drag 1 2 3 4 100001", "drag of '100001' moves is more than 100000"},
        BadLine{"tap 1e30 2", "'1e30' is too far off the screen (at most 100000 either way)"},
        BadLine{"drag 0 0 0 -100001 3",
                "'-100001' is too far off the screen (at most 100000 either way)"},
        BadLine{"settle 1 2", "settle takes at most one time in seconds (settle [S])"},
        BadLine{"settle -1", "'-1' is not a number of seconds"},
        BadLine{"settle 4000", "settle of '4000' s is more than an hour (3600 s)"},
        BadLine{"key", "key needs one key code (key CODE, 6 is back)"},
        BadLine{"key back", "'back' is not a whole key code"},
        BadLine{"background now", "background takes nothing after it"},
        BadLine{"shot", "shot needs a file name (shot FILE.png)"},
        BadLine{"shot title.jpg", "shot writes .png files: 'title.jpg'"},
        BadLine{"dump tree.txt", "dump writes .json files: 'tree.txt'"},
        BadLine{"dump # nothing", "dump needs a file name (dump FILE.json)"}));

// Parses, writes and parses again, then compares the values exactly. Two inputs are chosen to
// catch a writer with too few digits: 1023.99994 would become 1024 with six significant digits,
// and the long wait would lose its tail, so a replay would drift from the recorded run.
TEST(ScriptLine, EveryCommandIsWrittenAsTheLineThatReadsBackToIt) {
    const Script script = parse(
        "wait 0.016666667535901070\ntap 0.1 1023.99994\ndown -3 4\nmove 5 6\nup 7 8\n"
        "drag 1.5 2.25 300.125 -4 90\nkey 6\nbackground\nforeground\nshot a b.png\n"
        "dump t.json\nsettle 0.5\n");
    ASSERT_TRUE(script.ok()) << script.error;
    std::string text;
    // scriptLine() returns the line without its end, so the newline is added here.
    for (const auto& command : script.commands) text += headless::scriptLine(command) + "\n";
    const Script again = parse(text);
    ASSERT_TRUE(again.ok()) << again.error << "\n" << text;
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(again.commands.size(), script.commands.size());
    for (std::size_t i = 0; i < script.commands.size(); ++i) {
        const auto& a = script.commands[i];
        const auto& b = again.commands[i];
        EXPECT_EQ(a.op, b.op) << text;
        EXPECT_EQ(a.numbers, b.numbers) << text;
        EXPECT_EQ(a.seconds, b.seconds) << text;
        EXPECT_EQ(a.count, b.count) << text;
        EXPECT_EQ(a.path, b.path) << text;
    }
}

// The last comment has no newline after it, so the end of the text must end a line too.
TEST(ScriptParse, OnlyCommentsAndBlanksIsAnEmptyGoodScript) {
    const Script script = parse("# nothing to do\n\n   \t\n# still nothing");
    EXPECT_TRUE(script.ok());
    EXPECT_TRUE(script.commands.empty());
}

// On the second line the three bytes count as part of the command word, which makes it unknown.
// The good script shows that the mark is removed before the comment sign is looked for.
TEST(ScriptParse, AByteOrderMarkAtTheStartIsSkipped) {
    const Script script = parse("\xEF\xBB\xBFwait 1\n\xEF\xBB\xBFwait 2\n");
    ASSERT_FALSE(script.ok()) << "only the first line may start with one";
    // rfind() from position 0 is a test for the start of the text; the rest of the message, which
    // quotes the odd bytes, is left open.
    EXPECT_EQ(script.error.rfind("line 2: unknown command", 0), 0u) << script.error;
    const Script good = parse("\xEF\xBB\xBF# a comment\nwait 1\n");
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.commands.size(), 1u);
}

// The 3000 character token fits in a line and fails as a number, while the 100000 character line
// is refused for its length before its command is looked at. A line of exactly 4096 characters is
// still read, so it gets as far as the unknown command. Quotes are cut to 77 characters plus three
// dots, 80 in all.
TEST(ScriptParse, HugeLinesAndTokensAreRefusedAndQuotedShort) {
    const std::string junk(100000, 'x');
    const Script token = parse("wait 1\ntap " + junk.substr(0, 3000) + " 2\n");
    EXPECT_EQ(token.error, "line 2: '" + junk.substr(0, 77) + "...' is not a number");
    const Script line = parse("wait 1\n" + junk + "\nwait 2\n");
    EXPECT_EQ(line.error, "line 2: longer than 4096 characters");
    const Script command = parse(junk.substr(0, 4096) + "\n");
    EXPECT_EQ(command.error, "line 1: unknown command '" + junk.substr(0, 77) + "...'");
}

// Reads a stored script in binary mode, so its CR and NUL bytes arrive unchanged. A file that
// cannot be opened gives an empty text, which parses as a good script without commands; the
// callers' checks on the number of commands or the error text catch that.
std::string reproducer(const std::string& name) {
    std::ifstream in(std::string(BELVIA_REPRODUCER_DIR) + "/scripts/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// LF, CR LF and a lone CR all end a line, in any mix; each command keeps its own line number.
TEST(ScriptParse, EveryKindOfLineEndEndsALine) {
    // A CR left at the end of the line would become part of the file name.
    const Script windows = parse("tap 1 2\r\nshot a.png\r\n");
    ASSERT_TRUE(windows.ok()) << windows.error;
    EXPECT_EQ(windows.commands[1].path, "a.png");

    const Script oldMac = parse(reproducer("cr_only_line_ends.txt"));
    ASSERT_TRUE(oldMac.ok()) << oldMac.error;
    ASSERT_EQ(oldMac.commands.size(), 3u) << "not one long comment";
    EXPECT_EQ(oldMac.commands[1].op, Op::Tap);
    EXPECT_EQ(oldMac.commands[2].line, 4);

    const Script mixed = parse(reproducer("mixed_line_ends.txt"));
    ASSERT_TRUE(mixed.ok()) << mixed.error;
    ASSERT_EQ(mixed.commands.size(), 4u);
    EXPECT_EQ(mixed.commands[2].count, 42);
    EXPECT_EQ(mixed.commands[3].line, 5);
}

// A NUL ends a number's or a file name's reading early: `tap 1\0 2 3` played as `tap 1 3`, and
// `shot a\0b.png` wrote "a".
TEST(ScriptParse, ANulByteIsRefusedWithItsLine) {
    // Characters are counted from 1: in "tap 1" the digit is the fifth, so the NUL after it is the
    // sixth.
    EXPECT_EQ(parse(reproducer("nul_in_a_tap.txt")).error,
              "line 2: a NUL byte at character 6 (a script is text)");
    EXPECT_EQ(parse(reproducer("nul_in_a_shot_name.txt")).error,
              "line 2: a NUL byte at character 7 (a script is text)");
    // Comments are not exempt. The length 13 keeps the NUL and the newline in the text: eleven
    // characters of comment, the NUL as the twelfth, then the line end.
    EXPECT_EQ(parse(std::string("# a comment\0\n", 13)).error,
              "line 1: a NUL byte at character 12 (a script is text)");
}

}  // namespace
