/*
 * Checks the reader and writer of a lenient JSON form in which simple words need no quotes, using
 * nlohmann::json as the value type. Round trips show that nothing is lost, exact texts pin the
 * writer's output, and the error cases pin the reported position. The two sides depend on each
 * other: the writer must quote every string that the reader would take for something else.
 */
#include <gtest/gtest.h>

#include "core/support/MinimalJson.h"

namespace tv {
namespace {

using nlohmann::json;

// Gathers values that are easy to damage: strings that look like numbers or literals, escapes,
// control characters, multi-byte text, and empty or nested containers. json::array is spelled out
// because nlohmann turns a braced list of string-led pairs into an object.
json sample() {
    return json{
        {"cpuLevel", "NORMAL"},
        {"radarSize", "_20"},
        {"Logitech Dual Action (USB)", json{{"STICK_X", 0}, {"buttons", json::array({1, 2, 3})}}},
        {"name with \"quotes\"", "back\\slash and \"quotes\""},
        {"spaces", "two words"},
        {"unicode", "M\xc3\xbcnchen \xe2\x89\xa4\xe2\x89\xa5 \xf0\x9f\x8f\x86"},
        {"lookalikes", json::array({"true", "false", "null", "12", "-3.5", "1e5", "", " x"})},
        {"control", "tab\tnew\nline\x01"},
        {"numbers", json::array({0, -7, 12345678901234LL, 0.5, -2.25e-8, 1e300})},
        {"flags", json{{"on", true}, {"off", false}, {"none", nullptr}}},
        {"empty", json::object()},
        {"nothing", json::array()},
        {"nested", json{{"a", json::array({json{{"b", json::array({json::array()})}}})}}},
    };
}

TEST(MinimalJson, RoundTripsCompactAndPretty) {
    const json value = sample();
    for (bool pretty : {false, true}) {
        const std::string text = toMinimalJson(value, pretty);
        EXPECT_EQ(parseMinimalJson(text), value) << text;
        // Standard JSON of the same value reads the same.
        EXPECT_EQ(parseMinimalJson(value.dump(pretty ? 2 : -1)), value);
    }
}

TEST(MinimalJson, WritesBareIdentifiersOnly) {
    const json value{{"cpuLevel", "NORMAL"}, {"a b", "x y"}, {"flag", "true"}, {"n", "5"}, {"v", 1.5}};
    // "true" and "5" are strings here; without quotes they would come back as a boolean and a
    // number. The keys appear sorted because nlohmann objects are ordered by key.
    EXPECT_EQ(toMinimalJson(value), R"({"a b":"x y",cpuLevel:NORMAL,flag:"true",n:"5",v:1.5})");
    EXPECT_EQ(toMinimalJson(json{{"k", json::array({1, "two"})}}, true), "{\n\tk: [\n\t\t1,\n\t\ttwo\n\t]\n}");
    // A letter outside ASCII forces quotes, but is written as UTF-8 and not as an escape.
    EXPECT_EQ(toMinimalJson(json("caf\xc3\xa9")), "\"caf\xc3\xa9\"");
}

TEST(MinimalJson, ReadsTheLenientForms) {
    const json parsed = parseMinimalJson(R"(
        { cpuLevel: NORMAL, "duration": _2X5, gfx: gfx/pitches/normal,
          n: -12, big: 18446744073709551615, f: 2.5E+2, t: true, z: null,
          list: [ a, "b c", 3, ], }
    )");
    EXPECT_EQ(parsed["cpuLevel"], "NORMAL");
    EXPECT_EQ(parsed["duration"], "_2X5");
    EXPECT_EQ(parsed["gfx"], "gfx/pitches/normal");
    EXPECT_EQ(parsed["n"], -12);
    // The largest unsigned 64-bit number: it fits neither a signed integer nor, exactly, a double.
    EXPECT_EQ(parsed["big"].get<std::uint64_t>(), 18446744073709551615ull);
    EXPECT_EQ(parsed["f"], 250.0);
    EXPECT_EQ(parsed["t"], true);
    EXPECT_TRUE(parsed["z"].is_null());
    EXPECT_EQ(parsed["list"], json::array({"a", "b c", 3}));
    // Not numbers under the JSON grammar, so they are bare strings.
    EXPECT_EQ(parseMinimalJson("[01, 1., .5, NaN, Infinity, -]"),
              json::array({"01", "1.", ".5", "NaN", "Infinity", "-"}));
    EXPECT_EQ(parseMinimalJson(R"("\u00e9\ud83c\udfc6\/")"), json("\xc3\xa9\xf0\x9f\x8f\x86/"));
}

TEST(MinimalJson, BadInputNamesLineAndColumn) {
    struct Case {
        const char* text;
        std::size_t line, column;
    };
    // Lines and columns count from 1. Something left open is reported where it began: "{a: 1" at
    // its brace, the open string at its quote in column 5. Other errors point at the offending
    // character, such as the 2 in column 4 of the second line, where a colon was due.
    const Case cases[] = {
        {"", 1, 1},
        {"{a: 1,\n b 2}", 2, 4},
        {"{a: 1", 1, 1},
        {"[1, 2\n", 1, 1},
        {"{a: \"open}", 1, 5},
        {"{a: 1} x", 1, 8},
        {"{a: 1 b: 2}", 1, 7},
        {"\"bad \\q escape\"", 1, 6},
        {"\"\\ud800 alone\"", 1, 2},
        {"\"\\u12G4\"", 1, 6},
        {"{: 1}", 1, 2},
        {"[1e999]", 1, 2},
    };
    for (const auto& c : cases) {
        try {
            parseMinimalJson(c.text);
            // Reached only if the parser did not throw.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const MinimalJsonError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
            EXPECT_EQ(e.column(), c.column) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find("line"), std::string::npos);
        }
    }
}

TEST(MinimalJson, DeepNestingIsRefusedNotACrash) {
    // A reader that recurses once for each bracket could exhaust the stack here, so depth has to
    // end in an ordinary exception.
    const std::string deep(100000, '[');
    EXPECT_THROW(parseMinimalJson(deep), MinimalJsonError);
}

}  // namespace
}  // namespace tv
