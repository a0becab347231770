"""Shared by the Python module's tests: the strengths they use, the C++
library's own answers through a helper program, and bit-for-bit comparison."""

import os
import subprocess

import numpy as np
import pytest

# SIG11(+), SIG11(-), SIG22(+), SIG22(-), TAU12 in MPa: the strengths of the
# programs' own worked examples.
REFERENCE = (1500.0, 1200.0, 40.0, 200.0, 70.0)
CRITERIA = ("max-stress", "tsai-hill", "tsai-wu")
LOADS = {
    "uniaxial-x": {},
    "uniaxial-y": {},
    "shear": {},
    "biaxial": {"k": -0.5},
    "plane": {"k1": 0.5, "k2": -0.25},
}
_CRITERION_CODES = {"max-stress": 1, "tsai-hill": 2, "tsai-wu": 3}


def outside_program(variable, what):
    """The path of a program the build names in an environment variable.
    Where it is missing the test is skipped with a message, except under
    CI=true, where it must be there and the test fails."""
    path = os.environ.get(variable, "")
    if path and os.access(path, os.X_OK):
        return path
    message = f"{what} is not built or not installed; the checks that need it are skipped"
    if os.environ.get("CI") == "true":
        pytest.fail(f"{what} is missing, and CI=true requires it")
    pytest.skip(message)


def library_ratios(criterion, degrees, states, strengths=REFERENCE):
    """strength_ratio() of the C++ library for each state, through the
    helper program plyrupt_reference_ratios (not through the module): an
    array of shape (n, 2). `degrees` is one angle or one per state."""
    helper = outside_program("PLYRUPT_REFERENCE_RATIOS", "plyrupt_reference_ratios")
    states = np.asarray(states, dtype=np.float32).reshape(-1, 3)
    records = np.empty((len(states), 4), dtype=np.float32)
    records[:, 0] = np.broadcast_to(np.asarray(degrees, dtype=np.float32), len(states))
    records[:, 1:] = states
    head = np.array([_CRITERION_CODES[criterion]], dtype=np.int32).tobytes()
    head += np.asarray(strengths, dtype=np.float32).tobytes()
    done = subprocess.run([helper], input=head + records.tobytes(), capture_output=True,
                          check=True, timeout=120)
    return np.frombuffer(done.stdout, dtype=np.float32).reshape(-1, 2)


def same_bits(got, want):
    """True where two float32 arrays hold the same bits, or NaN both."""
    got = np.ascontiguousarray(got, dtype=np.float32)
    want = np.ascontiguousarray(want, dtype=np.float32)
    return (got.view(np.uint32) == want.view(np.uint32)) | (np.isnan(got) & np.isnan(want))


def assert_same_bits(got, want):
    assert got.shape == want.shape
    same = same_bits(got, want)
    if not same.all():
        where = np.argwhere(~same)[:5]
        shown = ", ".join(f"{tuple(i)}: {got[tuple(i)]!r} not {want[tuple(i)]!r}" for i in where)
        pytest.fail(f"{(~same).sum()} values differ from the C++ library's: {shown}")
