/*
 * Measures texts in the current font and cuts, wraps and draws them to fit a width. Single lines
 * are cut by shortened, on which fitted and the combo preview build; the widgets draw the short
 * form and then pass the full text to hover_whole. Hover texts are cut to the display's height
 * with wrapped_start, which follows the toolkit's own wrapping, while wrapped breaks between words
 * only.
 */
#include "gui/shell/ellipsis_ui.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace qv::gui::ellipsis {
namespace {

constexpr std::string_view kEllipsis = "…";
constexpr float kNarrowPadding = 3.0f;

float width_of(std::string_view text) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
}

}  // namespace

std::string shortened(std::string_view text, float width) {
    if (width_of(text) <= width) return std::string(text);
    const ImFont* font = ImGui::GetFont();
    const float scale = ImGui::GetFontSize() / font->FontSize;
    // Negative when the width is less than the "…" itself; the first letter then already fails the
    // test below and "…" stands alone. With a width of 50 and 8 for the "…", 42 remain: four
    // letters of 10 fit, the fifth would reach 50.
    const float room = width - width_of(kEllipsis);
    const char* s = text.data();
    const char* end = text.data() + text.size();
    float x = 0.0f;
    while (s < end) {
        unsigned int c = 0;
        const int bytes = ImTextCharFromUtf8(&c, s, end);
        if (bytes <= 0) break;
        const float advance = font->GetCharAdvance(static_cast<ImWchar>(c)) * scale;
        if (x + advance > room) break;
        x += advance;
        s += bytes;
    }
    std::string out(text.data(), s);
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
    out += kEllipsis;
    return out;
}

std::string fitted(std::string_view text, float width) {
    std::string shown = shortened(text, width);
    if (shown == kEllipsis) shown.clear();
    return shown;
}

// Asks about the toolkit's last item, so it has to be called right after the item that shows the
// short text.
void hover_whole(std::string_view whole, std::string_view shown) {
    if (whole == shown || !ImGui::IsItemHovered()) return;
    ImGui::BeginTooltip();
    const float wrap = ImGui::GetFontSize() * 30.0f;
    // Cut with the same wrap width that is pushed below, so the lines counted here match the lines
    // the tooltip draws.
    const std::string text = wrapped_for_display(whole, wrap);
    ImGui::PushTextWrapPos(wrap);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

std::string_view wrapped_start(const ImFont& font, float size, std::string_view text, float wrap, int lines) {
    const float scale = size / font.FontSize;
    const char* s = text.data();
    const char* end = s + text.size();
    for (int line = 0; s < end && line < lines; ++line) {
        const char* eol = font.CalcWordWrapPositionA(scale, s, end, wrap);
        const auto* line_break =
            static_cast<const char*>(std::memchr(s, '\n', static_cast<std::size_t>(end - s)));
        // The wrap position may lie beyond a line break in the text; the line ends at whichever
        // comes first.
        if (line_break && line_break < eol) eol = line_break;
        // At least one letter a line, as the toolkit draws it.
        if (eol == s && eol != line_break) {
            unsigned int c = 0;
            const int bytes = ImTextCharFromUtf8(&c, s, end);
            // Moving on by at least one byte keeps the loop from standing still on a width too
            // small for any letter.
            eol = s + std::max(bytes, 1);
        }
        s = eol;
        // Blanks after a wrap, and one line break, start no line of their own.
        while (s < end && (*s == ' ' || *s == '\t')) ++s;
        if (s < end && *s == '\n') ++s;
    }
    // The blanks and line break skipped after the last line are part of the result, so its size is
    // the offset at which the next line starts, and equals the text's size when everything fitted.
    return {text.data(), static_cast<std::size_t>(s - text.data())};
}

std::string wrapped_for_display(std::string_view text, float wrap, float share) {
    const float line = ImGui::GetTextLineHeightWithSpacing();
    const float height = ImGui::GetIO().DisplaySize.y * std::clamp(share, 0.0f, 1.0f);
    // A display 720 high with lines of 18 holds 40: up to 39 are kept whole below and the 40th is
    // shortened. At least one line is shown, however small the share.
    const int lines = std::max(1, static_cast<int>(height / std::max(line, 1.0f)));
    const std::string_view start = wrapped_start(*ImGui::GetFont(), ImGui::GetFontSize(), text, wrap, lines);
    if (start.size() == text.size()) return std::string(text);
    // The last line keeps room for the "…".
    const std::string_view kept =
        wrapped_start(*ImGui::GetFont(), ImGui::GetFontSize(), text, wrap, lines - 1);
    std::string out(kept);
    const std::string_view rest = text.substr(kept.size());
    out += shortened(wrapped_start(*ImGui::GetFont(), ImGui::GetFontSize(), rest, wrap, 1), wrap);
    // The last line may fit whole and so come back without a "…", although more text follows; it
    // is added here. The "…" is three bytes in UTF-8, and the size test makes sure that those
    // bytes belong to the last line and not to the kept ones.
    if (out.size() < kept.size() + 3 || out.compare(out.size() - 3, 3, kEllipsis) != 0) out += kEllipsis;
    return out;
}

float room() {
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    if (window && (window->Flags & ImGuiWindowFlags_AlwaysAutoResize) != 0)
        return std::numeric_limits<float>::max();
    return ImGui::GetContentRegionAvail().x;
}

bool text(std::string_view text, float width) {
    const std::string shown = fitted(text, width > 0.0f ? width : room());
    ImGui::TextUnformatted(shown.data(), shown.data() + shown.size());
    hover_whole(text, shown);
    return shown != text;
}

std::string combo_preview(std::string_view text, float combo_width) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // The arrow button is as wide as the frame is high: a box of 120 with a frame height of 20 and
    // padding of 4 leaves 92.
    return shortened(text, combo_width - ImGui::GetFrameHeight() - 2.0f * style.FramePadding.x);
}

