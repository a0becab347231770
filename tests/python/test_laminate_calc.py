"""The module's laminate numbers against plyrupt-calc's for the same input:
every number plyrupt-calc prints (the shortest decimal that reads back as
its double) must be the module's double, bit for bit, with the same ply,
face and mode."""

import csv
import io
import json
import subprocess

import numpy as np
import pytest

import plyrupt
from support import outside_program

FACES = {"bottom": 0, "middle": 1, "top": 2}
CUSTOM = plyrupt.Material(e1=148000, e2=9650, g12=4550, nu12=0.3,
                          strengths=(1500, 1200, 40, 200, 70), alpha=(1e-6, 3e-5),
                          beta=(0, 0.5), name="custom")
CUSTOM_WORDS = ["--stiffness", "148000,9650,4550,0.3", "--strengths", "1500,1200,40,200,70",
                "--expansion", "1e-6,3e-5", "--swelling", "0,0.5"]
PLIES_CSV = "angle,thickness,material\n0,0.2,t300-5208\n45,0.1,as4-3501-6\n-30,0.15,e-glass-ly556\n"

# (laminate, plyrupt-calc's words for it, load, temperature change, moisture change)
CASES = {
    "quasi-isotropic": (lambda _: plyrupt.Laminate("[0/±45/90]s", plyrupt.material("as4-3501-6"),
                                                   0.125),
                        ["--layup", "[0/±45/90]s", "--ply-thickness", "0.125", "--material",
                         "as4-3501-6"], [100, 20, 5, 1, 0, 0], -150, 0),
    "unsymmetric": (lambda _: plyrupt.Laminate([0, 30, -45], plyrupt.material("t300-5208"), 5),
                    ["--layup", "0/30/-45", "--ply-thickness", "5", "--material", "t300-5208"],
                    [1000, 1000, 0, 0, 0, 0], 0, 0.01),
    "typed material": (lambda _: plyrupt.Laminate("[0_2/45/90]", CUSTOM, 0.2),
                       ["--layup", "[0_2/45/90]", "--ply-thickness", "0.2", *CUSTOM_WORDS],
                       [-50, 30, 0, 0, 2, -1], 40, 0.01),
    "plies file": (lambda _: plyrupt.Laminate.from_plies(
                       [(0, 0.2, plyrupt.material("t300-5208")),
                        (45, 0.1, plyrupt.material("as4-3501-6")),
                        (-30, 0.15, plyrupt.material("e-glass-ly556"))]),
                   ["--plies", "PLIES"], [80, -20, 10, 0.5, 0.25, 0], -20, 0),
}


def calc(words, tmp_path, text=None):
    program = outside_program("PLYRUPT_CALC", "plyrupt-calc")
    plies = tmp_path / "plies.csv"
    plies.write_text(PLIES_CSV)
    words = [str(plies) if w == "PLIES" else w for w in words]
    done = subprocess.run([program, *words], input=text, capture_output=True, text=True,
                          check=True, timeout=120)
    return done.stdout


def resultants(load):
    return ",".join(repr(float(v)) for v in load)


def assert_same(got, want):
    """Equal as doubles, element by element (JSON's decimals read back)."""
    got = np.asarray(got, dtype=np.float64)
    want = np.asarray(want, dtype=np.float64)
    assert got.shape == want.shape
    assert np.array_equal(got, want), f"{got!r} is not plyrupt-calc's {want!r}"


@pytest.mark.parametrize("case", CASES)
def test_stiffness_and_response_are_plyrupt_calcs(case, tmp_path):
    make, words, load, dt, dc = CASES[case]
    lam = make(None)
    stiffness = json.loads(calc([*words, "--abd", "--format", "json"], tmp_path))
    assert_same(lam.abd(), stiffness["abd"])
    assert_same(lam.compliance(), stiffness["compliance"])
    assert lam.engineering_constants() == stiffness["engineering_constants"]
    assert lam.thickness == stiffness["thickness"]
    assert_same(lam.z, [p["z_bottom"] for p in stiffness["plies"]] + [stiffness["plies"][-1]["z_top"]])
    assert_same(lam.angles, [p["angle"] for p in stiffness["plies"]])
    assert_same(lam.thicknesses, [p["thickness"] for p in stiffness["plies"]])

    answer = json.loads(calc([*words, "--load", resultants(load), "--temperature-change", str(dt),
                              "--moisture-change", str(dc), "--criterion", "all",
                              "--factor-of-safety", "1.5", "--format", "json"], tmp_path))
    keywords = {"temperature_change": dt, "moisture_change": dc}
    midplane = answer["midplane"]
    assert_same(lam.response(load, **keywords), midplane["strain"] + midplane["curvature"])
    faces = [p["faces"] for p in answer["plies"]]
    for name, got in [("stress_12", lam.ply_stresses(load, **keywords)),
                      ("stress_xy", lam.ply_stresses(load, axes="laminate", **keywords)),
                      ("strain_12", lam.ply_strains(load, **keywords)),
                      ("strain_xy", lam.ply_strains(load, axes="laminate", **keywords))]:
        assert_same(got, [[face[name] for face in ply] for ply in faces])
    first = lam.first_ply_failure(load, "all", factor_of_safety=1.5, **keywords)
    want = answer["first_ply_failure"]
    assert_same(first["ratio"], [w["ratio"] for w in want])
    assert_same(first["margin"], [w["margin_of_safety"] for w in want])
    assert first["ply"].tolist() == [w["ply"] for w in want]
    assert first["face"].tolist() == [FACES[w["face"]] for w in want]
    assert [plyrupt.FAILURE_MODES[m] for m in first["mode"]] == [w["mode"] for w in want]


