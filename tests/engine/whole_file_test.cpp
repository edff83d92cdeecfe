// Whole-or-nothing writes: the file appears whole or not at all, a full disk leaves nothing behind,
// and what already bears the target's (or a temporary-looking) name is never removed.
#include "engine/base/whole_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/file_size_limit.h"

namespace {

namespace fs = std::filesystem;
using engine::ExistingFile;
using engine::writeWholeFile;

// Every test works in a fresh directory of its own, so entries() can be compared with an exact
// list and a stray temporary file shows up as an extra name.
class WholeFile : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs this writable string; the
        // directory's real name is known only after the call.
        std::string pattern = (fs::temp_directory_path() / "belvia-whole-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // A file that cannot be opened reads as an empty string, so compare the result with non-empty
    // content to prove that the file exists.
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Directory iteration has no specified order, hence the sort. Subdirectories are listed too,
    // which the blocked-name test relies on.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    // 5000 bytes is well over the 1000-byte limit used in the last test, so that write is bound to
    // stop part-way.
    const std::vector<std::uint8_t> bytes_ = std::vector<std::uint8_t>(5000, 'x');
};

TEST_F(WholeFile, ReplacesOrKeepsWhatIsThereAsAsked) {
    std::string error;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the write under test begins.
    std::ofstream(path("a.png")) << "old";
    ASSERT_TRUE(writeWholeFile(path("a.png"), bytes_, ExistingFile::Replace, error)) << error;
    EXPECT_EQ(read(path("a.png")), std::string(5000, 'x'));

    std::ofstream(path("b.png")) << "someone's";
    EXPECT_FALSE(writeWholeFile(path("b.png"), bytes_, ExistingFile::Keep, error));
    EXPECT_EQ(error, "cannot put the file at " + path("b.png") + ": File exists");
    EXPECT_EQ(read(path("b.png")), "someone's");
    ASSERT_TRUE(writeWholeFile(path("c.png"), bytes_, ExistingFile::Keep, error)) << error;
    // The exact list also shows that neither the two successes nor the refused write left another
    // file beside these three.
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.png", "b.png", "c.png"}));
}

// Folders where the file or its temporary file would go are left alone; the reason is the system's.
TEST_F(WholeFile, FailsWithTheSystemsReasonAndLeavesNothingBehind) {
    // A directory holding the target's name blocks both modes, each with a different system error:
    // Replace reports that it is a directory, Keep that it exists.
    fs::create_directories(dir_ / "shot.png");
    fs::create_directories(dir_ / "Image_Save.png.part");
    struct Case {
        std::string target, reason;
        ExistingFile existing;
    };
    const Case cases[] = {
        {path("shot.png"), "cannot put the file at " + path("shot.png") + ": Is a directory",
         ExistingFile::Replace},
        {path("shot.png"), "cannot put the file at " + path("shot.png") + ": File exists",
         ExistingFile::Keep},
        {path("no/folder/x.png"),
         "cannot write " + path("no/folder/x.png") + ": No such file or directory",
         ExistingFile::Replace},
        {dir_.string() + "/", "cannot write \"" + dir_.string() + "/\": not a file name",
         ExistingFile::Replace},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(writeWholeFile(c.target, bytes_, c.existing, error)) << c.target;
        EXPECT_EQ(error, c.reason);
    }
    std::string error;
    // The directory with the temporary-looking name must not block this write, nor be removed by
    // it.
    ASSERT_TRUE(writeWholeFile(path("Image_Save.png"), bytes_, ExistingFile::Replace, error));
    EXPECT_EQ(entries(),
              (std::vector<std::string>{"Image_Save.png", "Image_Save.png.part", "shot.png"}));
    EXPECT_TRUE(fs::is_directory(dir_ / "Image_Save.png.part"));
}

// A file-size limit fails the write part-way, as a full disk does.
TEST_F(WholeFile, AWriteCutShortLeavesNoFile) {
    std::string replaceError, keepError;
    // Both start as true so that only a false returned by the calls can satisfy the checks below.
    bool replaced = true, kept = true;
    {
        const test_support::FileSizeLimit full(1000);
        // The results are stored here and judged after the block, once the limit object is gone.
        ASSERT_TRUE(full.active());
        replaced = writeWholeFile(path("a.png"), bytes_, ExistingFile::Replace, replaceError);
        kept = writeWholeFile(path("b.png"), bytes_, ExistingFile::Keep, keepError);
    }
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(kept);
    EXPECT_EQ(replaceError, "cannot write " + path("a.png") + ": File too large");
    EXPECT_EQ(keepError, "cannot write " + path("b.png") + ": File too large");
    EXPECT_TRUE(entries().empty());
}

}  // namespace
