#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsText.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using engine::PrefsFile;

// A fresh save folder per test.
class PrefsFileTest : public ::testing::Test {
protected:
    PrefsFileTest()
        : dir_(fs::temp_directory_path() /
               ("restaurant-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(dir_);
    }
    ~PrefsFileTest() override { fs::remove_all(dir_); }

    // Opens the folder as a new run would and loads it into `store`.
    PreferenceStore reopen(engine::Log& log) {
        PreferenceStore store;
        PrefsFile(dir_, log).Load(store);
        return store;
    }
    void save(const PreferenceStore& store) {
        engine::Log log;
        PrefsFile file(dir_, log);
        ASSERT_TRUE(file.Save(store));
    }
    std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    std::vector<std::string> filesIn() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(PrefsFileTest, ValuesOfEveryTypeSurviveAReopenExactly) {
    const std::vector<std::string> keys = {
        "Product_06_L1_HotDog-Ketchup(Clone)_Coin", "Level", "a key with spaces", "quote\" and back\\slash",
        "line\nbreak\rand\ttab", std::string("\x01\x7f", 2), "caf\xc3\xa9", "", "end", "restaurant-prefs 1"};
    const std::vector<float> floats = {0.1f, 19.3f, 300.1f, -0.0f, FLT_MIN / 4, FLT_MAX, 1e-45f, 16777217.0f, -FLT_MAX};
    PreferenceStore store;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        store.SetInt("i:" + keys[i], i % 2 ? INT_MAX : INT_MIN + static_cast<int>(i));
        store.SetFloat("f:" + keys[i], floats[i % floats.size()]);
        store.SetString("s:" + keys[i], keys[i] + "\n\"value\"");
        store.SetString(keys[i], "plain");
    }
    save(store);

    engine::Log log;
    const PreferenceStore back = reopen(log);
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(back.entries().size(), store.entries().size());
    for (const auto& [key, value] : store.entries()) {
        ASSERT_TRUE(back.entries().count(key)) << key;
        const auto& got = back.entries().find(key)->second;
        if (const float* f = std::get_if<float>(&value)) {
            ASSERT_TRUE(std::holds_alternative<float>(got)) << key;
            EXPECT_EQ(std::memcmp(f, &std::get<float>(got), sizeof(float)), 0) << key;  // same bits, -0 included
        } else {
            EXPECT_EQ(got, value) << key;
        }
    }
    EXPECT_FALSE(back.dirty());
}

TEST_F(PrefsFileTest, AReadOfTheWrongTypeGivesTheDefault) {
    PreferenceStore store;
    store.SetInt("TotalGems", 10);
    store.SetFloat("TotalCoins", 300);
    store.SetString("GameTutorial", "Done");
    save(store);
    engine::Log log;
    const PreferenceStore back = reopen(log);
    EXPECT_EQ(back.GetFloat("TotalGems", -1), -1);
    EXPECT_EQ(back.GetInt("TotalCoins", -1), -1);
    EXPECT_EQ(back.GetInt("GameTutorial", 7), 7);
    EXPECT_EQ(back.GetString("TotalGems", "none"), "none");
    EXPECT_EQ(back.GetInt("TotalGems", 0), 10);
}

TEST_F(PrefsFileTest, TheTextIsReadableAndNoCutOffCopyOfItParses) {
    PreferenceStore store;
    store.SetInt("Product_06_L1_HotDog-Ketchup(Clone)_Coin", 3);
    store.SetFloat("TotalCoins", 300.5f);
    store.SetString("GameTutorial", "Done");
    const std::string text = engine::FormatPrefsText(store.entries());
    EXPECT_EQ(text,
              "restaurant-prefs 1\n"
              "string \"GameTutorial\" \"Done\"\n"
              "int \"Product_06_L1_HotDog-Ketchup(Clone)_Coin\" 3\n"
              "float \"TotalCoins\" 300.5\n"
              "end\n");
    // A file cut anywhere is refused, except for the very last newline.
    for (std::size_t cut = 0; cut + 1 < text.size(); ++cut) {
        engine::PrefValues out;
        std::string fault;
        EXPECT_FALSE(engine::ParsePrefsText(std::string_view(text).substr(0, cut), out, fault)) << cut;
        EXPECT_FALSE(fault.empty());
    }
    engine::PrefValues out;
    std::string fault;
    EXPECT_TRUE(engine::ParsePrefsText(std::string_view(text).substr(0, text.size() - 1), out, fault));
    EXPECT_EQ(out, store.entries());
}

// Damaged main files, each with and without a good backup.
TEST_F(PrefsFileTest, ADamagedFileIsSetAsideAndTheBackupOrTheDefaultsAreUsed) {
    const std::string good = "restaurant-prefs 1\nint \"TotalGems\" 10\n";
    const struct {
        const char* what;
        std::string text;
        const char* fault;  // part of the log line
    } cases[] = {
        {"truncated", good, "cut off"},
        {"truncated mid-line", "restaurant-prefs 1\nint \"TotalGe", "line 2"},
        {"empty", "", "empty"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\xff\xfe garbage", 18), "version"},
        {"line that does not parse", good + "hello world\nend\n", "line 3"},
        {"int of the wrong form", "restaurant-prefs 1\nint \"TotalGems\" 1O\nend\n", "not a 32-bit int"},
        {"int out of range", "restaurant-prefs 1\nint \"TotalGems\" 4294967296\nend\n", "not a 32-bit int"},
        {"float of the wrong form", "restaurant-prefs 1\nfloat \"TotalCoins\" 1,5\nend\n", "not a float"},
        {"newer version", "restaurant-prefs 9\nend\n", "unknown version"},
        {"key twice", good + "int \"TotalGems\" 11\nend\n", "twice"},
        {"NUL bytes", std::string("restaurant-prefs 1\n\0\0\0\0end\n", 27), "NUL"},
    };
    for (const auto& c : cases) {
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (withBackup ? ", with backup" : ", no backup"));
            fs::remove_all(dir_);
            PreferenceStore progress;
            progress.SetFloat("TotalCoins", 1234.5f);
            progress.SetInt("UnlockLevel", 17);
            save(progress);
            if (withBackup) save(progress);  // the first save becomes the backup
            put(dir_ / "prefs.txt", c.text);

            engine::Log log;
            PrefsFile file(dir_, log);
            PreferenceStore store;
            file.Load(store);
            ASSERT_EQ(log.lines().size(), 1u);
            const std::string& line = log.lines()[0];
            EXPECT_NE(line.find((dir_ / "prefs.txt").string()), std::string::npos) << line;
            EXPECT_NE(line.find(c.fault), std::string::npos) << line;
            EXPECT_EQ(store.GetInt("UnlockLevel", 0), withBackup ? 17 : 0);
            EXPECT_EQ(store.GetFloat("TotalCoins", 0), withBackup ? 1234.5f : 0);
            // The damaged copy is kept, byte for byte, under a new name.
            EXPECT_FALSE(fs::exists(dir_ / "prefs.txt"));
            EXPECT_EQ(slurp(dir_ / "prefs.damaged-1.txt"), c.text);
            EXPECT_TRUE(file.canSave());
        }
    }
}

