#include "platform/content/libyaml_tree.h"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/content/content_file.h"
#include "platform/content/content_path.h"

namespace Halbrook {
namespace {

// Where two trees first differ ("" when they are the same), as a path of keys and indices.
std::string FirstDifference(const YAML::Node& fast, const YAML::Node& slow, const std::string& at) {
    if (fast.Type() != slow.Type()) return at + ": a different kind of node";
    switch (slow.Type()) {
        case YAML::NodeType::Scalar:
            return fast.Scalar() == slow.Scalar()
                       ? ""
                       : at + ": '" + fast.Scalar() + "', not '" + slow.Scalar() + "'";
        case YAML::NodeType::Sequence: {
            if (fast.size() != slow.size()) return at + ": a list of another length";
            for (std::size_t i = 0; i < slow.size(); ++i) {
                const std::string found =
                    FirstDifference(fast[i], slow[i], at + "[" + std::to_string(i) + "]");
                if (!found.empty()) return found;
            }
            return "";
        }
        case YAML::NodeType::Map: {
            if (fast.size() != slow.size()) return at + ": a map of another size";
            auto fastPair = fast.begin();
            for (auto slowPair = slow.begin(); slowPair != slow.end(); ++slowPair, ++fastPair) {
                std::string found = FirstDifference(fastPair->first, slowPair->first, at + " key");
                if (found.empty()) {
                    const std::string key =
                        slowPair->first.IsScalar() ? slowPair->first.Scalar() : "?";
                    found = FirstDifference(fastPair->second, slowPair->second, at + "." + key);
                }
                if (!found.empty()) return found;
            }
            return "";
        }
        default:
            return "";
    }
}

std::string DifferenceFromYamlCpp(const std::string& text) {
    YAML::Node fast;
    if (!ReadYamlTree(text, kMaxYamlValues, fast)) return "no tree";
    return FirstDifference(fast, YAML::Load(text), "document");
}

TEST(LibyamlTreeTest, ReadsEveryContentFileAsYamlCppDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentPath(""))) {
        if (entry.path().extension() != ".yaml") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(DifferenceFromYamlCpp(text.str()), "") << entry.path().string();
    }
    EXPECT_GT(files, 10);
}

struct Form {
    const char* label;
    const char* text;
};

class LibyamlFormTest : public ::testing::TestWithParam<Form> {};

TEST_P(LibyamlFormTest, ReadsTheFormAsYamlCppDoes) {
    EXPECT_EQ(DifferenceFromYamlCpp(GetParam().text), "") << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LibyamlFormTest,
    ::testing::Values(
        Form{"Empty", ""}, Form{"OnlyAComment", "# nothing here\n"},
        Form{"NullsAndTheirLookalikes",
             "a: ~\nb: null\nc: Null\nd: NULL\ne:\nf: \"null\"\ng: '~'\nh: nil\ni: ''\n"},
        Form{"NumbersAndWordsStayText", "a: 1.5\nb: -3\nc: yes\nd: 0x1F\ne: 1e3\n"},
        Form{"FlowAndBlockLists", "a: [1, [2, 3], {b: 4}]\nb:\n  - x\n  - - y\n    - z\n"},
        Form{"BlockScalars", "a: |\n  two\n  lines\nb: >\n  folded\n  text\nc: \"esc\\tape\"\n"},
        Form{"AnchorsAndAliases", "base: &b {speed: 3, list: &l [1, 2]}\nuse: *b\nagain: *l\n"},
        Form{"AnAnchoredScalar", "a: &n 5\nb: *n\n"},
        Form{"AKeyWrittenTwiceStaysTwice", "a: 1\na: 2\n"},
        Form{"AComplexKey", "? [1, 2]\n: pair\n"},
        Form{"OnlyTheFirstDocument", "a: 1\n---\nb: 2\n"},
        Form{"ATopLevelList", "- name: A\n- name: B\n"}, Form{"ATopLevelScalar", "just words\n"},
        Form{"Unicode", "text: \"Crushed \\u00D7 2\"\nraw: Caf\xC3\xA9\n"},
        Form{"AByteOrderMark",
             "\xEF\xBB\xBF"
             "a: 1\n"},
        Form{"WindowsLineEnds", "a: 1\r\nb:\r\n  - [2, 3]\r\nc: |\r\n  x\r\n"}),
    [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.label); });

class LibyamlFallbackTest : public ::testing::TestWithParam<Form> {};

// What it cannot mirror exactly is left to yaml-cpp, which reports it with its line.
TEST_P(LibyamlFallbackTest, GivesNoTree) {
    YAML::Node tree;
    EXPECT_FALSE(ReadYamlTree(GetParam().text, kMaxYamlValues, tree)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Fallbacks, LibyamlFallbackTest,
    ::testing::Values(Form{"SyntaxError", "a: [1, 2\n"},
                      Form{"BadIndentation", "a:\n  b: 1\n c: 2\n"},
                      Form{"AnExplicitTag", "a: !!str 5\n"},
                      Form{"ATaggedMap", "a: !thing {b: 1}\n"},
                      Form{"AnAliasOfNothing", "a: *missing\n"},
                      Form{"AnAliasInsideItsOwnNode", "a: &self [1, *self]\n"}),
    [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.label); });

// Thirteen values: the map, its two keys, the named list with its two items (three), the second
// list and two aliases of the named one (three each).
TEST(LibyamlTreeTest, LeavesToYamlCppATextWhoseAliasesStandForTooManyValues) {
    const std::string text = "a: &a [x, x]\nb: [*a, *a]\n";
    YAML::Node tree;
    EXPECT_TRUE(ReadYamlTree(text, 13, tree));
    EXPECT_EQ(tree["b"][1][0].Scalar(), "x");
    YAML::Node untouched;
    EXPECT_FALSE(ReadYamlTree(text, 12, untouched));
    EXPECT_TRUE(untouched.IsNull());
}

}  // namespace
}  // namespace Halbrook
