"""The failure modes of strength_ratio(modes=True), the criteria side by side
with 'all', and states with an infinite component, against values worked
out by hand."""

import math

import numpy as np
import pytest

import plyrupt
from support import CRITERIA, REFERENCE, assert_same_bits

TENSION, COMPRESSION, MATRIX_TENSION, MATRIX_COMPRESSION, SHEAR = range(5)
NONE = -1


def test_the_words_of_the_codes():
    assert plyrupt.FAILURE_MODES == ("fibre-tension", "fibre-compression", "matrix-tension",
                                     "matrix-compression", "shear")


# Strengths 1500, 1200, 40, 200, 70. At 0 degrees the state is the
# fibre-axis stress itself.
#   (100, 20, 5): under maximum stress the ratios of the components are
#   100/1500, 20/40, 5/70, so SIG22 governs (0.5), in tension; reversed
#   100/1200, 20/200, 5/70, SIG22 again (0.1), in compression. Tsai-Hill's
#   terms (100/1500)², (20/40)², (5/70)² and reversed (100/1200)², (20/200)²,
#   (5/70)² agree. Tsai-Wu at failure, R+ = 2.1018: SIG11's terms
#   F1·s1 + F11·s1² = -1.111e-4·210.2 + 5.556e-7·210.2² = 0.0012, SIG22's
#   0.02·42.04 + 1.25e-4·42.04² = 1.06, TAU12's 2.041e-4·10.51² = 0.023;
#   reversed, R- = 10.816: 0.77, 1.52, 0.60. SIG22 both ways.
#   (0, 0, 10): shear alone, both ways.
#   (-1000, 0, 0): SIG11 alone, compression; reversed, tension.
#   At 90 degrees (0, 1000, 0) puts SIGyy along the fibres (cos 90° in
#   single precision leaves the other components below 1e-4).
MODE_CASES = [
    (0.0, (100.0, 20.0, 5.0), (MATRIX_TENSION, MATRIX_COMPRESSION)),
    (0.0, (0.0, 0.0, 10.0), (SHEAR, SHEAR)),
    (0.0, (-1000.0, 0.0, 0.0), (COMPRESSION, TENSION)),
    (0.0, (0.0, 1000.0, 0.0), (MATRIX_TENSION, MATRIX_COMPRESSION)),
    (90.0, (0.0, 1000.0, 0.0), (TENSION, COMPRESSION)),
    (30.0, (0.0, 0.0, 0.0), (NONE, NONE)),          # never fails: ratio inf
    (30.0, (math.nan, 1.0, 0.0), (NONE, NONE)),     # no answer: ratio NaN
]


@pytest.mark.parametrize("criterion", CRITERIA)
def test_modes_of_states_with_a_clear_governing_component(criterion):
    degrees = [case[0] for case in MODE_CASES]
    states = [case[1] for case in MODE_CASES]
    ratios, modes = plyrupt.strength_ratio(criterion, degrees, states, REFERENCE, modes=True)
    assert modes.dtype == np.int8 and modes.shape == ratios.shape == (len(MODE_CASES), 2)
    assert [tuple(pair) for pair in modes.tolist()] == [case[2] for case in MODE_CASES]
    # The ratios are those of the call without modes, to the bit.
    assert_same_bits(ratios, plyrupt.strength_ratio(criterion, degrees, states, REFERENCE))
    # One angle for all the states takes the same way to the same modes.
    at_zero = plyrupt.strength_ratio(criterion, 0, states[:4], REFERENCE, modes=True)[1]
    assert np.array_equal(at_zero, modes[:4])


