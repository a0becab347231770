#!/usr/bin/env python3
"""First-ply failure of a million laminate load cases: the library against
the same definitions in numpy, written as a user would write them.

The laminate is [0/±45/90]s of AS4/3501-6 (the material table's
as4-3501-6), plies 0.125 mm thick; the criterion Tsai-Wu; the loads a
million random resultants (nx, ny, nxy in ±500 N/mm, mx, my, mxy in
±50 N·mm/mm, a fixed seed). The program bench_laminate_compare writes the
loads and the library's ratios and times the library on one thread and on
every processor it may run on (best of 5). This script then computes the
ratios in numpy: the ply stiffnesses, A, B and D, the compliance by
numpy.linalg.inv; one matrix product for the mid-plane strains and
curvatures of all cases; then for the bottom and top of every ply a 3×3
product for the stresses in the fibre axes and the Tsai-Wu criterion over
whole arrays, the least ratio kept. It checks that both agree to a relative
1e-12 and prints both times (numpy's the best of 3) and their ratio.

Where the Python module plyrupt can be imported (PYTHONPATH holding a build
tree's python folder), it also times plyrupt.Laminate.first_ply_failure
over the same million cases, on one thread and on every processor (best of
5), checks that its ratios are the library's to the bit, and times one
call of a single load case: the module's own cost per call (the best and
the median of 20 rounds of 2000 calls).

  make bench-laminate

builds the program and the module (Release, build/bench) and runs this
with Debian's python3; by hand:

  PYTHONPATH=build/bench/python \
    /usr/bin/python3 bench/laminate_bench.py build/bench/bench/bench_laminate_compare
"""

import os
import platform
import subprocess
import sys
import tempfile
import time

import numpy as np

# as4-3501-6: E1, E2, G12 (MPa), nu12; SIG11(+), SIG11(-), SIG22(+),
# SIG22(-), TAU12 (MPa).
E1, E2, G12, NU12 = 126000.0, 11000.0, 6600.0, 0.28
XT, XC, YT, YC, S = 1950.0, 1480.0, 48.0, 200.0, 79.0
ANGLES = (0.0, 45.0, -45.0, 90.0, 90.0, -45.0, 45.0, 0.0)
THICKNESS = 0.125
RUNS = 3


def numpy_first_ply_ratios(loads):
    """The least Tsai-Wu ratio over the bottom and top of every ply."""
    nu21 = NU12 * E2 / E1
    d = 1.0 - NU12 * nu21
    q = np.array([[E1 / d, NU12 * E2 / d, 0.0], [NU12 * E2 / d, E2 / d, 0.0], [0.0, 0.0, G12]])
    # Strains (x, y, xy) to (1, 2, 12), engineering shear, for each ply.
    to_material = []
    for angle in ANGLES:
        m, n = np.cos(np.radians(angle)), np.sin(np.radians(angle))
        to_material.append(np.array([[m * m, n * n, m * n],
                                     [n * n, m * m, -m * n],
                                     [-2 * m * n, 2 * m * n, m * m - n * n]]))
    h = THICKNESS * len(ANGLES)
    z = -h / 2 + THICKNESS * np.arange(len(ANGLES) + 1)
    abd = np.zeros((6, 6))
    for k, t in enumerate(to_material):
        q_bar = t.T @ q @ t
        abd[:3, :3] += q_bar * (z[k + 1] - z[k])
        abd[:3, 3:] += q_bar * (z[k + 1] ** 2 - z[k] ** 2) / 2
        abd[3:, 3:] += q_bar * (z[k + 1] ** 3 - z[k] ** 3) / 3
    abd[3:, :3] = abd[:3, 3:]
    compliance = np.linalg.inv(abd)

    f1, f2 = 1 / XT - 1 / XC, 1 / YT - 1 / YC
    f11, f22, f66 = 1 / (XT * XC), 1 / (YT * YC), 1 / (S * S)
    f12 = -np.sqrt(f11 * f22) / 2

    deformation = loads @ compliance.T  # mid-plane strains, curvatures
    strain0, curvature = deformation[:, :3], deformation[:, 3:]
    least = np.full(len(loads), np.inf)
    for k, t in enumerate(to_material):
        for face_z in (z[k], z[k + 1]):
            stress = (strain0 + face_z * curvature) @ (q @ t).T
            s1, s2, t12 = stress[:, 0], stress[:, 1], stress[:, 2]
            a = f11 * s1 * s1 + f22 * s2 * s2 + f66 * t12 * t12 + 2 * f12 * s1 * s2
            b = f1 * s1 + f2 * s2
            ratio = (-b + np.sqrt(b * b + 4 * a)) / (2 * a)
            np.minimum(least, ratio, out=least)
    return least


