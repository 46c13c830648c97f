# SPDX-License-Identifier: MIT
# Reads the coordinate widgets of tests/screenreader_app as a screen reader
# does: through the accessibility bus (AT-SPI) with pyatspi, while xdotool
# types and clicks as a user. Run under Xvfb and a D-Bus session of its own:
#   xvfb-run -a dbus-run-session -- python3 tests/screenreader.py <screenreader_app>
# Exits non-zero on the first check that fails and when anything it needs is
# missing (it never skips).
import os
import subprocess
import sys
import time

import pyatspi

# A left-to-right program: its texts carry no bidi isolates.
LRI, PDI = "", ""
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_app(name, timeout=15):
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.time() + timeout
    while time.time() < end:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def controls(panel):
    return [n for n in walk(panel) if n is not panel]


def by_name(panel, role, name):
    for n in controls(panel):
        if n.getRoleName() == role and n.name == name:
            return n
    return None


def wait_for(predicate, timeout=5):
    end = time.time() + timeout
    while time.time() < end:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(node):
    ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(ext.x + ext.width // 2), str(ext.y + ext.height // 2), "click", "1")
    time.sleep(0.2)


def command(app_process, line):
    app_process.stdin.write(line + "\n")
    app_process.stdin.flush()
    return app_process.stdout.readline().strip() == "ok"


def main(app_path):
    # The bus first, then the program: it finds the bus when it starts.
    pyatspi.Registry.getDesktop(0)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LANG="C.UTF-8")
    proc = subprocess.Popen([app_path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env, text=True)
    try:
        if proc.stdout.readline().strip() != "ready":
            print("FAIL the program did not start")
            return 1
        app = find_app("zalscreenreaderapp")
        if app is None:
            print("FAIL the program does not show on the accessibility bus")
            return 1

        # Two groups named "Position", described by the shown position in
        # both notations, as plain text.
        panels = [n for n in walk(app) if n.getRoleName() == "panel" and n.name == "Position"]
        check(len(panels) == 3, "three groups named 'Position'")
        if len(panels) != 3:
            return 1
        shown = next((p for p in panels if "48.8584000000" in p.description), None)
        check(shown is not None, "the read-only group")
        if shown is None:
            return 1
        panels.remove(shown)
        wgs84 = next((p for p in panels if by_name(p, "text", "Latitude in degrees")), None)
        mgrs = next((p for p in panels if by_name(p, "text", "Easting, 5 digits")), None)
        check(wgs84 is not None and mgrs is not None, "a WGS84 and an MGRS5 group")
        if wgs84 is None or mgrs is None:
            return 1
        for panel in panels:
            check(panel.description.startswith("MGRS: " + LRI + "32U MA 77269 51009" + PDI + "\nlat/lon: " + LRI),
                  "group description: the position in both notations: " + repr(panel.description))

        # Every control: role, name, description.
        expected = {
            wgs84: [
                ("label", "Lat:", ""),
                ("text", "Latitude in degrees", "Decimal degrees from -90 to 90, north positive"),
                ("label", "Lon:", ""),
                ("text", "Longitude in degrees", "Decimal degrees from -180 to 180, east positive"),
                ("push button", "Reset to the default position",
                 "Shows the default position again, or empties the fields when there is none"),
            ],
            mgrs: [
                ("text", "Easting, 5 digits",
                 "Digits of the easting within the grid square; a shorter entry is completed with zeros"),
                ("text", "Northing, 5 digits",
                 "Digits of the northing within the grid square; a shorter entry is completed with zeros"),
                ("push button", "Reset to the default position",
                 "Shows the default position again, or empties the fields when there is none"),
            ],
        }
        for panel, rows in expected.items():
            for role, name, description in rows:
                node = by_name(panel, role, name)
                check(node is not None and node.description == description,
                      "%s '%s': %r" % (role, name, node.description if node else None))
        # Qt's AT-SPI bridge names a combo box by its current item; the box
        # keeps its description.
        box = next((n for n in controls(mgrs) if n.getRoleName() == "combo box"), None)
        check(box is not None and box.name == "32U MA", "combo box named by its square: %r" % (box and box.name))
        check(box is not None and box.description.startswith("The 100 km square of the reference"),
              "combo box description: %r" % (box and box.description))
        # The labels name their fields.
        lat = by_name(wgs84, "text", "Latitude in degrees")
        labelled = [r.getTarget(0).name for r in lat.getRelationSet()
                    if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check("Lat:" in labelled, "latitude labelled by 'Lat:': %r" % labelled)

        # Typing: the group's description follows the finished edit.
        click(lat)
        xdotool("key", "--clearmodifiers", "ctrl+a")
        xdotool("type", "--delay", "30", "12.5")
        xdotool("key", "--clearmodifiers", "Tab")
        check(wait_for(lambda: LRI + "12.5000000000" + PDI in wgs84.description),
              "description after typing 12.5: %r" % wgs84.description)

        # A key the field refuses: the reason becomes its description.
        click(lat)
        xdotool("key", "--clearmodifiers", "End")
        xdotool("type", "--delay", "30", "x")
        check(wait_for(lambda: lat.description == "Input refused: the field takes degrees from -90 to 90"),
              "refused key: %r" % lat.description)

        # A paste of a whole position.
        check(command(proc, "clip 48.8584, 2.2945"), "clipboard set")
        click(lat)
        xdotool("key", "--clearmodifiers", "ctrl+v")
        check(wait_for(lambda: LRI + "48.8584000000" + PDI in wgs84.description
                       and LRI + "2.2945000000" + PDI in wgs84.description),
              "description after a paste: %r" % wgs84.description)

        # A paste the fields cannot read: the reason is the field's
        # description, and the position stays.
        before = wgs84.description
        check(command(proc, "clip somewhere over the rainbow"), "clipboard set")
        click(lat)
        xdotool("key", "--clearmodifiers", "ctrl+v")
        check(wait_for(lambda: lat.description not in ("", expected[wgs84][1][2])),
              "refused paste, reason: %r" % lat.description)
        check(wgs84.description == before, "the position stays after a refused paste")

        # An unfinished entry: marked, and the description quotes it.
        click(lat)
        xdotool("key", "--clearmodifiers", "ctrl+a")
        xdotool("type", "--delay", "30", "95")
        xdotool("key", "--clearmodifiers", "Return")
        check(wait_for(lambda: lat.description == 'Not a valid latitude: "' + LRI + "95" + PDI + '"'),
              "marked entry: %r" % lat.description)
        check(wait_for(lambda: wgs84.description == "No position"), "no position: %r" % wgs84.description)

        # Read-only fields: not editable, the reset disabled, a paste refused
        # with its reason, the position as it was.
        shown_lat = by_name(shown, "text", "Latitude in degrees")
        reset = by_name(shown, "push button", "Reset to the default position")
        states = shown_lat.getState()
        check(states.contains(pyatspi.STATE_READ_ONLY) or not states.contains(pyatspi.STATE_EDITABLE),
              "read-only latitude is not editable")
        check(not reset.getState().contains(pyatspi.STATE_ENABLED), "read-only: the reset button is disabled")
        before = shown.description
        check(command(proc, "clip 50.1109, 8.6821"), "clipboard set")
        click(shown_lat)
        xdotool("key", "--clearmodifiers", "ctrl+v")
        check(wait_for(lambda: shown_lat.description == "The position is read-only: it cannot be changed here."),
              "read-only paste refused: %r" % shown_lat.description)
        check(shown.description == before, "the read-only position stays")
    finally:
        try:
            command(proc, "quit")
            proc.wait(10)
        except Exception:
            proc.kill()
    print("%d check(s) failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
