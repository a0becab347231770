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

class Laminate:
    def __init__(
        self,
        angles: Sequence[float],
        thicknesses: Sequence[float],
        materials: Sequence[Sequence[float]],
        which: Sequence[int],
    ) -> None: ...
    @property
    def thickness(self) -> float: ...
    def interfaces(self) -> npt.NDArray[np.float64]: ...
    def abd(self) -> npt.NDArray[np.float64]: ...
    def compliance(self) -> npt.NDArray[np.float64]: ...
    def engineering_constants(self) -> Dict[str, float]: ...
    def response(
        self, loads: Any, temperature_change: Any, moisture_change: Any
    ) -> npt.NDArray[np.float64]: ...
    def ply_states(
        self, loads: Any, temperature_change: Any, moisture_change: Any, strains: bool, axes: str
    ) -> npt.NDArray[np.float64]: ...
    def first_ply_failure(
        self,
        loads: Any,
        criterion: str,
        temperature_change: Any,
        moisture_change: Any,
        factor_of_safety: Optional[float],
        threads: Optional[int],
    ) -> Dict[str, npt.NDArray[Any]]: ...
    def last_ply_failure(
        self, load: Any, criterion: str, discount: float, stop: str
    ) -> Dict[str, npt.NDArray[Any]]: ...
    def envelope(
        self, x: str, y: str, criterion: str, directions: int, last_ply: bool
    ) -> Dict[str, npt.NDArray[Any]]: ...
