"""A desktop's settings portal that knows one setting, the appearance's
"contrast", answered as the portal answers Read: a variant in a variant.

Usage: fake_portal.py BUS_ADDRESS CONTRAST
Prints "ready" once it holds the portal's name on the bus.
"""

import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" direction="in"/>
      <arg type="s" direction="in"/>
      <arg type="v" direction="out"/>
    </method>
  </interface>
</node>
"""


def main():
    address, contrast = sys.argv[1], int(sys.argv[2])
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def call(_bus, _sender, _path, _interface, _method, parameters, invocation):
        if parameters.unpack() == ("org.freedesktop.appearance", "contrast"):
            inner = GLib.Variant("v", GLib.Variant("u", contrast))
            invocation.return_value(GLib.Variant("(v)", (inner,)))
        else:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "unknown")

    settings = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
    bus.register_object("/org/freedesktop/portal/desktop", settings, call, None, None)
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "RequestName", GLib.Variant("(su)", ("org.freedesktop.portal.Desktop", 4)),
                  None, Gio.DBusCallFlags.NONE, -1, None)
    print("ready", flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
