"""What the module takes and refuses: every form of array numpy users hand
over, numpy's broadcasting of the angles, and a ValueError or TypeError
naming what is wrong for every bad argument."""

import math

import numpy as np
import pytest

import plyrupt
from support import REFERENCE, assert_same_bits

STATES = np.random.default_rng(11).uniform(-300, 300, (6, 4, 3)).astype(np.float32)


def ratios(degrees, stress, criterion="tsai-wu"):
    return plyrupt.strength_ratio(criterion, degrees, stress, REFERENCE)


# --- array forms -------------------------------------------------------------

def byte_swapped(array):
    return array.astype(array.dtype.newbyteorder())


def read_only(array):
    array = array.copy()
    array.flags.writeable = False
    return array


# Each form holds the same states as STATES; all give the bits of the plain
# C-contiguous float32 array.
FORMS = {
    "float64": lambda a: a.astype(np.float64),
    "nested lists": lambda a: a.tolist(),
    "Fortran order": np.asfortranarray,
    "byte-swapped": byte_swapped,
    "read-only": read_only,
    "every other element of a larger array": lambda a: np.repeat(a, 2, axis=0)[::2],
    "a transposed copy transposed back": lambda a: a.T.copy().T,
    "float32 at an odd address": lambda a: np.frombuffer(b"-" + a.astype(np.float32).tobytes(),
                                                         dtype=np.float32, offset=1)
    .reshape(a.shape),
}


@pytest.mark.parametrize("form", FORMS)
def test_every_form_of_array_gives_the_same_bits(form):
    want = ratios(30, STATES)
    stress = FORMS[form](STATES)
    plain = (isinstance(stress, np.ndarray) and stress.dtype == np.float32 and
             stress.dtype.isnative and stress.flags.c_contiguous and stress.flags.aligned and
             stress.flags.writeable)
    assert not plain, "the form is a plain array after all"
    before = np.array(stress, copy=True)
    assert_same_bits(ratios(30, stress), want)
    # The same forms for an angle per state.
    degrees = np.full(STATES.shape[:-1], 30, dtype=np.float32)
    assert_same_bits(ratios(FORMS[form](degrees), stress), want)
    assert np.array_equal(np.asarray(stress), before)  # the input is left as it was


# numpy reports the memory of its arrays to tracemalloc: a call on a
# C-contiguous float32 array allocates the result and no copy of the
# states; a float64 array is converted, which takes a float32 copy.
@pytest.mark.parametrize("dtype, copies", [(np.float32, 0), (np.float64, 1)])
def test_contiguous_float32_states_are_read_in_place(dtype, copies):
    import tracemalloc
    states = np.ones((500_000, 3), dtype=dtype)
    angles = np.full(500_000, 30, dtype=dtype)
    result_bytes = 500_000 * 2 * 4
    for degrees, copy_bytes in ((30.0, states.size * 4), (angles, (states.size + angles.size) * 4)):
        tracemalloc.start()
        try:
            ratios(degrees, states)
            peak = tracemalloc.get_traced_memory()[1]
        finally:
            tracemalloc.stop()
        assert result_bytes <= peak < result_bytes + copies * copy_bytes + 100_000


def test_integer_and_boolean_arrays_are_numbers():
    assert_same_bits(ratios(np.int16(30), STATES.astype(np.int32)),
                     ratios(30, STATES.astype(np.int32).astype(np.float32)))
    assert_same_bits(ratios(0, np.array([True, False, True])), ratios(0, [1.0, 0.0, 1.0]))


@pytest.mark.parametrize("shape", [(0, 3), (2, 0, 3), (0, 0, 3)])
def test_empty_arrays(shape):
    got = ratios(30, np.zeros(shape, dtype=np.float32))
    assert got.shape == shape[:-1] + (2,) and got.dtype == np.float32
    got = ratios(np.zeros(shape[:-1]), np.zeros(shape))
    assert got.shape == shape[:-1] + (2,)


def test_one_state_and_zero_dimensional_angles():
    one = ratios(30, [100.0, 20.0, 5.0])
    assert one.shape == (2,)
    assert_same_bits(ratios(np.array(30.0), np.array([100.0, 20.0, 5.0])), one)
    assert_same_bits(ratios(np.float32(30), [[100.0, 20.0, 5.0]])[0], one)


# --- broadcasting ------------------------------------------------------------

def test_angles_broadcast_to_the_states_shape():
    # The states of 6 elements by 4 plies; an angle per ply.
    ply_angles = np.array([0.0, 45.0, -45.0, 90.0], dtype=np.float32)
    got = ratios(ply_angles, STATES)
    assert got.shape == (6, 4, 2)
    for ply, angle in enumerate(ply_angles):
        assert_same_bits(got[:, ply], ratios(angle, STATES[:, ply]))
    # An angle per element, as a column.
    element_angles = np.linspace(-90, 90, 6).reshape(6, 1)
    got = ratios(element_angles, STATES)
    for element in range(6):
        assert_same_bits(got[element], ratios(element_angles[element, 0], STATES[element]))
    # An angle per state, and one angle in an array of any broadcastable shape.
    every = np.random.default_rng(5).uniform(-90, 90, (6, 4))
    got = ratios(every, STATES)
    assert_same_bits(got[2, 3], ratios(every[2, 3], STATES[2, 3]))
    for one in ([30.0], [[30.0]], np.full((1, 1), 30.0)):
        assert_same_bits(ratios(one, STATES), ratios(30, STATES))