@pytest.mark.parametrize("case", ["quasi-isotropic", "typed material"])
def test_last_ply_failure_and_envelopes_are_plyrupt_calcs(case, tmp_path):
    make, words, load, _, _ = CASES[case]
    lam = make(None)
    answer = json.loads(calc([*words, "--load", resultants(load), "--last-ply", "--stop", "all",
                              "--discount", "0.001", "--criterion", "all", "--format", "json"],
                             tmp_path))
    got = lam.last_ply_failure(load, "all", discount=0.001, stop="all")
    for n, want in enumerate(answer["last_ply_failure"]):
        events = want["events"]
        assert_same(got["level"][n, :len(events)], [e["level"] for e in events])
        assert got["ply"][n, :len(events)].tolist() == [e["ply"] for e in events]
        assert got["face"][n, :len(events)].tolist() == [FACES[e["face"]] for e in events]
        assert [plyrupt.FAILURE_MODES[m] for m in got["mode"][n, :len(events)]] == \
            [e["mode"] for e in events]
        assert got["ultimate"][n] == events[-1]["level"]
    answer = json.loads(calc([*words, "--laminate-envelope", "nx,sxy", "--directions", "24",
                              "--last-ply", "--criterion", "all", "--format", "json"], tmp_path))
    envelope = lam.envelope("nx", "sxy", "all", directions=24, last_ply=True)
    for n in range(3):
        points = [(kind, p) for e in answer["envelopes"][2 * n:2 * n + 2]
                  for kind, p in [(e["kind"], p) for p in e["points"]]]
        assert [e["criterion"] for e in answer["envelopes"][2 * n:2 * n + 2]] == \
            [("max-stress", "tsai-hill", "tsai-wu")[n]] * 2
        for key in ("direction", "x", "y", "ratio"):
            assert_same(envelope[key][n], [p[key] for _, p in points])
        assert envelope["ply"][n].tolist() == [p["ply"] for _, p in points]
        assert envelope["face"][n].tolist() == [FACES[p["face"]] for _, p in points]
        assert envelope["kind"][n].tolist() == [int(k == "last-ply") for k, _ in points]


def test_many_load_cases_are_plyrupt_calcs(tmp_path):
    """Load cases broadcast with their temperatures against --loads."""
    make, words, _, _, _ = CASES["quasi-isotropic"]
    lam = make(None)
    rng = np.random.default_rng(25)
    loads = rng.normal(0, [100, 100, 50, 2, 2, 1], (40, 1, 6)).round(3)
    loads[3] = 0  # never fails
    temperatures = np.array([-150.0, 0.0, 25.5])
    rows = ["nx,ny,nxy,mx,my,mxy,dt"]
    for i in range(40):
        for dt in temperatures:
            rows.append(",".join(repr(float(v)) for v in loads[i, 0]) + f",{dt!r}")
    table = calc([*words, "--loads", "-", "--criterion", "all"], tmp_path, "\n".join(rows) + "\n")
    records = list(csv.DictReader(io.StringIO(table)))
    got = lam.first_ply_failure(loads, "all", temperature_change=temperatures, threads=2)
    n = 0
    for i in range(40):
        for j in range(3):
            for c in range(3):
                record = records[n]
                n += 1
                assert got["ratio"][c, i, j] == float(record["ratio"])
                assert got["ply"][c, i, j] == int(record["ply"] or 0)
                assert got["face"][c, i, j] == FACES.get(record["face"], -1)
                mode = got["mode"][c, i, j]
                assert (plyrupt.FAILURE_MODES[mode] if mode >= 0 else "") == record["mode"]
    assert n == len(records) == 40 * 3 * 3
