#pragma once
// WordprocessingML body writer: appends paragraphs, headings, tables and inline figures to the
// body markup of word/document.xml, and finally inserts the table of contents.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::docx {

struct TocEntry {
    std::uint8_t level = 1;
    std::string text;
};

// One per report: the body markup written so far.
struct DocxBody {
    std::string xml;
    std::vector<TocEntry> toc_entries;  // one per level-1 heading, in body order
    std::uint32_t drawing_count = 0;    // inline drawings written so far
};

// A table handed to the table writer.
struct TableData {
    std::vector<std::string> header;
    std::vector<bool> right_aligned;  // columns beyond the list are left-aligned
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<std::string>> bold_rows;  // written after rows, in bold
    std::vector<std::uint32_t> weights;               // relative widths; missing or 0 counts as 1
};

// Tab, LF and CR become a blank; " & ' < > become entity references; other control characters
// below U+0020 are dropped; everything else is copied (UTF-8).
std::string escape_xml(std::string_view text);

void paragraph(DocxBody& body, std::string_view style, std::string_view text);
// Level 0: Title; 1: Heading1 with a contents entry; 2: Heading2; 3 and above: Heading3.
void heading(DocxBody& body, std::uint8_t level, std::string_view text);
// A Normal paragraph with a bold label run followed by a plain run.
void labelled_paragraph(DocxBody& body, std::string_view label, std::string_view text);

// Appends an inline picture (PNG part with an SVG extension) the width of the text, with the
// given height/width aspect, and a Caption paragraph when a caption is given.
void inline_figure(DocxBody& body, std::string_view png_rel_id, std::string_view svg_rel_id, double aspect,
                   const std::optional<std::string>& caption);

// Replaces the first "<!--toc-->" marker with the contents field and returns the final markup.
std::string insert_toc(DocxBody body);

namespace body {

enum class RowKind { Header, Ordinary, Bold };

// Column widths in twips over the 9638-twip text width.
std::vector<std::uint32_t> column_widths(const TableData& table, std::size_t columns);

// Appends the table (header row repeated on every page) and a TableGap paragraph.
void write_table(DocxBody& body, const TableData& table);

void write_table_row(DocxBody& body, const std::vector<std::string>& cells,
                     const std::vector<bool>& right_aligned, const std::vector<std::uint32_t>& widths,
                     RowKind kind, bool keep_with_next);

}  // namespace body
}  // namespace qv::docx