TEST_F(PrefsFileTest, ABadBackupTooIsSetAsideAndEarlierDamagedFilesAreKept) {
    fs::create_directories(dir_);
    put(dir_ / "prefs.damaged-1.txt", "from an earlier run");
    put(dir_ / "prefs.txt", "garbage");
    put(dir_ / "prefs.backup.txt", "restaurant-prefs 1\nint \"TotalGems\" 1");
    engine::Log log;
    PrefsFile file(dir_, log);
    PreferenceStore store;
    file.Load(store);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("starting from defaults"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(slurp(dir_ / "prefs.damaged-1.txt"), "from an earlier run");
    EXPECT_EQ(slurp(dir_ / "prefs.damaged-2.txt"), "garbage");
    EXPECT_EQ(slurp(dir_ / "prefs.backup.damaged-1.txt"), "restaurant-prefs 1\nint \"TotalGems\" 1");

    // Playing on saves a fresh file next to the kept ones.
    store.SetInt("TotalGems", 10);
    EXPECT_TRUE(file.Save(store));
    EXPECT_EQ(filesIn(), (std::vector<std::string>{"prefs.backup.damaged-1.txt", "prefs.damaged-1.txt",
                                                    "prefs.damaged-2.txt", "prefs.txt"}));
}

TEST_F(PrefsFileTest, EachSaveKeepsThePreviousFileAsTheBackup) {
    PreferenceStore store;
    engine::Log log;
    {
        PrefsFile file(dir_, log);
        for (int gems = 1; gems <= 3; ++gems) {
            store.SetInt("TotalGems", gems);
            ASSERT_TRUE(file.Save(store));
        }
    }
    fs::rename(dir_ / "prefs.backup.txt", dir_ / "prefs.txt");  // as if the newest were lost
    EXPECT_EQ(reopen(log).GetInt("TotalGems", 0), 2);
    EXPECT_TRUE(log.lines().empty());
    // No temporary file is left behind.
    EXPECT_EQ(filesIn(), std::vector<std::string>{"prefs.txt"});
}

TEST_F(PrefsFileTest, AMissingMainFileFallsBackToTheBackup) {
    PreferenceStore store;
    store.SetInt("UnlockDonutLevel", 12);
    save(store);
    save(store);
    fs::remove(dir_ / "prefs.txt");  // a crash between the two renames of a save
    engine::Log log;
    EXPECT_EQ(reopen(log).GetInt("UnlockDonutLevel", 0), 12);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("loaded the backup"), std::string::npos);
}