def time_module(loads, ours, numpy_time):
    """The Python module over the same cases, and its cost per call."""
    try:
        import plyrupt
    except ImportError:
        print("the Python module plyrupt is not on PYTHONPATH: not timed")
        return
    laminate = plyrupt.Laminate(list(ANGLES), plyrupt.material("as4-3501-6"), THICKNESS)
    processors = len(os.sched_getaffinity(0))
    times = {}
    for threads in (1, processors):
        best = float("inf")
        for _ in range(5):
            start = time.perf_counter()
            found = laminate.first_ply_failure(loads, "tsai-wu", threads=threads)
            best = min(best, time.perf_counter() - start)
        times[threads] = best
        if not np.array_equal(found["ratio"], ours):
            sys.exit("the module's ratios are not the library's")
    one_case = loads[0].copy()
    rounds = []
    for _ in range(20):
        start = time.perf_counter()
        for _ in range(2000):
            laminate.first_ply_failure(one_case, "tsai-wu")
        rounds.append((time.perf_counter() - start) / 2000)
    cases = len(loads)
    print("Python module, plyrupt.Laminate.first_ply_failure (ratios equal to the library's):")
    for threads, seconds in times.items():
        print(f"  {threads} thread(s): {seconds * 1e3:8.1f} ms  "
              f"{cases / seconds / 1e6:6.2f} million cases/s  numpy / module {numpy_time / seconds:.1f}")
    print(f"  one load case per call: {min(rounds) * 1e6:.1f} µs best, "
          f"{float(np.median(rounds)) * 1e6:.1f} µs median")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: laminate_bench.py PATH/TO/bench_laminate_compare")
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        line = subprocess.run([program, folder], check=True, capture_output=True,
                              text=True).stdout.split()
        loads = np.fromfile(os.path.join(folder, "loads.f64"), dtype=np.float64).reshape(-1, 6)
        ours = np.fromfile(os.path.join(folder, "ratios.f64"), dtype=np.float64)
    fields = dict(zip(line[0::2], line[1::2]))
    cases = int(fields["cases"])
    one, every = float(fields["one-thread"]), float(fields["all-threads"])

    best = float("inf")
    for _ in range(RUNS):
        start = time.perf_counter()
        theirs = numpy_first_ply_ratios(loads)
        best = min(best, time.perf_counter() - start)
    worst = float(np.max(np.abs(theirs - ours) / ours))

    print(f"machine: {platform.processor() or platform.machine()}, "
          f"{len(os.sched_getaffinity(0))} processors for this process, "
          f"load average {' '.join(open('/proc/loadavg').read().split()[:3])}")
    print(f"numpy {np.__version__}, Python {platform.python_version()}")
    print(f"{cases} load cases, Tsai-Wu first-ply failure of [0/±45/90]s AS4/3501-6")
    print(f"  library, one thread:      {one * 1e3:8.1f} ms  {cases / one / 1e6:6.2f} million cases/s")
    print(f"  library, every processor: {every * 1e3:8.1f} ms  {cases / every / 1e6:6.2f} million cases/s")
    print(f"  numpy:                    {best * 1e3:8.1f} ms  {cases / best / 1e6:6.2f} million cases/s")
    print(f"  numpy / library: {best / one:.1f} (one thread), {best / every:.1f} (every processor)")
    print(f"  largest relative difference: {worst:.2e}")
    if not worst <= 1e-12:
        sys.exit("the numpy ratios differ from the library's by more than 1e-12")
    time_module(loads, ours, best)


if __name__ == "__main__":
    main()
