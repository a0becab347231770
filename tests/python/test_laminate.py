"""plyrupt.Material and plyrupt.Laminate as a user meets them: values worked
out by hand for laminates simple enough to do so, the shapes of broadcast
load cases, 'all', faces that never fail, pickling, repr and bad input."""

import inspect
import pickle

import numpy as np
import pytest

import plyrupt

# nu12 = 0 leaves Q diagonal: Q11 = E1, Q22 = E2, Q66 = G12, Q12 = 0.
PLAIN = plyrupt.Material(e1=100, e2=10, g12=5, nu12=0, strengths=(1000, 800, 40, 150, 60),
                         name="plain")
LOAD = [100.0, 20.0, 5.0, 1.0, -2.0, 0.5]


def test_cross_ply_stiffness_by_hand():
    # [0/90]s of plies 1 thick: z = -2, -1, 0, 1, 2.
    lam = plyrupt.Laminate("[0/90]s", PLAIN, 1)
    assert lam.angles.tolist() == [0, 90, 90, 0]
    assert lam.thicknesses.tolist() == [1, 1, 1, 1]
    assert lam.z.tolist() == [-2, -1, 0, 1, 2] and lam.thickness == 4.0
    abd = lam.abd()
    assert abd.shape == (6, 6) and abd.dtype == np.float64
    # A11 = A22 = (E1 + E2)·2t, A66 = G12·4t, A12 = 0; B = 0 (symmetric).
    assert (abd[0, 0], abd[1, 1], abd[2, 2], abd[0, 1]) == (220, 220, 20, 0)
    assert not abd[:3, 3:].any() and not abd[3:, :3].any()
    # D = Q̄·(z_top³ - z_bottom³)/3: 0 plies from |z| 1 to 2, 90 plies 0 to 1.
    assert abd[3, 3] == pytest.approx((14 * 100 + 2 * 10) / 3, rel=1e-15)
    assert abd[4, 4] == pytest.approx((14 * 10 + 2 * 100) / 3, rel=1e-15)
    assert abd[5, 5] == pytest.approx(16 * 5 / 3, rel=1e-15)
    assert lam.compliance() @ abd == pytest.approx(np.eye(6), abs=1e-15)
    constants = lam.engineering_constants()
    assert constants == pytest.approx({"ex": 55, "ey": 55, "gxy": 5, "nuxy": 0, "nuyx": 0},
                                      rel=1e-15)
    # Nx alone stretches the mid-plane by Nx/A11 and nothing else.
    assert lam.response([220, 0, 0, 0, 0, 0]) == pytest.approx([1, 0, 0, 0, 0, 0], abs=1e-15)


# One ply at 0, 1 thick: sigma1 = Nx at both faces; X+ = 1000, X- = 800.
# Tsai-Wu: R²·Nx²/(X+·X-) + R·Nx·(1/X+ - 1/X-) = 1, so R² - 2R - 80 = 0 for
# Nx = 100 (R = 10) and R² + 2R - 80 = 0 for Nx = -100 (R = 8).
@pytest.mark.parametrize("nx, ratio, mode", [(100, 10, "fibre-tension"),
                                             (-100, 8, "fibre-compression")])
def test_one_ply_failure_by_hand(nx, ratio, mode):
    lam = plyrupt.Laminate([0], PLAIN, 1)
    stresses = lam.ply_stresses([nx, 0, 0, 0, 0, 0])
    assert stresses.shape == (1, 3, 3)
    assert stresses[0, :, 0].tolist() == [nx] * 3 and not stresses[0, :, 1:].any()
    found = lam.first_ply_failure([nx, 0, 0, 0, 0, 0], "all", factor_of_safety=2)
    assert found["ratio"] == pytest.approx([ratio] * 3, rel=1e-15)
    assert found["margin"] == pytest.approx([ratio / 2 - 1] * 3, rel=1e-15)
    # The two faces tie; the bottom one is reported.
    assert found["ply"].tolist() == [1] * 3 and found["face"].tolist() == [0] * 3
    assert [plyrupt.FAILURE_MODES[m] for m in found["mode"]] == [mode] * 3


