// The headless runner's script: "<seconds> tap <name>", "<seconds> tapxy <x> <y>",
// "<seconds> drag <x1> <y1> <x2> <y2> <duration>", "<seconds> back", blank lines and '#'
// comments; a bad line gives a message naming it.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/backend/headless/Script.h"

using namespace engine;

namespace {

// Feeds script text to ParseScript through a string stream and checks the actions, line numbers
// and messages that come back. Good input must return true, fill the action list and leave the
// error empty. Bad input must return false, with a message that names and quotes the line, while
// the actions read before it stay in the list. The cases are tables, and SCOPED_TRACE tells which
// row failed.
bool Parse(const std::string& text, std::vector<ScriptAction>& out, std::string& error) {
    std::istringstream in(text);
    return ParseScript(in, out, error);
}

TEST(EngineScript, GoodLinesParse) {
    // Each row also gives the fields its action does not use: a tap leaves x and y at 0, and tapxy
    // and back leave the name empty.
    struct Case {
        const char* line;
        ScriptAction::Kind kind;
        double at;
        const char* name;
        float x, y;
    };
    // Blanks around the words and a carriage return at the end are dropped, while spaces inside a
    // name are kept, so "Grill 2" stays whole.
    const Case cases[] = {
        {"0 tap Plate01", ScriptAction::Kind::Tap, 0, "Plate01", 0, 0},
        {"1.5 tap Grill 2", ScriptAction::Kind::Tap, 1.5, "Grill 2", 0, 0},  // a name may hold spaces
        {"  2   tap   Bin_Bread  ", ScriptAction::Kind::Tap, 2, "Bin_Bread", 0, 0},
        {"3 tap Cola\r", ScriptAction::Kind::Tap, 3, "Cola", 0, 0},
        {"4 tapxy 640 400", ScriptAction::Kind::TapXY, 4, "", 640, 400},
        {"4.25 tapxy 10.5 -3", ScriptAction::Kind::TapXY, 4.25, "", 10.5f, -3},
        {"5 back", ScriptAction::Kind::Back, 5, "", 0, 0},
        {"6\tback\r", ScriptAction::Kind::Back, 6, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<ScriptAction> out;
        std::string error;
        ASSERT_TRUE(Parse(c.line, out, error)) << error;
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, c.kind);
        EXPECT_DOUBLE_EQ(out[0].at, c.at);
        EXPECT_EQ(out[0].name, c.name);
        EXPECT_FLOAT_EQ(out[0].x, c.x);
        EXPECT_FLOAT_EQ(out[0].y, c.y);
        // Line numbers start at 1, not 0.
        EXPECT_EQ(out[0].line, 1);
        EXPECT_TRUE(error.empty());
    }
}

TEST(EngineScript, ADragHasItsTwoPointsAndItsDuration) {
    std::vector<ScriptAction> out;
    std::string error;
    // The second line ends in a carriage return right after its last number, and its duration of 0
    // is accepted; only a negative one is refused.
    ASSERT_TRUE(Parse("1.5 drag 900 400 300 410.5 0.5\n2 drag 1 2 3 4 0\r", out, error)) << error;
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, ScriptAction::Kind::Drag);
    EXPECT_DOUBLE_EQ(out[0].at, 1.5);
    EXPECT_FLOAT_EQ(out[0].x, 900);
    EXPECT_FLOAT_EQ(out[0].y, 400);
    // x and y hold the point where the drag starts, toX and toY the point where it ends.
    EXPECT_FLOAT_EQ(out[0].toX, 300);
    EXPECT_FLOAT_EQ(out[0].toY, 410.5f);
    EXPECT_DOUBLE_EQ(out[0].duration, 0.5);
    EXPECT_DOUBLE_EQ(out[1].duration, 0);  // down, at once at the end, up
}

TEST(EngineScript, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    const std::string script =
        "# a burger for seat 1\n"
        "\n"
        "   \n"
        "  # indented comment\n"
        "1 tap Bread\n"
        "\t\n"
        "2 back\n"
        "#3 tap Commented\n"
        "3 tapxy 1 2";  // no final newline
    std::vector<ScriptAction> out;
    std::string error;
    ASSERT_TRUE(Parse(script, out, error)) << error;
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].line, 5);
    EXPECT_EQ(out[0].name, "Bread");
    EXPECT_EQ(out[1].line, 7);
    EXPECT_EQ(out[1].kind, ScriptAction::Kind::Back);
    EXPECT_EQ(out[2].line, 9);

    // The list still holds the three actions from above; with it cleared, the check below shows
    // that an empty script succeeds and adds none.
    out.clear();
    EXPECT_TRUE(Parse("", out, error));
    EXPECT_TRUE(out.empty());
}

TEST(EngineScript, EachBadLineGivesAMessageNamingTheLine) {
    struct Case {
        const char* what;
        const char* line;
        const char* reason;
    };
    // The reason depends on how far the line could be read: first the time, then the action word,
    // then its arguments, then anything left over. So "tapxy 10" lacks a coordinate, while "tapxy
    // 10 20 30" has both and fails on the extra text. Action words must match in case.
    const Case cases[] = {
        {"no time", "tap Plate01", "expected a time in seconds first"},
        {"a negative time", "-1 tap Plate01", "expected a time in seconds first"},
        {"a word for a time", "soon back", "expected a time in seconds first"},
        {"no action", "2", "expected tap, tapxy, drag or back after the time"},
        {"no action, trailing blanks", "2   \r", "expected tap, tapxy, drag or back after the time"},
        {"tap with no name", "2 tap", "tap needs an object name"},
        {"tap with only blanks", "2 tap    ", "tap needs an object name"},
        {"tapxy with one number", "2 tapxy 10", "tapxy needs two pixel coordinates"},
        {"tapxy with a word", "2 tapxy ten 20", "tapxy needs two pixel coordinates"},
        {"tapxy with too much", "2 tapxy 10 20 30", "unexpected text after the action"},
        {"back with more", "2 back now", "unexpected text after the action"},
        {"drag with no duration", "2 drag 10 20 30 40", "drag needs two pixel points and a duration in seconds"},
        {"drag with a negative duration", "2 drag 10 20 30 40 -1", "drag needs two pixel points and a duration in seconds"},
        {"drag with too much", "2 drag 10 20 30 40 0.5 x", "unexpected text after the action"},
        {"an unknown action", "2 click Plate01", "unknown action 'click'"},
        {"a capitalised action", "2 Tap Plate01", "unknown action 'Tap'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bad line is the third; the good lines before it are kept.
        const std::string script = "# header\n1 back\n" + std::string(c.line) + "\n9 back\n";
        std::vector<ScriptAction> out;
        std::string error;
        EXPECT_FALSE(Parse(script, out, error));
        EXPECT_NE(error.find("script line 3"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The message quotes the line without its carriage return but with its other trailing
        // blanks, so only the former is removed before the search.
        std::string shown = c.line;
        while (!shown.empty() && shown.back() == '\r') shown.pop_back();
        EXPECT_NE(error.find(shown), std::string::npos) << error;  // quotes the line
        // Only "1 back" is kept: parsing stops at the bad line, so the valid "9 back" after it is
        // not added.
        EXPECT_EQ(out.size(), 1u);
    }
}

}  // namespace