# 'all' is the three criteria on a leading axis, in the documented order,
# each what its own word gives; modes alike.
@pytest.mark.parametrize("degrees, states", [
    (30.0, np.random.default_rng(2).uniform(-300, 300, (4, 5, 3))),
    (np.array([[0.0], [45.0]]), [100.0, 20.0, 5.0]),
])
def test_all_criteria(degrees, states):
    ratios, modes = plyrupt.strength_ratio("all", degrees, states, REFERENCE, modes=True)
    alone = [plyrupt.strength_ratio(c, degrees, states, REFERENCE, modes=True) for c in CRITERIA]
    assert ratios.shape == modes.shape == (3,) + alone[0][0].shape
    for n, (want_ratios, want_modes) in enumerate(alone):
        assert_same_bits(ratios[n], want_ratios)
        assert np.array_equal(modes[n], want_modes)
    assert_same_bits(plyrupt.strength_ratio("all", degrees, states, REFERENCE), ratios)


def test_all_criteria_in_the_envelope_and_the_single_angle_analysis():
    table = plyrupt.envelope("all", "biaxial", REFERENCE, k=0.5)
    assert table["degrees"].shape == (361,)
    single = plyrupt.single_angle("all", [0.0, 30.0], REFERENCE)
    assert single.shape == (3, 2, 3, 2)
    for n, criterion in enumerate(CRITERIA):
        alone = plyrupt.envelope(criterion, "biaxial", REFERENCE, k=0.5)
        for column in ("positive", "negative"):
            assert_same_bits(table[column][n], alone[column])
        assert_same_bits(single[n], plyrupt.single_angle(criterion, [0.0, 30.0], REFERENCE))
    # At 0 degrees each uniaxial load meets its own strength under every
    # criterion: SIGxx 1500 and 1200, SIGyy 40 and 200, TAUxy 70 (to the
    # rounding of 1/(1/40) and the like).
    for n in range(3):
        assert single[n, 0].ravel().tolist() == pytest.approx(
            [1500.0, 1200.0, 40.0, 200.0, 70.0, 70.0], rel=1e-6)


# Maximum stress: a state with an infinite component has failed already,
# ratio 0 both ways, whatever the angle (the fibre-axis transformation
# alone would give NaN where it multiplies the infinity by a zero sine or
# cosine). The mode is that of the infinite component; a NaN still gives
# NaN and no mode.
INF = math.inf
INFINITE_CASES = [
    (0.0, (INF, 0.0, 0.0), (TENSION, COMPRESSION)),
    (0.0, (-INF, 5.0, 1.0), (COMPRESSION, TENSION)),
    (0.0, (0.0, -INF, 0.0), (MATRIX_COMPRESSION, MATRIX_TENSION)),
    (0.0, (10.0, 0.0, INF), (SHEAR, SHEAR)),
    (90.0, (INF, 0.0, 0.0), None),
    (30.0, (INF, INF, 0.0), None),     # SIG11 inf, TAU12 inf - inf
    (45.0, (0.0, 0.0, -INF), None),
]


def test_an_infinite_component_under_maximum_stress():
    degrees = [case[0] for case in INFINITE_CASES]
    states = [case[1] for case in INFINITE_CASES]
    ratios, modes = plyrupt.strength_ratio("max-stress", degrees, states, REFERENCE, modes=True)
    assert ratios.tolist() == [[0.0, 0.0]] * len(INFINITE_CASES)
    for (_, _, want), got in zip(INFINITE_CASES, modes.tolist()):
        if want is not None:
            assert tuple(got) == want
        else:
            assert NONE not in got
    with_nan = plyrupt.strength_ratio("max-stress", 0, [INF, math.nan, 0.0], REFERENCE,
                                      modes=True)
    assert np.isnan(with_nan[0]).all() and with_nan[1].tolist() == [NONE, NONE]


@pytest.mark.parametrize("modes", [None, 1, "yes", np.array([True, False])])
def test_modes_is_a_bool(modes):
    with pytest.raises(TypeError, match="modes must be True or False"):
        plyrupt.strength_ratio("tsai-wu", 0, [1.0, 0.0, 0.0], REFERENCE, modes=modes)
