"""The loop over the states runs without the GIL: other Python threads go on
while a long call works, and a large array keeps more than one core busy,
as many as threads= allows or the process may run on."""

import os
import shutil
import subprocess
import sys
import threading
import time

import numpy as np
import pytest

import plyrupt
import thread_count
from support import REFERENCE, assert_same_bits
from thread_count import extra_threads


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
    # The worker, and a helper thread for the second half of the states,
    # where the process may run on two processors.
    if len(os.sched_getaffinity(0)) >= 2:
        assert most_threads >= threads_before + 2, "the call used one thread only"


def test_threads_sets_the_most_threads_a_call_uses():
    assert extra_threads(threads=1) == 1
    if len(os.sched_getaffinity(0)) >= 2:
        assert extra_threads(threads=2) == 2


# Any thread count gives the same bits, ratios and modes, on a count of
# states that splits into slices.
def test_the_count_of_threads_changes_no_result():
    generator = np.random.default_rng(4)
    states = generator.uniform(-500, 500, (300_000, 3)).astype(np.float32)
    degrees = generator.uniform(-90, 90, len(states)).astype(np.float32)
    one = plyrupt.strength_ratio("all", degrees, states, REFERENCE, modes=True, threads=1)
    for threads in (2, 3, None):
        other = plyrupt.strength_ratio("all", degrees, states, REFERENCE, modes=True,
                                       threads=threads)
        assert_same_bits(other[0], one[0])
        assert np.array_equal(other[1], one[1])


# By default the processors the process may run on, not the machine's: a
# child Python bound to one processor by taskset starts no helper thread.
def test_default_threads_follow_the_processor_affinity():
    taskset = shutil.which("taskset")
    if taskset is None:
        message = "taskset (Debian package util-linux) is not installed"
        if os.environ.get("CI") == "true":
            pytest.fail(message + ", and CI=true requires it")
        pytest.skip(message)
    done = subprocess.run([taskset, "-c", "0", sys.executable, thread_count.__file__],
                          capture_output=True, text=True, timeout=300, check=True)
    assert done.stdout.split() == ["1", "1"]


@pytest.mark.parametrize("threads, error, message", [
    (0, ValueError, "threads must be at least 1; got 0"),
    (-2, ValueError, "threads must be at least 1; got -2"),
    (2.0, TypeError, "threads must be a whole number or None, not 2.0"),
    ("2", TypeError, "threads must be a whole number or None, not '2'"),
    (True, TypeError, "threads must be a whole number or None, not True"),
])
def test_threads_that_are_no_count(threads, error, message):
    with pytest.raises(error, match=message):
        plyrupt.strength_ratio("tsai-wu", 0, [1.0, 0.0, 0.0], REFERENCE, threads=threads)
