// Program entry: logging, the start line, the optional project path, then the window.

#include "gui/app/app_ui.hpp"
#include "gui/i18n/language.hpp"
#include "gui/logging/logging.hpp"
#include "gui/platform/window.hpp"
#include "gui/shell/app_icon.hpp"
#include "gui/shell/font_cache.hpp"
#include "gui/shell/theme_ui.hpp"

#include "core/memory/release_pages.hpp"
#include "core/version.hpp"
#include "fem/allocator.hpp"

#include <spdlog/spdlog.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>  // defines __GLIBC__ with glibc
#include <filesystem>
#include <optional>
#include <span>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The font atlas packed at build time.
extern "C" const unsigned char qv_packed_font_atlas[];
extern "C" const unsigned long long qv_packed_font_atlas_size;

int main(int argc, char** argv) {
    // A write past the file-size limit (ulimit -f) then fails with EFBIG, which every save and
    // export reports, keeping the old file; by default the signal would end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    qv::memory::keep_freed_memory();
#if defined(__GLIBC__)
    // One heap for every thread: what the solver thread frees after an automatic analysis then
    // serves the next one on the UI thread (Solve), instead of each keeping a heap of that size.
    (void)mallopt(M_ARENA_MAX, 1);
#endif
    qv::gui::logging::setup();
    qv::gui::logging::get("quillvane")->info("starting {}", qv::kProgramAndVersion);

    // The first argument is a project path as raw bytes (no options, no UTF-8 requirement); the
    // rest are ignored.
    qv::gui::StartOptions start;
    if (argc > 1) start.project_path = std::filesystem::path(argv[1]);

    qv::gui::WindowOptions options;
    // The empty icon when decoding fails (the decoder has logged why).
    const auto icon = qv::gui::app_icon::decode_app_icon();
    options.icon.width = static_cast<int>(icon->width);
    options.icon.height = static_cast<int>(icon->height);
    options.icon.rgba = icon->rgba;
    // The fonts are unpacked from the atlas packed at build time (else read from the cache an
    // earlier run wrote, or built) while the window opens.
    options.font_atlas = [] {
        const std::span packed(qv_packed_font_atlas, static_cast<std::size_t>(qv_packed_font_atlas_size));
        auto atlas = qv::gui::theme::build_font_atlas(qv::gui::fonts::cache_path(), packed);
        // Read once: its pages leave memory (they would be read from the program file again).
        qv::memory::release_pages(packed.data(), packed.size());
        return atlas;
    };
    auto result = qv::gui::run_window(options, [start = std::move(start)]() mutable {
        start.settings_path = qv::settings::settings_path();
        start.system_language = qv::i18n::detect_system_language();
        return qv::gui::make_application(std::move(start));
    });
    if (!result) {
        std::fprintf(stderr, "Error: %s\n", result.error().c_str());
        return 1;
    }
    return 0;
}
