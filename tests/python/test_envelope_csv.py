"""envelope against the envelope CSV of the built plyrupt-calc, for every
load and criterion: the same three columns, to the bit. Skipped where
plyrupt-calc is not built, failed so under CI=true."""

import csv
import subprocess

import numpy as np
import pytest

import plyrupt
from support import CRITERIA, LOADS, REFERENCE, assert_same_bits, outside_program

# The strengths as plyrupt-calc reads them: the same decimal text as the
# floats of REFERENCE (whole numbers, exact in float32).
STRENGTHS_TEXT = ",".join(f"{s:g}" for s in REFERENCE)


def calc_envelope(calc, criterion, load, ratios):
    command = [calc, "--envelope", load, "--criterion", criterion, "--format", "csv",
               "--strengths", STRENGTHS_TEXT]
    for name, value in ratios.items():
        command += [f"--{name}", repr(value)]
    done = subprocess.run(command, capture_output=True, text=True, check=True, timeout=60)
    rows = list(csv.DictReader(done.stdout.splitlines()))
    assert len(rows) == 361
    assert {row["criterion"] for row in rows} == {criterion}
    assert {row["load"] for row in rows} == {load}
    # "inf", "-inf" and "nan" are numpy's words for the values too.
    return {column: np.array([row[column] for row in rows]).astype(np.float32)
            for column in ("angle", "positive", "negative")}


@pytest.mark.parametrize("load", LOADS)
@pytest.mark.parametrize("criterion", CRITERIA)
def test_envelope_is_plyrupt_calcs(criterion, load):
    calc = outside_program("PLYRUPT_CALC", "plyrupt-calc")
    want = calc_envelope(calc, criterion, load, LOADS[load])
    got = plyrupt.envelope(criterion, load, REFERENCE, **LOADS[load])
    assert_same_bits(got["degrees"], want["angle"])
    assert_same_bits(got["positive"], want["positive"])
    assert_same_bits(got["negative"], want["negative"])
