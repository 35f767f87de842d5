/*
 * Builds WordprocessingML by appending strings to one shared DocxBody, so calls must come in
 * document order. Text passes through append_run, which escapes it, while the surrounding markup
 * is written literally. Level-1 headings also collect contents entries, and figures draw their ids
 * from a counter in the same body. insert_toc comes last: it consumes the body and swaps the
 * marker for a contents field built from the collected entries. Tables are assembled from
 * column_widths and write_table_row, with write_table deciding which rows stay together on a page.
 */
#include "report/docx/body.hpp"

#include <cmath>
#include <limits>

namespace qv::docx {
namespace {

// A twip is 1/1440 inch, so this is about 17 cm. The figure width below is the same length in EMU,
// and the two must change together.
constexpr std::uint32_t kTextWidthTwips = 9638;
constexpr std::uint64_t kFigureWidthEmu = 6120130;  // 9638 twips × 635 EMU per twip
// Equals 0.7 times the figure width, used when no usable aspect is given.
constexpr std::uint64_t kDefaultFigureHeightEmu = 4284091;

// The run properties must come before the text element. The space attribute keeps leading and
// trailing blanks, which would otherwise be dropped.
void append_run(std::string& xml, std::string_view text, bool bold) {
    xml += "<w:r>";
    if (bold) xml += "<w:rPr><w:b/></w:rPr>";
    xml += "<w:t xml:space=\"preserve\">";
    xml += escape_xml(text);
    xml += "</w:t></w:r>";
}

// Leaves the paragraph open: the caller adds the runs and the closing tag. The style goes in
// unescaped, so it has to be a plain style id such as Heading2.
void append_paragraph_start(std::string& xml, std::string_view style) {
    xml += "<w:p><w:pPr><w:pStyle w:val=\"";
    xml += style;
    xml += "\"/></w:pPr>";
}

// round(aspect × width) half away from zero, held within the unsigned 64-bit range.
std::uint64_t figure_height(double aspect) {
    // Written as a negated test so that NaN, infinity, zero and negative aspects all take the
    // default. An aspect of 0.75 passes and gives 4590097.5, rounded to 4590098.
    if (!(std::isfinite(aspect) && aspect > 0.0)) return kDefaultFigureHeightEmu;
    const double cy = std::round(aspect * static_cast<double>(kFigureWidthEmu));
    constexpr double kLimit = 18446744073709551616.0;  // 2^64
    // Converting a double of 2^64 or more to a 64-bit integer is undefined, so the range is
    // checked before the cast.
    if (!(cy < kLimit)) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(cy);
}

}  // namespace

std::string escape_xml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\t':
            case '\n':
            case '\r': out += ' '; break;
            case '"': out += "&quot;"; break;
            case '&': out += "&amp;"; break;
            case '\'': out += "&apos;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default:
                // The cast matters where char is signed: bytes of multi-byte UTF-8 characters are
                // negative there and would be dropped as if they were control characters.
                if (static_cast<unsigned char>(c) >= 0x20) out += c;
        }
    }
    return out;
}

void paragraph(DocxBody& body, std::string_view style, std::string_view text) {
    append_paragraph_start(body.xml, style);
    append_run(body.xml, text, false);
    body.xml += "</w:p>";
}

void heading(DocxBody& body, std::uint8_t level, std::string_view text) {
    switch (level) {
        case 0: paragraph(body, "Title", text); break;
        case 1:
            // The raw text is stored, since insert_toc escapes it when it writes the entry.
            // Escaping here as well would turn & into &amp;amp;.
            body.toc_entries.push_back({1, std::string(text)});
            paragraph(body, "Heading1", text);
            break;
        case 2: paragraph(body, "Heading2", text); break;
        default: paragraph(body, "Heading3", text); break;
    }
}

