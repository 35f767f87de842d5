/*
 * Turns message ids into text for the calling thread. Catalogue texts are parsed into one bundle
 * per language, and a Localizer looks an id up in its primary bundle, then in the English one. The
 * free functions all go through one thread-local Localizer, which a language change replaces as a
 * whole. Parse errors, id conflicts, missing ids and formatting problems end up as log warnings,
 * not as failures for the caller.
 */
#include "gui/i18n/i18n.hpp"

#include "gui/i18n/catalog.hpp"
#include "gui/i18n/fluent.hpp"
#include "gui/logging/logging.hpp"

#include <spdlog/spdlog.h>

#include <vector>

namespace qv::i18n {
namespace {

const std::shared_ptr<spdlog::logger>& log() {
    thread_local const std::shared_ptr<spdlog::logger> logger = gui::logging::get("quillvane::i18n");
    return logger;
}

std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += "; ";
        out += item;
    }
    return out;
}

// A language identifier is 2 to 8 ASCII letters; anything else is undetermined.
std::string language_identifier(std::string_view code) {
    // Letters only, so a code with a region such as "pt-BR" becomes "und", which the bundle
    // formats with the English plural rules. "PL" passes and is lowered to "pl".
    bool ok = code.size() >= 2 && code.size() <= 8;
    for (char c : code) ok = ok && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    if (!ok) return "und";
    std::string id(code);
    for (char& c : id)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return id;
}

std::shared_ptr<const fluent::Bundle> build(Language language) {
    const LanguageCatalog& catalog = language_catalog(language);
    return std::make_shared<const fluent::Bundle>(load_bundle(catalog.code, catalog));
}

}  // namespace

fluent::Bundle load_bundle(std::string_view code, const LanguageCatalog& catalog) {
    fluent::Bundle bundle(language_identifier(code));
    // Order matters: the bundle keeps the first definition of an id, so an earlier resource wins
    // over a later one.
    for (std::string_view text : catalog.resources) {
        fluent::Resource resource = fluent::parse(text);
        if (!resource.errors.empty()) {
            std::vector<std::string> errors;
            for (const auto& e : resource.errors) errors.push_back(fluent::to_string(e));
            log()->warn("catalog {}: {}", code, join(errors));
        }
        // The resource is moved from here, so its errors have to be read before this call.
        const auto conflicts = bundle.add_resource(std::move(resource));
        if (!conflicts.empty()) log()->warn("catalog {}: {}", code, join(conflicts));
    }
    return bundle;
}

Localizer::Localizer(Language language) : language_(language) {
    // English gets no fallback, since it would be the same bundle twice; fallback_ then stays
    // null.
    if (language != Language::En) fallback_ = build(Language::En);
    primary_ = build(language);
}

Localizer::Localizer(Language language, std::shared_ptr<const fluent::Bundle> primary,
                     std::shared_ptr<const fluent::Bundle> fallback)
    : primary_(std::move(primary)), fallback_(std::move(fallback)), language_(language) {}

std::string Localizer::translate(std::string_view id, std::span<const TrArg> args) const {
    auto lookup = [&](const std::shared_ptr<const fluent::Bundle>& bundle) -> const fluent::Message* {
        if (!bundle) return nullptr;
        const fluent::Message* message = bundle->message(id);
        // A message with attributes only has no value to format, so it counts as missing and the
        // fallback gets its turn.
        return message && message->value ? message : nullptr;
    };
    // Tracks where the message was found, because formatting must use that bundle's language: an
    // English fallback text needs English plural rules even while Polish is current.
    const fluent::Bundle* bundle = primary_.get();
    const fluent::Message* message = lookup(primary_);
    if (!message) {
        bundle = fallback_.get();
        message = lookup(fallback_);
    }
    if (!message) {
        log()->warn("missing message {}", id);
        return std::string(id);
    }
    std::vector<fluent::Argument> arguments;
    arguments.reserve(args.size());
    for (const TrArg& a : args) {
        if (const auto* n = std::get_if<std::int64_t>(&a.value))
            arguments.push_back({a.name, *n});
        else
            arguments.push_back({a.name, std::get<std::string>(a.value)});
    }
    std::vector<std::string> errors;
    std::string text = bundle->format(*message->value, arguments, errors);
    if (!errors.empty()) log()->warn("message {}: {}", id, join(errors));
    return text;
}

Localizer& localizer() {
    thread_local Localizer state(Language::En);
    return state;
}

std::string tr(std::string_view id) { return localizer().translate(id); }

std::string tr_args(std::string_view id, std::span<const TrArg> args) {
    return localizer().translate(id, args);
}

std::string tr_args(std::string_view id, std::initializer_list<TrArg> args) {
    return localizer().translate(id, std::span<const TrArg>(args.begin(), args.size()));
}

void set_language(Language language) {
    Localizer& current = localizer();
    if (current.language() == language) return;
    // Built before the old state is replaced, so a failure leaves the current language intact.
    Localizer next(language);
    // Assigns in place, so references from localizer() stay valid, while a bundle reference taken
    // from primary() earlier may dangle.
    current = std::move(next);
}

}  // namespace qv::i18n
