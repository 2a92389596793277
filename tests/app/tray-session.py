#!/usr/bin/python3
"""vexil-config --tray as a desktop session meets it, on a private session bus and a virtual X server.

Stand-ins for the desktop's services (python3-dbusmock): a notification server that records every Notify
call, and a StatusNotifierWatcher with a host registered, which records the icon registering itself. The
real program runs against the simulated mouse (its memory in a file this script reads), and the icon's menu
is read and clicked over D-Bus (com.canonical.dbusmenu), as a panel does. Never the desktop's own bus.

Usage: tray-session.py PATH/TO/vexil-config PATH/TO/vexilctl
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

import ctypes
import ctypes.util

import dbus

APP, CTL = sys.argv[1], sys.argv[2]
TITLE = "Morvane Vexil 8k v2 Configuration Tool"
MOCK_IFACE = "org.freedesktop.DBus.Mock"
WATCHER = "org.kde.StatusNotifierWatcher"
MENU_IFACE = "com.canonical.dbusmenu"
ACTIVE_STAGE_OFFSET = 13
SANITIZER_EXIT = "exitcode=86"

failures = []
work = tempfile.mkdtemp(prefix="vexil-tray-")
children = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def wait_for(predicate, seconds=20.0, step=0.05):
    """Polls until predicate() is true; the bound only keeps a broken run from hanging."""
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(step)


def spawn(argv, env, name):
    log = open(os.path.join(work, name + ".log"), "w")
    process = subprocess.Popen(argv, env=env, stdout=log, stderr=subprocess.STDOUT)
    children.append(process)
    return process


def log_of(name):
    path = os.path.join(work, name + ".log")
    return open(path).read() if os.path.exists(path) else ""


def finish():
    for process in reversed(children):
        if process.poll() is None:
            process.kill()
            process.wait()
    if failures:
        for name in ("app", "late", "second", "dbus", "notifications", "watcher", "watcher2", "xvfb"):
            text = log_of(name)
            if text:
                print("--- last lines of %s.log:" % name, file=sys.stderr)
                print("\n".join(text.splitlines()[-25:]), file=sys.stderr)
        print("FAILED: %d check(s)" % len(failures), file=sys.stderr)
    subprocess.run(["rm", "-rf", work])
    sys.exit(1 if failures else 0)


def start_bus(env):
    # A bus of our own with no service directory: nothing on it is started behind the test's back.
    config = os.path.join(work, "bus.conf")
    with open(config, "w") as f:
        f.write("""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""" % work)
    daemon = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address=1", "--config-file=" + config],
                              stdout=subprocess.PIPE, stderr=open(os.path.join(work, "dbus.log"), "w"), text=True)
    children.append(daemon)
    address = daemon.stdout.readline().strip()
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    return dbus.bus.BusConnection(address)


def start_xvfb(env):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write], stdout=open(os.path.join(work, "xvfb.log"), "w"),
                            stderr=subprocess.STDOUT)
    children.append(xvfb)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    env["DISPLAY"] = ":" + number.decode().strip()


def owned(bus, name):
    try:
        return bus.name_has_owner(name)
    except dbus.DBusException:
        return False


def mock_calls(bus, service, path, method):
    try:
        mock = dbus.Interface(bus.get_object(service, path), MOCK_IFACE)
        return [c for c in mock.GetCalls() if str(c[1]) == method]
    except dbus.DBusException:
        return []


def layout_items(bus, service, path):
    """Every item of the menu, depth first: (id, properties) with plain Python values."""
    menu = dbus.Interface(bus.get_object(service, path), MENU_IFACE)
    menu.AboutToShow(0)
    _, root = menu.GetLayout(0, -1, [])
    items = []

    def walk(node):
        ident, props, children_ = node
        items.append((int(ident), {str(k): v for k, v in props.items()}))
        for child in children_:
            walk(child)

    walk(root)
    return menu, items[1:]


def find_item(items, label):
    for ident, props in items:
        if str(props.get("label", "")).replace("_", "") == label:
            return ident, props
    return None, None


def ended(process, seconds=20):
    """The exit code, or None when the process is still running after the bound."""
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return None


def visible_windows(env, name):
    """The ids of the mapped windows of that exact title, polled until there is one (or the bound passes)."""
    def search():
        run = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % name], env=env,
                             capture_output=True, text=True, timeout=10)
        return run.stdout.split()
    return wait_for(search) or []


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def close_window(env, window):
    """What a window manager's close button sends: WM_DELETE_WINDOW (there is no window manager here)."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(env["DISPLAY"].encode())
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = int(window)
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def click(menu, ident):
    menu.Event(ident, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))


