"""The module as a user meets it: its version, its help, the type stub beside
it and the material table."""

import ast
import os
import pathlib
import pydoc

import numpy as np
import pytest

import plyrupt

PUBLIC = ["envelope", "materials", "single_angle", "strength_ratio"]


def test_version_is_the_projects():
    assert plyrupt.__version__ == os.environ["PLYRUPT_VERSION"]


def test_help_tells_of_every_function():
    text = pydoc.render_doc(plyrupt, renderer=pydoc.plaintext)
    assert "Failure strength of a unidirectional composite ply" in text
    for name in PUBLIC:
        function = getattr(plyrupt, name)
        assert function.__doc__ and len(function.__doc__.splitlines()) > 3, name
        assert f"{name}(" in text
    # The arguments by name, as the signatures show them.
    assert "strength_ratio(criterion: str, degrees: object, stress: object, strengths: object)" \
        in text
    assert "k: object = None" in text


def stub_names(path):
    tree = ast.parse(path.read_text())
    functions = {node.name: [a.arg for a in node.args.args + node.args.kwonlyargs]
                 for node in tree.body if isinstance(node, ast.FunctionDef)}
    return functions, tree


# The stub lies beside the module (where editors look for it) and names
# exactly the module's functions with their arguments.
def test_type_stub_beside_the_module():
    stub = pathlib.Path(plyrupt.__file__).with_name("plyrupt.pyi")
    assert stub.is_file()
    functions, tree = stub_names(stub)
    assert sorted(functions) == PUBLIC
    assert functions["strength_ratio"] == ["criterion", "degrees", "stress", "strengths"]
    assert functions["envelope"] == ["criterion", "load", "strengths", "k", "k1", "k2"]
    assert functions["single_angle"] == ["criterion", "degrees", "strengths"]
    assert any(isinstance(node, ast.AnnAssign) and node.target.id == "__version__"
               for node in tree.body)
    assert sorted(n for n in dir(plyrupt) if not n.startswith("_")) == PUBLIC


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
