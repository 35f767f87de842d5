/*
 * Prepares catalogue texts for matching: UTF-8 becomes an ICU string, is handled by whole code
 * points and is turned back into UTF-8. split_words and remove_white_space share for_each_word,
 * which finds the runs between white space, while trim_white_space scans inward from both ends.
 * contains_all compares bytes and folds no case, so both sides need lower_case first where case
 * should not matter.
 */
#include "core/model/catalog_search.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace qv::catalog {
namespace {

icu::UnicodeString from_utf8(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
}

std::string to_utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Calls `word(start, end)` for every maximal run of non-white-space code units.
template <class F>
void for_each_word(const icu::UnicodeString& text, F&& word) {
    const std::int32_t n = text.length();
    std::int32_t i = 0;
    while (i < n) {
        while (i < n && u_isUWhiteSpace(text.char32At(i))) i = text.moveIndex32(i, 1);
        const std::int32_t start = i;
        while (i < n && !u_isUWhiteSpace(text.char32At(i))) i = text.moveIndex32(i, 1);
        // Trailing white space leaves an empty run at the end, which is dropped here. The text "
        // ab c" gives word(1, 3) and word(4, 5).
        if (i > start) word(start, i);
    }
}

}  // namespace

std::string lower_case(std::string_view utf8) {
    icu::UnicodeString text = from_utf8(utf8);
    // Under a Turkish locale "I" would become a dotless "ı" and no longer match "i".
    text.toLower(icu::Locale::getRoot());
    return to_utf8(text);
}

std::vector<std::string> split_words(std::string_view utf8) {
    const icu::UnicodeString text = from_utf8(utf8);
    std::vector<std::string> words;
    for_each_word(text, [&](std::int32_t start, std::int32_t end) {
        words.push_back(to_utf8(icu::UnicodeString(text, start, end - start)));
    });
    return words;
}

std::string remove_white_space(std::string_view utf8) {
    const icu::UnicodeString text = from_utf8(utf8);
    icu::UnicodeString kept;
    for_each_word(text, [&](std::int32_t start, std::int32_t end) { kept.append(text, start, end - start); });
    return to_utf8(kept);
}

std::string trim_white_space(std::string_view utf8) {
    const icu::UnicodeString text = from_utf8(utf8);
    std::int32_t start = 0;
    std::int32_t end = text.length();
    while (start < end && u_isUWhiteSpace(text.char32At(start))) start = text.moveIndex32(start, 1);
    while (end > start) {
        // end lies one past the kept text, so the code point before it is tested; stepping by code
        // point never splits a surrogate pair.
        const std::int32_t before = text.moveIndex32(end, -1);
        if (!u_isUWhiteSpace(text.char32At(before))) break;
        end = before;
    }
    return to_utf8(icu::UnicodeString(text, start, end - start));
}

bool contains_all(std::string_view text, const std::vector<std::string>& words) {
    return std::all_of(words.begin(), words.end(),
                       [&](const std::string& w) { return text.find(w) != std::string_view::npos; });
}

}  // namespace qv::catalog
