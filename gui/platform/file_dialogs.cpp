/*
 * Shows an open or save dialog and blocks until it yields a path, a cancellation or the news that
 * nothing could show it. desktop_file_dialog tries the portal over D-Bus, where portal_call builds
 * the request and response_answer reads the signal that ends it, then falls back to a zenity child
 * process that prints the path. Unavailable is the outcome that lets the fallback run, so once the
 * portal has returned a request handle, later failures count as Cancelled and the user does not
 * face a second dialog.
 */
#include "gui/platform/file_dialogs.hpp"

#include "gui/logging/logging.hpp"
#include "gui/platform/portal_names.hpp"

#include <dbus/dbus.h>
#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; run_capture passes it on so the child inherits the
// environment.
extern char** environ;

namespace qv::gui::platform {
namespace {

constexpr const char* kChooserInterface = "org.freedesktop.portal.FileChooser";
constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";
// Upper bound on one blocking read in the portal loop, not a limit on how long the dialog may stay
// open.
constexpr int kWaitSliceMs = 250;

std::shared_ptr<spdlog::logger> log() { return logging::get("quillvane::platform::file_dialogs"); }

// ----- D-Bus -------------------------------------------------------------------------------

struct BusDeleter {
    // A private connection must be closed before its last reference is dropped; a shared one must
    // not be closed this way, so Bus may hold only private connections.
    void operator()(DBusConnection* bus) const {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
};
struct MessageDeleter {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Bus = std::unique_ptr<DBusConnection, BusDeleter>;
using Message = std::unique_ptr<DBusMessage, MessageDeleter>;

// Owns a DBusError from init to free. Copying is disabled because two copies would free the same
// strings.
class Error {
public:
    Error() { dbus_error_init(&error_); }
    ~Error() { dbus_error_free(&error_); }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    DBusError* get() { return &error_; }
    bool set() const { return dbus_error_is_set(&error_); }
    // The message is null while no error is set, so an empty string stands in to keep formatting
    // valid.
    const char* text() const { return error_.message ? error_.message : ""; }

private:
    DBusError error_;
};

void append_string(DBusMessageIter* iter, const std::string& text) {
    const char* value = text.c_str();
    // For strings libdbus wants the address of the char pointer, not the pointer itself, and
    // copies the text into the message.
    dbus_message_iter_append_basic(iter, DBUS_TYPE_STRING, &value);
}

// One filter as (sa(us)): its name and glob patterns (type 0).
void append_filter(DBusMessageIter* iter, const FileFilter& filter) {
    DBusMessageIter entry;
    // A struct's type follows from its contents, so the signature is null; the array below must
    // name its element type, which an empty array could not reveal.
    dbus_message_iter_open_container(iter, DBUS_TYPE_STRUCT, nullptr, &entry);
    append_string(&entry, filter.name);
    DBusMessageIter patterns;
    dbus_message_iter_open_container(&entry, DBUS_TYPE_ARRAY, "(us)", &patterns);
    for (const std::string& extension : filter.extensions) {
        DBusMessageIter pattern;
        dbus_message_iter_open_container(&patterns, DBUS_TYPE_STRUCT, nullptr, &pattern);
        const dbus_uint32_t glob = 0;
        dbus_message_iter_append_basic(&pattern, DBUS_TYPE_UINT32, &glob);
        // The extension is expected without its dot: png becomes *.png.
        append_string(&pattern, "*." + extension);
        // Containers close from the innermost outwards, and a parent iterator must not be appended
        // to while its child is open.
        dbus_message_iter_close_container(&patterns, &pattern);
    }
    dbus_message_iter_close_container(&entry, &patterns);
    dbus_message_iter_close_container(iter, &entry);
}

// Opens a dictionary entry {sv} with the key and a variant of `signature`.
struct Option {
    DBusMessageIter entry;
    DBusMessageIter value;
    DBusMessageIter* dict;
    Option(DBusMessageIter* dict_iter, const char* key, const char* signature) : dict(dict_iter) {
        dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &value);
    }
    // Closes the variant before the entry that holds it. An Option must therefore go out of scope
    // before the next one is opened on the same dictionary, or before that dictionary is closed,
    // which is why portal_call puts them in blocks.
    ~Option() {
        dbus_message_iter_close_container(&entry, &value);
        dbus_message_iter_close_container(dict, &entry);
    }
    Option(const Option&) = delete;
    Option& operator=(const Option&) = delete;
};

// Builds the SaveFile or OpenFile call: two strings, then a dictionary of options. Returns null
// when libdbus cannot allocate the message.
Message portal_call(const DialogRequest& request, const std::string& token) {
    Message call(dbus_message_new_method_call(kPortalService, kPortalPath, kChooserInterface,
                                              request.save ? "SaveFile" : "OpenFile"));
    if (!call) return nullptr;
    DBusMessageIter args;
    dbus_message_iter_init_append(call.get(), &args);
    append_string(&args, "");  // no parent window
    append_string(&args, "");  // no title
    DBusMessageIter dict;
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &dict);
    {
        Option option(&dict, "handle_token", "s");
        append_string(&option.value, token);
    }
    {
        Option option(&dict, "modal", "b");
        const dbus_bool_t yes = TRUE;
        dbus_message_iter_append_basic(&option.value, DBUS_TYPE_BOOLEAN, &yes);
    }
    if (!request.filter.extensions.empty()) {
        {
            // The portal takes a list of filters, so the single one is wrapped in an array;
            // current_filter then repeats the identical value to have it preselected.
            Option option(&dict, "filters", "a(sa(us))");
            DBusMessageIter filters;
            dbus_message_iter_open_container(&option.value, DBUS_TYPE_ARRAY, "(sa(us))", &filters);
            append_filter(&filters, request.filter);
            dbus_message_iter_close_container(&option.value, &filters);
        }
        Option option(&dict, "current_filter", "(sa(us))");
        append_filter(&option.value, request.filter);
    }
    // A default name is ignored for open dialogs.
    if (request.save && !request.default_name.empty()) {
        Option option(&dict, "current_name", "s");
        append_string(&option.value, request.default_name);
    }
    dbus_message_iter_close_container(&args, &dict);
    return call;
}

// The "uris" of a Response's results, the first one.
std::optional<std::string> first_uri(DBusMessageIter* results) {
    // Expects the iterator on the results dictionary; a missing argument reads as the invalid type
    // and also ends here.
    if (dbus_message_iter_get_arg_type(results) != DBUS_TYPE_ARRAY) return std::nullopt;
    DBusMessageIter entries;
    dbus_message_iter_recurse(results, &entries);
    while (dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY) {
        DBusMessageIter entry;
        dbus_message_iter_recurse(&entries, &entry);
        const char* key = nullptr;
        if (dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_STRING) {
            dbus_message_iter_get_basic(&entry, &key);
            // The key must be compared before dbus_message_iter_next, which moves the entry from
            // its key to its value.
            if (key && std::strcmp(key, "uris") == 0 && dbus_message_iter_next(&entry) &&
                dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_VARIANT) {
                DBusMessageIter variant;
                dbus_message_iter_recurse(&entry, &variant);
                if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) return std::nullopt;
                DBusMessageIter uris;
                dbus_message_iter_recurse(&variant, &uris);
                // An empty array has the invalid type at its first position, so no selection gives
                // no URI.
                if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) return std::nullopt;
                const char* uri = nullptr;
                dbus_message_iter_get_basic(&uris, &uri);
                // The text belongs to the message, so it is copied out before the message can be
                // released.
                return uri ? std::optional<std::string>(uri) : std::nullopt;
            }
        }
        dbus_message_iter_next(&entries);
    }
    return std::nullopt;
}

