#!/usr/bin/python3
"""accessible_tree.py APP: the accessible tree of the running application APP on the session's
AT-SPI bus, as a screen reader finds it, one object a line: "role | name | text". Exits 1 while
the application is not on the bus."""
import sys

import pyatspi


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def lines_of(node, depth=0):
    if node is None or depth > 40:
        return []
    line = f"{node.getRoleName()} | {node.name or ''} | {text_of(node)}".replace("\n", " ")
    lines = [line]
    for i in range(node.childCount):
        lines += lines_of(node.getChildAtIndex(i), depth + 1)
    return lines


wanted = sys.argv[1]
desktop = pyatspi.Registry.getDesktop(0)
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    if app is not None and wanted in (app.name or "").lower():
        print("\n".join(lines_of(app)))
        sys.exit(0)
sys.exit(1)