TEST_F(PrefsFileTest, ANewPlayerStartsEmptyWithoutAnyMessage) {
    engine::Log log;
    PreferenceStore store;
    store.SetInt("Preset", 1);
    PrefsFile(dir_, log).Load(store);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(store.GetInt("Preset", 0), 1);
}

TEST_F(PrefsFileTest, AFolderThatCannotBeMadeLogsOnceAndTheGameRunsOnWithoutSaving) {
    fs::create_directories(dir_);
    put(dir_ / "a-file", "x");
    engine::Log log;
    PrefsFile file(dir_ / "a-file" / "save", log);
    EXPECT_FALSE(file.canSave());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("progress will not be saved"), std::string::npos);
    PreferenceStore store;
    file.Load(store);
    store.SetInt("TotalGems", 3);
    EXPECT_FALSE(file.Save(store));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PrefsFileTest, AFailedSaveLeavesTheFilesAsTheyWere) {
    PreferenceStore store;
    store.SetInt("TotalGems", 5);
    engine::Log log;
    PrefsFile file(dir_, log);
    ASSERT_TRUE(file.Save(store));
    // A folder in the temporary file's place makes the next two saves fail.
    fs::create_directories(dir_ / "prefs.txt.tmp" / "x");
    store.SetInt("TotalGems", 6);
    EXPECT_FALSE(file.Save(store));
    EXPECT_FALSE(file.Save(store));
    EXPECT_EQ(log.lines().size(), 1u);  // one line for the run of failures, not one per frame
    EXPECT_EQ(reopen(log).GetInt("TotalGems", 0), 5);
    fs::remove_all(dir_ / "prefs.txt.tmp");
    EXPECT_TRUE(file.Save(store));
    EXPECT_EQ(reopen(log).GetInt("TotalGems", 0), 6);
}

}  // namespace

namespace {

// A save file that is a pipe or a folder is damaged, not waited on: the start goes on from
// the backup.
TEST_F(PrefsFileTest, ASaveFileThatIsNotARegularFileIsSetAsideWithoutWaiting) {
    for (const char* kind : {"pipe", "folder"}) {
        SCOPED_TRACE(kind);
        fs::remove_all(dir_);
        PreferenceStore progress;
        progress.SetInt("UnlockLevel", 9);
        save(progress);
        save(progress);
        fs::remove(dir_ / "prefs.txt");
        if (std::string_view(kind) == "pipe")
            ASSERT_EQ(::mkfifo((dir_ / "prefs.txt").c_str(), 0644), 0);
        else
            fs::create_directories(dir_ / "prefs.txt");
        engine::Log log;
        const PreferenceStore back = reopen(log);
        EXPECT_EQ(back.GetInt("UnlockLevel", 0), 9);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("not a regular file"), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("prefs.damaged-1.txt"), std::string::npos) << log.lines()[0];
        EXPECT_FALSE(fs::exists(dir_ / "prefs.txt"));
    }
}

