#!/usr/bin/python3
"""accessible_events.py: what a screen reader is told, as it is told: every text change and name
change on the session's AT-SPI bus, one a line: "event | object's name | text". Says "listening"
first, and runs until it is ended."""
import sys

import pyatspi


def told(event):
    name = event.source.name if event.source is not None else ""
    print(f"{event.type} | {name} | {event.any_data}".replace("\n", " "), flush=True)


for kind in ("object:text-changed:insert", "object:property-change:accessible-name"):
    pyatspi.Registry.registerEventListener(told, kind)
print("listening", flush=True)
pyatspi.Registry.start()
