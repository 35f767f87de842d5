/*
 * Turns an SVG drawing into PNG bytes with librsvg and cairo, using a font embedded in the
 * program. The libraries are loaded at run time into a function table, and the same step builds a
 * font database from the embedded font; a FigureFonts then holds a share of that table and a font
 * map of its own. rasterize_figure parses the drawing, cuts texts that run far past the picture,
 * renders at the given scale and collects the PNG. A failure to load is kept in the FigureFonts
 * and reported only when a figure is rasterised.
 */
#include "report/figures/raster.hpp"

#include "core/units/number_text.hpp"
#include "report/shared_libraries.hpp"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

// Declared with C linkage so that the names match the plain symbols of the font data. The array
// has no known bound here, so its length comes solely from the second symbol.
extern "C" const unsigned char qv_report_font[];
extern "C" const unsigned long long qv_report_font_size;

namespace qv::report {

std::span<const std::uint8_t> embedded_figure_font() {
    return {reinterpret_cast<const std::uint8_t*>(qv_report_font),
            static_cast<std::size_t>(qv_report_font_size)};
}

namespace {

// Dependencies before the libraries that need them.
constexpr std::array<const char*, 7> kLibraries = {
    "libglib-2.0.so.0",     "libgobject-2.0.so.0",    "libfontconfig.so.1", "libcairo.so.2",
    "libpangoft2-1.0.so.0", "libpangocairo-1.0.so.0", "librsvg-2.so.2",
};

}  // namespace

std::span<const char* const> figure_renderer_libraries() { return kLibraries; }

// The renderer's functions, looked up in its libraries. The libraries stay loaded for the rest of
// the run: the font database and the font maps live in them.
struct RasterLibrary {
    // `load` fills all of these pointers before it hands the table out, so they are called without
    // null tests. Only `config` can still be null then, namely when the font database could not be
    // built.
    decltype(&::g_error_free) g_error_free = nullptr;
    decltype(&::g_object_unref) g_object_unref = nullptr;
    decltype(&::FcConfigCreate) FcConfigCreate = nullptr;
    decltype(&::FcConfigAppFontAddFile) FcConfigAppFontAddFile = nullptr;
    decltype(&::FcConfigGetFonts) FcConfigGetFonts = nullptr;
    decltype(&::FcConfigDestroy) FcConfigDestroy = nullptr;
    decltype(&::FcPatternGetString) FcPatternGetString = nullptr;
    decltype(&::cairo_image_surface_create) cairo_image_surface_create = nullptr;
    decltype(&::cairo_surface_status) cairo_surface_status = nullptr;
    decltype(&::cairo_surface_destroy) cairo_surface_destroy = nullptr;
    decltype(&::cairo_surface_write_to_png_stream) cairo_surface_write_to_png_stream = nullptr;
    decltype(&::cairo_status_to_string) cairo_status_to_string = nullptr;
    decltype(&::cairo_create) cairo_create = nullptr;
    decltype(&::cairo_scale) cairo_scale = nullptr;
    decltype(&::cairo_destroy) cairo_destroy = nullptr;
    decltype(&::pango_fc_font_map_set_config) pango_fc_font_map_set_config = nullptr;
    decltype(&::pango_cairo_font_map_new_for_font_type) pango_cairo_font_map_new_for_font_type = nullptr;
    decltype(&::pango_cairo_font_map_set_default) pango_cairo_font_map_set_default = nullptr;
    decltype(&::rsvg_handle_new_from_data) rsvg_handle_new_from_data = nullptr;
    decltype(&::rsvg_handle_get_intrinsic_size_in_pixels) rsvg_handle_get_intrinsic_size_in_pixels = nullptr;
    decltype(&::rsvg_handle_get_geometry_for_layer) rsvg_handle_get_geometry_for_layer = nullptr;
    decltype(&::rsvg_handle_render_document) rsvg_handle_render_document = nullptr;

