/*
 * Writes a complete .docx in memory with write_package and reads it back with libzip to check
 * entry order, compression, file modes, contents and time stamps. Order matters throughout: nine
 * fixed parts come first and media follow, so the tests address entries by index. The packer finds
 * its ZIP library at run time, and the library names can be passed in, which lets a test provoke a
 * failed load. Equal input has to give equal bytes.
 */
#include "report/docx/package.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

namespace qv::docx {
namespace package_test {

// For entries made as Unix files, the upper 16 bits of attributes hold the file mode.
struct Entry {
    std::string name;
    std::uint16_t method;
    std::uint16_t dos_date;
    std::uint16_t dos_time;
    std::uint32_t attributes;
    std::string content;
};

// Returns an empty list if the archive cannot be opened, so callers must assert the size before
// they index into it.
std::vector<Entry> read_entries(const std::vector<std::uint8_t>& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, so bytes must stay alive until zip_close. Once
    // the open succeeds, the archive owns the source.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    // ZIP_CHECKCONS makes libzip compare the local headers with the central directory, which a
    // plain open would not do.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    EXPECT_NE(archive, nullptr) << zip_error_strerror(&error);
    std::vector<Entry> entries;
    if (!archive) return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(i), 0, &opsys, &attributes);
        // Sized for the uncompressed content, since zip_fread delivers inflated bytes.
        std::string content(st.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, content.data(), st.size);
        zip_fclose(file);
        // The DOS date and time as stored: read them from the local header through mtime would
        // involve the local time zone, so decode the central directory fields instead.
        entries.push_back({st.name, st.comp_method, 0, 0, attributes, content});
    }
    zip_close(archive);
    return entries;
}

// The DOS time/date fields of every central directory record (signature PK\1\2).
std::vector<std::pair<std::uint16_t, std::uint16_t>> central_dos_stamps(
    const std::vector<std::uint8_t>& bytes) {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> stamps;
    // Adding 16 to i, instead of taking it from the size, keeps a buffer shorter than 16 bytes
    // from wrapping the unsigned bound. The highest byte read is i + 15.
    for (std::size_t i = 0; i + 16 < bytes.size(); ++i) {
        if (bytes[i] == 'P' && bytes[i + 1] == 'K' && bytes[i + 2] == 1 && bytes[i + 3] == 2) {
            // Both fields are little-endian: the time at offset 12 of the record, the date at
            // offset 14.
            const auto time = static_cast<std::uint16_t>(bytes[i + 12] | (bytes[i + 13] << 8));
            const auto date = static_cast<std::uint16_t>(bytes[i + 14] | (bytes[i + 15] << 8));
            stamps.emplace_back(time, date);
        }
    }
    return stamps;
}

// The order is part of the check. The tests below rely on index 2 for the core properties, 4 for
// the document, 7 for the footer and 8 for the relationships.
const char* kFixedNames[] = {"[Content_Types].xml", "_rels/.rels",       "docProps/core.xml",
                             "docProps/app.xml",    "word/document.xml", "word/styles.xml",
                             "word/settings.xml",   "word/footer1.xml",  "word/_rels/document.xml.rels"};

