"""The loop over the states runs without the GIL: other Python threads go on
while a long call works, and a large array keeps more than one core busy."""

import os
import threading
import time

import numpy as np

import plyrupt
from support import REFERENCE


def test_other_threads_run_during_a_long_call():
    generator = np.random.default_rng(9)
    states = generator.uniform(-500, 500, (4_000_000, 3)).astype(np.float32)
    degrees = generator.uniform(-90, 90, len(states)).astype(np.float32)
    threads_before = len(os.listdir("/proc/self/task"))
    window = {}
    result = {}

    def long_call():
        window["start"] = time.perf_counter()
        result["ratios"] = plyrupt.strength_ratio("tsai-wu", degrees, states, REFERENCE)
        window["end"] = time.perf_counter()

    worker = threading.Thread(target=long_call)
    # This thread counts while the call runs, noting the time about once a
    # millisecond and the most threads the process had.
    stamps = []
    most_threads = threads_before
    worker.start()
    last = 0.0
    while worker.is_alive():
        now = time.perf_counter()
        if now - last > 0.001:
            stamps.append(now)
            most_threads = max(most_threads, len(os.listdir("/proc/self/task")))
            last = now
    worker.join()

    assert result["ratios"].shape == (len(states), 2)
    start, end = window["start"], window["end"]
    # Held through the call, the GIL would leave this thread no turn at all
    # in the middle half of it.
    middle = [t for t in stamps if start + 0.25 * (end - start) < t < start + 0.75 * (end - start)]
    assert middle, f"no progress here during the {1000 * (end - start):.0f} ms of the call"
    # The worker, and a helper thread for the second half of the states.
    if (os.cpu_count() or 1) >= 2:
        assert most_threads >= threads_before + 2, "the call used one thread only"