// Two copies of the game on one folder: the first to open it keeps it for as long as it is
// open, saved or not; the other says so once, at once, and never writes into the folder.
TEST_F(PrefsFileTest, ASecondCopyOnTheSameFolderIsToldAtOnceAndNeverSaves) {
    engine::Log log;
    std::vector<std::string> told;
    const auto tell = [&](const std::string& line) { told.push_back(line); };
    PreferenceStore first, second;
    first.SetInt("TotalGems", 1);
    second.SetInt("TotalGems", 2);
    {
        PrefsFile a(dir_, log, tell), b(dir_, log, tell);
        ASSERT_EQ(told.size(), 1u);  // before either has saved
        EXPECT_NE(told[0].find("Another copy of the game is saving into " + dir_.string()), std::string::npos);
        EXPECT_NE(told[0].find("progress will not be saved"), std::string::npos);
        EXPECT_TRUE(a.canSave());
        EXPECT_FALSE(b.canSave());
        EXPECT_TRUE(b.heldByAnother());
        EXPECT_FALSE(b.Save(second));
        ASSERT_TRUE(a.Save(first));
        EXPECT_FALSE(b.Save(second));
        first.SetInt("TotalGems", 3);
        EXPECT_TRUE(a.Save(first));
        EXPECT_EQ(told.size(), 1u);
        PreferenceStore read;
        b.Load(read);  // what the other copy saved, read as it stands
        EXPECT_EQ(read.GetInt("TotalGems", 0), 3);
    }
    // Once the first copy has gone, the next one saves.
    {
        PrefsFile c(dir_, log, tell);
        EXPECT_TRUE(c.Save(second));
        EXPECT_EQ(told.size(), 1u);
    }
    // A damaged file in a folder another copy holds stays where it is: the holder deals with it.
    put(dir_ / "prefs.txt", "garbage");
    PrefsFile holder(dir_, log), other(dir_, log, tell);
    PreferenceStore read;
    other.Load(read);
    EXPECT_EQ(read.GetInt("TotalGems", 0), 3);  // from the backup
    EXPECT_EQ(filesIn(), (std::vector<std::string>{"prefs.backup.txt", "prefs.txt"}));
    ASSERT_EQ(told.size(), 3u);
    EXPECT_NE(told[2].find("left in place for the other copy"), std::string::npos) << told[2];
}

// A stored float that is no finite number (hand-edited, or from an older build) would make
// every price affordable and every counter read "nan": that entry alone is damaged, reads as
// its default, and is told once; the rest of the file loads.
TEST_F(PrefsFileTest, AFloatThatIsNoFiniteNumberReadsAsItsDefaultAndIsTold) {
    for (const char* text : {"nan", "-nan", "inf", "-inf", "infinity", "NaN"}) {
        SCOPED_TRACE(text);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const char* name : {"prefs.txt", "prefs.backup.txt"})
            put(dir_ / name, std::string("restaurant-prefs 1\nfloat \"TotalCoins\" ") + text +
                                 "\nint \"TotalGems\" 7\nfloat \"KebabTime\" 5\nend\n");
        engine::Log log;
        std::vector<std::string> told;
        PreferenceStore store;
        PrefsFile(dir_, log, [&](const std::string& line) { told.push_back(line); }).Load(store);
        EXPECT_EQ(store.GetFloat("TotalCoins", 0), 0);
        EXPECT_FALSE(store.entries().contains("TotalCoins"));
        EXPECT_EQ(store.GetInt("TotalGems", 0), 7);
        EXPECT_EQ(store.GetFloat("KebabTime", 0), 5);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("prefs.txt has damaged entries (line 2: \"TotalCoins\" is not a finite number)"),
                  std::string::npos)
            << told[0];
        EXPECT_NE(told[0].find("defaults are used"), std::string::npos) << told[0];
        EXPECT_EQ(filesIn(), (std::vector<std::string>{"prefs.backup.txt", "prefs.txt"}));  // nothing set aside

        // The backup loaded in place of a lost main file says the same of its own entries.
        fs::remove(dir_ / "prefs.txt");
        told.clear();
        store = {};
        PrefsFile(dir_, log, [&](const std::string& line) { told.push_back(line); }).Load(store);
        EXPECT_EQ(store.GetInt("TotalGems", 0), 7);
        EXPECT_FALSE(store.entries().contains("TotalCoins"));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("loaded the backup"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("which has damaged entries (line 2: \"TotalCoins\""), std::string::npos) << told[0];
    }
}

