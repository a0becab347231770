"""How many threads a long call of plyrupt.strength_ratio starts: the most
threads the process had, beyond those before, while the call ran on 4 M
states in a thread of its own (the worker, and one more for each helper).
Run as a script, it prints the processors this process may run on and that
count for a call with the default threads."""

import os
import threading

import numpy as np

import plyrupt


def extra_threads(**keywords):
    generator = np.random.default_rng(9)
    states = generator.uniform(-500, 500, (4_000_000, 3)).astype(np.float32)
    degrees = generator.uniform(-90, 90, len(states)).astype(np.float32)
    before = len(os.listdir("/proc/self/task"))
    worker = threading.Thread(target=plyrupt.strength_ratio,
                              args=("tsai-wu", degrees, states, (1500, 1200, 40, 200, 70)),
                              kwargs=keywords)
    most = before
    worker.start()
    while worker.is_alive():
        most = max(most, len(os.listdir("/proc/self/task")))
    worker.join()
    return most - before


if __name__ == "__main__":
    print(len(os.sched_getaffinity(0)), extra_threads())