TEST(DocxPackage, WithoutFiguresNineDeflatedEntries) {
    const auto bytes = write_package("<w:p/>", {}, {"A & B", "", "", ""});
    ASSERT_TRUE(bytes);
    const auto entries = read_entries(*bytes);
    ASSERT_EQ(entries.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(entries[i].name, kFixedNames[i]);
        EXPECT_EQ(entries[i].method, ZIP_CM_DEFLATE) << entries[i].name;
        // Octal 0100644 is a regular file that its owner may write and everyone may read.
        EXPECT_EQ(entries[i].attributes >> 16, 0100644u) << entries[i].name;
        EXPECT_TRUE(entries[i].content.starts_with(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"));
        EXPECT_TRUE(entries[i].content.ends_with("\n"));
    }
    EXPECT_NE(entries[2].content.find(
                  "<dc:title>A &amp; B</dc:title><dc:subject></dc:subject><dc:creator></dc:creator>"
                  "<dc:description></dc:description>"),
              std::string::npos);
    // The title appears a second time in the footer and needs the same escaping there.
    EXPECT_NE(entries[7].content.find("A &amp; B</w:t>"), std::string::npos);
    EXPECT_EQ(entries[8].content.find("image"), std::string::npos);
    EXPECT_NE(entries[4].content.find("<w:body><w:p/><w:sectPr>"), std::string::npos);
}

TEST(DocxPackage, MediaFollowInOrderPngStoredSvgDeflated) {
    std::vector<MediaPart> media;
    for (int n = 1; n <= 2; ++n) {
        media.push_back({"figure" + std::to_string(n) + ".png", "rIdPng" + std::to_string(n), {1, 2, 3}});
        media.push_back(
            {"figure" + std::to_string(n) + ".svg", "rIdSvg" + std::to_string(n), {'<', 's', '/', '>'}});
    }
    const auto bytes = write_package("", media, {});
    ASSERT_TRUE(bytes);
    const auto entries = read_entries(*bytes);
    // Nine fixed parts and four media files.
    ASSERT_EQ(entries.size(), 13u);
    const char* names[] = {"word/media/figure1.png", "word/media/figure1.svg", "word/media/figure2.png",
                           "word/media/figure2.svg"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[9 + i].name, names[i]);
        // PNG data is already compressed, so deflating it again would gain next to nothing; SVG is
        // text and shrinks well.
        EXPECT_EQ(entries[9 + i].method, i % 2 == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE) << names[i];
    }
    EXPECT_EQ(entries[9].content, std::string("\x01\x02\x03", 3));
    // The body refers to pictures by relationship id, so each media part needs its id here or Word
    // cannot find the picture.
    const std::string& rels = entries[8].content;
    EXPECT_NE(
        rels.find("<Relationship Id=\"rIdSvg2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                  "relationships/image\" Target=\"media/figure2.svg\"/>"),
        std::string::npos);
}

// The ZIP writer comes from its library by its fixed name; a missing library or function is a
// WriteDocument error with the reason.
TEST(DocxPackage, LoadsTheZipWriterByItsLibraryName) {
    const char* absent[] = {"libqv-no-such-zip.so.0"};
    // This library exists and loads but lacks the libzip functions, so the failure comes at the
    // first symbol looked up, not at loading.
    const char* incomplete[] = {"libz.so.1"};
    struct Case {
        std::span<const char* const> libraries;
        std::string why;
    };
    for (const Case& c : {Case{absent, "libqv-no-such-zip.so.0: cannot open shared object file"},
                          Case{incomplete, "zip_error_init is missing"}}) {
        const auto bytes = write_package("<w:p/>", {}, {}, c.libraries);
        ASSERT_FALSE(bytes);
        EXPECT_EQ(bytes.error().kind, report::ReportError::Kind::WriteDocument);
        // Only the start is compared, because the rest of the loader's message depends on the
        // system.
        EXPECT_TRUE(bytes.error().message.starts_with("the document packer could not be loaded (" + c.why))
            << bytes.error().message;
    }
    const auto named = write_package("<w:p/>", {}, {"t", "", "", ""}, package_libraries());
    // Without a library list the packer must behave as with package_libraries().
    const auto program = write_package("<w:p/>", {}, {"t", "", "", ""});
    ASSERT_TRUE(named && program);
    EXPECT_EQ(*named, *program);
}

TEST(DocxPackage, BytesDoNotDependOnTheClock) {
    const std::vector<MediaPart> media{{"figure1.png", "rIdPng1", {9, 9}}};
    const auto first = write_package("<w:p/>", media, {"t", "s", "c", "d"});
    const auto second = write_package("<w:p/>", media, {"t", "s", "c", "d"});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    // Two writes in quick succession could share a clock reading and match by chance, so the
    // stored stamps are checked as well.
    const auto stamps = central_dos_stamps(*first);
    ASSERT_EQ(stamps.size(), 10u);
    for (auto [time, date] : stamps) {
        EXPECT_EQ(time, 0x0000);
        // A DOS date packs years since its epoch, month and day: (0 << 9) | (1 << 5) | 1 = 0x0021,
        // the earliest valid one.
        EXPECT_EQ(date, 0x0021);
    }
}

}  // namespace package_test
}  // namespace qv::docx
