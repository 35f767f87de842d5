// Random and mutated inputs: every byte sequence gives a value or one placed error, never a
// crash, a hang or a leak (this suite also runs under AddressSanitizer).

#include "io/json/reader.hpp"
#include "io/schema_v1/full_project.hpp"
#include "io/schema_v1/project_file.hpp"
#include "io/schema_v1/version_probe.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace qv::io::json {
namespace fuzz_test {

// Drives one input through the version probe, the project parser, the buffered value reader and
// the skipper. Success is accepted as well, since an edit can leave the text valid; a refusal must
// carry a position. Both Readers start afresh because a Reader advances as it reads.
void check_one(std::string_view input) {
    auto probe = schema_v1::parse_json_version_probe(input);
    if (!probe) {
        EXPECT_TRUE(probe.error().placed()) << probe.error().message;
        EXPECT_FALSE(probe.error().message.empty());
    }
    auto doc = schema_v1::parse_json_project_file_v1(input);
    if (!doc) {
        EXPECT_TRUE(doc.error().placed()) << doc.error().message;
    }
    Reader r(input);
    auto v = r.read_buffered();
    if (!v) {
        EXPECT_TRUE(v.error().placed()) << v.error().message;
    }
    // The result is dropped on purpose: what counts here is that skipping returns on malformed
    // text.
    Reader s(input);
    (void)s.skip_value();
}

TEST(JsonFuzz, MutatedDocumentsNeverCrash) {
    const std::vector<std::string> seeds = {
        "{\"format_version\": 1, \"project\": {\"name\": \"a\\u00e9\"}, \"nodes\": [[1, 0.5, -2e3]]}",
        "[1, {\"a\": [true, false, null]}, \"\\uD83D\\uDE00\"]",
        "{\"type\": \"built_up\", \"parts\": [{\"shape\": [0, 1, 2]}]}",
        "-0.0e-5",
        std::string(schema_v1::testing::kFullProject),
    };
    const std::string alphabet = "{}[],:\"\\ntfu0123456789.eE+- \n\t\x01\xff\xc3\xa9";
    const unsigned seed = 20261215;
    // Raw `rng() % n` is used instead of a distribution, whose results differ between standard
    // libraries. The generator runs on across rounds, so repeating round 500 means replaying the
    // 500 rounds before it.
    std::mt19937 rng(seed);
    for (int round = 0; round < 8000; ++round) {
        std::string s = seeds[rng() % seeds.size()];
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // `at` may equal the size, which lets an insertion append. Erasing and replacing have
            // no byte there, hence their guards.
            const std::size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
            switch (rng() % 3) {
                case 0: s.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
                case 1:
                    if (at < s.size()) s.erase(at, 1);
                    break;
                default:
                    if (at < s.size()) s[at] = alphabet[rng() % alphabet.size()];
                    break;
            }
        }
        check_one(s);
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed << " round " << round << " input " << s;
            return;
        }
    }
}

TEST(JsonFuzz, EveryPrefixOfAProjectIsOneError) {
    const std::string_view full = schema_v1::testing::kFullProject;
    // Stops one byte short of the full text and includes the empty prefix. The text must end at
    // its closing bracket, as a trailing blank would make the longest prefix a complete document.
    for (std::size_t n = 0; n < full.size(); ++n) {
        auto doc = schema_v1::parse_json_project_file_v1(full.substr(0, n));
        ASSERT_FALSE(doc) << n;
        ASSERT_TRUE(doc.error().placed()) << n << doc.error().message;
        ASSERT_EQ(doc.error().message.rfind("EOF while parsing", 0), 0u) << n << doc.error().message;
    }
}

TEST(JsonFuzz, DeepAndUnclosedInputs) {
    for (char c : std::string("[{")) {
        // Recursing once per bracket could exhaust the stack at this depth. The second input puts
        // the run under the key the probe reads, not one it skips.
        check_one(std::string(500000, c));
        check_one("{\"format_version\": " + std::string(500000, c));
    }
    std::string alternating;
    // Objects get a key so that nesting can go on: `{{` already fails at its second byte.
    for (int i = 0; i < 100000; ++i) alternating += i % 2 ? "{\"a\":" : "[";
    check_one(alternating);
    check_one("{\"x\": " + alternating);
}

}  // namespace fuzz_test
}  // namespace qv::io::json