    // The font database: built once per library and never changed afterwards. The font lives in
    // an anonymous memory file so that fontconfig, FreeType and the shaper can open it by path
    // without anything being written to disk.
    FcConfig* config = nullptr;
    // The family name as fontconfig reads it from the font; empty as long as `config` is null.
    std::string family;
};

namespace {

using Loaded = std::expected<std::shared_ptr<const RasterLibrary>, std::string>;

// Reports no error itself: on a failure `config` stays null, fonts_of then makes no font map, and
// rasterize_figure turns that into its message about the figure font.
void load_font_database(RasterLibrary& lib) {
    const auto bytes = embedded_figure_font();
    const int memfd = memfd_create("quillvane-figure-font", MFD_CLOEXEC);
    if (memfd < 0) return;
    std::size_t written = 0;
    // write may take fewer bytes than asked for, so the loop goes on from where the last call
    // stopped.
    while (written < bytes.size()) {
        const ssize_t n = write(memfd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            close(memfd);
            return;
        }
        written += static_cast<std::size_t>(n);
    }
    // The path names the open descriptor and works only while it stays open. It is therefore
    // closed on the failures below but kept on success, because the font is opened by this path
    // later on.
    const std::string path = "/proc/self/fd/" + std::to_string(memfd);
    // A configuration made this way starts empty, so no system font gets in and the text looks the
    // same on every machine.
    FcConfig* config = lib.FcConfigCreate();
    if (!config || !lib.FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
        if (config) lib.FcConfigDestroy(config);
        close(memfd);
        return;
    }
    // FcSetApplication is the set that the call above added the font to. The family text belongs
    // to the pattern inside `config`: it is copied at the end, not freed, and is gone once the
    // configuration is destroyed.
    FcFontSet* set = lib.FcConfigGetFonts(config, FcSetApplication);
    FcChar8* family = nullptr;
    if (!set || set->nfont < 1 ||
        lib.FcPatternGetString(set->fonts[0], FC_FAMILY, 0, &family) != FcResultMatch) {
        lib.FcConfigDestroy(config);
        close(memfd);
        return;
    }
    lib.config = config;
    lib.family = reinterpret_cast<const char*>(family);
}

// A missing library or function is an error, a font that cannot be set up is not. The table is
// changed only in here; callers get it as shared and const.
Loaded load(std::span<const char* const> names) {
    const auto failed = [](const std::string& why) {
        return Loaded(std::unexpected("the figure renderer could not be loaded (" + why + ")"));
    };
    const auto libraries = SharedLibraries::open(names);
    if (!libraries) return failed(libraries.error());
    auto lib = std::make_shared<RasterLibrary>();
    std::string error;
#define QV_FIND(function) libraries->find(#function, lib->function, error)
    const bool found =
        QV_FIND(g_error_free) && QV_FIND(g_object_unref) && QV_FIND(FcConfigCreate) &&
        QV_FIND(FcConfigAppFontAddFile) && QV_FIND(FcConfigGetFonts) && QV_FIND(FcConfigDestroy) &&
        QV_FIND(FcPatternGetString) && QV_FIND(cairo_image_surface_create) && QV_FIND(cairo_surface_status) &&
        QV_FIND(cairo_surface_destroy) && QV_FIND(cairo_surface_write_to_png_stream) &&
        QV_FIND(cairo_status_to_string) && QV_FIND(cairo_create) && QV_FIND(cairo_scale) &&
        QV_FIND(cairo_destroy) && QV_FIND(pango_fc_font_map_set_config) &&
        QV_FIND(pango_cairo_font_map_new_for_font_type) && QV_FIND(pango_cairo_font_map_set_default) &&
        QV_FIND(rsvg_handle_new_from_data) && QV_FIND(rsvg_handle_get_intrinsic_size_in_pixels) &&
        QV_FIND(rsvg_handle_get_geometry_for_layer) && QV_FIND(rsvg_handle_render_document);
#undef QV_FIND
    if (!found) return failed(error);
    load_font_database(*lib);
    return lib;
}

// The renderer of the program, loaded at its first use.
const Loaded& program_library() {
    // Runs once and remembers a failure too, so later callers get the same error text without
    // another attempt.
    static const Loaded loaded = load(kLibraries);
    return loaded;
}

}  // namespace

// There are three states: `error` set and no `lib` when loading failed; `lib` without `font_map`
// when the font or its map could not be set up; both present when figures can be drawn.
struct FigureFonts::Impl {
    std::shared_ptr<const RasterLibrary> lib;
    std::string error;  // why there is no renderer
    PangoFontMap* font_map = nullptr;
    std::string family;

