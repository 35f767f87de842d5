/*
 * Puts the themes and fonts into Dear ImGui. Applying an appearance stores it and builds both the
 * light and the dark style in the shell context, so a later theme switch only copies one of them
 * into ImGui. The font atlas is filled from the first source that works: packed bytes, then the
 * cache file, then a fresh build that also refreshes the cache. Both saved forms are tied to a key
 * hashed from the inputs of the build. A scope object overrides widget colours on ImGui's style
 * stacks and undoes them when it ends.
 */
#include "gui/shell/theme_ui.hpp"

#include "gui/logging/logging.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/font_atlas.hpp"
#include "gui/shell/font_cache.hpp"
#include "gui/shell/fonts.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/imgui_painter_ui.hpp"

#include "io/atomic_write.hpp"

#include <imgui.h>
#include <spdlog/spdlog.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>

// The arrays are declared without a bound, so sizeof cannot be used on them and each has its size
// in a variable.
extern "C" const unsigned char qv_dejavu_sans_ttf[];
extern "C" const unsigned long long qv_dejavu_sans_ttf_size;
extern "C" const unsigned char qv_lucide_ttf[];
extern "C" const unsigned long long qv_lucide_ttf_size;

namespace qv::gui::theme {
namespace {

ImVec2 im(Vec2 v) { return {v.x, v.y}; }

// A cache file larger than this is not ours.
constexpr std::uintmax_t kMaxCacheBytes = 256u << 20;

// Gives several ImGui slots one theme colour; ImGui has more slots than ThemeStyle has colours.
void set_colors(ImGuiStyle& style, std::initializer_list<ImGuiCol> slots, Color color) {
    for (ImGuiCol slot : slots) style.Colors[slot] = to_imvec4(color);
}

}  // namespace

void install_style(const ThemeStyle& v, ImGuiStyle& style) {
    // Starts from ImGui's defaults so that nothing of a previous theme remains. The stock dark or
    // light colours then fill the slots that are not set below, which is why they must come first.
    style = ImGuiStyle();
    if (v.dark)
        ImGui::StyleColorsDark(&style);
    else
        ImGui::StyleColorsLight(&style);
    style.ItemSpacing = im(v.item_spacing);
    style.FramePadding = im(v.button_padding);
    style.IndentSpacing = v.indent;
    style.WindowBorderSize = v.window_border.width;
    style.PopupBorderSize = v.window_border.width;
    style.ChildBorderSize = v.window_border.width;
    style.FrameRounding = v.widget_rounding;
    style.GrabRounding = v.widget_rounding;
    style.TabRounding = v.widget_rounding;
    style.ScrollbarRounding = v.widget_rounding;
    style.WindowRounding = v.window_rounding;
    style.PopupRounding = v.window_rounding;
    style.ChildRounding = v.window_rounding;

    set_colors(style, {ImGuiCol_WindowBg, ImGuiCol_MenuBarBg, ImGuiCol_TitleBg, ImGuiCol_TitleBgCollapsed},
               v.panel_fill);
    set_colors(style, {ImGuiCol_PopupBg, ImGuiCol_TitleBgActive}, v.window_fill);
    set_colors(style, {ImGuiCol_Border}, v.window_border.color);
    set_colors(style, {ImGuiCol_Separator, ImGuiCol_TableBorderLight, ImGuiCol_TableBorderStrong},
               v.separator.color);
    set_colors(style, {ImGuiCol_SeparatorHovered, ImGuiCol_SeparatorActive}, v.active_border.color);
    set_colors(
        style,
        {ImGuiCol_Button, ImGuiCol_Tab, ImGuiCol_TabUnfocused, ImGuiCol_ScrollbarBg, ImGuiCol_TableHeaderBg},
        v.inactive_fill);
    set_colors(style,
               {ImGuiCol_ButtonHovered, ImGuiCol_FrameBgHovered, ImGuiCol_HeaderHovered, ImGuiCol_TabHovered,
                ImGuiCol_ScrollbarGrab},
               v.hovered_fill);
    set_colors(style,
               {ImGuiCol_ButtonActive, ImGuiCol_FrameBgActive, ImGuiCol_HeaderActive,
                ImGuiCol_ScrollbarGrabHovered, ImGuiCol_ScrollbarGrabActive},
               v.pressed_fill);
    set_colors(style, {ImGuiCol_TableRowBgAlt}, v.faint_fill);
    set_colors(style, {ImGuiCol_FrameBg}, v.inset_fill);
    set_colors(style,
               {ImGuiCol_Header, ImGuiCol_TabActive, ImGuiCol_TabUnfocusedActive, ImGuiCol_SliderGrab,
                ImGuiCol_SliderGrabActive, ImGuiCol_ResizeGrip},
               v.selection_fill);
    style.Colors[ImGuiCol_TextSelectedBg] = to_imvec4(v.selection_fill);
    style.Colors[ImGuiCol_CheckMark] = to_imvec4(v.selection_stroke.color);
    style.Colors[ImGuiCol_NavHighlight] = to_imvec4(v.hyperlink);
    // Picked by the theme flag, not by contrast, so panel and window fills must stay dark in the
    // dark theme and light in the light one.
    style.Colors[ImGuiCol_Text] = to_imvec4(v.dark ? light_text : dark_text);
    ImVec4 disabled = style.Colors[ImGuiCol_Text];
    // Disabled text is the normal text colour at half opacity, so it must be derived after the
    // text slot is set.
    disabled.w = 0.5f;
    style.Colors[ImGuiCol_TextDisabled] = disabled;
}

// Needs a current ImGui context, as the last step overwrites its style. Both styles are rebuilt
// even though one is shown, because set_dark copies them without building anything.
void apply_appearance(const Appearance& appearance) {
    ShellContext& shell = shell_context();
    store_appearance(shell.memory, appearance);
    install_style(style_for(UiPalette::from_colors(appearance.light, false)), shell.light_style);
    install_style(style_for(UiPalette::from_colors(appearance.dark, true)), shell.dark_style);
    shell.styles_applied = true;
    ImGui::GetStyle() = shell.dark ? shell.dark_style : shell.light_style;
}

void set_dark(bool dark) {
    ShellContext& shell = shell_context();
    shell.dark = dark;
    // Before the first apply_appearance the stored styles are not filled, so only the flag is
    // kept; apply_appearance then uses it to choose the style.
    if (shell.styles_applied) ImGui::GetStyle() = dark ? shell.dark_style : shell.light_style;
}

bool is_dark() { return shell_context().dark; }

// The argument selects the overload that reads a given WidgetMemory, so this does not call itself.
std::optional<Appearance> load_appearance() { return load_appearance(shell_context().memory); }

namespace {

// The atlas keeps pointers to the range lists: they are constant tables.
constexpr ImWchar kTextRanges[] = {
    0x0020, 0x00FF, 0x0100, 0x017F, 0x0180, 0x024F, 0x0370, 0x03FF, 0x0400, 0x04FF, 0x2000,
    0x206F, 0x2070, 0x209F, 0x2190, 0x21FF, 0x2200, 0x22FF, 0x25A1, 0x25A1, 0,
};
// A first and last code point, both inclusive, with the zero that ends an ImGui range list.
constexpr ImWchar kIconRanges[] = {static_cast<ImWchar>(fonts::icon_range.first),
                                   static_cast<ImWchar>(fonts::icon_range.last), 0};

// Adds a font over the embedded data without the copy the atlas makes of data it does not own:
// it is handed as its own, then kept from freeing it.
ImFont* add_embedded(ImFontAtlas& atlas, const unsigned char* data, unsigned long long size, float pixels,
                     ImFontConfig& config, const ImWchar* ranges) {
    config.FontDataOwnedByAtlas = true;
    ImFont* font = atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(data), static_cast<int>(size),
                                              pixels, &config, ranges);
    // AddFontFromMemoryTTF has stored a copy of config in the atlas, and the flag is cleared on
    // that last entry. Left set, the atlas would later free the embedded array, which was never
    // allocated.
    atlas.ConfigData.back().FontDataOwnedByAtlas = false;
    return font;
}

// Makes one ImFont for each whole size from smallest to largest. holds_baked_fonts counts on that
// number and on the smallest size coming first.
void add_fonts(ImFontAtlas& atlas) {
    for (int size = fonts::smallest_size; size <= fonts::largest_size; ++size) {
        ImFontConfig text;
        text.OversampleH = 2;
        text.OversampleV = 1;
        add_embedded(atlas, qv_dejavu_sans_ttf, qv_dejavu_sans_ttf_size, static_cast<float>(size), text,
                     kTextRanges);
        ImFontConfig icons;
        // Merging adds the glyphs to the font added just before, so the text font of this size
        // must precede its icons and no extra ImFont appears.
        icons.MergeMode = true;
        // Snapped to whole pixels, so oversampling would only grow the atlas.
        icons.PixelSnapH = true;
        icons.OversampleH = 1;
        icons.OversampleV = 1;
        // Gives each icon an advance of at least the font size, so narrow icons still take a
        // square cell.
        icons.GlyphMinAdvanceX = static_cast<float>(size);
        // The icon outlines sit on the baseline; lower them slightly to the text's middle.
        icons.GlyphOffset = ImVec2(0.0f, static_cast<float>(size) * 0.12f);
        add_embedded(atlas, qv_lucide_ttf, qv_lucide_ttf_size, static_cast<float>(size), icons, kIconRanges);
    }
}

template <class T>
std::uint64_t hash_of(const T* data, std::size_t count, std::uint64_t seed) {
    // Hashes the raw bytes of count elements, so T must have no padding, whose contents could
    // vary. The seed is the previous hash, which chains several inputs into one.
    return fonts::content_hash({reinterpret_cast<const unsigned char*>(data), sizeof(T) * count}, seed);
}

// Everything a build of the atlas depends on: the code that builds it (hashed at configuration),
// the toolkit's version and glyph layout, both fonts, the ranges and the style's circle
// tessellation, which the baked shapes follow.
std::uint64_t atlas_key(float tessellation) {
    const std::string_view sources = QV_FONT_ATLAS_SOURCES_HASH;
    const std::string_view version = ImGui::GetVersion();
    // Each result seeds the next hash, so the final key depends on every input and on their order;
    // a new input that affects the build has to join the chain.
    std::uint64_t h = hash_of(sources.data(), sources.size(), 0);
    h = hash_of(version.data(), version.size(), h);
    // The size stands for the glyph struct's layout, which can change with the build settings
    // while the version string stays the same.
    const std::size_t glyph_size = sizeof(ImFontGlyph);
    h = hash_of(&glyph_size, 1, h);
    h = hash_of(qv_dejavu_sans_ttf, qv_dejavu_sans_ttf_size, h);
    h = hash_of(qv_lucide_ttf, qv_lucide_ttf_size, h);
    h = hash_of(kTextRanges, std::size(kTextRanges), h);
    h = hash_of(kIconRanges, std::size(kIconRanges), h);
    return hash_of(&tessellation, 1, h);
}

// The cached atlas, when the file holds one of this key; anything else is left to a fresh build.
bool restore_cached(ImFontAtlas& atlas, const std::filesystem::path& file, std::uint64_t key) {
    std::error_code ec;
    // The error_code overloads report failure without throwing; a missing file is the normal first
    // start and just leads to a build.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    const auto size = std::filesystem::file_size(file, ec);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (ec || size > kMaxCacheBytes) return false;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    // Read straight into the buffer: zeroing megabytes first only to overwrite them costs a
    // noticeable part of the start.
    std::string bytes;
    // The callback returns the number of bytes read and the string takes that length, so a short
    // read shows as a size mismatch below.
    bytes.resize_and_overwrite(static_cast<std::size_t>(size),
                               [f](char* data, std::size_t n) { return std::fread(data, 1, n, f); });
    std::fclose(f);
    return bytes.size() == size && font_atlas::restore(atlas, bytes, key);
}

// Failures are only logged, since the atlas is already built and usable; the next start simply
// builds it again.
void write_cache(const ImFontAtlas& atlas, const std::filesystem::path& file, std::uint64_t key) {
    std::error_code ec;
    const std::filesystem::path dir = file.parent_path();
    if (!std::filesystem::exists(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        // A new cache directory of ours is readable by its owner only.
        if (!ec) std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    }
    // Holds the outcome of the last filesystem call above, whether that was the existence test,
    // the creation or the change of permissions.
    if (ec) {
        logging::get("quillvane::fonts")->warn("{}: {}", dir.string(), ec.message());
        return;
    }
    auto written = io::write_file_atomically(file, font_atlas::save(atlas, key), 0600);
    if (!written) logging::get("quillvane::fonts")->warn("{}: {}", file.string(), written.error().message);
}

// A packed atlas: its saved size (8 bytes, this machine's order), then the saved bytes packed by
// zlib.
bool restore_packed(ImFontAtlas& atlas, std::span<const unsigned char> packed, std::uint64_t key) {
    std::uint64_t size = 0;
    // Needs more than the 8 size bytes, otherwise there is no stream to unpack.
    if (packed.size() <= sizeof size) return false;
    // Copied rather than read through a cast pointer, because the packed bytes may not be aligned
    // for a 64-bit integer.
    std::memcpy(&size, packed.data(), sizeof size);
    // The size comes from the data and decides the allocation, so it is limited first.
    if (size == 0 || size > kMaxCacheBytes) return false;
    const std::span<const unsigned char> stream = packed.subspan(sizeof size);
    bool whole = false;
    std::string bytes;
    bytes.resize_and_overwrite(static_cast<std::size_t>(size), [&](char* data, std::size_t n) {
        // zlib takes the buffer's capacity here and replaces it with the length produced. That
        // must equal n exactly: a stream that unpacks to fewer bytes than announced is refused,
        // like one that does not fit.
        uLongf out = static_cast<uLongf>(n);
        whole = uncompress(reinterpret_cast<Bytef*>(data), &out, stream.data(),
                           static_cast<uLong>(stream.size())) == Z_OK &&
                out == n;
        // On failure the string becomes empty, so its partly written contents are never exposed.
        return whole ? n : 0;
    });
    return whole && font_atlas::restore(atlas, bytes, key);
}

// The baked fonts in `atlas`, unpacked from `packed` when it holds them, else read from the cache
// file when it does, else built (and written to the cache file). Uses no toolkit context.
void fill_atlas(ImFontAtlas& atlas, const std::optional<std::filesystem::path>& cache_file,
                std::span<const unsigned char> packed, float tessellation) {
    // The fonts and shapes are registered on every path, before a restore as well as before a
    // build, so a failed restore goes on to the next source with them already added.
    atlas.Clear();
    add_fonts(atlas);
    reserve_baked_shapes(atlas);
    // Hashing both fonts takes time, so it is skipped when there is nothing to restore or save;
    // the 0 is then never used.
    const std::uint64_t key = cache_file || !packed.empty() ? atlas_key(tessellation) : 0;
    // A restore from packed bytes returns without touching the cache file; only a fresh build
    // writes it.
    if (!packed.empty() && restore_packed(atlas, packed, key)) return;
    if (cache_file && restore_cached(atlas, *cache_file, key)) return;
    atlas.Build();
    bake_shapes(atlas, tessellation);
    if (cache_file) write_cache(atlas, *cache_file, key);
}

bool holds_baked_fonts(ImFontAtlas& atlas) {
    // The font count is tested before Fonts[0] is read. The icon is looked up without fallback,
    // because the ordinary lookup would return a substitute glyph and hide that the icons are
    // absent.
    return atlas.IsBuilt() && atlas.Fonts.Size == fonts::largest_size - fonts::smallest_size + 1 &&
           atlas.Fonts[0]->FontSize == static_cast<float>(fonts::smallest_size) &&
           atlas.Fonts[0]->FindGlyphNoFallback(static_cast<ImWchar>(icons::glyph(Icon::Settings))) != nullptr;
}

}  // namespace

void install_fonts(const std::optional<std::filesystem::path>& cache_file) {
    ImGuiIO& io = ImGui::GetIO();
    // An atlas that already holds the baked fonts is kept (tests share one between contexts, and
    // the window makes its context with the atlas built while it opened).
    if (!holds_baked_fonts(*io.Fonts))
        fill_atlas(*io.Fonts, cache_file, {}, ImGui::GetStyle().CircleTessellationMaxError);
    // Set even when the atlas is kept, since the default font belongs to each context's IO. It
    // must follow the fill, which clears the atlas and its old font pointers.
    io.FontDefault = font_for_size(static_cast<float>(fonts::body_size));
}

platform::FontAtlasPtr build_font_atlas(const std::optional<std::filesystem::path>& cache_file,
                                        std::span<const unsigned char> packed) {
    platform::FontAtlasPtr atlas(IM_NEW(ImFontAtlas)());
    // Uses the tessellation of a default style, as no context is needed here, while install_fonts
    // reads the current one. The value is part of the key, so atlases built with different values
    // are not mixed up.
    fill_atlas(*atlas, cache_file, packed, ImGuiStyle().CircleTessellationMaxError);
    return atlas;
}

// Writes the layout that restore_packed reads. The key must use the same tessellation as
// build_font_atlas, or it would describe another build.
std::string pack_font_atlas() {
    const float tessellation = ImGuiStyle().CircleTessellationMaxError;
    platform::FontAtlasPtr atlas = build_font_atlas(std::nullopt);
    const std::string saved = font_atlas::save(*atlas, atlas_key(tessellation));
    const std::uint64_t size = saved.size();
    // The worst-case compressed length, so the buffer has room for any result; compress2 replaces
    // it with the real length and the string is cut to that plus the 8 size bytes.
    uLongf packed_size = compressBound(static_cast<uLong>(saved.size()));
    std::string packed(sizeof size + packed_size, '\0');
    std::memcpy(packed.data(), &size, sizeof size);
    if (compress2(reinterpret_cast<Bytef*>(packed.data() + sizeof size), &packed_size,
                  reinterpret_cast<const Bytef*>(saved.data()), static_cast<uLong>(saved.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(sizeof size + packed_size);
    return packed;
}

// Baked sizes are whole numbers, which floats hold exactly, so plain equality finds the font. If
// the atlas has none of that size, ImGui's current font is returned instead.
ImFont* font_for_size(float pixels) {
    const float wanted = static_cast<float>(fonts::nearest_size(pixels));
    for (ImFont* font : ImGui::GetIO().Fonts->Fonts)
        if (font->FontSize == wanted) return font;
    return ImGui::GetFont();
}

ImFont* small_font() { return font_for_size(static_cast<float>(fonts::small_size)); }

ScopedFillVisuals::ScopedFillVisuals(Color fill, bool outline)
    : ScopedFillVisuals(fill_visuals(fill, outline)) {}

// Every colour goes through push, which counts it, so the destructor pops exactly as many as were
// pushed. ImGui's stacks are last in, first out: nested scopes must end in reverse order, and
// other pushes made inside must be popped before this one ends.
ScopedFillVisuals::ScopedFillVisuals(const FillVisuals& visuals) : visuals_(visuals) {
    auto push = [this](ImGuiCol slot, Color color) {
        ImGui::PushStyleColor(slot, to_imvec4(color));
        ++colors_;
    };
    push(ImGuiCol_Button, visuals.inactive_fill);
    push(ImGuiCol_ButtonHovered, visuals.hovered_fill);
    push(ImGuiCol_ButtonActive, visuals.pressed_fill);
    push(ImGuiCol_Header, visuals.selection_fill);
    push(ImGuiCol_HeaderHovered, visuals.hovered_fill);
    push(ImGuiCol_HeaderActive, visuals.pressed_fill);
    // ImGui has a single text slot for all widget states, so the hovered and pressed text colours
    // cannot be applied here.
    push(ImGuiCol_Text, visuals.inactive_text);
    push(ImGuiCol_Border, visuals.border.color);
    push(ImGuiCol_BorderShadow, Color::transparent());
    // A fill without outline has width 0, which removes the frame border even if the surrounding
    // style draws one.
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, visuals.border.width);
    ++vars_;
}

ScopedFillVisuals::~ScopedFillVisuals() {
    ImGui::PopStyleVar(vars_);
    ImGui::PopStyleColor(colors_);
}

}  // namespace qv::gui::theme

namespace qv::gui {

// Reads the fields that set_dark and apply_appearance write, so the tokens follow the latest theme
// and appearance each time it is called.
UiPalette UiPalette::for_ui() {
    const ShellContext& shell = shell_context();
    return for_memory(shell.memory, shell.dark);
}

}  // namespace qv::gui
