/*
 * Tests FlatMap against std::map as the model of correct behaviour. The main test applies the same
 * seeded random operations to both containers, compares what each call returns, then the sizes,
 * and at intervals the whole contents. Two smaller tests cover construction from a list with a
 * repeated key, and filling in ascending order after a reserve with values that can only be moved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/containers/flat_map.hpp"

namespace qv {
namespace {

using Flat = FlatMap<int, std::string>;
using Reference = std::map<int, std::string>;

// Copying both containers into the same vector type lets one EXPECT_EQ compare keys, values and
// iteration order together.
std::vector<std::pair<int, std::string>> entries(const Flat& m) { return {m.begin(), m.end()}; }
std::vector<std::pair<int, std::string>> entries(const Reference& m) { return {m.begin(), m.end()}; }

// Keys drawn from [0, key_range); with `ascending`, mostly the next key past the largest so far,
// as the result builders fill the maps.
struct RandomCase {
    const char* name;
    std::uint32_t seed;
    int key_range;
    bool ascending;
    int operations;
};

TEST(FlatMap, RandomOperationsAgreeWithStdMap) {
    const RandomCase cases[] = {
        {"few keys, many collisions", 11, 8, false, 3000},
        {"sparse keys", 12, 100000, false, 3000},
        {"dense keys", 13, 300, false, 5000},
        {"ascending fill with some out of order", 14, 1000000, true, 3000},
    };
    for (const RandomCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", seed " << c.seed);
        // The fixed seed makes a failing step repeatable; the traces name the case, step,
        // operation and key.
        std::mt19937 random(c.seed);
        Flat flat;
        Reference ref;
        int next = 0;
        const auto key = [&] {
            // In an ascending case about seven draws in eight advance `next` by 1 to 3, so these
            // keys strictly increase. The remaining draws use the whole key range and leave `next`
            // alone. Other cases stop at the first operand and spend no random number on the
            // choice.
            if (c.ascending && random() % 8 != 0) return next += 1 + static_cast<int>(random() % 3);
            return static_cast<int>(random() % static_cast<std::uint32_t>(c.key_range));
        };
        for (int step = 0; step < c.operations; ++step) {
            const int k = key();
            const std::string v = std::to_string(step);
            const std::uint32_t op = random() % 11;
            SCOPED_TRACE(testing::Message() << "step " << step << ", op " << op << ", key " << k);
            switch (op) {
                case 0: flat[k] = v, ref[k] = v; break;
                case 1: {
                    const auto a = flat.try_emplace(k, v);
                    const auto b = ref.try_emplace(k, v);
                    ASSERT_EQ(a.second, b.second);
                    // For a key already present both maps must keep the old value, so this also
                    // catches a try_emplace that overwrites.
                    ASSERT_EQ(a.first->second, b.first->second);
                    break;
                }
                case 2: {
                    const auto a = flat.emplace(k, v);
                    const auto b = ref.emplace(k, v);
                    ASSERT_EQ(a.second, b.second);
                    ASSERT_EQ(a.first->first, k);
                    break;
                }
                case 3: ASSERT_EQ(flat.insert({k, v}).second, ref.insert({k, v}).second); break;
                case 4:
                    ASSERT_EQ(flat.insert_or_assign(k, v).second, ref.insert_or_assign(k, v).second);
                    break;
                case 5: ASSERT_EQ(flat.erase(k), ref.erase(k)); break;
                case 6: {
                    const auto a = flat.find(k);
                    const auto b = ref.find(k);
                    // Both lookups must agree before either iterator is used: past this check, `a`
                    // not being the end means that `b` can be erased too.
                    ASSERT_EQ(a == flat.end(), b == ref.end());
                    if (a != flat.end()) {
                        const auto after_a = flat.erase(a);
                        const auto after_b = ref.erase(b);
                        // Erasing by iterator returns the successor, whose key may be read only
                        // when it is not the end.
                        ASSERT_EQ(after_a == flat.end(), after_b == ref.end());
                        if (after_b != ref.end()) {
                            ASSERT_EQ(after_a->first, after_b->first);
                        }
                    }
                    break;
                }
                case 7: {
                    ASSERT_EQ(flat.contains(k), ref.contains(k));
                    ASSERT_EQ(flat.count(k), ref.count(k));
                    if (ref.contains(k)) {
                        ASSERT_EQ(flat.at(k), ref.at(k));
                    } else {
                        ASSERT_THROW((void)flat.at(k), std::out_of_range);
                    }
                    break;
                }
                case 8: {
                    const auto a = flat.lower_bound(k);
                    const auto b = ref.lower_bound(k);
                    ASSERT_EQ(a == flat.end(), b == ref.end());
                    if (b != ref.end()) {
                        ASSERT_EQ(a->first, b->first);
                    }
                    break;
                }
                case 9: {
                    const auto odd_step = [&](const auto& e) {
                        // Values are step numbers as text, so more than three characters means
                        // written at step 1000 or later: "999" stays, "1000" may go. Before that
                        // step nothing matches and both counts must be 0.
                        return e.first % 7 == k % 7 && e.second.size() > 3;
                    };
                    ASSERT_EQ(erase_if(flat, odd_step), std::erase_if(ref, odd_step));
                    break;
                }
                default: {
                    // Taken before shrink_to_fit, the copy shows that shrinking leaves the
                    // contents unchanged.
                    const Flat copy = flat;
                    ASSERT_TRUE(copy == flat);
                    flat.shrink_to_fit();
                    ASSERT_TRUE(copy == flat);
                    if (!flat.empty()) {
                        Flat changed = flat;
                        // Changing one value must make the maps unequal, which also requires that
                        // `changed` does not share its elements with `flat`.
                        changed.begin()->second += "x";
                        ASSERT_FALSE(changed == flat);
                    }
                    break;
                }
            }
            ASSERT_EQ(flat.size(), ref.size());
            ASSERT_EQ(flat.empty(), ref.empty());
            // Comparing everything is linear in the size, so it is done only at steps 0, 50, 100
            // and so on, and once more after the loop.
            if (step % 50 == 0) {
                ASSERT_EQ(entries(flat), entries(ref));
            }
        }
        EXPECT_EQ(entries(flat), entries(ref));
        // An empty map has no last element for rbegin() to refer to.
        if (!ref.empty()) {
            EXPECT_EQ(flat.rbegin()->first, ref.rbegin()->first);
        }
        flat.clear();
        EXPECT_TRUE(flat.empty());
        EXPECT_EQ(flat.begin(), flat.end());
    }
}

TEST(FlatMap, BuiltFromAListKeepsTheFirstOfARepeatedKeyInKeyOrder) {
    // std::map ignores the later {3, "x"}, so both must yield 1 "a", 2 "b", 3 "c".
    const Flat m{{3, "c"}, {1, "a"}, {3, "x"}, {2, "b"}};
    const Reference r{{3, "c"}, {1, "a"}, {3, "x"}, {2, "b"}};
    EXPECT_EQ(entries(m), entries(r));
}

TEST(FlatMap, AscendingFillAfterReserveStaysInOneBuffer) {
    FlatMap<int, std::unique_ptr<int>> m;
    m.reserve(100);
    m.try_emplace(0, std::make_unique<int>(0));
    // Kept only to compare addresses: if a later insertion moved the elements to another buffer,
    // the first one would no longer be here.
    const auto* first = &*m.begin();
    for (int k = 1; k < 100; ++k) {
        m.try_emplace(k, std::make_unique<int>(k));
        m[k] = std::make_unique<int>(-k);  // the last key again: found without a move
    }
    EXPECT_EQ(&*m.begin(), first);
    ASSERT_EQ(m.size(), 100u);
    // Key 0 was inserted before the loop and keeps its 0, while key 5, say, went in as 5 and was
    // then overwritten with -5.
    for (int k = 0; k < 100; ++k) EXPECT_EQ(*m.at(k), k == 0 ? 0 : -k);
}

}  // namespace
}  // namespace qv
