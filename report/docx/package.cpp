/*
 * Builds a Word document package in memory: small functions return the XML text of one part each,
 * and write_package_with feeds them to libzip as entries of an archive kept in a growing buffer.
 * The archive library is reached through a table of function pointers filled at run time, so a
 * missing library becomes an error result. The parts refer to one another by ids, style names and
 * paths spelled out in several functions, so a renamed part or id has to change in all of them.
 * The two public write_package overloads differ only in where the function table comes from.
 */
#include "report/docx/package.hpp"

#include "core/version.hpp"
#include "report/docx/body.hpp"
#include "report/shared_libraries.hpp"

#include <zip.h>

#include <array>
#include <memory>
#include <string_view>

namespace qv::docx {
namespace {

constexpr std::string_view kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kOfficeRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Types are given on two levels: a Default entry by file extension, an Override by exact part
// name. Relationship parts and media rely on their extension; the parts listed below need an
// Override, or they would count as plain application/xml. A new XML part with a type of its own
// therefore needs a line here as well as an entry in write_package_with.
std::string content_types() {
    std::string x(kDecl);
    x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">\n";
    for (auto [ext, type] : {std::pair<std::string_view, std::string_view>{
                                 "rels", "application/vnd.openxmlformats-package.relationships+xml"},
                             {"xml", "application/xml"},
                             {"png", "image/png"},
                             {"svg", "image/svg+xml"}})
        x += "<Default Extension=\"" + std::string(ext) + "\" ContentType=\"" + std::string(type) + "\"/>\n";
    constexpr std::string_view kOoxml = "application/vnd.openxmlformats-officedocument.";
    // The type is an owning string here because most of them are joined from kOoxml at run time;
    // the core properties type lies outside that prefix and is spelled in full.
    for (auto [part, type] :
         {std::pair<std::string_view, std::string>{
              "/word/document.xml", std::string(kOoxml) + "wordprocessingml.document.main+xml"},
          {"/word/styles.xml", std::string(kOoxml) + "wordprocessingml.styles+xml"},
          {"/word/settings.xml", std::string(kOoxml) + "wordprocessingml.settings+xml"},
          {"/word/footer1.xml", std::string(kOoxml) + "wordprocessingml.footer+xml"},
          {"/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"},
          {"/docProps/app.xml", std::string(kOoxml) + "extended-properties+xml"}})
        x += "<Override PartName=\"" + std::string(part) + "\" ContentType=\"" + type + "\"/>\n";
    x += "</Types>\n";
    return x;
}

// A reader of the package starts here: it follows the officeDocument relationship to the main part
// and finds the two property parts the same way. Targets are relative to the package root and have
// no leading slash, unlike the part names in the content types.
std::string package_rels() {
    std::string x(kDecl);
    x += "<Relationships xmlns=\"" + std::string(kRelNs) + "\">\n";
    x += "<Relationship Id=\"rId1\" Type=\"" + std::string(kOfficeRel) +
         "/officeDocument\" Target=\"word/document.xml\"/>\n";
    // The core properties relationship belongs to the package namespace, not to the office one,
    // hence kRelNs for its type.
    x += "<Relationship Id=\"rId2\" Type=\"" + std::string(kRelNs) +
         "/metadata/core-properties\" Target=\"docProps/core.xml\"/>\n";
    x += "<Relationship Id=\"rId3\" Type=\"" + std::string(kOfficeRel) +
         "/extended-properties\" Target=\"docProps/app.xml\"/>\n";
    x += "</Relationships>\n";
    return x;
}

// The four texts are the caller's, so they are escaped: a raw & or < would make the part
// malformed. No creation or modification time is written, as it would make the bytes differ from
// run to run.
std::string core_xml(const CoreProperties& p) {
    std::string x(kDecl);
    x += "<cp:coreProperties "
         "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">";
    x += "<dc:title>" + escape_xml(p.title) + "</dc:title>";
    x += "<dc:subject>" + escape_xml(p.subject) + "</dc:subject>";
    x += "<dc:creator>" + escape_xml(p.creator) + "</dc:creator>";
    x += "<dc:description>" + escape_xml(p.description) + "</dc:description>";
    x += "</cp:coreProperties>\n";
    return x;
}

std::string app_xml() {
    std::string x(kDecl);
    x += "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
         "<Application>";
    // Goes in as it stands, so the constant must not hold characters that XML reserves.
    x += kProgramAndVersion;
    x += "</Application></Properties>\n";
    return x;
}

// The body is inserted unescaped and must be finished block-level markup. It may use the prefixes
// w, r, wp, a and pic, which the root element declares here; any further prefix has to be declared
// here too or within the body itself.
std::string document_xml(const std::string& body) {
    std::string x(kDecl);
    x += "<w:document xmlns:w=\"" + std::string(kWordNs) + "\" xmlns:r=\"" + std::string(kOfficeRel) +
         "\" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
         "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
         "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>";
    x += body;
    // The section properties must be the last child of the body, so they follow the content. Sizes
    // count twentieths of a point: 11906 × 16838 is A4 and 1134 is 2 cm, which leaves 11906 - 2 ×
    // 1134 = 9638 for the text. The id rIdFooter has to match the one in write_document_rels.
    x += "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/><w:pgSz w:w=\"11906\" "
         "w:h=\"16838\"/>"
         "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" w:header=\"567\" "
         "w:footer=\"567\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>\n";
    return x;
}

// One row of the style table, written out as a w:style element by styles_xml. The two property
// members are raw markup, copied without escaping, and their elements must stand in the order the
// schema fixes, for example keepNext before spacing before jc.
struct ParagraphStyle {
    std::string_view id;
    std::string_view name;
    std::string_view based_on;  // empty: none
    std::string_view next;      // empty: none
    bool quick;
    std::string_view ppr;  // paragraph properties, empty: none
    std::string_view rpr;  // run properties, empty: none
};

// Font sizes count half-points, so w:sz 52 is 26 pt; spacing counts twentieths of a point, so 2400
// is 120 pt. Outline levels start at 0 for Heading1. TOCHeading shares the type of Heading1 but
// has no outline level, which keeps it out of a table of contents built from outline levels. The
// keepNext of Figure holds a picture on the page of the paragraph after it, such as its caption.
// TableHeader inherits from TableText and lists only what differs.
constexpr ParagraphStyle kParagraphStyles[] = {
    {"Title", "Title", "Normal", "Subtitle", true, "<w:spacing w:before=\"2400\" w:after=\"200\"/>",
     "<w:b/><w:color w:val=\"1F3864\"/><w:sz w:val=\"52\"/><w:szCs w:val=\"52\"/>"},
    {"Subtitle", "Subtitle", "Normal", "", true, "<w:spacing w:after=\"600\"/>",
     "<w:color w:val=\"404040\"/><w:sz w:val=\"32\"/><w:szCs w:val=\"32\"/>"},
    {"Heading1", "heading 1", "Normal", "Normal", true,
     "<w:keepNext/><w:pageBreakBefore/><w:pBdr><w:bottom w:val=\"single\" w:sz=\"8\" w:space=\"2\" "
     "w:color=\"1F3864\"/></w:pBdr><w:spacing w:before=\"240\" w:after=\"160\"/><w:outlineLvl w:val=\"0\"/>",
     "<w:b/><w:color w:val=\"1F3864\"/><w:sz w:val=\"32\"/><w:szCs w:val=\"32\"/>"},
    {"Heading2", "heading 2", "Normal", "Normal", true,
     "<w:keepNext/><w:spacing w:before=\"280\" w:after=\"120\"/><w:outlineLvl w:val=\"1\"/>",
     "<w:b/><w:color w:val=\"1F3864\"/><w:sz w:val=\"26\"/><w:szCs w:val=\"26\"/>"},
    {"Heading3", "heading 3", "Normal", "Normal", true,
     "<w:keepNext/><w:spacing w:before=\"200\" w:after=\"80\"/><w:outlineLvl w:val=\"2\"/>",
     "<w:b/><w:color w:val=\"2F5496\"/><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/>"},
    {"TOCHeading", "TOC Heading", "Normal", "Normal", false,
     "<w:keepNext/><w:spacing w:before=\"240\" w:after=\"160\"/>",
     "<w:b/><w:color w:val=\"1F3864\"/><w:sz w:val=\"32\"/><w:szCs w:val=\"32\"/>"},
    {"TOC1", "toc 1", "Normal", "Normal", false, "<w:spacing w:after=\"60\"/>", "<w:b/>"},
    {"TOC2", "toc 2", "Normal", "Normal", false, "<w:spacing w:after=\"40\"/><w:ind w:left=\"220\"/>", ""},
    {"Note", "Note", "Normal", "", false, "", "<w:i/><w:color w:val=\"595959\"/>"},
    {"Warning", "Warning", "Normal", "", false, "", "<w:b/><w:color w:val=\"C00000\"/>"},
    {"Figure", "Figure", "Normal", "", false,
     "<w:keepNext/><w:spacing w:before=\"120\" w:after=\"40\"/><w:jc w:val=\"center\"/>", ""},
    {"Caption", "caption", "Normal", "Normal", true, "<w:spacing w:after=\"240\"/><w:jc w:val=\"center\"/>",
     "<w:i/><w:color w:val=\"404040\"/><w:sz w:val=\"18\"/><w:szCs w:val=\"18\"/>"},
    {"TableText", "Table Text", "Normal", "", false,
     "<w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>",
     "<w:sz w:val=\"17\"/><w:szCs w:val=\"17\"/>"},
    {"TableHeader", "Table Header", "TableText", "", false, "<w:keepNext/>",
     "<w:b/><w:color w:val=\"FFFFFF\"/>"},
    {"TableGap", "Table Gap", "Normal", "", false,
     "<w:spacing w:after=\"120\" w:line=\"120\" w:lineRule=\"exact\"/>", "<w:sz w:val=\"8\"/>"},
};

// Normal sets no properties itself and so shows the document defaults: Calibri at 10 pt (w:sz 20),
// 4 pt after a paragraph (w:after 80) and a line spacing of 259/240, about 1.08 lines. The styles
// based on it inherit these values unless they set their own, so a change of the defaults reaches
// nearly the whole report.
std::string styles_xml() {
    std::string x(kDecl);
    x += "<w:styles xmlns:w=\"" + std::string(kWordNs) + "\">\n";
    x += "<w:docDefaults>\n<w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" "
         "w:eastAsia=\"Calibri\" w:cs=\"Calibri\"/><w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/><w:lang "
         "w:val=\"en-GB\"/></w:rPr></w:rPrDefault>\n<w:pPrDefault><w:pPr><w:spacing w:after=\"80\" "
         "w:line=\"259\" "
         "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>\n</w:docDefaults>\n";
    // Normal is written apart from the table because it alone is the default paragraph style and
    // has no parent.
    x += "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">\n<w:name "
         "w:val=\"Normal\"/><w:qFormat/>\n"
         "</w:style>\n";
    // The children of a style are written in the order the schema fixes: name, basedOn, next,
    // qFormat, then paragraph and run properties.
    for (const ParagraphStyle& s : kParagraphStyles) {
        x += "<w:style w:type=\"paragraph\" w:styleId=\"" + std::string(s.id) + "\">\n";
        x += "<w:name w:val=\"" + std::string(s.name) + "\"/>";
        x += "<w:basedOn w:val=\"" + std::string(s.based_on) + "\"/>";
        // Without this element a style is followed by itself, as with Note or Figure: a new
        // paragraph typed after one keeps its style.
        if (!s.next.empty()) x += "<w:next w:val=\"" + std::string(s.next) + "\"/>";
        if (s.quick) x += "<w:qFormat/>";
        x += '\n';
        if (!s.ppr.empty()) x += "<w:pPr>" + std::string(s.ppr) + "</w:pPr>\n";
        if (!s.rpr.empty()) x += "<w:rPr>" + std::string(s.rpr) + "</w:rPr>\n";
        x += "</w:style>\n";
    }
    // The base of the table styles, with cell margins of 108 (5.4 pt) at the sides and none above
    // or below. ReportTable starts from it and sets its own: 85, about 1.5 mm, at the sides and
    // 28, about 0.5 mm, above and below.
    x +=
        "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\">\n<w:name w:val=\"Normal "
        "Table\"/>\n"
        "<w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left "
        "w:w=\"108\" w:type=\"dxa\"/><w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" "
        "w:type=\"dxa\"/></w:tblCellMar></w:tblPr>\n</w:style>\n";
    x += "<w:style w:type=\"table\" w:styleId=\"ReportTable\">\n<w:name w:val=\"Report Table\"/><w:basedOn "
         "w:val=\"TableNormal\"/>\n<w:tblPr><w:tblBorders>";
    // Border widths count eighths of a point, so 4 draws a half-point line. The edges are listed
    // in the order the schema asks for.
    for (std::string_view edge : {"top", "left", "bottom", "right", "insideH", "insideV"})
        x += "<w:" + std::string(edge) + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"8EA9DB\"/>";
    // The dark fill of the first row belongs with the white text of the TableHeader paragraph
    // style; changing one without the other can make header cells unreadable. Both conditional
    // formats show only in tables whose look settings turn on the first row and the row bands.
    x +=
        "</w:tblBorders><w:tblCellMar><w:top w:w=\"28\" w:type=\"dxa\"/><w:left w:w=\"85\" w:type=\"dxa\"/>"
        "<w:bottom w:w=\"28\" w:type=\"dxa\"/><w:right w:w=\"85\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>\n"
        "<w:tblStylePr w:type=\"firstRow\"><w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" "
        "w:fill=\"1F3864\"/></w:tcPr></w:tblStylePr>\n<w:tblStylePr w:type=\"band1Horz\"><w:tcPr><w:shd "
        "w:val=\"clear\" w:color=\"auto\" w:fill=\"EEF2FA\"/></w:tcPr></w:tblStylePr>\n</w:style>\n";
    x += "</w:styles>\n";
    return x;
}

// With updateFields, Word recomputes the fields on opening, since results stored at writing time
// cannot know the page layout. Compatibility mode 15 keeps Word from treating the file as one of
// an older format. The default tab stop of 709 is 1.25 cm.
std::string settings_xml() {
    std::string x(kDecl);
    x += "<w:settings xmlns:w=\"" + std::string(kWordNs) +
         "\"><w:updateFields w:val=\"true\"/><w:defaultTabStop w:val=\"709\"/><w:compat><w:compatSetting "
         "w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/office/word\" "
         "w:val=\"15\"/></w:compat></w:settings>\n";
    return x;
}

// A complex field is made of five runs: begin, instruction, separator, stored result and end. The
// stored result is a fixed 1, a placeholder until the reading program computes the field. The
// instruction is not escaped, which suits the plain keywords write_footer passes.
std::string field(std::string_view instruction) {
    return "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> " +
           std::string(instruction) +
           " </w:instrText></w:r><w:r><w:fldChar "
           "w:fldCharType=\"separate\"/></w:r><w:r><w:t>1</w:t></w:r><w:r>"
           "<w:fldChar w:fldCharType=\"end\"/></w:r>";
}

// The archive writer's functions, from its library loaded at the first package.
struct ZipLibrary {
    // Every member bears the name and, through decltype, the exact type of its libzip function, so
    // the calls are checked against the header while the program needs no link to the library. A
    // further function needs a member here and an entry in the list of load_zip.
    decltype(&::zip_error_init) zip_error_init = nullptr;
    decltype(&::zip_error_fini) zip_error_fini = nullptr;
    decltype(&::zip_error_strerror) zip_error_strerror = nullptr;
    decltype(&::zip_strerror) zip_strerror = nullptr;
    decltype(&::zip_source_buffer_create) zip_source_buffer_create = nullptr;
    decltype(&::zip_source_buffer) zip_source_buffer = nullptr;
    decltype(&::zip_source_keep) zip_source_keep = nullptr;
    decltype(&::zip_source_free) zip_source_free = nullptr;
    decltype(&::zip_source_stat) zip_source_stat = nullptr;
    decltype(&::zip_source_open) zip_source_open = nullptr;
    decltype(&::zip_source_read) zip_source_read = nullptr;
    decltype(&::zip_source_close) zip_source_close = nullptr;
    decltype(&::zip_source_error) zip_source_error = nullptr;
    decltype(&::zip_open_from_source) zip_open_from_source = nullptr;
    decltype(&::zip_file_add) zip_file_add = nullptr;
    decltype(&::zip_set_file_compression) zip_set_file_compression = nullptr;
    decltype(&::zip_file_set_dostime) zip_file_set_dostime = nullptr;
    decltype(&::zip_file_set_external_attributes) zip_file_set_external_attributes = nullptr;
    decltype(&::zip_close) zip_close = nullptr;
    decltype(&::zip_discard) zip_discard = nullptr;
};

// The number in the name is the library's binary interface version; it has to fit the zip.h this
// is compiled with, as the function types and structs are taken from there.
constexpr std::array<const char*, 1> kZipLibraries = {"libzip.so.4"};

// Yields a table only when all functions were found, so its users call the pointers without null
// tests. The pointers outlive the local `libraries`, so this relies on SharedLibraries leaving the
// libraries loaded when the object goes away.
std::expected<ZipLibrary, std::string> load_zip(std::span<const char* const> names) {
    const auto failed = [](const std::string& why) {
        return std::unexpected("the document packer could not be loaded (" + why + ")");
    };
    const auto libraries = report::SharedLibraries::open(names);
    if (!libraries) return failed(libraries.error());
    ZipLibrary z;
    std::string error;
// The macro uses one name both as the text to look up and as the member to fill, so the two cannot
// drift apart. The && chain stops at the first miss, and `error` then tells about that function.
#define QV_FIND(function) libraries->find(#function, z.function, error)
    const bool found =
        QV_FIND(zip_error_init) && QV_FIND(zip_error_fini) && QV_FIND(zip_error_strerror) &&
        QV_FIND(zip_strerror) && QV_FIND(zip_source_buffer_create) && QV_FIND(zip_source_buffer) &&
        QV_FIND(zip_source_keep) && QV_FIND(zip_source_free) && QV_FIND(zip_source_stat) &&
        QV_FIND(zip_source_open) && QV_FIND(zip_source_read) && QV_FIND(zip_source_close) &&
        QV_FIND(zip_source_error) && QV_FIND(zip_open_from_source) && QV_FIND(zip_file_add) &&
        QV_FIND(zip_set_file_compression) && QV_FIND(zip_file_set_dostime) &&
        QV_FIND(zip_file_set_external_attributes) && QV_FIND(zip_close) && QV_FIND(zip_discard);
#undef QV_FIND
    if (!found) return failed(error);
    return z;
}

report::ReportError package_error(const char* what) { return report::ReportError::write_document(what); }

// Adds one entry with the fixed date (1980-01-01 00:00) and permissions (0644).
std::expected<void, report::ReportError> add_part(const ZipLibrary& z, zip_t* archive,
                                                  const std::string& name, const void* data, std::size_t size,
                                                  bool stored) {
    // The final 0 tells libzip not to free the data. The source merely points at the caller's
    // bytes, which are read when the archive is closed and must stay unchanged until then.
    zip_source_t* source = z.zip_source_buffer(archive, data, size, 0);
    if (!source) return std::unexpected(package_error(z.zip_strerror(archive)));
    // Once added, the source belongs to the archive; when adding fails it is still ours. That is
    // why the branch below frees it and the later error path does not.
    const zip_int64_t index = z.zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        z.zip_source_free(source);
        return std::unexpected(package_error(z.zip_strerror(archive)));
    }
    const auto i = static_cast<zip_uint64_t>(index);
    // The DOS date packs years since 1980, month and day into 7, 4 and 5 bits, so 0x0021 is year
    // 0, month 1, day 1. The Unix mode sits in the upper 16 bits of the attributes, with 0100000
    // marking a regular file. Without a set date the entries would carry the current time and the
    // bytes would change with each run.
    if (z.zip_set_file_compression(archive, i, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0 ||
        z.zip_file_set_dostime(archive, i, 0x0000, 0x0021, 0) != 0 ||
        z.zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, zip_uint32_t{0100644} << 16) != 0)
        return std::unexpected(package_error(z.zip_strerror(archive)));
    return {};
}

// The steps depend on their order: create the buffer, open an archive on it, add the entries,
// close the archive, and only then read the buffer. On an early return the locals go in reverse
// order, so an unfinished archive is discarded before the buffer under it is released.
std::expected<std::vector<std::uint8_t>, report::ReportError> write_package_with(
    const ZipLibrary& z, const std::string& document_body, const std::vector<MediaPart>& media,
    const CoreProperties& properties) {
    const auto discard = [&z](zip_t* archive) { z.zip_discard(archive); };
    const auto free_source = [&z](zip_source_t* source) { z.zip_source_free(source); };
    zip_error_t error;
    z.zip_error_init(&error);
    // No data and a size of 0 give an empty source that grows as the archive is written to it.
    std::unique_ptr<zip_source_t, decltype(free_source)> buffer(
        z.zip_source_buffer_create(nullptr, 0, 0, &error), free_source);
    if (!buffer) {
        // Copied into a string first, because zip_error_fini may free the text it points to.
        const std::string text = z.zip_error_strerror(&error);
        z.zip_error_fini(&error);
        return std::unexpected(report::ReportError::write_document(text));
    }
    // An opened archive takes over one reference to the source and drops it on closing; the extra
    // one taken here is what `buffer` still holds afterwards.
    z.zip_source_keep(buffer.get());  // the archive's close must leave the bytes to us
    std::unique_ptr<zip_t, decltype(discard)> archive(
        z.zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error), discard);
    if (!archive) {
        const std::string text = z.zip_error_strerror(&error);
        z.zip_error_fini(&error);
        return std::unexpected(report::ReportError::write_document(text));
    }
    z.zip_error_fini(&error);