def test_strains_and_stresses_in_either_axes():
    lam = plyrupt.Laminate("[45]", PLAIN, 1)
    strains = lam.ply_strains([10, 0, 0, 0, 0, 0], axes="laminate")
    material = lam.ply_strains([10, 0, 0, 0, 0, 0])
    # Turning the strains by 45 degrees: eps1 = (epsx + epsy + gxy)/2.
    ex, ey, gxy = strains[0, 1]
    assert material[0, 1, 0] == pytest.approx((ex + ey + gxy) / 2, rel=1e-14)
    stresses = lam.ply_stresses([10, 0, 0, 0, 0, 0], axes="laminate")
    assert stresses[0, 1] == pytest.approx([10, 0, 0], abs=1e-12)


def test_load_cases_broadcast_with_temperature_and_moisture():
    lam = plyrupt.Laminate("[0/±45/90]s", plyrupt.material("t300-5208"), 0.125)
    loads = np.array(LOAD) * np.arange(1, 5)[:, None, None]  # (4, 1, 6)
    temperatures = np.array([-150.0, 0.0, 30.0])
    got = lam.first_ply_failure(loads, "all", temperature_change=temperatures,
                                moisture_change=0.005)
    assert got["ratio"].shape == (3, 4, 3) and got["ratio"].dtype == np.float64
    assert got["ply"].shape == got["face"].shape == got["mode"].shape == (3, 4, 3)
    assert "margin" not in got
    response = lam.response(loads, temperature_change=temperatures, moisture_change=0.005)
    stresses = lam.ply_stresses(loads, temperature_change=temperatures, moisture_change=0.005)
    assert response.shape == (4, 3, 6) and stresses.shape == (4, 3, 8, 3, 3)
    for i in range(4):
        for j, dt in enumerate(temperatures):
            one = lam.first_ply_failure(loads[i, 0], "tsai-wu", temperature_change=dt,
                                        moisture_change=0.005)
            assert one["ratio"].shape == ()
            assert one["ratio"] == got["ratio"][2, i, j] and one["ply"] == got["ply"][2, i, j]
            assert (lam.response(loads[i, 0], temperature_change=dt, moisture_change=0.005)
                    == response[i, j]).all()


def test_arrays_of_any_layout_and_none_at_all():
    lam = plyrupt.Laminate("[0/90]s", PLAIN, 1)
    wide = np.arange(48, dtype=np.float64).reshape(4, 12)
    strided = wide[:, ::2]
    strided.setflags(write=False)
    want = lam.first_ply_failure(np.ascontiguousarray(strided), "tsai-hill")
    got = lam.first_ply_failure(strided, "tsai-hill", threads=2)
    assert all((got[key] == want[key]).all() for key in want)
    as_ints = lam.response(np.arange(6, dtype=np.int16))
    assert (as_ints == lam.response(np.arange(6.0))).all()
    assert lam.first_ply_failure(np.zeros((0, 6)), "all")["ratio"].shape == (3, 0)
    assert lam.ply_stresses(np.zeros((2, 0, 6))).shape == (2, 0, 4, 3, 3)


def test_threads_share_many_cases_alike():
    lam = plyrupt.Laminate("[0/±45/90]s", plyrupt.material("as4-3501-6"), 0.125)
    loads = np.random.default_rng(7).uniform(-500, 500, (70_000, 6))
    one = lam.first_ply_failure(loads, "all", temperature_change=-100, threads=1)
    two = lam.first_ply_failure(loads, "all", temperature_change=-100, threads=2)
    assert all(np.array_equal(one[key], two[key]) for key in one)
    assert one["ratio"][2, 69_999] == lam.first_ply_failure(loads[69_999], "tsai-wu",
                                                            temperature_change=-100)["ratio"]


