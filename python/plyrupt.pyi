# Type stub of the extension module plyrupt (python/module.cpp), installed
# beside it so that editors and type checkers know its names.
from typing import Literal, Sequence, SupportsFloat, Union

import numpy as np
import numpy.typing as npt

__version__: str

Criterion = Literal["max-stress", "tsai-hill", "tsai-wu"]
LoadWord = Literal["uniaxial-x", "uniaxial-y", "shear", "biaxial", "plane"]
# SIG11(+), SIG11(-), SIG22(+), SIG22(-), TAU12
Strengths = Sequence[SupportsFloat]

def strength_ratio(
    criterion: Criterion,
    degrees: Union[SupportsFloat, npt.ArrayLike],
    stress: npt.ArrayLike,
    strengths: Strengths,
) -> npt.NDArray[np.float32]: ...
def envelope(
    criterion: Criterion,
    load: LoadWord,
    strengths: Strengths,
    *,
    k: SupportsFloat | None = None,
    k1: SupportsFloat | None = None,
    k2: SupportsFloat | None = None,
) -> dict[str, npt.NDArray[np.float32]]: ...
def single_angle(
    criterion: Criterion, degrees: SupportsFloat, strengths: Strengths
) -> npt.NDArray[np.float32]: ...
def materials() -> dict[str, tuple[tuple[float, float, float, float, float], str]]: ...