    ~Impl() {
        // The map is released through the table, so it may be set only after `lib`. Members are
        // destroyed after this body, which keeps the table alive for the call.
        if (font_map) lib->g_object_unref(font_map);
    }
};

// The special members are defined here because the unique_ptr can delete an Impl only where that
// type is complete.
FigureFonts::FigureFonts() : impl_(std::make_unique<Impl>()) {}
FigureFonts::~FigureFonts() = default;
FigureFonts::FigureFonts(FigureFonts&&) noexcept = default;
FigureFonts& FigureFonts::operator=(FigureFonts&&) noexcept = default;
// A moved-from object has no Impl left, so this must not be called on one.
const std::string& FigureFonts::family() const { return impl_->family; }

namespace {

FigureFonts fonts_of(const Loaded& loaded) {
    FigureFonts fonts;
    FigureFonts::Impl& impl = *fonts.impl();
    if (!loaded) {
        impl.error = loaded.error();
        return fonts;
    }
    impl.lib = *loaded;
    const RasterLibrary& lib = *impl.lib;
    if (!lib.config) return fonts;
    // Asks for the FreeType kind of map because that one is a PangoFcFontMap; the cast below and
    // the use of a fontconfig database depend on it.
    impl.font_map = lib.pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!impl.font_map) return fonts;
    // With one face in the database, every family request, sans-serif included, resolves to it.
    lib.pango_fc_font_map_set_config(reinterpret_cast<PangoFcFontMap*>(impl.font_map), lib.config);
    impl.family = lib.family;
    return fonts;
}

}  // namespace

FigureFonts figure_font_database() { return fonts_of(program_library()); }

// The load result is a temporary, but the returned object keeps its own share of the table, so the
// function pointers stay valid.
FigureFonts figure_font_database(std::span<const char* const> libraries) { return fonts_of(load(libraries)); }

namespace {

// Limit for each side of the picture. At 4 bytes a pixel, 16384 × 16384 already takes 1 GiB.
constexpr float kMaxPixels = 16384.0f;

struct PngSink {
    std::vector<std::uint8_t> bytes;
};

// Cairo hands over the PNG in pieces and in file order, so appending them rebuilds the file.
cairo_status_t append_png(void* closure, const unsigned char* data, unsigned int length) {
    auto* sink = static_cast<PngSink*>(closure);
    sink->bytes.insert(sink->bytes.end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::string size_text(float v) { return text::plain(static_cast<double>(v)); }

// Makes `map` the thread's default font map (the one the SVG renderer lays text out with) for
// the lifetime of the guard; afterwards the thread has no default map again.
class DefaultFontMap {
public:
    DefaultFontMap(const RasterLibrary& lib, PangoFontMap* map) : lib_(lib) {
        lib_.pango_cairo_font_map_set_default(reinterpret_cast<PangoCairoFontMap*>(map));
    }
    ~DefaultFontMap() { lib_.pango_cairo_font_map_set_default(nullptr); }
    // A copy would clear the default map at its own end while the other guard still counted on it.
    DefaultFontMap(const DefaultFontMap&) = delete;
    DefaultFontMap& operator=(const DefaultFontMap&) = delete;

private:
    const RasterLibrary& lib_;
};

}  // namespace

namespace {

// The value of the attribute `name` in the tag `tag`, when it has one.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    // A hit counts only with a blank before it and =" after it. Looking for x in <text dx="3"
    // x="10" thus skips the x in text and in dx and gives 10.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || tag[at - 1] != ' ') continue;
        const std::size_t quote = at + name.size();
        if (tag.substr(quote, 2) != "=\"") continue;
        const std::size_t end = tag.find('"', quote + 2);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(quote + 2, end - quote - 2);
    }
    return std::nullopt;
}

double number_in(std::optional<std::string_view> text, double otherwise) {
    if (!text) return otherwise;
    double value = otherwise;
    // Reads the number at the front and ignores what follows, so 12px gives 12. Text without a
    // number, a value out of range, and inf or nan give `otherwise`.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && std::isfinite(value) ? value : otherwise;
}

// Where each character of a text's content begins: an entity or a UTF-8 code point.
std::vector<std::size_t> character_starts(std::string_view content) {
    // These offsets let a cut fall between characters, never inside one. For a&amp;é they are 0, 1
    // and 6: three characters in eight bytes. An & without a closing semicolon takes the rest of
    // the content as one character.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < content.size();) {
        starts.push_back(i);
        if (content[i] == '&') {
            const std::size_t end = content.find(';', i);
            i = end == std::string_view::npos ? content.size() : end + 1;
            continue;
        }
        ++i;
        while (i < content.size() && (static_cast<unsigned char>(content[i]) & 0xC0) == 0x80) ++i;
    }
    return starts;
}

}  // namespace

