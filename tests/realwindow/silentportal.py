#!/usr/bin/python3
"""A desktop portal that takes the name on the session bus and never answers
a request for a mail, as a portal that hangs does."""

from gi.repository import Gio, GLib

INTERFACE = """<node>
  <interface name="org.freedesktop.portal.Email">
    <method name="ComposeEmail">
      <arg type="s" direction="in"/>
      <arg type="a{sv}" direction="in"/>
      <arg type="o" direction="out"/>
    </method>
  </interface>
</node>"""

waiting = []  # the requests it never answers, kept so that none is answered by being dropped


def on_call(_connection, _sender, _path, _interface, _method, _parameters, invocation):
    waiting.append(invocation)


def on_bus(connection, _name):
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    connection.register_object("/org/freedesktop/portal/desktop", node.interfaces[0], on_call, None, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                 on_bus, None, None)
GLib.MainLoop().run()