# Broadcasting runs both ways, as numpy's does: many angles with one state,
# an angle per ply with the states of many elements, a column of angles
# with a row of states. Each cell is the ratio of its own angle and state.
@pytest.mark.parametrize("degrees_shape, stress_shape, shape", [
    ((4,), (3,), (4,)),           # many angles, one state
    ((1,), (3,), (1,)),           # one angle with more axes than the states
    ((5, 1), (4, 3), (5, 4)),     # every angle with every state
    ((2, 1, 4), (3, 1, 3), (2, 3, 4)),
    ((), (2, 3), (2,)),
    ((0,), (3,), (0,)),
])
def test_angles_and_states_broadcast_together(degrees_shape, stress_shape, shape):
    generator = np.random.default_rng(3)
    degrees = generator.uniform(-90, 90, degrees_shape).astype(np.float32)
    stress = generator.uniform(-300, 300, stress_shape).astype(np.float32)
    got = ratios(degrees, stress)
    assert got.shape == shape + (2,)
    assert got.dtype == np.float32
    every_angle, every_state = np.broadcast_arrays(degrees[..., None], stress)
    for index in np.ndindex(shape):
        assert_same_bits(got[index], ratios(every_angle[index][0], every_state[index]))


@pytest.mark.parametrize("degrees_shape, stress_shape", [
    ((5,), (2, 3)),      # five angles, two states
    ((4,), (4, 6, 3)),   # the last axis of the states is not the angles'
    ((6, 4, 1), (6, 4, 3)),
    ((0,), (2, 3)),
])
def test_angles_that_do_not_broadcast(degrees_shape, stress_shape):
    with pytest.raises(ValueError, match="degrees of shape .* do not broadcast"):
        ratios(np.zeros(degrees_shape), np.ones(stress_shape))


# --- bad arguments -----------------------------------------------------------

CRITERION_CALLS = [
    lambda word: plyrupt.strength_ratio(word, 30, [1, 0, 0], REFERENCE),
    lambda word: plyrupt.envelope(word, "shear", REFERENCE),
    lambda word: plyrupt.single_angle(word, 30, REFERENCE),
]


@pytest.mark.parametrize("call", CRITERION_CALLS)
@pytest.mark.parametrize("word", ["tsai hill", "Tsai-Wu", "", "max", "All"])
def test_unknown_criterion(call, word):
    with pytest.raises(ValueError, match=f"unknown criterion '{word}' \\(max-stress, "
                                         "tsai-hill, tsai-wu, all\\)"):
        call(word)


# A list of criteria, which plyrupt-calc takes, is one argument too many.
@pytest.mark.parametrize("call", CRITERION_CALLS)
def test_criteria_as_a_list(call):
    with pytest.raises(ValueError, match="criterion 'tsai-wu,max-stress': one criterion's "
                                         "word or all, not a list"):
        call("tsai-wu,max-stress")


@pytest.mark.parametrize("word", ["uniaxial", "plane-stress", "SHEAR", ""])
def test_unknown_load(word):
    with pytest.raises(ValueError, match=f"load: unknown envelope '{word}'"):
        plyrupt.envelope("tsai-wu", word, REFERENCE)


@pytest.mark.parametrize("load, ratios_given, message", [
    ("biaxial", {}, "envelope biaxial: needs k K"),
    ("biaxial", {"k1": 1.0}, "k1: the biaxial envelope takes k only"),
    ("biaxial", {"k": 1.0, "k2": 1.0}, "k2: the biaxial envelope takes k only"),
    ("plane", {"k1": 1.0}, "envelope plane: needs k1 K1 and k2 K2"),
    ("plane", {"k": 1.0, "k1": 1.0, "k2": 1.0}, "k: the plane envelope takes k1 and k2 only"),
    ("uniaxial-x", {"k": 0.0}, "k: the uniaxial-x envelope takes no ratio"),
    ("shear", {"k2": 0.0}, "k2: the shear envelope takes no ratio"),
    ("biaxial", {"k": math.nan}, "k: must be a finite number"),
    ("plane", {"k1": 1.0, "k2": -math.inf}, "k2: must be a finite number"),
    ("biaxial", {"k": 1e39}, "k: must be a finite number"),  # beyond float32
    ("biaxial", {"k": "0.5"}, "k: must be a finite number"),
    ("biaxial", {"k": [0.5]}, "k: must be a finite number"),
])
def test_ratio_missing_extra_or_not_finite(load, ratios_given, message):
    with pytest.raises(ValueError, match=message.replace("(", r"\(")):
        plyrupt.envelope("tsai-wu", load, REFERENCE, **ratios_given)


