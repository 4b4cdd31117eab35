/*
 * Checks the file layer without a window: reading lines and integers, replacing files, and the
 * messages of failures. Each test works in its own Folder on real files, pipes and links, as the
 * rules concern what the system reports about them.
 */
#include "platform/File.h"
#include "common/LineReader.h"
#include "tests/Folder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

// Matches a callable that throws a std::runtime_error with exactly this message.
auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message));
}

class Files : public testing::Test {
protected:
    LineReader Reading(const std::string& bytes) { return LineReader(folder.Write("a", bytes)); }

    Folder folder;
};

TEST_F(Files, LinesEndAtACarriageReturn) {
    // A line feed is dropped only right after a carriage return; elsewhere it belongs to the line,
    // as in "\nc". The byte 1A ends the file even within a line, zero bytes are kept, and of 300
    // characters the first 255 remain while the rest is skipped.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a\r\nb\rc", {"a", "b", "c"}},
        {"a\nb\r\n\nc\r\r\n", {"a\nb", "\nc", ""}},
        {"a\r\nb\x1a\r\nc\r\n", {"a", "b"}},
        {"\xff\0\r\n"s, {"\xff\0"s}},
        {std::string(300, 'x') + "\r\ny\r\n", {std::string(255, 'x'), "y"}},
    };
    for (const auto& [bytes, expected] : cases) {
        LineReader reader = Reading(bytes);
        std::vector<std::string> lines;
        while (!reader.AtEnd())
            lines.push_back(reader.ReadLine());
        EXPECT_EQ(lines, expected);
        // Reading past the end gives an empty line, not an error.
        EXPECT_EQ(reader.ReadLine(), "");
    }
}

TEST_F(Files, CountsAreWhole32BitIntegers) {
    const std::pair<const char*, int> good[] = {{"  +007", 7},
                                                {"$1f", 31},
                                                {"-$A", -10},
                                                {"2147483647", INT_MAX},
                                                {"-2147483648", INT_MIN}};
    for (const auto& [line, value] : good)
        EXPECT_EQ(Reading(line).ReadInteger(), value);

    // Blanks may lead but not follow, and the sign goes before the "$". Values must not wrap: cut
    // to 32 bits, $FFFFFFFF would pass as -1 and 4294967300 as 4.
    for (const std::string line : {"", " ", "4 ", "4.0", "+-4", "- 4", "$", "$-4", "0x4", "1f",
                                   "2147483648", "$FFFFFFFF", "4294967300"})
        EXPECT_THAT([&] { Reading(line).ReadInteger(); },
                    FailsWith("'" + line + "' is not a valid integer value"));
}

TEST_F(Files, OnlyRegularFilesAreReadOrReplaced) {
    // Simply opening a pipe for reading waits for a writer, so a missing check would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), S_IRWXU), 0);
    for (const std::string& path : {folder.Path(""), folder.Path("pipe")}) {
        EXPECT_FALSE(FileExists(path));
        EXPECT_THAT([&] { InputFile{path}; }, FailsWith("File access denied"));
        EXPECT_THAT([&] { ReplaceFile(path, "new"); }, FailsWith("File access denied"));
    }
    EXPECT_THAT([] { InputFile{"/dev/zero"}; }, FailsWith("File access denied"));
    // The refused replacement must leave the pipe itself in place.
    EXPECT_TRUE(fs::is_fifo(folder.Path("pipe")));
}

TEST_F(Files, FailuresSayWhy) {
    // A regular file whose first byte cannot be read.
    EXPECT_THAT([] { LineReader("/proc/self/mem").ReadLine(); }, FailsWith("I/O error 5"));
    EXPECT_THAT([&] { ReplaceFile(folder.Path("no/a"), "new"); }, FailsWith("File not found"));
    fs::create_symlink("loop", folder.Path("loop"));
    // The link points to itself, and 40 is ELOOP on Linux.
    EXPECT_THAT([&] { ReplaceFile(folder.Path("loop"), "new"); }, FailsWith("I/O error 40"));
    EXPECT_STREQ(FileError(ENOSPC).what(), "Disk full");
}

TEST_F(Files, SavingFollowsLinksAndKeepsPermissions) {
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    fs::permissions(folder.Write("old", "a longer old text"), mode);
    // "to unborn" points to a file that does not exist yet, so saving through it has to create the
    // target and keep the link.
    for (const std::string target : {"old", "unborn"}) {
        fs::create_symlink(target, folder.Path("to " + target));
        ReplaceFile(folder.Path("to " + target), "new");
        EXPECT_EQ(folder.Read(target), "new");
        EXPECT_TRUE(fs::is_symlink(folder.Path("to " + target)));
    }
    EXPECT_THAT(folder.Names(), ElementsAre("old", "to old", "to unborn", "unborn"));
    // An existing file keeps its mode, and a new one gets what a plainly written file would get.
    EXPECT_EQ(fs::status(folder.Path("old")).permissions(), mode);
    EXPECT_EQ(fs::status(folder.Path("unborn")).permissions(),
              fs::status(folder.Write("ordinary", "")).permissions());
}

TEST_F(Files, AReadOnlyFileIsNotReplaced) {
    // Renaming a new file over this one would need write permission for the folder only, so the
    // refusal must come from the file's own permissions.
    fs::permissions(folder.Write("a", "old"), fs::perms::owner_read);
    EXPECT_THAT([&] { ReplaceFile(folder.Path("a"), "new"); }, FailsWith("File access denied"));
    EXPECT_EQ(folder.Read("a"), "old");
}

} // namespace
