"""strength_ratio against the C++ library's strength_ratio(), called one
state at a time by a helper program: the same bits for every state (NaN
counted equal to NaN), at one angle for all and at an angle per state."""

import numpy as np
import pytest

import plyrupt
from support import CRITERIA, REFERENCE, assert_same_bits, library_ratios

# Components where IEEE arithmetic has its special cases.
SPECIAL = np.array([0.0, -0.0, 1e-45, -1e-45, 1.17549435e-38, -1e-30, 1.0, -250.0, 1e30,
                    3.4028235e38, -3.4028235e38, np.inf, -np.inf, np.nan], dtype=np.float32)


def random_states(count, seed):
    """Ordinary stresses, stresses of any magnitude (random exponents over
    the whole float range, subnormals included) and ordinary states with a
    special component, in equal parts."""
    generator = np.random.default_rng(seed)
    third = count // 3
    ordinary = generator.uniform(-2000, 2000, (count - 2 * third, 3)).astype(np.float32)
    magnitude = generator.uniform(-149, 128, (third, 3))
    sign = generator.choice([-1.0, 1.0], (third, 3))
    wide = np.clip(sign * np.exp2(magnitude), -3.4028235e38, 3.4028235e38).astype(np.float32)
    special = generator.uniform(-500, 500, (third, 3)).astype(np.float32)
    special[np.arange(third), generator.integers(0, 3, third)] = generator.choice(SPECIAL, third)
    return np.concatenate([ordinary, wide, special])


def every_special_state():
    grid = np.meshgrid(SPECIAL, SPECIAL, SPECIAL, indexing="ij")
    return np.stack([axis.ravel() for axis in grid], axis=-1)


@pytest.mark.parametrize("criterion", CRITERIA)
@pytest.mark.parametrize("degrees", [0.0, 30.0, -45.0, 90.0, 12.3])
def test_one_angle_for_all_states(criterion, degrees):
    states = np.concatenate([random_states(3000, 1), every_special_state()])
    got = plyrupt.strength_ratio(criterion, degrees, states, REFERENCE)
    assert_same_bits(got, library_ratios(criterion, degrees, states))


@pytest.mark.parametrize("criterion", CRITERIA)
def test_an_angle_per_state(criterion):
    states = random_states(6000, 2)
    degrees = np.random.default_rng(3).uniform(-180, 180, len(states)).astype(np.float32)
    degrees[:4] = [np.nan, np.inf, -0.0, 90.0]
    got = plyrupt.strength_ratio(criterion, degrees, states, REFERENCE)
    assert_same_bits(got, library_ratios(criterion, degrees, states))


# Other strengths, so that every strength reaches the criteria in its place.
@pytest.mark.parametrize("criterion", CRITERIA)
def test_other_strengths(criterion):
    strengths = (1062.0, 610.0, 31.0, 118.0, 72.0)
    states = random_states(3000, 4)
    got = plyrupt.strength_ratio(criterion, 17.5, states, strengths)
    assert_same_bits(got, library_ratios(criterion, 17.5, states, strengths))


# An array large enough to be split across threads.
@pytest.mark.parametrize("per_state", [False, True])
def test_an_array_split_across_threads(per_state):
    states = random_states(400_000, 5)
    degrees = np.float32(-60.0)
    if per_state:
        degrees = np.random.default_rng(6).uniform(-90, 90, len(states)).astype(np.float32)
    got = plyrupt.strength_ratio("tsai-wu", degrees, states, REFERENCE)
    assert_same_bits(got, library_ratios("tsai-wu", degrees, states))