// Gives nothing when the width is unusable or no text had to be cut, so the caller can keep the
// drawing it has already parsed. Otherwise the result is the input copied piece by piece, with
// `copied` marking where the part not yet copied begins.
std::optional<std::string> visible_texts(std::string_view svg, double width) {
    if (!(std::isfinite(width) && width > 0.0)) return std::nullopt;
    std::string out;
    std::size_t copied = 0;
    constexpr std::string_view kOpen = "<text ";
    constexpr std::string_view kClose = "</text>";
    for (std::size_t at = svg.find(kOpen); at != std::string_view::npos; at = svg.find(kOpen, at + 1)) {
        const std::size_t tag_end = svg.find('>', at);
        if (tag_end == std::string_view::npos) break;
        const std::size_t close = svg.find(kClose, tag_end);
        if (close == std::string_view::npos) break;
        const std::string_view tag = svg.substr(at, tag_end - at);
        const std::string_view content = svg.substr(tag_end + 1, close - tag_end - 1);
        if (content.find('<') != std::string_view::npos) continue;  // not a plain text
        const double size = number_in(attribute(tag, "font-size"), 16.0);
        const std::string_view anchor = attribute(tag, "text-anchor").value_or("start");
        // A centred text shows at most this on either side of its anchor.
        const double reach =
            (anchor == "middle" ? 2.0 : 1.0) * (std::abs(number_in(attribute(tag, "x"), 0.0)) + width);
        // The number of characters that could fill the reach if each were kVisibleTextEms times
        // the font size wide. The lower bound on the size avoids a division by zero for a font
        // size of 0.
        const double most = std::ceil(reach / (kVisibleTextEms * std::max(size, 1e-3)));
        // Cheap first: a content of fewer bytes than that has fewer characters.
        if (!(most < static_cast<double>(content.size()))) continue;
        const std::vector<std::size_t> starts = character_starts(content);
        if (!(most < static_cast<double>(starts.size()))) continue;
        // `most` is below the number of characters here, so the cast is in range and the
        // subtractions below cannot wrap around.
        const auto keep = static_cast<std::size_t>(most);
        // The kept run is the part nearest the anchor. Of 100 characters with 10 to keep, a text
        // that starts at its anchor keeps 0 to 9, one that ends there 90 to 99, and a centred one
        // 45 to 54.
        std::size_t first = 0;
        if (anchor == "end")
            first = starts.size() - keep;
        else if (anchor == "middle")
            first = (starts.size() - keep) / 2;
        const std::size_t from = starts[first];
        const std::size_t to = first + keep < starts.size() ? starts[first + keep] : content.size();
        const std::size_t content_at = tag_end + 1;
        out.append(svg.substr(copied, content_at - copied));
        out.append(content.substr(from, to - from));
        // Copying resumes at the closing tag, so that tag comes along with the next piece, and the
        // search also goes on from there.
        copied = close;
        at = close;
    }
    // Still 0 only when nothing was cut, since a closing tag can never stand at the start of the
    // input.
    if (copied == 0) return std::nullopt;
    out.append(svg.substr(copied));
    return out;
}

