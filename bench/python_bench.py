#!/usr/bin/env python3
"""The Python module's speed: plyrupt.strength_ratio against the same
criteria written in numpy float32 as a user would write them (the rotation
to the fibre axes, then the criterion, one array operation after another),
over 10 million random states, for each criterion:

  (a) one fibre angle for all states;
  (b) an angle per state;

each the best of 5 runs, and the cost of one call for a single state. It
also checks that the numpy version agrees with plyrupt to a relative 1e-5.

Run it with Debian's python3 and the module on PYTHONPATH:

  PYTHONPATH=build/release/python /usr/bin/python3 bench/python_bench.py
"""

import argparse
import os
import platform
import time
import timeit

import numpy as np

import plyrupt

STRENGTHS = (1500.0, 1200.0, 40.0, 200.0, 70.0)  # SIG11(+), SIG11(-), SIG22(+), SIG22(-), TAU12
CRITERIA = ("max-stress", "tsai-hill", "tsai-wu")
F = np.float32


def numpy_ratios(criterion, degrees, stress, strengths):
    """The positive and negative strength ratios of each state, in numpy."""
    x_plus, x_minus, y_plus, y_minus, s = (F(v) for v in strengths)
    theta = np.asarray(degrees, dtype=F) * F(np.pi) / F(180)
    c, sn = np.cos(theta), np.sin(theta)
    sig_xx, sig_yy, tau_xy = stress[..., 0], stress[..., 1], stress[..., 2]
    sig11 = c * c * sig_xx + sn * sn * sig_yy + F(2) * sn * c * tau_xy
    sig22 = sn * sn * sig_xx + c * c * sig_yy - F(2) * sn * c * tau_xy
    tau12 = c * sn * (sig_yy - sig_xx) + (c * c - sn * sn) * tau_xy

    if criterion == "max-stress":
        def ratio(a, b, t):
            fibre = np.where(a < 0, -a / x_minus, a / x_plus)
            transverse = np.where(b < 0, -b / y_minus, b / y_plus)
            return F(1) / np.maximum(np.maximum(fibre, transverse), np.abs(t) / s)
        return ratio(sig11, sig22, tau12), ratio(-sig11, -sig22, -tau12)

    if criterion == "tsai-hill":
        def ratio(a, b, t):
            x = np.where(a >= 0, x_plus, x_minus)
            y = np.where(b >= 0, y_plus, y_minus)
            lhs = (a / x) ** 2 - a * b / x ** 2 + (b / y) ** 2 + (t / s) ** 2
            with np.errstate(divide="ignore", invalid="ignore"):
                return np.where(lhs > 0, F(1) / np.sqrt(lhs), F(np.inf))
        return ratio(sig11, sig22, tau12), ratio(-sig11, -sig22, -tau12)

    # Tsai-Wu: a·l² + b·l = 1 for the load factor l, both roots.
    f1 = F(1) / x_plus - F(1) / x_minus
    f2 = F(1) / y_plus - F(1) / y_minus
    f11 = F(1) / (x_plus * x_minus)
    f22 = F(1) / (y_plus * y_minus)
    f66 = F(1) / (s * s)
    f12 = -np.sqrt(f11 * f22) / F(2)
    a = f11 * sig11 ** 2 + f22 * sig22 ** 2 + f66 * tau12 ** 2 + F(2) * f12 * sig11 * sig22
    b = f1 * sig11 + f2 * sig22
    root = np.sqrt(b * b + F(4) * a)
    return (-b + root) / (F(2) * a), (b + root) / (F(2) * a)


def best_of(runs, call):
    """The least wall time and the least CPU time (all threads) of `runs`
    calls, in seconds: on a shared machine the CPU time shows the work done
    whatever else runs."""
    wall, cpu = [], []
    for _ in range(runs):
        start, start_cpu = time.perf_counter(), time.process_time()
        call()
        wall.append(time.perf_counter() - start)
        cpu.append(time.process_time() - start_cpu)
    return min(wall), min(cpu)


def largest_relative_difference(plyrupt_pair, numpy_pair):
    want = plyrupt_pair.astype(np.float64)
    got = np.stack(numpy_pair, axis=-1).astype(np.float64)
    finite = np.isfinite(want) & np.isfinite(got)
    difference = np.abs(got[finite] - want[finite]) / np.abs(want[finite])
    same_special = (~np.isfinite(want) & (got == want)) | (np.isnan(want) & np.isnan(got))
    unmatched = int((~finite & ~same_special).sum())
    return float(difference.max()), unmatched


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--states", type=int, default=10_000_000)
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()

    generator = np.random.default_rng(2024)
    stress = generator.uniform(-500, 500, (options.states, 3)).astype(F)
    per_state = generator.uniform(-90, 90, options.states).astype(F)
    one_angle = F(30)

    print(f"plyrupt {plyrupt.__version__}, numpy {np.__version__}, Python "
          f"{platform.python_version()}, {os.cpu_count()} cores")
    print(f"{options.states} states, best of {options.runs}; load average before: "
          f"{' '.join(f'{v:.2f}' for v in os.getloadavg())}")
    print()
    print("| criterion | angles | plyrupt wall / CPU (ms) | numpy wall / CPU (ms) "
          "| numpy / plyrupt, wall | numpy / plyrupt, CPU | largest relative difference |")
    print("|---|---|---:|---:|---:|---:|---:|")
    for criterion in CRITERIA:
        for label, degrees in (("(a) one for all", one_angle), ("(b) one per state", per_state)):
            ours = best_of(options.runs,
                           lambda: plyrupt.strength_ratio(criterion, degrees, stress, STRENGTHS))
            theirs = best_of(options.runs,
                             lambda: numpy_ratios(criterion, degrees, stress, STRENGTHS))
            difference, unmatched = largest_relative_difference(
                plyrupt.strength_ratio(criterion, degrees, stress, STRENGTHS),
                numpy_ratios(criterion, degrees, stress, STRENGTHS))
            note = f" ({unmatched} inf/NaN unmatched)" if unmatched else ""
            print(f"| {criterion} | {label} | {ours[0] * 1e3:.0f} / {ours[1] * 1e3:.0f} | "
                  f"{theirs[0] * 1e3:.0f} / {theirs[1] * 1e3:.0f} | "
                  f"{theirs[0] / ours[0]:.1f}x | {theirs[1] / ours[1]:.1f}x | "
                  f"{difference:.1e}{note} |")

    one_state = np.array([100.0, 20.0, 5.0], dtype=F)
    calls = 20000
    ours = min(timeit.repeat(lambda: plyrupt.strength_ratio("tsai-wu", 30.0, one_state, STRENGTHS),
                             number=calls, repeat=options.runs)) / calls
    theirs = min(timeit.repeat(lambda: numpy_ratios("tsai-wu", 30.0, one_state, STRENGTHS),
                               number=calls, repeat=options.runs)) / calls
    print()
    print(f"One state (Tsai-Wu): plyrupt {ours * 1e6:.2f} us per call, numpy {theirs * 1e6:.2f} us")
    print(f"Load average after: {' '.join(f'{v:.2f}' for v in os.getloadavg())}")


if __name__ == "__main__":
    main()