// Nothing is put between the two runs, so a blank after the label has to be part of one of the
// arguments.
void labelled_paragraph(DocxBody& body, std::string_view label, std::string_view text) {
    append_paragraph_start(body.xml, "Normal");
    append_run(body.xml, label, true);
    append_run(body.xml, text, false);
    body.xml += "</w:p>";
}

void inline_figure(DocxBody& body, std::string_view png_rel_id, std::string_view svg_rel_id, double aspect,
                   const std::optional<std::string>& caption) {
    // Counted up before use, so ids start at 1 and differ between the drawings of one body.
    body.drawing_count += 1;
    const std::string id = std::to_string(body.drawing_count);
    const std::string cx = std::to_string(kFigureWidthEmu);
    // The size is written twice below, as the extent of the inline frame and of the picture
    // itself, and both use the same strings so that they agree.
    const std::string cy = std::to_string(figure_height(aspect));
    std::string& x = body.xml;
    x += "<w:p><w:pPr><w:pStyle w:val=\"Figure\"/></w:pPr><w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" "
         "distL=\"0\" distR=\"0\"><wp:extent cx=\"" +
         cx + "\" cy=\"" + cy + "\"/><wp:docPr id=\"" + id + "\" name=\"Figure " + id +
         "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks "
         "noChangeAspect=\"1\"/></wp:cNvGraphicFramePr><a:graphic>";
    x += "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">";
    x += "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"" + id + "\" name=\"figure" + id +
         ".png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"";
    x += png_rel_id;
    // The PNG is the main image, and the SVG sits in an extension of it, so a reader that doesn't
    // know the extension still has the PNG to show.
    x += "\"><a:extLst><a:ext uri=\"{96DAC541-7B7A-43D3-8B79-37D633B846F1}\">";
    x += "<asvg:svgBlip xmlns:asvg=\"http://schemas.microsoft.com/office/drawing/2016/SVG/main\" r:embed=\"";
    x += svg_rel_id;
    x += "\"/>";
    x += "</a:ext></a:extLst></a:blip><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm>"
         "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"" +
         cx + "\" cy=\"" + cy +
         "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>"
         "</a:graphic></wp:inline></w:drawing></w:r></w:p>";
    if (caption) paragraph(body, "Caption", *caption);
}

// Takes the body by value because the markup is moved out at the end, so a caller that is done
// with its body can move it in. Without entries the marker is replaced by nothing, and without a
// marker the markup comes back unchanged.
std::string insert_toc(DocxBody body) {
    std::string toc;
    const std::size_t n = body.toc_entries.size();
    for (std::size_t k = 0; k < n; ++k) {
        const TocEntry& entry = body.toc_entries[k];
        toc += "<w:p><w:pPr><w:pStyle w:val=\"TOC" + std::to_string(entry.level) + "\"/></w:pPr>";
        // One field spans the whole list: it opens in the first entry's paragraph and closes in
        // the last. With a single entry both ends fall in the same paragraph. The dirty flag asks
        // the word processor to rebuild the field, as the entries written here carry no page
        // numbers.
        if (k == 0)
            toc +=
                "<w:r><w:fldChar w:fldCharType=\"begin\" w:dirty=\"true\"/></w:r><w:r><w:instrText "
                "xml:space=\"preserve\"> TOC \\o \"1-1\" \\h \\z \\u </w:instrText></w:r><w:r><w:fldChar "
                "w:fldCharType=\"separate\"/></w:r>";
        append_run(toc, entry.text, false);
        if (k + 1 == n) toc += "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
        toc += "</w:p>";
    }
    constexpr std::string_view kMarker = "<!--toc-->";
    // Text written through append_run can't be mistaken for the marker, because its < has become
    // an entity.
    if (const auto at = body.xml.find(kMarker); at != std::string::npos)
        body.xml.replace(at, kMarker.size(), toc);
    // A member of a parameter is not moved implicitly on return, so without std::move the whole
    // markup would be copied.
    return std::move(body.xml);
}