    // The texts must outlive the archive until it is closed.
    const std::string texts[] = {content_types(),
                                 package_rels(),
                                 core_xml(properties),
                                 app_xml(),
                                 document_xml(document_body),
                                 styles_xml(),
                                 settings_xml(),
                                 write_footer(properties.title),
                                 write_document_rels(media)};
    // Runs parallel to `texts`: entry i of one names entry i of the other, so a part must be added
    // at the same place in both. The order of the entries is part of the output bytes.
    const char* names[] = {"[Content_Types].xml", "_rels/.rels",       "docProps/core.xml",
                           "docProps/app.xml",    "word/document.xml", "word/styles.xml",
                           "word/settings.xml",   "word/footer1.xml",  "word/_rels/document.xml.rels"};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        if (auto added = add_part(z, archive.get(), names[i], texts[i].data(), texts[i].size(), false);
            !added)
            return std::unexpected(added.error());
    for (const MediaPart& part : media) {
        // PNG data is already deflated, so compressing it again would cost time for almost no
        // gain; SVG is text and shrinks well.
        const bool stored = part.name.ends_with(".png");
        if (auto added = add_part(z, archive.get(), "word/media/" + part.name, part.bytes.data(),
                                  part.bytes.size(), stored);
            !added)
            return std::unexpected(added.error());
    }
    // The entries are compressed and written here; the calls before only recorded them. When
    // closing fails the archive is still open, so its message can be read and the guard discards
    // it.
    if (z.zip_close(archive.get()) != 0) return std::unexpected(package_error(z.zip_strerror(archive.get())));
    archive.release();  // closed and freed by zip_close