def test_faces_that_never_fail():
    lam = plyrupt.Laminate("[0/90]s", PLAIN, 1)
    got = lam.first_ply_failure(np.zeros((2, 6)), "all")
    assert np.isposinf(got["ratio"]).all() and not got["ply"].any()
    assert (got["face"] == -1).all() and (got["mode"] == -1).all()
    nan = lam.first_ply_failure([np.nan, 0, 0, 0, 0, 0], "tsai-wu")
    assert np.isnan(nan["ratio"]) and nan["ply"] == 0 and nan["mode"] == -1


def test_last_ply_failure_and_envelope_layouts():
    lam = plyrupt.Laminate("[0/90]s", PLAIN, 1)
    one = lam.last_ply_failure([100, 0, 0, 0, 0, 0], "max-stress", stop="all")
    events = len(one["level"])
    assert events >= 2 and one["ultimate"] == one["level"][-1]
    assert (np.diff(one["level"]) >= 0).all() and set(one["ply"]) <= {1, 2, 3, 4}
    every = lam.last_ply_failure([100, 0, 0, 0, 0, 0], "all", stop="all")
    assert every["level"].shape[0] == 3 and every["ultimate"].shape == (3,)
    assert (every["level"][0, :events] == one["level"]).all()
    assert np.isposinf(every["level"][0, events:]).all()
    none = lam.last_ply_failure(np.zeros(6), "tsai-wu")
    assert none["level"].shape == (0,) and np.isposinf(none["ultimate"])
    envelope = lam.envelope("sx", "sxy", "all", directions=8, last_ply=True)
    assert envelope["kind"][2].tolist() == [0] * 8 + [1] * 8
    assert envelope["direction"][0].tolist() == [0, 45, 90, 135, 180, 225, 270, 315] * 2
    assert all(envelope[key].shape == (3, 16) for key in envelope)
    assert "kind" not in lam.envelope("nx", "ny", "tsai-wu", directions=4)


def test_pickle_equality_and_repr():
    material = plyrupt.material("as4-3501-6")
    assert material == pickle.loads(pickle.dumps(material))
    assert material.e1 == 126000 and material.alpha == (-1e-6, 26e-6)
    assert eval("plyrupt." + repr(material)) == material
    assert repr(material).startswith("Material(e1=126000.0, e2=11000.0,")
    lam = plyrupt.Laminate("[0/±45/90]s", material, 0.125)
    again = pickle.loads(pickle.dumps(lam))
    assert again == lam and repr(again) == repr(lam) and hash(again) == hash(lam)
    assert (again.abd() == lam.abd()).all()
    assert repr(lam).startswith("Laminate('[0/±45/90]s', Material(")
    plies = plyrupt.Laminate.from_plies([(a, 0.125, material) for a in lam.angles])
    assert plies == lam and plies != plyrupt.Laminate("[0/±45/90]s", material, 0.25)
    assert repr(plies).startswith("Laminate.from_plies([(0.0, 0.125, Material(")
    assert pickle.loads(pickle.dumps(plies)) == plies


GOOD = {"e1": 100, "e2": 10, "g12": 5, "nu12": 0.3, "strengths": (1, 2, 3, 4, 5)}
SOUND = plyrupt.Laminate("[0/90]s", PLAIN, 1)