def test_ratios_are_keywords_only():
    with pytest.raises(TypeError):
        plyrupt.envelope("tsai-wu", "biaxial", REFERENCE, 0.5)


BAD_STRENGTHS = [
    ((1500, 1200, 40, 200), "got 4 values"),
    ((1500, 1200, 40, 200, 70, 70), "got 6 values"),
    ((), "got 0 values"),
    (1500, "five positive finite numbers"),
    ("1500 1200 40 200 70", "five positive finite numbers"),
    (None, "five positive finite numbers"),
    ((1500, 1200, 0, 200, 70), r"SIG22\(\+\) must be a positive number"),
    ((1500, -1200, 40, 200, 70), r"SIG11\(-\) must be a positive number"),
    ((1500, 1200, 40, 200, math.inf), "TAU12 must be a positive number"),
    ((math.nan, 1200, 40, 200, 70), r"SIG11\(\+\) must be a positive number"),
    ((1500, 1200, 40, 1e39, 70), r"SIG22\(-\) must be a positive number"),
    ((1500, 1200, 40, 200, 1e-46), "TAU12 must be a positive number"),  # 0 in float32
    ((1500, "1200", 40, 200, 70), r"SIG11\(-\) must be a number"),
    ((1500, 1200, None, 200, 70), r"SIG22\(\+\) must be a number"),
    ((1500, 1200, 40, [200], 70), r"SIG22\(-\) must be a number"),
]


@pytest.mark.parametrize("strengths, message", BAD_STRENGTHS)
@pytest.mark.parametrize("call", [
    lambda s: plyrupt.strength_ratio("tsai-wu", 30, [1, 0, 0], s),
    lambda s: plyrupt.envelope("tsai-wu", "uniaxial-x", s),
    lambda s: plyrupt.single_angle("tsai-wu", 30, s),
])
def test_strengths_not_five_positive_finite_numbers(call, strengths, message):
    with pytest.raises(ValueError, match=message):
        call(strengths)


def test_strengths_as_any_sequence_of_numbers():
    want = plyrupt.single_angle("tsai-wu", 30, REFERENCE)
    for strengths in (list(REFERENCE), np.array(REFERENCE), np.array(REFERENCE, dtype=np.int64),
                      tuple(np.float32(s) for s in REFERENCE)):
        assert_same_bits(plyrupt.single_angle("tsai-wu", 30, strengths), want)


@pytest.mark.parametrize("shape", [(), (2,), (4,), (5, 2), (3, 4), (3, 0)])
def test_stress_without_a_last_axis_of_three(shape):
    with pytest.raises(ValueError, match=r"stress must have a last axis of 3 .* its shape is"):
        ratios(30, np.ones(shape))


@pytest.mark.parametrize("stress", [
    ["a", "b", "c"],
    np.array([1, 2, 3], dtype=object),
    np.array([1 + 2j, 0, 0]),
    np.array([b"1", b"2", b"3"]),
    np.zeros(3, dtype="datetime64[s]"),
    np.zeros(1, dtype=[("x", "f4"), ("y", "f4"), ("z", "f4")]),
])
def test_stress_that_holds_no_numbers(stress):
    with pytest.raises(TypeError, match="stress must hold real numbers"):
        ratios(30, stress)


@pytest.mark.parametrize("degrees", ["30", ["30"], np.array([1 + 1j]), None])
def test_angles_that_are_no_numbers(degrees):
    with pytest.raises(TypeError, match="degrees must hold real numbers"):
        ratios(degrees, [1.0, 0.0, 0.0])


@pytest.mark.parametrize("degrees", ["30", ["30"], None, 1j, np.array([1 + 1j])])
def test_single_angle_takes_numbers_only(degrees):
    with pytest.raises(TypeError, match="degrees must hold real numbers"):
        plyrupt.single_angle("tsai-wu", degrees, REFERENCE)


def test_single_angle_takes_an_array_of_angles():
    degrees = np.array([[0.0, 30.0, 45.0], [-60.0, 90.0, 12.5]])
    got = plyrupt.single_angle("tsai-hill", degrees, REFERENCE)
    assert got.shape == (2, 3, 3, 2) and got.dtype == np.float32
    for index in np.ndindex(degrees.shape):
        assert_same_bits(got[index], plyrupt.single_angle("tsai-hill", degrees[index], REFERENCE))
    assert plyrupt.single_angle("tsai-hill", [], REFERENCE).shape == (0, 3, 2)


def test_single_angle_takes_any_kind_of_number():
    want = plyrupt.single_angle("tsai-hill", 30, REFERENCE)
    for degrees in (30.0, np.float32(30), np.float64(30), np.int8(30), np.array(30.0)):
        assert_same_bits(plyrupt.single_angle("tsai-hill", degrees, REFERENCE), want)
