// The mapping store and its file "physicalControllerMappings".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "core/support/Log.h"
#include "data/settings/ControllerMappingsSerializer.h"
#include "data/settings/GameSettingsStore.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Keeps warnings and errors and drops the other levels. An empty text() therefore means that
// loading or saving gave no cause for complaint, which several tests assert directly.
class CapturingSink : public LogSink {
public:
    void write(LogLevel level, std::string_view message) override {
        // The same mutex guards appending and reading, and text() returns a copy, so a caller
        // never holds a view into a string that a later message could move.
        std::lock_guard lock(mutex_);
        if (level == LogLevel::Warning || level == LogLevel::Error) text_ += std::string(message) + "\n";
    }
    std::string text() {
        std::lock_guard lock(mutex_);
        return text_;
    }

private:
    std::mutex mutex_;
    std::string text_;
};

// Gives every test its own data directory and a fresh capturing sink. save() and load() each build
// a separate settings store, so nothing but the file on disk connects a save with the load that
// follows it.
class ControllerMappingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the path, so two tests in this fixture never share a
        // directory.
        dir_ = fs::path(TORVANTA_TEST_OUTPUT_DIR) / "input" / (std::string(info->name()) + "-data");
        // Clears what a run that ended before TearDown may have left. A stale mappings file would
        // break the tests that expect no file at all.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        sink_ = std::make_shared<CapturingSink>();
        Log::get().setSink(sink_);
    }
    void TearDown() override {
        // The logger is global, so it is detached here. Otherwise messages from a later test could
        // still land in this test's sink.
        Log::get().setSink(nullptr);
        fs::remove_all(dir_);
    }

    fs::path file() const { return dir_ / "physicalControllerMappings"; }

    // The settings store's file operations over a data directory.
    static bool save(const ControllerMappings& mappings, const fs::path& dir, std::string* error = nullptr) {
        GameSettings settings;
        // The store is handed a mappings object it can change, while the argument is const; the
        // copy bridges the two and leaves the caller's object untouched.
        ControllerMappings held = mappings;
        return GameSettingsStore(dir, dir, settings, held).saveControllerMappings(error);
    }
    static ControllerMappings load(const fs::path& dir,
                                   GameSettingsStore::MappingsLoad* result = nullptr) {
        GameSettings settings;
        // Starts empty and is returned whatever the outcome, so a caller can check that a failed
        // load has put nothing into it.
        ControllerMappings held;
        const auto r = GameSettingsStore(dir, dir, settings, held).loadControllerMappings();
        if (result) *result = r;
        return held;
    }
    void writeFile(const std::string& text) const {
        std::ofstream out(file(), std::ios::binary);
        out << text;
    }
    std::string readFile() const {
        std::ifstream in(file(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
    std::shared_ptr<CapturingSink> sink_;
};

// A name that was never stored, the empty name included, falls back to the default mapping and
// does not fail.
TEST_F(ControllerMappingsTest, UnknownNamesGetTheDefault) {
    ControllerMappings store;
    const ControllerMapping expected{0, 1, 2, 3, 0, 1};  // left stick: SDL axes 0 and 1
    EXPECT_EQ(ControllerMappings::getDefault(), expected);
    EXPECT_EQ(store.get("Never Stored"), expected);
    EXPECT_EQ(store.get(""), expected);
    // A value-initialised mapping is all zeros and so differs from the default {0, 1, 2, 3, 0, 1}.
    // Code that needs the default must ask for it.
    EXPECT_EQ(ControllerMapping{}, (ControllerMapping{0, 0, 0, 0, 0, 0}));
}

// put() on a known name overwrites: the count stays at 1 and get() gives the second set of values.
TEST_F(ControllerMappingsTest, OneMappingPerName) {
    ControllerMappings store;
    store.put("Pad", ControllerMapping{1, 2, 3, 4, 5, 6});
    store.put("Pad", ControllerMapping{9, 8, 7, 6, 5, 4});
    EXPECT_EQ(store.mappings().size(), 1u);
    EXPECT_EQ(store.get("Pad"), (ControllerMapping{9, 8, 7, 6, 5, 4}));
}

TEST_F(ControllerMappingsTest, EveryNameSurvivesASaveAndLoad) {
    ControllerMappings store;
    // Covers names that are awkward in a loosely quoted text format: quotes and backslashes,
    // non-ASCII letters, a leading digit, the format's own punctuation, a word that reads as a
    // literal, control characters and the empty string.
    const std::vector<std::string> names{
        "Plain_Name",
        "Logitech Dual Action",
        "Pad \"Pro\" with \\ backslash",
        "Manette sans fil \xe2\x80\x93 \xc3\x9cnic\xc3\xb8" "de \xe6\x89\x8b\xe6\x9f\x84",
        "8BitDo SN30",
        "colon:brace}bracket],comma",
        "true",
        "tab\there\nnew line",
        "",
    };
    int code = 0;
    for (const std::string& name : names) {
        // Each name gets different numbers, so swapped entries would show up. The third name, with
        // code 2, gets {2, 3, 4, 5, -102, 2}; the fifth value is negative throughout, so signs are
        // tested too.
        store.put(name, ControllerMapping{code, code + 1, code + 2, code + 3, -100 - code, code});
        ++code;
    }
    ASSERT_TRUE(save(store, dir_));
    const std::string text = readFile();
    EXPECT_NE(text.find("mappings:{"), std::string::npos) << text;
    EXPECT_NE(text.find("Plain_Name:{"), std::string::npos) << "plain names stay bare: " << text;
    // A space is enough to force quotes around a name, while Plain_Name above is written without
    // them.
    EXPECT_NE(text.find("\"Logitech Dual Action\":{"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Pad \\\"Pro\\\" with \\\\ backslash\""), std::string::npos) << text;

    GameSettingsStore::MappingsLoad result{};
    const ControllerMappings loaded = load(dir_, &result);
    EXPECT_EQ(result, GameSettingsStore::MappingsLoad::LOADED);
    // Compares the whole store, so a lost, merged or altered name fails here even if its text
    // looked right in the file.
    EXPECT_EQ(loaded, store);
    EXPECT_EQ(sink_->text(), "");
}

TEST_F(ControllerMappingsTest, EmptyStoreWritesAnEmptyMappingsObject) {
    EXPECT_EQ(ControllerMappingsSerializer::toText(ControllerMappings{}), "{mappings:{}}");
    ASSERT_TRUE(save(ControllerMappings{}, dir_));
    EXPECT_TRUE(load(dir_).empty());
}

// Fully quoted JSON and the bare-name form must give the same store. A text without a "mappings"
// member is valid as well and yields an empty store.
TEST_F(ControllerMappingsTest, ReadsBothDialects) {
    struct Case {
        const char* text;
        ControllerMappings expected;
    };
    ControllerMappings one;
    one.put("Pad One", ControllerMapping{5, 6, 7, 8, -100, 0});
    ControllerMappings partial;
    partial.put("P", ControllerMapping{4, 0, 0, 0, 1, 0});
    const std::vector<Case> cases{
        {"{\"mappings\":{}}", {}},
        {"{}", {}},
        {"{other:1}", {}},
        {"{\"mappings\":{\"Pad One\":{\"A\":5,\"B\":6,\"X\":7,\"Y\":8,\"STICK_X\":-100,\"STICK_Y\":0}}}", one},
        {"{mappings:{\"Pad One\":{A:5,B:6,X:7,Y:8,STICK_X:-100,STICK_Y:0}}}", one},
        {"{mappings:{P:{A:4,STICK_X:1,Extra:99}}}", partial},  // missing members stay 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ControllerMappingsSerializer::fromText(c.text, "test"), c.expected) << c.text;
    }
}

// One bad entry costs that entry alone. Word is not a number, 1.5 is not whole, 99999999999 does
// not fit a 32-bit int and Seven is not an object, so Good is the single survivor.
TEST_F(ControllerMappingsTest, BadEntriesAreSkippedWithAWarning) {
    const ControllerMappings store = ControllerMappingsSerializer::fromText(
        "{mappings:{Good:{A:1},Word:{A:x},Fraction:{B:1.5},Huge:{Y:99999999999},Seven:7}}", "the file");
    EXPECT_EQ(store.mappings().size(), 1u);
    EXPECT_EQ(store.get("Good").A, 1);
    const std::string log = sink_->text();
    // A bad value is reported with its entry and its field. Seven has no fields, so just its name
    // is expected.
    for (const char* name : {"\"Word\" field A", "\"Fraction\" field B", "\"Huge\" field Y", "\"Seven\""}) {
        EXPECT_NE(log.find(name), std::string::npos) << name << " in " << log;
    }
    // The second argument of fromText names the source, and the warnings have to pass it on.
    EXPECT_NE(log.find("the file"), std::string::npos);
}

TEST_F(ControllerMappingsTest, DamagedFileGivesTheDefaultsAndIsLeftAlone) {
    // In these texts the damage is to the structure, so nothing is salvaged, unlike single bad
    // entries. The last text is built with an explicit length because its leading zero byte would
    // otherwise end the string at once.
    const std::vector<std::string> damaged{
        "{mappings:{Pad:{A:1}",
        "[1,2,3]",
        "{mappings:[1]}",
        "{mappings:{Pad:{A:1}}} trailing",
        "",
        std::string("\0\xff\xfe", 3),
    };
    for (const std::string& text : damaged) {
        writeFile(text);
        GameSettingsStore::MappingsLoad result{};
        const ControllerMappings loaded = load(dir_, &result);
        EXPECT_EQ(result, GameSettingsStore::MappingsLoad::DAMAGED) << "not to be applied: " << text;
        EXPECT_TRUE(loaded.empty()) << text;
        // With an empty store, "Pad" gets the default even though some of the damaged texts
        // contain a readable Pad entry.
        EXPECT_EQ(loaded.get("Pad"), ControllerMappings::DEFAULT);
        EXPECT_EQ(readFile(), text) << "a damaged file is not rewritten by loading";
    }
    // The sink collects over all the cases, so these checks show that the word and the path were
    // logged at least once, not once per case.
    const std::string log = sink_->text();
    EXPECT_NE(log.find("damaged"), std::string::npos) << log;
    EXPECT_NE(log.find(file().string()), std::string::npos) << log;
}

// A missing file is the normal first start: it has its own result, logs nothing and does not make
// load create the file. A missing directory is treated just as quietly.
TEST_F(ControllerMappingsTest, NoFileGivesAnEmptyStoreQuietly) {
    GameSettingsStore::MappingsLoad result{};
    EXPECT_TRUE(load(dir_, &result).empty());
    EXPECT_EQ(result, GameSettingsStore::MappingsLoad::NO_FILE);
    EXPECT_TRUE(load(dir_ / "missing" / "folder").empty());
    EXPECT_EQ(sink_->text(), "");
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(ControllerMappingsTest, FailedSaveIsReportedAndKeepsTheOldFile) {
    ControllerMappings old;
    old.put("Old Pad", ControllerMapping{1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(save(old, dir_));

    // A data directory that is a plain file cannot take the new file.
    const fs::path blocked = dir_ / "not-a-folder";
    // The temporary stream closes at the end of this statement, so the plain file exists before
    // save() tries to use its path as a directory.
    std::ofstream(blocked) << "x";
    std::string error;
    EXPECT_FALSE(save(old, blocked, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(sink_->text().find("Cannot write the controller mappings"), std::string::npos);

    // The failed save was aimed at the path below dir_, so this reads the file written by the
    // first save and expects it unchanged.
    EXPECT_EQ(load(dir_), old);
}

}  // namespace
}  // namespace tv
