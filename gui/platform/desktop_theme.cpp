/*
 * Keeps a dark or light preference current over a private D-Bus connection. The constructor reads
 * the setting once with a blocking call and then subscribes to its changes; poll_prefers_dark
 * later takes the queued signals and updates the same flag. When there is no connection the flag
 * stays at light, and when a later step fails it keeps its last value.
 */
#include "gui/platform/desktop_theme.hpp"
#include "gui/platform/portal_names.hpp"

#include <dbus/dbus.h>

#include <cstdlib>
#include <cstring>

namespace qv::gui::platform {
namespace {

constexpr const char* kSettingsInterface = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";
constexpr const char* kKey = "color-scheme";
// Bounds how long construction can block on a portal that does not answer.
constexpr int kReadTimeoutMs = 500;

// The portal wraps the value in one or two variants.
std::optional<std::uint32_t> read_scheme(DBusMessageIter* iter) {
    // Up to three nested variants are unwrapped, since the fourth pass must find the number
    // itself. A value 1 inside two variants takes two passes to unwrap and is returned on the
    // third.
    for (int depth = 0; depth < 4; ++depth) {
        const int type = dbus_message_iter_get_arg_type(iter);
        if (type == DBUS_TYPE_VARIANT) {
            DBusMessageIter inner;
            // The caller's own iterator is moved into the variant, so it no longer stands at the
            // outer argument afterwards.
            dbus_message_iter_recurse(iter, &inner);
            *iter = inner;
            continue;
        }
        if (type == DBUS_TYPE_UINT32) {
            dbus_uint32_t value = 0;
            dbus_message_iter_get_basic(iter, &value);
            return value;
        }
        if (type == DBUS_TYPE_INT32) {
            dbus_int32_t value = 0;
            dbus_message_iter_get_basic(iter, &value);
            // A negative number falls through to no value, which counts as not dark.
            if (value >= 0) return static_cast<std::uint32_t>(value);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool next_string_is(DBusMessageIter* iter, const char* expected) {
    if (dbus_message_iter_get_arg_type(iter) != DBUS_TYPE_STRING) return false;
    const char* text = nullptr;
    // The pointer refers to memory inside the message: it is not freed here and is valid only as
    // long as the message.
    dbus_message_iter_get_basic(iter, &text);
    // A match also steps to the next argument, so calls can be chained. A matching string with
    // nothing after it returns false, as the value is still to come.
    return text && std::strcmp(text, expected) == 0 && dbus_message_iter_next(iter);
}

}  // namespace

bool color_scheme_is_dark(std::optional<std::uint32_t> value) { return value && *value == 1; }

struct DesktopTheme::Connection {
    DBusConnection* bus = nullptr;
    ~Connection() {
        if (!bus) return;
        // libdbus requires a private connection to be closed before its last reference is dropped.
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
};

DesktopTheme::DesktopTheme() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) return;
    DBusError error;
    dbus_error_init(&error);
    // A private connection keeps closing it and popping its messages from affecting other users of
    // the shared session connection in this process.
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus) {
        dbus_error_free(&error);
        return;
    }
    // libdbus would otherwise end the whole process when the session bus goes away.
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    connection_ = std::make_unique<Connection>();
    connection_->bus = bus;

    DBusMessage* call = dbus_message_new_method_call(kPortalService, kPortalPath, kSettingsInterface, "Read");
    if (call) {
        // The append call takes the address of a char pointer for each string, hence the local
        // copies.
        const char* ns = kNamespace;
        const char* key = kKey;
        dbus_message_append_args(call, DBUS_TYPE_STRING, &ns, DBUS_TYPE_STRING, &key, DBUS_TYPE_INVALID);
        DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kReadTimeoutMs, &error);
        dbus_message_unref(call);
        if (reply) {
            DBusMessageIter iter;
            if (dbus_message_iter_init(reply, &iter)) dark_ = color_scheme_is_dark(read_scheme(&iter));
            dbus_message_unref(reply);
        }
        // Freeing also resets the error to its initial state, which lets the next call use it
        // again.
        dbus_error_free(&error);
    }
    // The argument filters make the bus deliver this signal only for the one setting, not for
    // every portal change.
    dbus_bus_add_match(bus,
                       "type='signal',interface='org.freedesktop.portal.Settings',member='SettingChanged',"
                       "arg0='org.freedesktop.appearance',arg1='color-scheme'",
                       &error);
    dbus_error_free(&error);
}

DesktopTheme::~DesktopTheme() = default;

bool DesktopTheme::poll_prefers_dark() {
    if (!connection_) return dark_;
    DBusConnection* bus = connection_->bus;
    // A timeout of 0 handles only what is ready now. Once the connection is lost this returns
    // false and the last known preference stands.
    if (!dbus_connection_read_write(bus, 0)) return dark_;
    while (DBusMessage* message = dbus_connection_pop_message(bus)) {
        if (dbus_message_is_signal(message, kSettingsInterface, "SettingChanged")) {
            DBusMessageIter iter;
            // The signal carries namespace, key and value in that order; the two checks leave the
            // iterator at the value. With several changes queued, the last one wins.
            if (dbus_message_iter_init(message, &iter) && next_string_is(&iter, kNamespace) &&
                next_string_is(&iter, kKey))
                dark_ = color_scheme_is_dark(read_scheme(&iter));
        }
        // A popped message belongs to this loop, so it is released whether or not it matched.
        dbus_message_unref(message);
    }
    return dark_;
}

}  // namespace qv::gui::platform
