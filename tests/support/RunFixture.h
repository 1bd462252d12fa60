#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Options.h"
#include "app/Session.h"

// Runs the real headless runner, as the command line would, with a folder of its own for
// the save, reports and scripts of one test.
class RunFixture : public ::testing::Test {
protected:
    RunFixture()
        : dir_(std::filesystem::temp_directory_path() /
               ("restaurant-run-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~RunFixture() override { std::filesystem::remove_all(dir_); }

    // The exit status of `restaurant ARGS --save <this test's save folder>`.
    int run(std::vector<std::string> args) {
        Options o;
        if (!parse(std::move(args), o)) return 2;
        return RunHeadless(o);
    }
    // The options of `restaurant ARGS --save <this test's save folder>`; false if they do not parse.
    bool parse(std::vector<std::string> args, Options& o) const {
        args.insert(args.begin(), "restaurant");
        args.insert(args.end(), {"--save", (dir_ / "save").string()});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        std::string error;
        return ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
    }
    nlohmann::json report(const std::string& name) const {
        std::ifstream in(dir_ / name);
        return nlohmann::json::parse(in);
    }
    // Readings of a report: every stored value by key, the first object whose field holds
    // the value (or has the field at all), and how many objects hold it; null when none.
    static std::map<std::string, nlohmann::json> prefsOf(const nlohmann::json& report) {
        std::map<std::string, nlohmann::json> prefs;
        for (const auto& p : report["prefs"]) prefs[p["key"].get<std::string>()] = p["value"];
        return prefs;
    }
    static const nlohmann::json* object(const nlohmann::json& report, const std::string& field,
                                        const nlohmann::json& value) {
        for (const auto& o : report["objects"])
            if (o.contains(field) && o[field] == value) return &o;
        return nullptr;
    }
    static const nlohmann::json* withField(const nlohmann::json& report, const std::string& field) {
        for (const auto& o : report["objects"])
            if (o.contains(field)) return &o;
        return nullptr;
    }
    static int count(const nlohmann::json& report, const std::string& field, const nlohmann::json& value) {
        int n = 0;
        for (const auto& o : report["objects"]) n += o.contains(field) && o[field] == value;
        return n;
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Writes a file of this test (a script, say) and returns its path.
    std::string file(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name) << text;
        return path(name);
    }

    // A script kept with the tests, in tests/scripts.
    static std::string keptScript(const std::string& name) {
        return (std::filesystem::path(__FILE__).parent_path().parent_path() / "scripts" / name).string();
    }

    std::filesystem::path dir_;
};
