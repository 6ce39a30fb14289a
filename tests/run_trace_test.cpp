// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli_run.h"

namespace korvane {
namespace {

using nlohmann::json;

// Each line of `text` as a JSON object.
std::vector<json> JsonLines(const std::string& text) {
  std::vector<json> objects;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) objects.push_back(json::parse(line));
  return objects;
}

std::string Example(const char* name) {
  return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name;
}

// A run's trace holds one record per press, the presses the log tells of: their log lines
// are the run's log, each "next" is the line the following press handles, and the letters
// written leave the values the Watch shows at the end. Two runs give the same bytes.
TEST(RunTrace, RecordsEveryPressAsTheRunMakesIt) {
  for (const char* program : {"hello.kvn", "maximum.kvn", "bits.kvn", "negative.kvn"}) {
    const CliResult traced = RunCliWith({"run", "--trace", Example(program)}, "3\n1\n");
    const CliResult plain = RunCliWith({"run", "--watch", Example(program)}, "3\n1\n");
    EXPECT_EQ(traced.status, plain.status) << program;
    EXPECT_EQ(RunCliWith({"run", "--trace", Example(program)}, "3\n1\n").out, traced.out);

    const std::vector<json> records = JsonLines(traced.out);
    ASSERT_FALSE(records.empty());
    std::string log;
    std::map<std::string, json> values;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const json& record = records[i];
      const std::set<std::string> keys = {"format", "trace", "path",    "press", "action",   "line",
                                          "kind",   "next",  "changed", "log",   "narration"};
      std::set<std::string> has;
      for (const auto& [key, value] : record.items()) has.insert(key);
      EXPECT_EQ(has, keys);
      EXPECT_EQ(record.at("press"), i + 1) << program;
      EXPECT_EQ(record.at("action"), "execute");
      EXPECT_EQ(record.at("line").is_null(), record.at("kind").is_null());
      if (i + 1 < records.size()) {
        EXPECT_EQ(record.at("next"), records[i + 1].at("line")) << program << " press " << i + 1;
      }
      for (const json& line : record.at("log")) log += line.get<std::string>() + "\n";
      for (const json& letter : record.at("changed")) values[letter.at("name")] = letter;
    }
    EXPECT_EQ(records.front().at("line"), nullptr);  // the start press handles no line
    EXPECT_EQ(records.back().at("next"), nullptr);   // the press that ended the run
    std::string watch = "== Watch\n";
    for (const auto& [name, letter] : values) {
      watch += "   " + name + "\t" + letter.at("base4").get<std::string>() + "\n";
    }
    EXPECT_EQ(log + watch, plain.out) << program;
  }
}

// A run that Stop ends gets a record of the Stop; with --json each file's object follows its
// trace, and without it nothing but the trace is written.
TEST(RunTrace, StopRecordAndTheJsonObject) {
  const CliResult limited =
      RunCliWith({"run", "--trace", "--max-presses", "3", Example("hello.kvn")}, "3\n1\n");
  EXPECT_EQ(limited.status, 4);
  const std::vector<json> records = JsonLines(limited.out);
  ASSERT_EQ(records.size(), 4U);
  EXPECT_EQ(records[3].at("action"), "stop");
  EXPECT_EQ(records[3].at("press"), nullptr);
  EXPECT_EQ(records[3].at("log").size(), 2U);
  EXPECT_NE(records[3].at("log")[0].get<std::string>().find("USER'S_INTERRUPTION"),
            std::string::npos);

  // Several files: each record names its file, and no other line comes between them.
  const CliResult two =
      RunCliWith({"run", "--trace", Example("hello.kvn"), Example("bits.kvn")}, "3\n1\n");
  std::set<std::string> paths;
  for (const json& record : JsonLines(two.out)) paths.insert(record.at("path"));
  EXPECT_EQ(paths, (std::set<std::string>{Example("hello.kvn"), Example("bits.kvn")}));

  const CliResult both = RunCliWith({"run", "--trace", "--json", Example("hello.kvn")}, "3\n1\n");
  const std::vector<json> objects = JsonLines(both.out);
  ASSERT_GE(objects.size(), 3U);
  EXPECT_EQ(objects[objects.size() - 2].at("command"), "run");
  EXPECT_EQ(objects[objects.size() - 2].at("presses"), objects.size() - 2);
  EXPECT_EQ(objects.back().at("summary"), true);
}

}  // namespace
}  // namespace korvane