    zip_stat_t stat;
    // The buffer now holds the finished archive. Its size comes from stat, and it has to be opened
    // before it can be read.
    if (z.zip_source_stat(buffer.get(), &stat) != 0 || z.zip_source_open(buffer.get()) != 0)
        return std::unexpected(package_error(z.zip_error_strerror(z.zip_source_error(buffer.get()))));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    const zip_int64_t read = z.zip_source_read(buffer.get(), bytes.data(), bytes.size());
    z.zip_source_close(buffer.get());
    // A short read counts as a failure too: the vector was sized beforehand, and its tail would be
    // zeros instead of archive data.
    if (read < 0 || static_cast<std::uint64_t>(read) != stat.size)
        return std::unexpected(package_error(z.zip_error_strerror(z.zip_source_error(buffer.get()))));
    return bytes;
}

}  // namespace

std::string write_footer(const std::string& title) {
    std::string x(kDecl);
    x += "<w:ftr xmlns:w=\"" + std::string(kWordNs) + "\" xmlns:r=\"" + std::string(kOfficeRel) + "\">";
    // The right tab stop at 9638 is the text width that document_xml leaves between its margins,
    // so the page numbers end at the right margin. A new page size or margin has to move it as
    // well.
    x += "<w:p><w:pPr><w:pStyle w:val=\"Note\"/><w:pBdr><w:top w:val=\"single\" w:sz=\"4\" w:space=\"4\" "
         "w:color=\"8EA9DB\"/></w:pBdr><w:tabs><w:tab w:val=\"right\" w:pos=\"9638\"/></w:tabs></w:pPr>";
    x += "<w:r><w:t xml:space=\"preserve\">" + escape_xml(title) + "</w:t></w:r><w:r><w:tab/></w:r>";
    x += "<w:r><w:t xml:space=\"preserve\">Page </w:t></w:r>" + field("PAGE") +
         "<w:r><w:t xml:space=\"preserve\"> of </w:t></w:r>" + field("NUMPAGES");
    x += "</w:p></w:ftr>\n";
    return x;
}

