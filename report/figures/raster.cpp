#include "report/figures/raster.hpp"

#include "core/units/number_text.hpp"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>

extern "C" const unsigned char qv_report_font[];
extern "C" const unsigned long long qv_report_font_size;

namespace qv::report {

std::span<const std::uint8_t> embedded_figure_font() {
    return {reinterpret_cast<const std::uint8_t*>(qv_report_font),
            static_cast<std::size_t>(qv_report_font_size)};
}

namespace {

// The font database: built once per process and never changed afterwards. The font lives in an
// anonymous memory file so that fontconfig, FreeType and the shaper can open it by path without
// anything being written to disk. Kept for the whole run: the font maps reference it.
struct FontDatabase {
    FcConfig* config = nullptr;
    std::string family;
};

FontDatabase load_font_database() {
    FontDatabase db;
    const auto bytes = embedded_figure_font();
    const int memfd = memfd_create("quillvane-figure-font", MFD_CLOEXEC);
    if (memfd < 0) return db;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(memfd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            close(memfd);
            return db;
        }
        written += static_cast<std::size_t>(n);
    }
    const std::string path = "/proc/self/fd/" + std::to_string(memfd);
    FcConfig* config = FcConfigCreate();
    if (!config || !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
        if (config) FcConfigDestroy(config);
        close(memfd);
        return db;
    }
    FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    FcChar8* family = nullptr;
    if (!set || set->nfont < 1 || FcPatternGetString(set->fonts[0], FC_FAMILY, 0, &family) != FcResultMatch) {
        FcConfigDestroy(config);
        close(memfd);
        return db;
    }
    db.config = config;
    db.family = reinterpret_cast<const char*>(family);
    return db;
}

const FontDatabase& font_database() {
    static const FontDatabase db = load_font_database();
    return db;
}

}  // namespace

struct FigureFonts::Impl {
    PangoFontMap* font_map = nullptr;
    std::string family;

    ~Impl() {
        if (font_map) g_object_unref(font_map);
    }
};

FigureFonts::FigureFonts() : impl_(std::make_unique<Impl>()) {}
FigureFonts::~FigureFonts() = default;
FigureFonts::FigureFonts(FigureFonts&&) noexcept = default;
FigureFonts& FigureFonts::operator=(FigureFonts&&) noexcept = default;
const std::string& FigureFonts::family() const { return impl_->family; }

FigureFonts figure_font_database() {
    FigureFonts fonts;
    const FontDatabase& db = font_database();
    if (!db.config) return fonts;
    FigureFonts::Impl& impl = *fonts.impl();
    impl.font_map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!impl.font_map) return fonts;
    // With one face in the database, every family request, sans-serif included, resolves to it.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(impl.font_map), db.config);
    impl.family = db.family;
    return fonts;
}

namespace {

constexpr float kMaxPixels = 16384.0f;

struct PngSink {
    std::vector<std::uint8_t> bytes;
};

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
    explicit DefaultFontMap(PangoFontMap* map) {
        pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map));
    }
    ~DefaultFontMap() { pango_cairo_font_map_set_default(nullptr); }
    DefaultFontMap(const DefaultFontMap&) = delete;
    DefaultFontMap& operator=(const DefaultFontMap&) = delete;
};

}  // namespace

std::expected<RasterizedFigure, std::string> rasterize_figure(std::string_view svg, const FigureFonts& fonts,
                                                              float scale) {
    if (!(std::isfinite(scale) && scale > 0.0f)) return std::unexpected("invalid scale " + size_text(scale));
    const FigureFonts::Impl* impl = fonts.impl();
    if (!impl || !impl->font_map) return std::unexpected(std::string("the figure font could not be loaded"));

    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        std::string message = error ? error->message : "the drawing could not be parsed";
        if (error) g_error_free(error);
        return std::unexpected(std::move(message));
    }
    struct HandleGuard {
        RsvgHandle* h;
        ~HandleGuard() { g_object_unref(h); }
    } handle_guard{handle};

    gdouble width = 0;
    gdouble height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        RsvgRectangle ink{}, logical{};
        if (rsvg_handle_get_geometry_for_layer(handle, nullptr, nullptr, &ink, &logical, nullptr)) {
            width = logical.width;
            height = logical.height;
        }
    }
    RasterizedFigure out;
    out.width = static_cast<float>(width);
    out.height = static_cast<float>(height);
    const float pw = std::ceil(out.width * scale);
    const float ph = std::ceil(out.height * scale);
    if (!(pw >= 1.0f && pw <= kMaxPixels && ph >= 1.0f && ph <= kMaxPixels))
        return std::unexpected("a " + size_text(pw) + "×" + size_text(ph) +
                               " px picture is empty or larger than 16384 px");
    out.pixel_width = static_cast<std::uint32_t>(pw);
    out.pixel_height = static_cast<std::uint32_t>(ph);

    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(out.pixel_width), static_cast<int>(out.pixel_height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return std::unexpected(std::string("empty drawing"));
    }
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    bool rendered = false;
    {
        DefaultFontMap font_map(impl->font_map);
        const RsvgRectangle viewport{0, 0, width, height};
        rendered = rsvg_handle_render_document(handle, cr, &viewport, &error);
    }
    cairo_destroy(cr);
    if (!rendered) {
        std::string message = error ? error->message : "the drawing could not be rendered";
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return std::unexpected(std::move(message));
    }
    PngSink sink;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append_png, &sink);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) return std::unexpected(std::string(cairo_status_to_string(status)));
    out.png = std::move(sink.bytes);
    return out;
}

}  // namespace qv::report
