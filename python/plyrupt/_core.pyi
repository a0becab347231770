# Type stub of the extension module plyrupt._core (python/module.cpp): the
# compiled functions behind the package's own, each taking every argument
# by position. Users call the package's functions (plyrupt/__init__.py).
from typing import Any, Dict, Optional, Sequence, Tuple, Union

import numpy as np
import numpy.typing as npt

__version__: str
FAILURE_MODES: Tuple[str, ...]

def strength_ratio(
    criterion: str,
    degrees: npt.ArrayLike,
    stress: npt.ArrayLike,
    strengths: Any,
    modes: bool,
    threads: Optional[int],
) -> Union[npt.NDArray[np.float32], Tuple[npt.NDArray[np.float32], npt.NDArray[np.int8]]]: ...
def envelope(
    criterion: str,
    load: str,
    strengths: Any,
    k: Optional[Any],
    k1: Optional[Any],
    k2: Optional[Any],
) -> Dict[str, npt.NDArray[np.float32]]: ...
def single_angle(criterion: str, degrees: npt.ArrayLike, strengths: Any) -> npt.NDArray[np.float32]: ...
def materials() -> Dict[str, Tuple[Tuple[float, float, float, float, float], str]]: ...
def check_material(numbers: Sequence[float]) -> None: ...
def table_material(
    name: str,
) -> Tuple[float, float, float, float, Tuple[float, ...], Tuple[float, float], Tuple[float, float]]: ...
def layup_angles(layup: str) -> npt.NDArray[np.float64]: ...

# A laminate with its analysis, whose methods plyrupt.Laminate calls.
def make_laminate(
    angles: Sequence[float],
    thicknesses: Sequence[float],
    materials: Sequence[Sequence[float]],
    which: Sequence[int],
) -> Any: ...
