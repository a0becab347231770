"""The package's types as a type checker meets them: Debian's mypy finds them
in the package as it is laid out when installed (py.typed, the stub of the
extension), takes what the module takes and refuses what it refuses; and
mypy's stubtest finds the stub and the module in agreement."""

import os
import re
import subprocess
import sys

import pytest

import plyrupt

# A user's script: each line marked "# refused" must be an error to mypy,
# and no other line.
SCRIPT = '''
import numpy as np
import numpy.typing as npt
import plyrupt

strengths = np.array([1500.0, 1200.0, 40.0, 200.0, 70.0])
ratios = plyrupt.strength_ratio("tsai-wu", 30, [[100.0, 20.0, 5.0]], strengths)
pair = plyrupt.strength_ratio("all", np.linspace(0, 90, 7), [100.0, 20.0, 5.0],
                              (1500, 1200, 40, 200, 70), modes=True, threads=2)
ratios, modes = pair
one: npt.NDArray[np.float32] = plyrupt.single_angle("max-stress", [0.0, 45.0], [1, 2, 3, 4, 5])
table = plyrupt.envelope("tsai-hill", "biaxial", strengths, k=0.5)
degrees: npt.NDArray[np.float32] = table["degrees"]
criterion: plyrupt.Criterion = "all"
load: plyrupt.LoadWord = "plane"
words: tuple[str, ...] = plyrupt.FAILURE_MODES
name, (sig11_plus, *rest), = next(iter(plyrupt.materials().items()))
lam = plyrupt.Laminate("[0/±45/90]s", plyrupt.material("as4-3501-6"), 0.125)
mine = plyrupt.Material(e1=1e5, e2=1e4, g12=5e3, nu12=0.3, strengths=strengths, alpha=(1e-6, 3e-5))
other = plyrupt.Laminate.from_plies([(0, 0.2, mine), (90.0, 0.1, mine)])
failure = lam.first_ply_failure(np.zeros((10, 6)), "all", temperature_change=-150, threads=2)
z: npt.NDArray[np.float64] = lam.z
stress: npt.NDArray[np.float64] = lam.ply_stresses([1.0] * 6, axes="laminate")
events = lam.last_ply_failure([1.0] * 6, "tsai-wu", stop="all")["level"]
points = lam.envelope("nx", "sxy", "tsai-hill", directions=36, last_ply=True)
reveal_type(ratios)
reveal_type(modes)
plyrupt.strength_ratio("tsai_wu", 30, [1.0, 0.0, 0.0], strengths)  # refused
plyrupt.strength_ratio("tsai-wu", 30, [1.0, 0.0, 0.0], "1500")  # refused
plyrupt.strength_ratio("tsai-wu", 30, [1.0, 0.0, 0.0], strengths, threads=2.5)  # refused
plyrupt.envelope("tsai-wu", "uniaxial", strengths)  # refused
plyrupt.single_angle("tsai-wu", 30, strengths, 1)  # refused
lam.ply_stresses([1.0] * 6, axes="xy")  # refused
lam.envelope("nx", "nz", "tsai-wu")  # refused
plyrupt.Material(e1=1, e2=1, g12=1, nu12=0, strengths=strengths, colour="red")  # refused
bad: npt.NDArray[np.float32] = plyrupt.strength_ratio("tsai-wu", 0, [1.0, 0.0, 0.0], strengths, modes=True)  # refused
'''


def mypy_or_skip():
    done = subprocess.run([sys.executable, "-m", "mypy", "--version"], capture_output=True)
    if done.returncode != 0:
        message = f"mypy for {sys.executable} (Debian package python3-mypy) is not installed"
        if os.environ.get("CI") == "true":
            pytest.fail(message + ", and CI=true requires it")
        pytest.skip(message)


def run(*arguments, cwd):
    return subprocess.run([sys.executable, "-m", *arguments], capture_output=True, text=True,
                          cwd=cwd, timeout=300)


def test_mypy_reads_the_installed_types(tmp_path):
    mypy_or_skip()
    script = tmp_path / "use_plyrupt.py"
    script.write_text(SCRIPT)
    done = run("mypy", "--no-incremental", "--cache-dir", os.devnull, "--no-error-summary",
               "--hide-error-context", "--no-color-output", script.name, cwd=tmp_path)
    report = done.stdout
    assert "missing library stubs or py.typed" not in report, report
    lines = SCRIPT.splitlines()
    refused = {n + 1 for n, line in enumerate(lines) if line.endswith("# refused")}
    errors = {int(m.group(1)) for m in re.finditer(r"^use_plyrupt\.py:(\d+): error:", report,
                                                   re.MULTILINE)}
    assert errors == refused, report
    notes = re.findall(r'Revealed type is "(.*)"', report)
    assert len(notes) == 2, report
    assert "floating[numpy._typing._32Bit]" in notes[0], report
    assert "signedinteger[numpy._typing._8Bit]" in notes[1], report


def test_stubtest_finds_stub_and_module_agree(tmp_path):
    mypy_or_skip()
    done = run("mypy.stubtest", "--mypy-config-file", os.devnull, "plyrupt", cwd=tmp_path)
    assert done.returncode == 0, done.stdout + done.stderr
    assert "Success" in done.stdout
    # It checked the package this test imports, the extension's stub with it.
    assert plyrupt._core.__name__ == "plyrupt._core"