// The answer a Response signal carries.
DialogAnswer response_answer(DBusMessage* signal) {
    DBusMessageIter iter;
    if (!dbus_message_iter_init(signal, &iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_UINT32)
        return {DialogOutcome::Cancelled, {}};
    dbus_uint32_t response = 2;
    dbus_message_iter_get_basic(&iter, &response);
    // Zero is the portal's success code. Other codes cancel instead of reporting Unavailable,
    // which would make desktop_file_dialog open zenity after the user dismissed the portal's
    // dialog.
    if (response != 0) return {DialogOutcome::Cancelled, {}};
    dbus_message_iter_next(&iter);
    const auto uri = first_uri(&iter);
    if (!uri) return {DialogOutcome::Cancelled, {}};
    const auto path = file_uri_path(*uri);
    if (!path) {
        log()->warn("the file dialog gave {}, which is not a local file", *uri);
        return {DialogOutcome::Cancelled, {}};
    }
    return {DialogOutcome::Picked, *path};
}

// Whether the portal's name lost its owner (NameOwnerChanged with an empty new owner).
bool portal_went_away(DBusMessage* signal) {
    const char* name = nullptr;
    const char* old_owner = nullptr;
    const char* new_owner = nullptr;
    Error error;
    if (!dbus_message_get_args(signal, error.get(), DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING, &old_owner,
                               DBUS_TYPE_STRING, &new_owner, DBUS_TYPE_INVALID))
        return false;
    // A name that gains or changes its owner carries a non-empty new owner and does not count as
    // gone.
    return std::strcmp(name, kPortalService) == 0 && (!new_owner || !*new_owner);
}

// Gives 0 to 15 for a hexadecimal digit in either case and -1 for other characters, which
// file_uri_path takes as a bad escape.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ----- Processes -----------------------------------------------------------------------------

struct RunResult {
    bool started = false;
    int exit_status = -1;  // -1 when it did not exit normally
    std::string output;
};

// Runs `program` found on PATH with `args` (no shell), capturing its standard output.
RunResult run_capture(const std::string& program, const std::vector<std::string>& args) {
    RunResult result;
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end; the two original descriptors are
    // then closed in the child.
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
    std::string name = program;
    // argv needs writable char pointers, so the arguments are copied. Neither copy may change once
    // its pointers are taken, or argv would dangle.
    std::vector<std::string> owned = args;
    std::vector<char*> argv;
    argv.push_back(name.data());
    for (std::string& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp returns an error number directly instead of -1 with errno, hence the comparison
    // with zero.
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, otherwise the read loop would never see end of file.
    close(pipe_fds[1]);
    if (spawned != 0) {
        close(pipe_fds[0]);
        return result;
    }
    result.started = true;
    char buffer[4096];
    // The output is drained before waitpid: a child blocked on a full pipe could not exit while
    // the parent waited for it. A read interrupted by a signal is retried.
    for (;;) {
        const ssize_t got = read(pipe_fds[0], buffer, sizeof buffer);
        if (got > 0) {
            result.output.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipe_fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return result;
    }
    // A child killed by a signal leaves exit_status at -1, which zenity_file_dialog reports as
    // Unavailable.
    if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
    return result;
}

}  // namespace

std::optional<std::filesystem::path> file_uri_path(std::string_view uri) {
    constexpr std::string_view scheme = "file://";
    if (uri.size() < scheme.size()) return std::nullopt;
    for (std::size_t k = 0; k < scheme.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(uri[k])) != scheme[k]) return std::nullopt;
    uri.remove_prefix(scheme.size());
    const std::size_t slash = uri.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = uri.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    uri.remove_prefix(slash);
    std::string path;
    for (std::size_t k = 0; k < uri.size(); ++k) {
        // A literal ? or # starts the query or fragment and ends the path, while an escaped %3F is
        // decoded below and stays in the name.
        if (uri[k] == '?' || uri[k] == '#') break;
        if (uri[k] != '%') {
            path += uri[k];
            continue;
        }
        // Both digits must exist: in /a%2 the percent is at index 2 of 4 characters, and 2 + 2 >=
        // 4 rejects it.
        if (k + 2 >= uri.size()) return std::nullopt;
        const int hi = hex_digit(uri[k + 1]);
        const int lo = hex_digit(uri[k + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For %2F the digits are 2 and 15, giving 47, the slash character.
        const char c = static_cast<char>(hi * 16 + lo);
        // A zero byte would cut the path short wherever it is used as a C string.
        if (c == '\0') return std::nullopt;
        path += c;
        k += 2;
    }
    if (path.empty() || path.front() != '/') return std::nullopt;
    return std::filesystem::path(path);
}

DialogAnswer portal_file_dialog(const DialogRequest& request, const std::string& token) {
    const DialogAnswer unavailable{DialogOutcome::Unavailable, {}};
    // Without an address libdbus could try to launch a bus of its own, so the portal is given up
    // first.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) return unavailable;
    Error error;
    // A private connection keeps this loop from popping messages meant for other users of the
    // shared one, and lets Bus close it.
    Bus bus(dbus_bus_get_private(DBUS_BUS_SESSION, error.get()));
    if (!bus) return unavailable;
    // libdbus otherwise ends the whole process when a bus connection drops; here the loop below
    // handles that.
    dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
    // Subscribe before the call: the response may come before the call's reply.
    dbus_bus_add_match(
        bus.get(), "type='signal',interface='org.freedesktop.portal.Request',member='Response'", error.get());
    dbus_bus_add_match(bus.get(),
                       "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
                       "member='NameOwnerChanged',arg0='org.freedesktop.portal.Desktop'",
                       error.get());
    if (error.set()) return unavailable;
    const Message call = portal_call(request, token);
    if (!call) return unavailable;
    // Signals that arrive while this blocks stay queued on the connection, so an early Response is
    // found by the loop below.
    const Message reply(dbus_connection_send_with_reply_and_block(bus.get(), call.get(),
                                                                  DBUS_TIMEOUT_USE_DEFAULT, error.get()));
    if (!reply) {
        log()->debug("no file-chooser portal: {}", error.text());
        return unavailable;
    }
    const char* handle_text = nullptr;
    if (!dbus_message_get_args(reply.get(), error.get(), DBUS_TYPE_OBJECT_PATH, &handle_text,
                               DBUS_TYPE_INVALID))
        return unavailable;
    // Copied because the text belongs to the reply.
    const std::string handle = handle_text;
    for (;;) {
        // The queue is emptied before waiting, since the Response may already be in it. Message
        // releases each popped message at the end of its pass.
        while (DBusMessage* raw = dbus_connection_pop_message(bus.get())) {
            const Message message(raw);
            if (dbus_message_is_signal(raw, kRequestInterface, "Response")) {
                const char* path = dbus_message_get_path(raw);
                // The signal match covers Responses to other requests too; only the one on this
                // request's object path ends the wait.
                if (path && handle == path) return response_answer(raw);
            } else if (dbus_message_is_signal(raw, DBUS_INTERFACE_DBUS, "NameOwnerChanged") &&
                       portal_went_away(raw)) {
                log()->warn("the file-chooser portal went away during the dialog");
                return {DialogOutcome::Cancelled, {}};
            }
        }
        // Returns false only once the connection is closed; a slice that passes without traffic
        // just starts another round.
        if (!dbus_connection_read_write(bus.get(), kWaitSliceMs)) {
            log()->warn("the session bus closed during the file dialog");
            return {DialogOutcome::Cancelled, {}};
        }
    }
}

std::vector<std::string> zenity_arguments(const DialogRequest& request) {
    std::vector<std::string> args{"--file-selection"};
    if (request.save) {
        args.emplace_back("--save");
        args.emplace_back("--confirm-overwrite");
        if (!request.default_name.empty()) args.push_back("--filename=" + request.default_name);
    }
    if (!request.filter.extensions.empty()) {
        std::string patterns;
        for (const std::string& extension : request.filter.extensions) {
            if (!patterns.empty()) patterns += ' ';
            patterns += "*." + extension;
        }
        args.push_back("--file-filter=" + request.filter.name + " | " + patterns);
    }
    return args;
}

DialogAnswer zenity_file_dialog(const DialogRequest& request) {
    RunResult run = run_capture("zenity", zenity_arguments(request));
    if (!run.started) return {DialogOutcome::Unavailable, {}};
    if (run.exit_status == 1) return {DialogOutcome::Cancelled, {}};
    if (run.exit_status != 0) return {DialogOutcome::Unavailable, {}};
    // The line end zenity prints after the path is not part of the file name.
    while (!run.output.empty() && (run.output.back() == '\n' || run.output.back() == '\r'))
        run.output.pop_back();
    if (run.output.empty()) return {DialogOutcome::Cancelled, {}};
    return {DialogOutcome::Picked, std::filesystem::path(run.output)};
}

// Callers get only Picked or Cancelled: when both ways are unavailable, the result is turned into
// Cancelled after the warning.
DialogAnswer desktop_file_dialog(const DialogRequest& request, const std::string& token) {
    DialogAnswer answer = portal_file_dialog(request, token);
    if (answer.outcome != DialogOutcome::Unavailable) return answer;
    answer = zenity_file_dialog(request);
    if (answer.outcome != DialogOutcome::Unavailable) return answer;
    log()->warn("no file dialog: neither the desktop portal nor zenity answered");
    return {DialogOutcome::Cancelled, {}};
}

}  // namespace qv::gui::platform
