// A stand-in for the desktop's notification service, for tests: it owns
// org.freedesktop.Notifications on the session bus and writes one line per notification it is
// given, "NOTIFY<TAB>app<TAB>summary<TAB>body<TAB>desktop-entry", to stdout. It prints "READY" once
// it owns the name and exits after --count N notifications (or when the bus goes).

#include <gio/gio.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// GDBus checks incoming calls against this XML once the object is registered, so OnCall sees only
// these four methods, with arguments of the types listed. The format strings in OnCall must change
// together with it.
constexpr const char* INTROSPECTION = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/>
    </method>
  </interface>
</node>)";

// Global because the callbacks must quit it. They run on the main thread from this loop, so the
// counters below need no lock.
GMainLoop* loop = nullptr;
int wanted = 1;
unsigned received = 0;

// Answers one method call. The last branch can only be Notify, since the other three names in the
// XML are tested first.
void OnCall(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* parameters,
            GDBusMethodInvocation* invocation, void*) {
  if (std::strcmp(method, "GetCapabilities") == 0) {
    const char* caps[] = {"body", "sound", nullptr};
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
  } else if (std::strcmp(method, "GetServerInformation") == 0) {
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "fake", "inkleap-tests", "1", "1.2"));
  } else if (std::strcmp(method, "CloseNotification") == 0) {
    // A null value sends an empty reply, which fits a method with no out arguments.
    g_dbus_method_invocation_return_value(invocation, nullptr);
  } else {
    const char* app = nullptr;
    const char* summary = nullptr;
    const char* body = nullptr;
    guint32 replaces = 0;
    const char* icon = nullptr;
    GVariant* actions = nullptr;
    GVariant* hints = nullptr;
    gint32 timeout = 0;
    // The "&s" strings are borrowed from parameters, while the "@" values are new references that
    // must be released below.
    g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints,
                  &timeout);
    // Stays empty when the hint is absent or not a string, because a failed lookup leaves it
    // untouched. A found string points into hints, so hints is released only after printing.
    const char* entry = "";
    g_variant_lookup(hints, "desktop-entry", "&s", &entry);
    std::printf("NOTIFY\t%s\t%s\t%s\t%s\n", app, summary, body, entry);
    // Output to a pipe is buffered, so without the flush a waiting test would not see the line
    // yet.
    std::fflush(stdout);
    g_variant_unref(actions);
    g_variant_unref(hints);
    // Replying gives up the invocation, which owns the borrowed strings, so this follows the
    // printing. The count doubles as the notification id: 1 for the first, 2 for the second.
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", ++received));
    if (static_cast<int>(received) >= wanted) g_main_loop_quit(loop);
  }
}

const GDBusInterfaceVTable VTABLE = {OnCall, nullptr, nullptr, {nullptr}};

// Runs before the name is requested, so the object can already answer when OnName prints READY.
void OnBus(GDBusConnection* connection, const char*, void* data) {
  auto* node = static_cast<GDBusNodeInfo*>(data);
  g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", node->interfaces[0], &VTABLE,
                                    nullptr, nullptr, nullptr);
}

void OnName(GDBusConnection*, const char*, void*) {
  std::printf("READY\n");
  std::fflush(stdout);
}

// Also called when no bus connection can be made, so main does not wait forever.
void OnLost(GDBusConnection*, const char*, void*) { g_main_loop_quit(loop); }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--count") == 0) wanted = std::atoi(argv[2]);
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(INTROSPECTION, nullptr);
  loop = g_main_loop_new(nullptr, FALSE);
  const guint owner = g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
                                     OnBus, OnName, OnLost, node, nullptr);
  g_main_loop_run(loop);
  g_bus_unown_name(owner);
  g_main_loop_unref(loop);
  g_dbus_node_info_unref(node);
  // Losing the bus early gives 1: with --count 3 and two notifications received, the run fails.
  return received >= static_cast<unsigned>(wanted) ? 0 : 1;
}