def active_stage(memory):
    with open(memory, "rb") as f:
        return f.read()[ACTIVE_STAGE_OFFSET]


def notify_summaries(bus):
    return [(int(c[2][1]), str(c[2][3])) for c in mock_calls(bus, "org.freedesktop.Notifications",
                                                             "/org/freedesktop/Notifications", "Notify")]


def main():
    env = dict(os.environ)
    for name in ("WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "DESKTOP_STARTUP_ID",
                 "XDG_ACTIVATION_TOKEN"):
        env.pop(name, None)
    runtime = os.path.join(work, "run")
    os.mkdir(runtime, 0o700)
    env.update({"XDG_RUNTIME_DIR": runtime, "XDG_CONFIG_HOME": os.path.join(work, "config"),
                "QT_QPA_PLATFORM": "xcb", "QT_ACCESSIBILITY": "0", "NO_AT_BRIDGE": "1"})
    for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
        env[name] = (env[name] + ":" if env.get(name) else "") + SANITIZER_EXIT
    start_xvfb(env)
    bus = start_bus(env)

    spawn(["/usr/bin/python3", "-m", "dbusmock", "--template", "notification_daemon"], env, "notifications")
    spawn(["/usr/bin/python3", "-m", "dbusmock", WATCHER, "/StatusNotifierWatcher", WATCHER], env, "watcher")
    if not check(wait_for(lambda: owned(bus, "org.freedesktop.Notifications") and owned(bus, WATCHER)),
                 "the stand-ins are on the private bus"):
        return
    watcher = dbus.Interface(bus.get_object(WATCHER, "/StatusNotifierWatcher"), MOCK_IFACE)
    watcher.AddMethod(WATCHER, "RegisterStatusNotifierItem", "s", "", "")
    watcher.AddMethod(WATCHER, "RegisterStatusNotifierHost", "s", "", "")
    watcher.AddProperties(WATCHER, {"IsStatusNotifierHostRegistered": True, "ProtocolVersion": dbus.Int32(0),
                                    "RegisteredStatusNotifierItems": dbus.Array([], signature="s")})

    # A profile to find in the menu: the factory settings at 1000Hz, saved before the tray copy starts.
    memory = os.path.join(work, "mouse.bin")
    for args in (["set", "pollingRate=1000"], ["profile", "save", "Game"], ["set", "pollingRate=8000"]):
        run = subprocess.run([CTL, "--simulate=" + memory] + args, env=env, capture_output=True, text=True)
        check(run.returncode == 0, "vexilctl " + " ".join(args) + (": " + run.stderr.strip() if run.stderr else ""))

    started = time.monotonic()
    app = spawn([APP, "--tray", "--simulate=" + memory], env, "app")
    registered = wait_for(lambda: mock_calls(bus, WATCHER, "/StatusNotifierWatcher", "RegisterStatusNotifierItem"))
    if not check(bool(registered), "the icon registers with the StatusNotifierWatcher"):
        return
    print("     registered after %.0f ms" % ((time.monotonic() - started) * 1000))
    service = str(registered[0][2][0])
    # Qt passes its bus name; a path-qualified form ("name/path") is allowed by the protocol too.
    item_path = "/StatusNotifierItem"
    if "/" in service:
        service, item_path = service.split("/", 1)[0], "/" + service.split("/", 1)[1]
    item = dbus.Interface(bus.get_object(service, item_path), "org.freedesktop.DBus.Properties")
    tooltip = item.Get("org.kde.StatusNotifierItem", "ToolTip")
    check("CPI 2: 800 x 800, 8000Hz" in (str(tooltip[2]), str(tooltip[3])),
          "the tooltip says the stage and the rate: %r" % ([str(tooltip[2]), str(tooltip[3])],))
    check(int(item.Get("org.kde.StatusNotifierItem", "IconPixmap") and 1 or 0) == 1 or
          bool(item.Get("org.kde.StatusNotifierItem", "IconName")), "the item carries an icon")
    menu_path = str(item.Get("org.kde.StatusNotifierItem", "Menu"))

    menu, items = layout_items(bus, service, menu_path)
    labels = [str(p.get("label", "")).replace("_", "") for _, p in items if p.get("type") != "separator"]
    print("     menu: %s" % labels)
    expected = ["CPI 1: 400 x 400", "CPI 2: 800 x 800", "CPI 3: 1600 x 1600", "CPI 4: 3200 x 3200",
                "125Hz", "250Hz", "500Hz", "1000Hz", "2000Hz", "4000Hz", "8000Hz", "Game",
                "Open configuration", "Show changes as notifications", "Start at login", "Quit"]
    check(all(label in labels for label in expected), "the menu lists the stages, the rates and the profile")
    _, stage2 = find_item(items, "CPI 2: 800 x 800")
    _, rate = find_item(items, "8000Hz")
    check(stage2 is not None and int(stage2.get("toggle-state", 0)) == 1, "the active stage is ticked")
    check(rate is not None and int(rate.get("toggle-state", 0)) == 1, "the mouse's rate is ticked")

    # A stage chosen in the menu goes to the mouse at once.
    ident, _ = find_item(items, "CPI 3: 1600 x 1600")
    click(menu, ident)
    check(wait_for(lambda: active_stage(memory) == 2), "choosing CPI 3 in the menu writes it to the mouse")
    check(wait_for(lambda: any(s == "CPI 3: 1600 x 1600" for _, s in notify_summaries(bus))),
          "choosing it gives a notification")

    # The mouse's own CPI button, pressed on the simulated mouse's window.
    window = visible_windows(env, "Simulated mouse")
    if check(bool(window), "the simulated mouse's window is shown"):
        for expected_summary in ("CPI 4: 3200 x 3200", "CPI 1: 400 x 400"):
            before = len(notify_summaries(bus))
            # Tab from the plug button to the CPI button, and press it.
            subprocess.run(["xdotool", "windowfocus", "--sync", window[0], "key", "--window", window[0], "Tab",
                            "space", "shift+Tab"], env=env, timeout=20)
            got = wait_for(lambda: len(notify_summaries(bus)) > before and notify_summaries(bus)[before:])
            check(bool(got) and [s for _, s in got] == [expected_summary],
                  "the CPI button gives one notification %r: %r" % (expected_summary, got))
    calls = notify_summaries(bus)
    first_id = 1  # the stand-in numbers its notifications from 1
    check(len(calls) >= 2 and calls[0][0] == 0 and all(replaces == first_id for replaces, _ in calls[1:]),
          "each later notification replaces the first: %r" % (calls,))
    hints = mock_calls(bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "Notify")
    if hints:
        h = hints[-1][2][6]
        check(int(h.get("urgency", -1)) == 0 and bool(h.get("transient", False)),
              "notifications are transient, of low urgency")

    # The tooltip follows.
    tooltip = item.Get("org.kde.StatusNotifierItem", "ToolTip")
    check("CPI 1: 400 x 400, 8000Hz" in (str(tooltip[2]), str(tooltip[3])), "the tooltip follows the stage")

    # "Start at login" writes a valid autostart entry, and removes it again.
    entry = os.path.join(env["XDG_CONFIG_HOME"], "autostart", "io.github.vexil8k.VexilConfig.desktop")
    menu, items = layout_items(bus, service, menu_path)
    ident, _ = find_item(items, "Start at login")
    click(menu, ident)
    if check(wait_for(lambda: os.path.exists(entry)), "'Start at login' writes the autostart entry"):
        valid = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        check(valid.returncode == 0 and not valid.stdout.strip(), "it passes desktop-file-validate " + valid.stdout)
        check("--tray" in open(entry).read(), "it starts the tray copy")
    menu, items = layout_items(bus, service, menu_path)
    ident, props = find_item(items, "Start at login")
    check(int(props.get("toggle-state", 0)) == 1, "'Start at login' is ticked")
    click(menu, ident)
    check(wait_for(lambda: not os.path.exists(entry)), "unticking it removes the entry")

    # A second copy brings the tray copy's window forward and ends.
    started = time.monotonic()
    second = subprocess.run([APP], env=env, stdout=open(os.path.join(work, "second.log"), "w"),
                            stderr=subprocess.STDOUT, timeout=30)
    took = (time.monotonic() - started) * 1000
    check(second.returncode == 0, "a second vexil-config ends with 0 (%.0f ms)" % took)
    shown = visible_windows(env, TITLE)
    check(bool(shown), "the tray copy's window is shown")
    check(app.poll() is None, "the tray copy runs on")
    # Closing that window closes the window only: the copy and its icon stay.
    if shown:
        close_window(env, shown[0])

        def gone():
            run = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE], env=env,
                                 capture_output=True, text=True, timeout=10)
            return not run.stdout.split()
        check(wait_for(gone), "closing the window hides it")
        time.sleep(0.3)
        check(app.poll() is None, "the tray copy runs on after its window closed")

    # "Quit" ends the copy cleanly.
    menu, items = layout_items(bus, service, menu_path)
    ident, _ = find_item(items, "Quit")
    click(menu, ident)
    code = ended(app)
    check(code == 0, "'Quit' ends the tray copy with 0 (got %r)" % (code,))

    # A desktop whose panel comes up after the tool (a login): no watcher at first, so no icon, and a line on
    # stderr; the icon goes up once the watcher is there and says a host is.
    subprocess.run(["pkill", "-f", "dbusmock " + WATCHER], env=env)
    wait_for(lambda: not owned(bus, WATCHER))
    late = spawn([APP, "--tray", "--simulate=" + memory], env, "late")
    check(wait_for(lambda: "shows no status icons" in log_of("late")), "without a watcher, --tray says so on stderr")
    spawn(["/usr/bin/python3", "-m", "dbusmock", WATCHER, "/StatusNotifierWatcher", WATCHER], env, "watcher2")
    wait_for(lambda: owned(bus, WATCHER))
    watcher = dbus.Interface(bus.get_object(WATCHER, "/StatusNotifierWatcher"), MOCK_IFACE)
    watcher.AddMethod(WATCHER, "RegisterStatusNotifierItem", "s", "", "")
    watcher.AddProperties(WATCHER, {"IsStatusNotifierHostRegistered": True, "ProtocolVersion": dbus.Int32(0),
                                    "RegisteredStatusNotifierItems": dbus.Array([], signature="s")})
    watcher.EmitSignal(WATCHER, "StatusNotifierHostRegistered", "", [])
    check(bool(wait_for(lambda: mock_calls(bus, WATCHER, "/StatusNotifierWatcher", "RegisterStatusNotifierItem"))),
          "the icon goes up once a host is there")
    late.send_signal(signal.SIGTERM)
    code = ended(late)
    check(code == 0, "it ends with 0 on SIGTERM (got %r)" % (code,))

    # SIGTERM at logout ends a tray copy cleanly too.
    app = spawn([APP, "--tray", "--simulate=" + memory], env, "app")
    wait_for(lambda: len(mock_calls(bus, WATCHER, "/StatusNotifierWatcher", "RegisterStatusNotifierItem")) >= 2)
    app.send_signal(signal.SIGTERM)
    code = ended(app)
    check(code == 0, "SIGTERM ends a tray copy with 0 (got %r)" % (code,))


try:
    main()
finally:
    finish()