namespace body {

std::vector<std::uint32_t> column_widths(const TableData& table, std::size_t columns) {
    // Zero columns are treated as one, which keeps the total above zero for the division below.
    const std::size_t n = columns == 0 ? 1 : columns;
    std::vector<std::uint32_t> weights(n, 1);
    std::uint32_t total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i < table.weights.size() && table.weights[i] != 0) weights[i] = table.weights[i];
        total += weights[i];
    }
    std::vector<std::uint32_t> widths(n);
    // The product is formed in 64 bits because a large weight times 9638 would not fit in 32.
    // Division rounds down, so the widths may fall slightly short of the text width: weights 2, 1,
    // 1 give 4819, 2409 and 2409, which is 9637.
    for (std::size_t i = 0; i < n; ++i)
        widths[i] = static_cast<std::uint32_t>(std::uint64_t{weights[i]} * kTextWidthTwips / total);
    return widths;
}

void write_table(DocxBody& body, const TableData& table) {
    // The header alone sets the number of columns, so rows should have as many cells as it does.
    const std::vector<std::uint32_t> widths = column_widths(table, table.header.size());
    body.xml +=
        "<w:tbl><w:tblPr><w:tblStyle w:val=\"ReportTable\"/><w:tblW w:w=\"5000\" w:type=\"pct\"/><w:tblLook "
        "w:val=\"04A0\" w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"0\" w:lastColumn=\"0\" "
        "w:noHBand=\"0\" "
        "w:noVBand=\"1\"/></w:tblPr><w:tblGrid>";
    for (std::uint32_t w : widths) body.xml += "<w:gridCol w:w=\"" + std::to_string(w) + "\"/>";
    body.xml += "</w:tblGrid>";
    write_table_row(body, table.header, table.right_aligned, widths, RowKind::Header, true);
    const std::size_t total = table.rows.size() + table.bold_rows.size();
    std::size_t r = 0;
    // r runs on across both lists, so the last row is found correctly whether it is ordinary or
    // bold. Rows are tied to the next one only in tables of fewer than 15 body rows: with 14, rows
    // 1 to 13 are tied and the last is not, while with 15 or more only the header is, so that long
    // tables can break across pages.
    auto write_rows = [&](const std::vector<std::vector<std::string>>& rows, RowKind kind) {
        for (const auto& row : rows) {
            ++r;
            write_table_row(body, row, table.right_aligned, widths, kind, r < total && total < 15);
        }
    };
    write_rows(table.rows, RowKind::Ordinary);
    write_rows(table.bold_rows, RowKind::Bold);
    // The paragraph after the table also keeps two tables in a row apart, as Word joins tables
    // that directly follow one another.
    body.xml += "</w:tbl><w:p><w:pPr><w:pStyle w:val=\"TableGap\"/></w:pPr></w:p>";
}

void write_table_row(DocxBody& body, const std::vector<std::string>& cells,
                     const std::vector<bool>& right_aligned, const std::vector<std::uint32_t>& widths,
                     RowKind kind, bool keep_with_next) {
    const bool header = kind == RowKind::Header;
    std::string& x = body.xml;
    x += header ? "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>"
                : "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells beyond the known widths are still written, with width 0.
        x += "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(i < widths.size() ? widths[i] : 0) +
             "\" w:type=\"dxa\"/>";
        if (header) x += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"1F3864\"/>";
        x += "</w:tcPr><w:p><w:pPr><w:pStyle w:val=\"";
        x += header ? "TableHeader" : "TableText";
        x += "\"/>";
        // The schema fixes the order of paragraph properties, so keepNext has to stand between the
        // style and the alignment.
        if (keep_with_next) x += "<w:keepNext/>";
        x += "<w:jc w:val=\"";
        x += i < right_aligned.size() && right_aligned[i] ? "right" : "left";
        x += "\"/></w:pPr>";
        append_run(x, cells[i], kind == RowKind::Bold);
        x += "</w:p></w:tc>";
    }
    x += "</w:tr>";
}

}  // namespace body
}  // namespace qv::docx