std::expected<RasterizedFigure, std::string> rasterize_figure(std::string_view svg, const FigureFonts& fonts,
                                                              float scale) {
    if (!(std::isfinite(scale) && scale > 0.0f)) return std::unexpected("invalid scale " + size_text(scale));
    const FigureFonts::Impl* impl = fonts.impl();
    // The load error comes first because it names the real cause; without one, a missing map means
    // that the font could not be set up.
    if (impl && !impl->error.empty()) return std::unexpected(impl->error);
    if (!impl || !impl->font_map) return std::unexpected(std::string("the figure font could not be loaded"));
    const RasterLibrary& lib = *impl->lib;

    GError* error = nullptr;
    RsvgHandle* handle =
        lib.rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        std::string message = error ? error->message : "the drawing could not be parsed";
        if (error) lib.g_error_free(error);
        return std::unexpected(std::move(message));
    }
    // Releases the handle on each of the returns below. Its handle is exchanged when the drawing
    // is parsed a second time.
    struct HandleGuard {
        const RasterLibrary& lib;
        RsvgHandle* h;
        ~HandleGuard() { lib.g_object_unref(h); }
    } handle_guard{lib, handle};

    gdouble width = 0;
    gdouble height = 0;
    // A drawing without a fixed size of its own is measured by the extents of its content instead.
    // If no usable size comes out, the picture check below refuses it.
    if (!lib.rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        RsvgRectangle ink{}, logical{};
        if (lib.rsvg_handle_get_geometry_for_layer(handle, nullptr, nullptr, &ink, &logical, nullptr)) {
            width = logical.width;
            height = logical.height;
        }
    }
    // Cutting needs the width, which is known only after the first parse, so a shortened drawing
    // is parsed again and takes the place of the first. `error` is still null here, as GLib
    // requires, because the first parse succeeded.
    if (const std::optional<std::string> shorter = visible_texts(svg, width)) {
        RsvgHandle* cut = lib.rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(shorter->data()),
                                                        shorter->size(), &error);
        if (!cut) {
            std::string message = error ? error->message : "the drawing could not be parsed";
            if (error) lib.g_error_free(error);
            return std::unexpected(std::move(message));
        }
        lib.g_object_unref(handle_guard.h);
        handle_guard.h = cut;
        handle = cut;
    }
    RasterizedFigure out;
    out.width = static_cast<float>(width);
    out.height = static_cast<float>(height);
    // Rounded up so that a partial last row or column is kept: 900 × 395.4 at scale 2 gives 1800 ×
    // 791 pixels. The negated test below also refuses NaN, and it comes before the casts to
    // integers.
    const float pw = std::ceil(out.width * scale);
    const float ph = std::ceil(out.height * scale);
    if (!(pw >= 1.0f && pw <= kMaxPixels && ph >= 1.0f && ph <= kMaxPixels))
        return std::unexpected("a " + size_text(pw) + "×" + size_text(ph) +
                               " px picture is empty or larger than 16384 px");
    out.pixel_width = static_cast<std::uint32_t>(pw);
    out.pixel_height = static_cast<std::uint32_t>(ph);

    cairo_surface_t* surface = lib.cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(out.pixel_width), static_cast<int>(out.pixel_height));
    // Cairo reports a failure through the status of the returned surface, not through a null
    // pointer, and a failed surface is destroyed like any other.
    if (lib.cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        lib.cairo_surface_destroy(surface);
        return std::unexpected(std::string("empty drawing"));
    }
    cairo_t* cr = lib.cairo_create(surface);
    // Scaling the context while the viewport keeps the drawing's own units renders the shapes at
    // the higher resolution instead of enlarging a finished bitmap.
    lib.cairo_scale(cr, scale, scale);
    bool rendered = false;
    {
        // The guard lives just for this block, so the thread's default map is cleared whether or
        // not rendering succeeds.
        DefaultFontMap font_map(lib, impl->font_map);
        const RsvgRectangle viewport{0, 0, width, height};
        rendered = lib.rsvg_handle_render_document(handle, cr, &viewport, &error);
    }
    lib.cairo_destroy(cr);
    if (!rendered) {
        std::string message = error ? error->message : "the drawing could not be rendered";
        if (error) lib.g_error_free(error);
        lib.cairo_surface_destroy(surface);
        return std::unexpected(std::move(message));
    }
    PngSink sink;
    const cairo_status_t status = lib.cairo_surface_write_to_png_stream(surface, append_png, &sink);
    // The surface is no longer needed once the stream is written, so it is destroyed before the
    // status is checked and both outcomes free it.
    lib.cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        return std::unexpected(std::string(lib.cairo_status_to_string(status)));
    out.png = std::move(sink.bytes);
    return out;
}

}  // namespace qv::report
