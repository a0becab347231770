"""The package as a user meets it: its version, its help, its signatures,
its layout with the type stub, pickling and the material table."""

import inspect
import os
import pathlib
import pickle
import pydoc

import numpy as np
import pytest

import plyrupt

FUNCTIONS = ["envelope", "materials", "single_angle", "strength_ratio"]
LAMINATE_NAMES = ["Axes", "Laminate", "LoadComponentWord", "Material", "StopRule", "material"]
PUBLIC = sorted(FUNCTIONS + LAMINATE_NAMES + ["Criterion", "FAILURE_MODES", "LoadWord",
                                              "Strengths"])


def test_version_is_the_projects():
    assert plyrupt.__version__ == os.environ["PLYRUPT_VERSION"]


def test_help_tells_of_every_function():
    text = pydoc.render_doc(plyrupt, renderer=pydoc.plaintext)
    assert "Failure strength of a unidirectional composite ply" in text
    for name in FUNCTIONS:
        function = getattr(plyrupt, name)
        assert function.__doc__ and len(function.__doc__.splitlines()) > 3, name
        assert f"{name}(" in text
        # Each says which precision it computes in.
        assert "single precision" in function.__doc__, name
    # The arguments by name, as the signatures show them.
    assert "strength_ratio(criterion: 'Criterion', degrees: 'npt.ArrayLike', " \
        "stress: 'npt.ArrayLike', strengths: 'Strengths', *, modes: 'bool' = False, " \
        "threads: 'Optional[int]' = None)" in text
    assert "k: 'Optional[SupportsFloat]' = None" in text


# inspect.signature() reads every public function, as IDEs, Dask and
# functools do, with the arguments and defaults the help tells of.
def test_signatures():
    signatures = {name: inspect.signature(getattr(plyrupt, name)) for name in FUNCTIONS}
    assert list(signatures["strength_ratio"].parameters) == [
        "criterion", "degrees", "stress", "strengths", "modes", "threads"]
    assert list(signatures["envelope"].parameters) == [
        "criterion", "load", "strengths", "k", "k1", "k2"]
    assert list(signatures["single_angle"].parameters) == ["criterion", "degrees", "strengths"]
    assert list(signatures["materials"].parameters) == []
    keyword_only = inspect.Parameter.KEYWORD_ONLY
    for name, keywords in (("strength_ratio", {"modes": False, "threads": None}),
                           ("envelope", {"k": None, "k1": None, "k2": None})):
        for keyword, default in keywords.items():
            parameter = signatures[name].parameters[keyword]
            assert parameter.kind == keyword_only and parameter.default is default
    # A call bound by the signature is a call the function takes.
    bound = signatures["strength_ratio"].bind("tsai-wu", 30, [1.0, 0.0, 0.0],
                                              (1500, 1200, 40, 200, 70), modes=True)
    ratios, modes = plyrupt.strength_ratio(*bound.args, **bound.kwargs)
    assert ratios.shape == modes.shape == (2,)


# The package: the extension as plyrupt._core, with py.typed and the stub
# beside it (PEP 561), and the public names of __all__.
def test_package_layout():
    package = pathlib.Path(plyrupt.__file__).parent
    assert pathlib.Path(plyrupt.__file__).name == "__init__.py"
    assert (package / "py.typed").is_file()
    assert pathlib.Path(plyrupt._core.__file__).parent == package
    assert (package / "_core.pyi").is_file()
    assert sorted(plyrupt.__all__) == PUBLIC
    assert all(hasattr(plyrupt, name) for name in PUBLIC)


# Functions and results go to other processes (multiprocessing, Dask
# workers) by pickle: a function as a reference to the same function.
def test_pickling():
    for name in FUNCTIONS:
        assert pickle.loads(pickle.dumps(getattr(plyrupt, name))) is getattr(plyrupt, name)
    ratios, modes = plyrupt.strength_ratio("all", [0.0, 30.0], [100.0, 20.0, 5.0],
                                           (1500, 1200, 40, 200, 70), modes=True)
    for array in (ratios, modes):
        copy = pickle.loads(pickle.dumps(array))
        assert copy.dtype == array.dtype and np.array_equal(copy, array)


# Two entries of the table checked against their publications by hand: the
# T300/5208 carbon/epoxy and Scotchply 1002 E-glass/epoxy strengths in MPa
# of Tsai and Hahn's table.
def test_materials():
    table = plyrupt.materials()
    assert table["t300-5208"][0] == (1500.0, 1500.0, 40.0, 246.0, 68.0)
    assert table["scotchply-1002"][0] == (1062.0, 610.0, 31.0, 118.0, 72.0)
    assert "Tsai" in table["t300-5208"][1]
    for name, (strengths, source) in table.items():
        assert len(strengths) == 5 and all(s > 0 for s in strengths), name
        assert isinstance(source, str) and source, name
        # Each is a strength set the other functions take as it is.
        assert plyrupt.single_angle("tsai-wu", 0, strengths)[0] == pytest.approx(
            [strengths[0], strengths[1]], rel=1e-6)
