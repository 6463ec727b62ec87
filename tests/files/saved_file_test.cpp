// save_file: the one way a user's file is written (SAVE, the graph's menu,
// the runner's --graph). A file that cannot be written in full leaves the
// earlier one byte for byte, and nothing beside it, and says the system's
// reason, whether the write fails on the way or only at the end.
#include "failing_disks.h"
#include "files/saved_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vibrano::test {
namespace {

namespace fs = std::filesystem;

// Reads the file in binary mode; a file that cannot be opened gives an empty string.
std::string bytes_of(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Hands the writer all the bytes in one call and returns save_file's reason, which the tests
// expect to be empty on success.
std::string save(const fs::path& path, const std::string& bytes) {
    return save_file(path.string(),
                     [&](const FileWriter& write) { return write(bytes.data(), bytes.size()); });
}

// The expected reasons are the C library's own words for each errno, so the tests compare against
// whatever strerror writes here.
std::string system_words(int error) { return std::strerror(error); }

class SavedFile : public ::testing::Test {
protected:
    // mkdtemp fills in the X's in place, which is why the pattern is a mutable string; each test
    // gets a fresh folder, so entries() sees only its own files.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "saved_file.XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
    }
    // owner_all is added to the folder first so that remove_all can list and delete what a test
    // left in it.
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    // Sorted, so the expected lists do not depend on the order the directory yields.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

// The second save is larger than the first (3000 then 100000 bytes), and the mode set between the
// saves must survive the replacement.
TEST_F(SavedFile, ReplacesTheEarlierFileWithTheWholeNewOneAndKeepsItsPermissions) {
    const fs::path path = folder / "run.csv";
    ASSERT_EQ(save(path, std::string(3000, 'e')), "");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string later(100000, 'l');
    ASSERT_EQ(save(path, later), "");
    EXPECT_EQ(bytes_of(path), later);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), std::vector<std::string>{"run.csv"}) << "nothing left beside it";
}

// Saving through the link must write the target and keep the link itself a link.
TEST_F(SavedFile, ALinkStaysALinkToTheNewFile) {
    ASSERT_EQ(save(folder / "target.png", "earlier"), "");
    fs::create_symlink(folder / "target.png", folder / "Graph.png");
    ASSERT_EQ(save(folder / "Graph.png", "later"), "");
    EXPECT_TRUE(fs::is_symlink(folder / "Graph.png"));
    EXPECT_EQ(bytes_of(folder / "target.png"), "later");
    EXPECT_EQ(entries(), (std::vector<std::string>{"Graph.png", "target.png"}));
}

enum class Failure {
    FileSizeLimit,
    FullDisk,
    FolderInTheWay,
    MissingFolder,
    FillStopsShort,
    CommitFails
};

struct Case {
    const char* name;
    Failure failure;
    std::size_t size; // bytes of the new file
};

// A small file is written whole before anything can fail on the way; a
// larger one fails part way.
const Case cases[] = {
    {"SmallFileOverASizeLimit", Failure::FileSizeLimit, 1000},
    {"LargeFileOverASizeLimit", Failure::FileSizeLimit, 100000},
    {"SmallFileOnAFullDisk", Failure::FullDisk, 1000},
    {"LargeFileOnAFullDisk", Failure::FullDisk, 100000},
    {"FolderInTheWay", Failure::FolderInTheWay, 1000},
    {"MissingFolder", Failure::MissingFolder, 1000},
    {"FillStopsShort", Failure::FillStopsShort, 1000},
    {"CommitFails", Failure::CommitFails, 1000},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SavedFileFails : public SavedFile, public ::testing::WithParamInterface<Case> {};

// A 1500-byte earlier file is saved before the failure is arranged; after it, that file and
// exactly the names in kept must remain.
TEST_P(SavedFileFails, KeepsTheEarlierFileAndSaysWhy) {
    const Case c = GetParam();
    std::optional<SmallDisk> disk;
    if (c.failure == Failure::FullDisk) {
        // A 256 KiB file system mounted on the test folder; where mounting is not allowed, the
        // case is skipped.
        disk.emplace(folder.string(), 256 * 1024);
        if (!disk->mounted()) GTEST_SKIP() << "this program may not mount a file system here";
    }
    fs::path path = folder / "graph.png";
    const std::string earlier(1500, 'e'), later(c.size, 'l');
    ASSERT_EQ(save(path, earlier), "");
    std::vector<std::string> kept{"graph.png"};

    std::string reason, expected;
    switch (c.failure) {
    case Failure::FileSizeLimit: {
        // 512 bytes is below both the 1000- and 100000-byte files; the limit's scope ends with
        // these braces.
        const FileSizeLimit limit(512);
        ASSERT_TRUE(limit.in_force());
        reason = save(path, later);
        expected = system_words(EFBIG);
        break;
    }
    case Failure::FullDisk:
        // The filler file stays, and "filler" sorts before "graph.png", hence its place at the
        // front.
        ASSERT_TRUE(disk->fill_up("filler"));
        reason = save(path, later);
        expected = system_words(ENOSPC);
        kept.insert(kept.begin(), "filler");
        break;
    case Failure::FolderInTheWay:
        path = folder / "in the way";
        fs::create_directory(path);
        reason = save(path, later);
        expected = system_words(EISDIR);
        kept.push_back("in the way");
        break;
    // The missing parent folder is never created, so graph.png alone stays.
    case Failure::MissingFolder:
        reason = save(folder / "missing" / "graph.png", later);
        expected = system_words(ENOENT);
        break;
    case Failure::FillStopsShort:
        reason = save_file(path.string(), [&](const FileWriter& write) {
            // Only half the bytes, then false; save_file must still drop the partial file and give
            // its own reason.
            write(later.data(), later.size() / 2);
            return false; // as a picture that could not be made in full
        });
        expected = "the file could not be written in full";
        break;
    case Failure::CommitFails:
        // Everything is written; only putting the file in its place fails,
        // where a folder has come while it was being written.
        reason = save_file((folder / "later.png").string(), [&](const FileWriter& write) {
            // The folder appears after writing has begun, so only the final placing meets it;
            // graph.png is untouched and later.png remains as that folder.
            fs::create_directories(folder / "later.png" / "inside");
            return write(later.data(), later.size());
        });
        expected = system_words(EISDIR);
        kept.push_back("later.png");
        break;
    }
    EXPECT_EQ(reason, expected);
    EXPECT_EQ(bytes_of(folder / "graph.png"), earlier) << "the earlier file, byte for byte";
    EXPECT_EQ(entries(), kept) << "no half-written file left behind";
}

// The case names become the tests' names, and PrintTo prints them in failure messages.
INSTANTIATE_TEST_SUITE_P(Ways, SavedFileFails, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vibrano::test