// The ids are what the markup refers to: rIdFooter in the section properties and the relationship
// ids of the media in the pictures. Targets are relative to word/, so media/figure1.png means the
// entry word/media/figure1.png. Media names and ids are inserted unescaped, and an id must not
// occur twice.
std::string write_document_rels(const std::vector<MediaPart>& media) {
    std::string x(kDecl);
    const std::string type = std::string(kOfficeRel) + "/";
    x += "<Relationships xmlns=\"" + std::string(kRelNs) + "\">";
    x += "<Relationship Id=\"rIdStyles\" Type=\"" + type + "styles\" Target=\"styles.xml\"/>";
    x += "<Relationship Id=\"rIdSettings\" Type=\"" + type + "settings\" Target=\"settings.xml\"/>";
    x += "<Relationship Id=\"rIdFooter\" Type=\"" + type + "footer\" Target=\"footer1.xml\"/>";
    for (const MediaPart& part : media)
        x += "<Relationship Id=\"" + part.relationship_id + "\" Type=\"" + type + "image\" Target=\"media/" +
             part.name + "\"/>";
    x += "</Relationships>\n";
    return x;
}

std::span<const char* const> package_libraries() { return kZipLibraries; }

std::expected<std::vector<std::uint8_t>, report::ReportError> write_package(
    const std::string& document_body, const std::vector<MediaPart>& media, const CoreProperties& properties) {
    // Initialised once, even when several threads arrive together. A failure is kept as well:
    // later calls return the same error without a new attempt to load.
    static const std::expected<ZipLibrary, std::string> program_library = load_zip(kZipLibraries);
    if (!program_library)
        return std::unexpected(report::ReportError::write_document(program_library.error()));
    return write_package_with(*program_library, document_body, media, properties);
}

std::expected<std::vector<std::uint8_t>, report::ReportError> write_package(
    const std::string& document_body, const std::vector<MediaPart>& media, const CoreProperties& properties,
    std::span<const char* const> libraries) {
    // Nothing is cached here, so a failure with these names leaves the table of the other overload
    // untouched.
    const auto z = load_zip(libraries);
    if (!z) return std::unexpected(report::ReportError::write_document(z.error()));
    return write_package_with(*z, document_body, media, properties);
}

}  // namespace qv::docx