std::optional<std::string> wrapped_lines(std::string_view text, float width) {
    // Unrounded widths, as the toolkit sums them when it wraps.
    const ImFont* font = ImGui::GetFont();
    auto raw_width = [&](std::string_view piece) {
        return font
            ->CalcTextSizeA(ImGui::GetFontSize(), FLT_MAX, 0.0f, piece.data(), piece.data() + piece.size())
            .x;
    };
    std::string out;
    out.reserve(text.size() + 8);
    float line = 0.0f;
    const float blank = raw_width(" ");
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        // Blanks in a row, or one at the end, give empty words, which add nothing, so runs of
        // blanks shrink to one.
        const std::string_view word = text.substr(start, end - start);
        const float w = raw_width(word);
        if (w > width) return std::nullopt;
        if (!word.empty()) {
            // With a width of 100, blanks of 4 and words of 40, the second word brings the line to
            // 84; the third would need 128 and starts a new line.
            if (line > 0.0f && line + blank + w > width) {
                out += '\n';
                line = 0.0f;
            } else if (line > 0.0f) {
                out += ' ';
                line += blank;
            }
            out += word;
            line += w;
        }
        if (end < text.size() && text[end] == '\n') {
            out += '\n';
            line = 0.0f;
        }
        start = end + 1;
    }
    return out;
}

bool wrapped(std::string_view text) {
    const float width = room();
    const std::optional<std::string> lines = wrapped_lines(text, width);
    // The namespace is spelled out because the parameter hides the function of the same name.
    if (!lines) return ellipsis::text(text, width);
    ImGui::TextUnformatted(lines->data(), lines->data() + lines->size());
    return false;
}

bool checkbox(std::string_view label, bool* value) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const std::string shown = fitted(label, room() - ImGui::GetFrameHeight() - style.ItemInnerSpacing.x);
    // What follows "##" is not drawn but counts towards the id, so two labels shortened to the
    // same text remain separate widgets.
    const std::string id = shown + "##" + std::string(label);
    const bool clicked = ImGui::Checkbox(id.c_str(), value);
    hover_whole(label, shown);
    return clicked;
}

bool begin_combo(const char* id, const std::string& preview, int flags) {
    const float width = ImGui::CalcItemWidth();
    std::string shown = combo_preview(preview, width);
    // Too narrow for any of the preview beside the arrow: the box drops its arrow and most of
    // its padding.
    const bool narrow = shown == kEllipsis && !preview.empty();
    if (narrow) {
        flags |= ImGuiComboFlags_NoArrowButton;
        const ImVec2 padding = ImGui::GetStyle().FramePadding;
        shown = fitted(preview, width - 2.0f * kNarrowPadding);
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                            ImVec2(std::min(padding.x, kNarrowPadding), padding.y));
    }
    const bool open = ImGui::BeginCombo(id, shown.c_str(), flags);
    // Popped before returning, so that the list's own items are drawn with the usual padding.
    if (narrow) ImGui::PopStyleVar();
    // Once open, the current window is the popup and the last item is no longer the box.
    if (!open) hover_whole(preview, shown);
    return open;
}

}  // namespace qv::gui::ellipsis
