/*
 * Turns generated report markup into plain lines and offers small searches over them, so chapter
 * tests can compare readable text. body_lines walks the markup from front to back and takes
 * whichever comes next, a table row or a paragraph; run_text collects the text inside it and
 * unescape restores the escaped characters. It matches fixed tag spellings and is no general XML
 * parser.
 */
#pragma once
// Reads report body markup back as lines: "Style: text" per paragraph, "| a | b |" per table row.

#include "report/docx/body.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace qv::report::testing {

// Scans once and never looks again at what it has written, so "&amp;lt;" becomes "&lt;" and not
// "<".
inline std::string unescape(std::string_view s) {
    std::string out;
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (std::size_t i = 0; i < s.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : kEntities) {
            if (s.substr(i, entity.size()) == entity) {
                out += c;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += s[i++];
    }
    return out;
}

// The concatenated run texts of xml[begin, end).
inline std::string run_text(std::string_view xml) {
    std::string text;
    std::size_t at = 0;
    while ((at = xml.find("<w:t", at)) != std::string_view::npos) {
        // The search for "<w:t" also hits longer tag names such as "<w:tr>" or "<w:tc>"; the fifth
        // character tells a text element, with or without attributes, from those.
        if (xml.substr(at, 5) != "<w:t>" && xml.substr(at, 5) != "<w:t ") {
            at += 4;
            continue;
        }
        const std::size_t open = xml.find('>', at) + 1;
        const std::size_t close = xml.find("</w:t>", open);
        text += unescape(xml.substr(open, close - open));
        at = close;
    }
    return text;
}

inline std::vector<std::string> body_lines(const docx::DocxBody& body) {
    const std::string_view xml = body.xml;
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < xml.size()) {
        const std::size_t row = xml.find("<w:tr>", at);
        const std::size_t para = xml.find("<w:p>", at);
        if (row == std::string_view::npos && para == std::string_view::npos) break;
        // npos is the largest value, so if one kind is absent the comparison picks the other. A
        // row also swallows the paragraphs inside its cells, since the walk resumes at the row's
        // end.
        if (row < para) {
            const std::size_t end = xml.find("</w:tr>", row);
            std::string line = "|";
            std::size_t cell = row;
            // Once the row has no further cell, the search returns a cell of a later row or npos;
            // neither lies before end, so the loop stops.
            while ((cell = xml.find("<w:tc>", cell)) < end) {
                const std::size_t cell_end = xml.find("</w:tc>", cell);
                line += ' ';
                line += run_text(xml.substr(cell, cell_end - cell));
                line += " |";
                cell = cell_end;
            }
            lines.push_back(line);
            at = end;
        } else {
            const std::size_t end = xml.find("</w:p>", para);
            const std::string_view p = xml.substr(para, end - para);
            std::string style;
            if (const std::size_t s = p.find("w:pStyle w:val=\""); s != std::string_view::npos) {
                // 16 is the length of the searched text, so v points at the first character of the
                // style name.
                const std::size_t v = s + 16;
                style = std::string(p.substr(v, p.find('"', v) - v));
            }
            std::string line = style + ": " + run_text(p);
            // A drawing replaces the whole line, style and text included.
            if (p.find("<w:drawing>") != std::string_view::npos) line = "[drawing]";
            lines.push_back(line);
            at = end;
        }
    }
    return lines;
}

// True when `expected` appear in `lines` in this order (not necessarily adjacent).
inline bool in_order(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    auto it = lines.begin();
    for (const std::string& want : expected) {
        it = std::find(it, lines.end(), want);
        if (it == lines.end()) return false;
        // Steps past the match, so a line expected twice must also occur twice.
        ++it;
    }
    return true;
}

inline bool contains(const std::vector<std::string>& lines, std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline std::size_t count_prefix(const std::vector<std::string>& lines, std::string_view prefix) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return std::string_view(l).starts_with(prefix);
    }));
}

}  // namespace qv::report::testing

namespace qv::report::testing {
// Puts one line per row, for the failure messages of the tests.
inline std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}
}  // namespace qv::report::testing