@pytest.mark.parametrize("make, error, words", [
    (lambda: plyrupt.Material(**{**GOOD, "e2": 0}), ValueError, "E2"),
    (lambda: plyrupt.Material(**{**GOOD, "nu12": 4}), ValueError, "nu12"),
    (lambda: plyrupt.Material(**{**GOOD, "strengths": (1, 2, 3, 4)}), ValueError, "strengths"),
    (lambda: plyrupt.Material(**{**GOOD, "strengths": (1, 2, -3, 4, 5)}), ValueError, "SIG22"),
    (lambda: plyrupt.Material(**{**GOOD, "e1": "100"}), TypeError, "e1"),
    (lambda: plyrupt.material("steel"), ValueError, "unknown material 'steel'"),
    (lambda: plyrupt.Laminate("[0/4x5]", PLAIN, 1), ValueError, "column 5, found 'x'"),
    (lambda: plyrupt.Laminate("", PLAIN, 1), ValueError, "empty"),
    (lambda: plyrupt.Laminate(["a"], PLAIN, 1), TypeError, "layup"),
    (lambda: plyrupt.Laminate([0, 90], PLAIN, -1), ValueError, "ply 1: the thickness"),
    (lambda: plyrupt.Laminate([0, 90], PLAIN, 1e-200), ValueError, "cannot be inverted"),
    (lambda: plyrupt.Laminate([0], (1, 2), 1), TypeError, "Material"),
    (lambda: plyrupt.Laminate.from_plies([(0, 1)]), ValueError, "ply 1"),
    (lambda: SOUND.response([1, 2, 3, 4, 5]), ValueError, "last axis of 6"),
    (lambda: SOUND.response(np.float64(1)), ValueError, "last axis of 6"),
    (lambda: SOUND.response([["1"] * 6]), TypeError, "real numbers"),
    (lambda: SOUND.response(np.zeros((2, 6)), temperature_change=np.zeros(3)), ValueError,
     "broadcast"),
    (lambda: SOUND.ply_stresses(LOAD, axes="xy"), ValueError, "axes"),
    (lambda: SOUND.first_ply_failure(LOAD, "tsai"), ValueError, "unknown criterion"),
    (lambda: SOUND.first_ply_failure(LOAD, "tsai-wu", factor_of_safety=0), ValueError,
     "factor_of_safety"),
    (lambda: SOUND.first_ply_failure(LOAD, "tsai-wu", threads=0), ValueError, "threads"),
    (lambda: SOUND.last_ply_failure(LOAD, "tsai-wu", discount=1), ValueError, "discount"),
    (lambda: SOUND.last_ply_failure(LOAD, "tsai-wu", stop="never"), ValueError, "stop"),
    (lambda: SOUND.last_ply_failure([LOAD, LOAD], "tsai-wu"), ValueError, "one load case"),
    (lambda: SOUND.envelope("nx", "sx", "tsai-wu"), ValueError, "nx"),
    (lambda: SOUND.envelope("nx", "nz", "tsai-wu"), ValueError, "nz"),
    (lambda: SOUND.envelope("nx", "ny", "tsai-wu", directions=0), ValueError, "directions"),
    (lambda: SOUND.envelope("nx", "ny", "tsai-wu", directions=10**30), ValueError, "directions"),
    (lambda: SOUND.envelope("nx", "ny", "tsai-wu", directions=36.0), TypeError, "directions"),
    (lambda: plyrupt.Laminate([], PLAIN, 1), ValueError, "ply"),
])
def test_bad_input_is_named(make, error, words):
    with pytest.raises(error) as raised:
        make()
    assert words in str(raised.value)


# inspect.signature() reads the laminate's names as it reads the functions'.
@pytest.mark.parametrize("call, parameters", [
    (plyrupt.Material, "e1 e2 g12 nu12 strengths alpha beta name"),
    (plyrupt.material, "name"),
    (plyrupt.Laminate, "layup material ply_thickness"),
    (plyrupt.Laminate.from_plies, "plies"),
    (plyrupt.Laminate.response, "self loads temperature_change moisture_change"),
    (plyrupt.Laminate.ply_stresses, "self loads axes temperature_change moisture_change"),
    (plyrupt.Laminate.first_ply_failure, "self loads criterion temperature_change "
                                         "moisture_change factor_of_safety threads"),
    (plyrupt.Laminate.last_ply_failure, "self load criterion discount stop"),
    (plyrupt.Laminate.envelope, "self x y criterion directions last_ply"),
])
def test_signatures(call, parameters):
    assert list(inspect.signature(call).parameters) == parameters.split()
