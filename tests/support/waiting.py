"""Waiting for a condition instead of for a fixed time."""
import time


def wait_for(what, timeout, step=0.05):
    """What() once it gives something true, polled every Step seconds; None
    after Timeout seconds."""
    end = time.time() + timeout
    while time.time() < end:
        got = what()
        if got:
            return got
        time.sleep(step)
    return None
