"""The recipes of docs/python.md run as they are printed there, on their own
small data, with the answers worked out by hand."""

import os
import pathlib
import re

import pytest

DOC = pathlib.Path(os.environ["PLYRUPT_MODULE_SOURCE"]).parent / "docs" / "python.md"


def recipe(marker):
    """The Python block of the guide holding `marker`. The Dask recipe is
    not among them: it needs a cluster's address, and test_dask.py runs
    the same calls on a local cluster."""
    blocks = re.findall(r"```python\n(.*?)```", DOC.read_text(), re.DOTALL)
    blocks = [block for block in blocks if "import distributed" not in block]
    found = [block for block in blocks if marker in block]
    assert len(found) == 1, f"{len(found)} blocks hold {marker!r}"
    return found[0]


def pandas_or_skip():
    try:
        import pandas  # noqa: F401
    except ImportError:
        message = "pandas (Debian package python3-pandas) is not installed"
        if os.environ.get("CI") == "true":
            pytest.fail(message + ", and CI=true requires it")
        pytest.skip(message)


# T300/5208 (1500, 1500, 40, 246, 68), Tsai-Wu. Element 2's 90° ply carries
# SIG22 = 300 across its fibres, SIG11 = -25: with F2 = 1/40 - 1/246 and
# F22 = 1/(40·246), b = 300·F2 = 6.28 and a = 9.15 + smaller terms = 9.17,
# so R+ = (-b + sqrt(b² + 4a)) / 2a = 0.133, below every other ply's (element
# 1's 90° ply 0.334, element 3's 0° ply 1.28), in matrix tension.
def test_pandas_recipe():
    pandas_or_skip()
    names = {}
    exec(recipe("pd.DataFrame"), names)
    assert names["critical"] == 2
    first = names["first"]
    assert (first["element"], first["angle"], first["mode"]) == (2, 90.0, "matrix-tension")
    assert first["ratio"] == pytest.approx(0.133, abs=0.001)
    assert names["by_element"][1] == pytest.approx(0.334, abs=0.001)


# At 0° the state is its own fibre-axis stress. (100, 20, 5) under maximum
# stress: 1/max(100/1500, 20/40, 5/68) = 2 in matrix tension, reversed
# 1/max(100/1500, 20/246, 5/68) = 12.3 in matrix compression;
# (-900, 0, 30): 1/max(900/1500, 30/68) = 5/3 in fibre compression, and
# reversed in fibre tension.
def test_material_axes_recipe():
    import numpy as np
    import plyrupt
    names = {"np": np, "plyrupt": plyrupt, "ply": plyrupt.materials()["t300-5208"][0]}
    exec(recipe("material = "), names)
    assert names["ratios"].ravel().tolist() == pytest.approx([2.0, 246 / 20, 5 / 3, 5 / 3],
                                                             rel=1e-6)
    words = [[plyrupt.FAILURE_MODES[m] for m in pair] for pair in names["modes"].tolist()]
    assert words == [["matrix-tension", "matrix-compression"],
                     ["fibre-compression", "fibre-tension"]]


# The laminate example: 100 000 random load cases of [0/±45/90]s, one ratio
# each; the least is the case the example names.
def test_laminate_example():
    names = {}
    exec(recipe("plyrupt.Laminate("), names)
    found = names["found"]
    assert found["ratio"].shape == found["mode"].shape == (100_000,)
    assert names["lam"].abd().shape == (6, 6)
    assert (found["ratio"] > 0).all() and (found["mode"] >= 0).all()
