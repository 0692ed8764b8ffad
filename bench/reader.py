#!/usr/bin/python3
"""A listening AT-SPI client for bench/run.

    reader.py listener   hears what a screen reader hears
    reader.py reader     and asks what one asks at each caret move (the caret
                         offset, the character count, the line at the caret),
                         so that the program measured does that work too

Prints "listening" once its listeners are registered."""

import sys

try:
    import pyatspi
except ImportError:
    sys.exit(1)

EVENTS = ("object:text-changed", "object:text-caret-moved", "object:text-selection-changed",
          "object:state-changed:focused", "focus:")


ASKS = len(sys.argv) > 1 and sys.argv[1] == "reader"


def on_event(event):
    try:
        if ASKS and event.type.startswith("object:text-caret-moved"):
            text = event.source.queryText()
            offset = text.caretOffset
            text.characterCount
            text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        elif event.type.startswith("object:text-changed"):
            event.any_data  # the text inserted or removed, sent with the event
    except Exception:  # a window gone meanwhile
        pass


pyatspi.Registry.registerEventListener(on_event, *EVENTS)
print("listening", flush=True)
pyatspi.Registry.start()
