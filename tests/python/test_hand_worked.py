"""The module's numbers against values worked out by hand in high precision
(40 significant digits with Python's decimal module, from the criteria's
definitions), to six significant digits: the digits of the programs'
reports."""

import math

import numpy as np
import pytest

import plyrupt
from support import REFERENCE

SIX_DIGITS = 1e-6

# At 30 degrees c² = 3/4, s² = 1/4, cs = sqrt(3)/4, so a unit SIGxx gives
# SIG11 = 3/4, SIG22 = 1/4, TAU12 = -sqrt(3)/4; a unit SIGyy gives 1/4, 3/4,
# +sqrt(3)/4; a unit TAUxy gives sqrt(3)/2, -sqrt(3)/2, 1/2. Tsai-Hill's
# ratio is 1/sqrt(SIG11²/X² - SIG11·SIG22/X² + SIG22²/Y² + TAU12²/S²) with X
# and Y the strengths of the signs of SIG11 and SIG22: for SIGxx,
# 1/sqrt(0.375/1500² + 0.0625/40² + 0.1875/70²) = 113.596418 and, reversed,
# 1/sqrt(0.375/1200² + 0.0625/200² + 0.1875/70²) = 157.939805.
# Tsai-Wu solves F11·s11² + F22·s22² + F66·t12² + 2·F12·s11·s22 (= a, per unit
# load²) and F1·s11 + F2·s22 (= b) for a·l² + b·l = 1, the positive root
# (-b + sqrt(b² + 4a)) / 2a and the negative (b + sqrt(b² + 4a)) / 2a. At 0
# degrees each uniaxial load meets its own strength exactly.
SINGLE_ANGLE_CASES = [
    ("tsai-hill", 30.0, [[113.596418, 157.939805], [50.6517601, 138.354808],
                         [119.151453, 43.8186989]]),
    ("tsai-wu", 30.0, [[104.572410, 213.321877], None, None]),
    ("tsai-wu", 0.0, [[1500.0, 1200.0], [40.0, 200.0], [70.0, 70.0]]),
    ("max-stress", 0.0, [[1500.0, 1200.0], [40.0, 200.0], [70.0, 70.0]]),
    # At 45 degrees a unit TAUxy is SIG11 = 1, SIG22 = -1: 200 by the
    # transverse compression strength, reversed 40 by its tension strength.
    ("max-stress", 45.0, [None, None, [200.0, 40.0]]),
]


@pytest.mark.parametrize("criterion, degrees, rows", SINGLE_ANGLE_CASES)
def test_single_angle(criterion, degrees, rows):
    got = plyrupt.single_angle(criterion, degrees, REFERENCE)
    assert got.shape == (3, 2) and got.dtype == np.float32
    for row, want in enumerate(rows):
        if want is not None:
            assert got[row].tolist() == pytest.approx(want, rel=SIX_DIGITS), f"row {row}"


# The report's E12.6 text of Tsai-Hill at 30 degrees under SIGxx.
def test_single_angle_as_the_report_prints_it():
    assert f"{plyrupt.single_angle('tsai-hill', 30, REFERENCE)[0, 0]:12.6E}" == "1.135964E+02"


# A state outside the load patterns, SIGxx 100, SIGyy 20, TAUxy 5: at 30
# degrees SIG11 = c²·100 + s²·20 + 2·s·c·5 = 80 + 5·sqrt(3)/2 = 84.3301270,
# SIG22 = s²·100 + c²·20 - 2·s·c·5 = 35.6698730, TAU12 = cs·(20 - 100) +
# (c² - s²)·5 = -32.1410162. Maximum stress: 1 / max(84.33/1500, 35.67/40,
# 32.14/70) = 1.12139452, reversed 1 / max(84.33/1200, 35.67/200, 32.14/70)
# = 2.17790252. Tsai-Hill: 0.996092186 and 2.01831387. Tsai-Wu at 0 degrees
# (the state as it is): 2.10176003 and 10.8156776.
RATIO_CASES = [
    ("max-stress", 30.0, [100.0, 20.0, 5.0], [1.12139452, 2.17790252]),
    ("tsai-hill", 30.0, [100.0, 20.0, 5.0], [0.996092186, 2.01831387]),
    ("tsai-wu", 0.0, [100.0, 20.0, 5.0], [2.10176003, 10.8156776]),
    # A unit SIGxx at 30 degrees is the single-angle analysis's SIGxx row.
    ("tsai-hill", 30.0, [1.0, 0.0, 0.0], [113.596418, 157.939805]),
]


@pytest.mark.parametrize("criterion, degrees, state, want", RATIO_CASES)
def test_strength_ratio_of_a_state(criterion, degrees, state, want):
    got = plyrupt.strength_ratio(criterion, degrees, state, REFERENCE)
    assert got.shape == (2,) and got.dtype == np.float32
    assert got.tolist() == pytest.approx(want, rel=SIX_DIGITS)


# Ratios are factors on the state: ten times the stress, a tenth of the ratio.
def test_strength_ratio_in_other_units_of_stress():
    got = plyrupt.strength_ratio("tsai-hill", 30, [[1000.0, 200.0, 50.0]], REFERENCE)
    assert got[0].tolist() == pytest.approx([0.0996092186, 0.201831387], rel=SIX_DIGITS)


@pytest.mark.parametrize("criterion", ["max-stress", "tsai-hill", "tsai-wu"])
def test_a_state_of_zeros_never_fails_and_nan_has_no_answer(criterion):
    got = plyrupt.strength_ratio(criterion, 30, [[0, 0, 0], [math.nan, 1, 1]], REFERENCE)
    assert got[0].tolist() == [math.inf, math.inf]
    assert np.isnan(got[1]).all()


# The envelope's rows run from +90 to -90 degrees by half a degree, exact in
# float32. Under SIGxx alone the fibres at 90 degrees see it as SIG22 (40
# and 200 MPa), at 0 degrees as SIG11 (1500 and 1200 MPa); the negative
# column carries its minus sign.
@pytest.mark.parametrize("criterion", ["max-stress", "tsai-hill", "tsai-wu"])
def test_envelope_rows(criterion):
    rows = plyrupt.envelope(criterion, "uniaxial-x", REFERENCE)
    assert sorted(rows) == ["degrees", "negative", "positive"]
    for column in rows.values():
        assert column.shape == (361,) and column.dtype == np.float32
    assert rows["degrees"].tolist() == [90.0 - 0.5 * n for n in range(361)]
    assert [rows["positive"][0], rows["negative"][0]] == pytest.approx([40, -200], rel=SIX_DIGITS)
    assert [rows["positive"][180], rows["negative"][180]] == pytest.approx([1500, -1200],
                                                                           rel=SIX_DIGITS)
    assert [rows["positive"][360], rows["negative"][360]] == pytest.approx([40, -200],
                                                                           rel=SIX_DIGITS)


# Under SIGyy = SIGxx (biaxial, k = 1) the state is the same in every axis
# system: SIG11 = SIG22 = 1, TAU12 = 0, so every row of maximum stress is
# min(1500, 40) = 40 and reversed min(1200, 200) = 200.
def test_biaxial_envelope_with_its_ratio():
    rows = plyrupt.envelope("max-stress", "biaxial", REFERENCE, k=1.0)
    assert rows["positive"] == pytest.approx(np.full(361, 40.0), rel=SIX_DIGITS)
    assert rows["negative"] == pytest.approx(np.full(361, -200.0), rel=SIX_DIGITS)
