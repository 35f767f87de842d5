/*
 * Pins down the WordprocessingML that the body helpers append to DocxBody::xml, and the number
 * formatting used for table values. The helpers share one DocxBody: headings also add contents
 * entries, figures also advance a drawing counter, and insert_toc runs last, because it turns the
 * collected entries into a contents field at the marker. Expected strings are compared byte for
 * byte, so a change in attribute order or spacing fails here even if Word would read it the same
 * way.
 */
#include "report/docx/body.hpp"
#include "report/docx/format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::docx {
namespace body_test {

// Resumes after the whole match, so matches never overlap. The searched text must not be empty, or
// the position would not advance.
std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(DocxBody, EscapesEntitiesFoldsLineBreaksAndDropsControls) {
    EXPECT_EQ(escape_xml("a<b & \"c\" 'd' >"), "a&lt;b &amp; &quot;c&quot; &apos;d&apos; &gt;");
    // Newline, carriage return and tab each become one space, so \r\t leaves two.
    EXPECT_EQ(escape_xml("line 1\nline 2\r\tend"), "line 1 line 2  end");
    // XML 1.0 forbids this control character even as an entity, so it has to be dropped rather
    // than escaped.
    EXPECT_EQ(escape_xml("bell\x07!"), "bell!");
    EXPECT_EQ(escape_xml("σ = 5 N·m²"), "σ = 5 N·m²");
}

TEST(DocxBody, ParagraphsHeadingsAndLabels) {
    DocxBody body;
    paragraph(body, "Note", "a & b");
    EXPECT_EQ(body.xml,
              "<w:p><w:pPr><w:pStyle w:val=\"Note\"/></w:pPr><w:r><w:t xml:space=\"preserve\">a &amp; "
              "b</w:t></w:r></w:p>");
    body.xml.clear();
    labelled_paragraph(body, "Model: ", "frame");
    EXPECT_EQ(
        body.xml,
        "<w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t "
        "xml:space=\"preserve\">Model: </w:t></w:r><w:r><w:t xml:space=\"preserve\">frame</w:t></w:r></w:p>");
    // Clearing the markup leaves toc_entries as it is, so the count at the end covers the whole
    // test. Only the level 1 heading may be in it.
    body.xml.clear();
    heading(body, 0, "T");
    heading(body, 1, "One");
    heading(body, 2, "Two");
    // Levels deeper than 3 are held at Heading3.
    heading(body, 7, "Deep");
    EXPECT_NE(body.xml.find("\"Title\""), std::string::npos);
    EXPECT_NE(body.xml.find("\"Heading1\""), std::string::npos);
    EXPECT_NE(body.xml.find("\"Heading2\""), std::string::npos);
    EXPECT_NE(body.xml.find("\"Heading3\""), std::string::npos);
    ASSERT_EQ(body.toc_entries.size(), 1u);
    EXPECT_EQ(body.toc_entries[0].text, "One");
}

TEST(DocxBody, ColumnWidthsTruncateOverTheTextWidth) {
    TableData table;
    table.header = {"a", "b", "c"};
    // The third column has no weight and counts as 1, so the sum is 4: 9638 / 4 = 2409.5 is cut to
    // 2409, and 9638 · 2 / 4 = 4819. The cut halves are not handed out again, so the widths add up
    // to 9637.
    table.weights = {1, 2};
    EXPECT_EQ(body::column_widths(table, 3), (std::vector<std::uint32_t>{2409, 4819, 2409}));
    // A zero sum cannot be divided by; the columns then share the width equally, 9638 / 3 cut to
    // 3212.
    table.weights = {0, 0, 0};
    EXPECT_EQ(body::column_widths(table, 3), (std::vector<std::uint32_t>{3212, 3212, 3212}));
    EXPECT_EQ(body::column_widths(TableData{}, 0), (std::vector<std::uint32_t>{9638}));
}

TEST(DocxBody, ShortTablesHoldTogetherLongOnesMayBreak) {
    // 14 and 15 rows lie on either side of the limit. With 14, the header and 13 body rows carry
    // keepNext; the last row must not, or it would also cling to the paragraph after the table.
    // With one column there is one mark per row.
    for (std::size_t rows : {1u, 14u, 15u}) {
        DocxBody body;
        TableData table;
        table.header = {"x"};
        table.rows.assign(rows, {"v"});
        body::write_table(body, table);
        const std::size_t keep = count(body.xml, "<w:keepNext/>");
        const std::size_t expected_body = rows < 15 ? rows - 1 : 0;
        EXPECT_EQ(keep, 1 + expected_body) << rows << " rows";  // the header row always keeps with the next
        EXPECT_EQ(count(body.xml, "<w:tblHeader/>"), 1u);
        // The gap paragraph keeps two tables in a row from being joined into one by Word.
        EXPECT_TRUE(body.xml.ends_with("</w:tbl><w:p><w:pPr><w:pStyle w:val=\"TableGap\"/></w:pPr></w:p>"));
    }
}

TEST(DocxBody, RowCellsBeyondTheHeaderHaveZeroWidthAndBoldRowsAreBold) {
    DocxBody body;
    TableData table;
    table.header = {"a"};
    table.right_aligned = {true};
    // The second cell has neither a header nor an alignment entry, so it falls back to width 0 and
    // left alignment.
    table.bold_rows = {{"sum", "extra"}};
    body::write_table(body, table);
    EXPECT_NE(body.xml.find("<w:tcW w:w=\"0\" w:type=\"dxa\"/>"), std::string::npos);
    EXPECT_NE(body.xml.find(
                  "<w:jc w:val=\"right\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">sum"),
              std::string::npos);
    EXPECT_NE(
        body.xml.find(
            "<w:jc w:val=\"left\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">extra"),
        std::string::npos);
    EXPECT_NE(body.xml.find("w:fill=\"1F3864\""), std::string::npos);
}

// The width is fixed and the height is width times aspect: 6120130 · 0.5 = 3060065. Zero,
// negative, infinite and NaN aspects fall back to 0.7, which gives 4284091. A huge aspect stops at
// the largest 64-bit value, because converting an out-of-range double to an integer is undefined.
TEST(DocxBody, FigureHeightFollowsTheAspect) {
    const struct {
        double aspect;
        const char* cy;
    } cases[] = {
        {0.5, "3060065"},          {0.0, "4284091"},
        {-1.0, "4284091"},         {std::numeric_limits<double>::infinity(), "4284091"},
        {std::nan(""), "4284091"}, {1e300, "18446744073709551615"},
    };
    for (const auto& c : cases) {
        DocxBody body;
        inline_figure(body, "rIdPng1", "rIdSvg1", c.aspect, std::nullopt);
        EXPECT_NE(body.xml.find(std::string("<wp:extent cx=\"6120130\" cy=\"") + c.cy + "\"/>"),
                  std::string::npos)
            << c.aspect;
    }
    DocxBody body;
    inline_figure(body, "rIdPng1", "rIdSvg1", 0.5, std::nullopt);
    // The caption text is written as passed, with no number added at this level. The drawing id
    // comes from the body's own counter and must be unique within a document.
    inline_figure(body, "rIdPng2", "rIdSvg2", 0.5, std::string("Figure 2: frame"));
    EXPECT_EQ(body.drawing_count, 2u);
    EXPECT_NE(body.xml.find("<wp:docPr id=\"2\" name=\"Figure 2\"/>"), std::string::npos);
    EXPECT_NE(body.xml.find("r:embed=\"rIdSvg2\"/>"), std::string::npos);
    EXPECT_TRUE(
        body.xml.ends_with("<w:p><w:pPr><w:pStyle w:val=\"Caption\"/></w:pPr><w:r><w:t "
                           "xml:space=\"preserve\">Figure 2: frame</w:t></w:r></w:p>"));
}

TEST(DocxBody, ContentsFieldReplacesTheFirstMarkerOnly) {
    DocxBody empty;
    empty.xml = "a<!--toc-->b";
    EXPECT_EQ(insert_toc(empty), "ab");

    DocxBody one;
    one.xml = "<!--toc-->";
    heading(one, 1, "Model");
    // With one entry the field begins and ends in the same paragraph.
    const std::string single = insert_toc(one);
    EXPECT_TRUE(
        single.starts_with("<w:p><w:pPr><w:pStyle w:val=\"TOC1\"/></w:pPr><w:r><w:fldChar "
                           "w:fldCharType=\"begin\" w:dirty=\"true\"/></w:r>"));
    EXPECT_NE(single.find("Model</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"),
              std::string::npos);

    DocxBody two;
    two.xml = "<!--toc-->|<!--toc-->";
    // One field spans all entries: it begins in the first paragraph and ends in the last, so two
    // entries still give one begin and one end.
    two.toc_entries = {{1, "A"}, {1, "B"}};
    const std::string both = insert_toc(two);
    EXPECT_EQ(count(both, "fldCharType=\"begin\""), 1u);
    EXPECT_EQ(count(both, "fldCharType=\"end\""), 1u);
    EXPECT_TRUE(both.ends_with("|<!--toc-->"));
}

TEST(DocxFormat, FixedDecimalsInDisplayUnits) {
    // −0.0000001 m is −0.0001 mm; the sign goes once the digits round to zero.
    EXPECT_EQ(format::fixed(LengthUnit::Mm, 3, -0.0000001), "0.000");
    EXPECT_EQ(format::fixed(StressUnit::MPa, 0, 2.1e11), "210000");
    EXPECT_EQ(format::fixed(RotationUnit::Deg, 1, M_PI), "180.0");
    EXPECT_EQ(format::fixed(ForceUnit::KN, 2, 12345.0),
              "12.35");  // the quotient 12.345 lies just above the tie
    EXPECT_EQ(format::fixed(MomentUnit::KNM, 1, -2500.0), "-2.5");
    EXPECT_EQ(format::fixed(LengthUnit::M, 2, std::nan("")), "NaN");
}

}  // namespace body_test
}  // namespace qv::docx