// The backup could not be kept but the save went through: the log says just that, once.
TEST_F(PrefsFileTest, ABackupThatCannotBeKeptIsLoggedAsSuchAndTheSaveGoesThrough) {
    PreferenceStore store;
    store.SetInt("TotalGems", 5);
    engine::Log log;
    std::vector<std::string> told;
    PrefsFile file(dir_, log, [&](const std::string& line) { told.push_back(line); });
    ASSERT_TRUE(file.Save(store));
    fs::create_directories(dir_ / "prefs.backup.txt" / "x");  // the old file cannot take its name
    store.SetInt("TotalGems", 6);
    EXPECT_TRUE(file.Save(store));
    EXPECT_TRUE(file.Save(store));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("could not be kept as the backup"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(log.lines()[0].find("could not be saved"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(told.empty()) << "nothing was lost: nothing to tell the player";
    EXPECT_EQ(reopen(log).GetInt("TotalGems", 0), 6);
}

// What the player is told, once, as it happens: a damaged file set aside, a folder that
// cannot be used, a save that failed on a full disk. Each line is in the log too.
TEST_F(PrefsFileTest, SaveTroubleIsToldOnceAsItHappens) {
    engine::Log log;
    std::vector<std::string> told;
    const auto tell = [&](const std::string& line) { told.push_back(line); };

    fs::create_directories(dir_);
    put(dir_ / "prefs.txt", "garbage");
    {
        PrefsFile file(dir_, log, tell);
        PreferenceStore store;
        file.Load(store);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("is damaged"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find((dir_ / "prefs.damaged-1.txt").string()), std::string::npos) << told[0];
        EXPECT_TRUE(log.Contains("is damaged"));
    }

    told.clear();
    put(dir_ / "a-file", "x");
    PrefsFile notAFolder(dir_ / "a-file", log, tell);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find((dir_ / "a-file").string() + " cannot be created"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("progress will not be saved"), std::string::npos) << told[0];

    // A disk that fills up: writes beyond a few bytes fail.
    told.clear();
    PreferenceStore store;
    store.SetString("GameTutorial", "Done");
    PrefsFile file(dir_, log, tell);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = before;
    tiny.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool saved1 = file.Save(store), saved2 = file.Save(store);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved1);
    EXPECT_FALSE(saved2);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Progress could not be saved: cannot write"), std::string::npos) << told[0];
    EXPECT_FALSE(fs::exists(dir_ / "prefs.txt.tmp"));
    EXPECT_TRUE(file.Save(store));
}

TEST_F(PrefsFileTest, AReadOnlyFolderIsToldOnce) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    engine::Log log;
    std::vector<std::string> told;
    const auto tell = [&](const std::string& line) { told.push_back(line); };
    fs::create_directories(dir_ / "locked");
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    PrefsFile readOnly(dir_ / "locked", log, tell);
    fs::permissions(dir_ / "locked", fs::perms::owner_all);
    EXPECT_FALSE(readOnly.canSave());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("cannot be written"), std::string::npos) << told[0];
}

}  // namespace
