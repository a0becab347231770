"""Failure strength of a unidirectional composite ply.

The maximum stress, Tsai-Hill and Tsai-Wu failure criteria of the plyrupt
programs, over numpy arrays: the same numbers, bit for bit, as the C++
library and the programs give.

Words and order are those of plyrupt-calc:
  criterion  'max-stress', 'tsai-hill' or 'tsai-wu', or 'all' for the three
             on a leading axis of the result, in that order
  load       'uniaxial-x', 'uniaxial-y', 'shear', 'biaxial' (ratio k) or
             'plane' (ratios k1 and k2)
  strengths  five positive numbers: SIG11(+), SIG11(-), SIG22(+), SIG22(-),
             TAU12 (compression strengths as positive magnitudes)
  stress     (SIGxx, SIGyy, TAUxy) in the loading axes, fibres at `degrees`
             from x, counter-clockwise positive

All arithmetic is single precision; every array of numbers returned is
float32. Arguments of any precision are taken (float64 included) and
rounded to float32 first.

Functions: strength_ratio, envelope, single_angle, materials.
FAILURE_MODES: the words of strength_ratio's failure-mode codes.
"""

# The annotations stay text at run time: help() and inspect.signature() show
# the aliases' names (Criterion, Strengths) rather than numpy's long unions.
from __future__ import annotations

from collections.abc import Sequence as _Sequence
from typing import Any, Dict, Literal, Optional, SupportsFloat, Tuple, Union, overload

import numpy as np
import numpy.typing as npt

from . import _core
from ._core import FAILURE_MODES, __version__

__all__ = [
    "FAILURE_MODES",
    "Criterion",
    "LoadWord",
    "Strengths",
    "envelope",
    "materials",
    "single_angle",
    "strength_ratio",
]

# A criterion's word, or "all" for the three in the order max-stress,
# tsai-hill, tsai-wu. (A union of one-word literals is the same type as one
# literal of all the words; it is spelt so because mypy's stubtest takes
# only that form for an alias that exists at run time.)
Criterion = Union[Literal["max-stress"], Literal["tsai-hill"], Literal["tsai-wu"], Literal["all"]]
# The loads of an envelope.
LoadWord = Union[
    Literal["uniaxial-x"], Literal["uniaxial-y"], Literal["shear"], Literal["biaxial"],
    Literal["plane"]
]
# SIG11(+), SIG11(-), SIG22(+), SIG22(-), TAU12: a sequence or a
# one-dimensional array of five numbers.
Strengths = Union[_Sequence[SupportsFloat], npt.NDArray[Any]]
# Gone once the alias holds it, so that the package's names are its own
# (stubtest compares every name the module keeps with the type checker's).
del _Sequence


@overload
def strength_ratio(
    criterion: Criterion,
    degrees: npt.ArrayLike,
    stress: npt.ArrayLike,
    strengths: Strengths,
    *,
    modes: Literal[False] = ...,
    threads: Optional[int] = ...,
) -> npt.NDArray[np.float32]: ...
@overload
def strength_ratio(
    criterion: Criterion,
    degrees: npt.ArrayLike,
    stress: npt.ArrayLike,
    strengths: Strengths,
    *,
    modes: Literal[True],
    threads: Optional[int] = ...,
) -> Tuple[npt.NDArray[np.float32], npt.NDArray[np.int8]]: ...
@overload
def strength_ratio(
    criterion: Criterion,
    degrees: npt.ArrayLike,
    stress: npt.ArrayLike,
    strengths: Strengths,
    *,
    modes: bool,
    threads: Optional[int] = ...,
) -> Union[npt.NDArray[np.float32], Tuple[npt.NDArray[np.float32], npt.NDArray[np.int8]]]: ...
def strength_ratio(
    criterion: Criterion,
    degrees: npt.ArrayLike,
    stress: npt.ArrayLike,
    strengths: Strengths,
    *,
    modes: bool = False,
    threads: Optional[int] = None,
) -> Union[npt.NDArray[np.float32], Tuple[npt.NDArray[np.float32], npt.NDArray[np.int8]]]:
    """Strength ratios of plane stress states.

    Computed in single precision: the states, angles and strengths are
    rounded to float32, and the ratios are float32.

    Returns a float32 array of shape B + (2,), B the shape that the angles
    and stress.shape[:-1] broadcast to (as numpy broadcasts two arrays):
    [..., 0] the ratio R+ of the state as given (R+ times the state lies on
    the failure surface) and [..., 1] the ratio R- of the reversed state
    (R- times minus the state does), both positive; +inf where the state
    never fails along that path (a state of zeros, say) and NaN for both
    where the state holds a NaN. Under maximum stress a state with an
    infinite component (and no NaN) gives 0 for both. Each pair is bit for
    bit what the C++ function plyrupt::strength_ratio returns. With
    criterion 'all' the shape is (3,) + B + (2,): max-stress, tsai-hill,
    tsai-wu.

    criterion  'max-stress', 'tsai-hill', 'tsai-wu' or 'all'.
    degrees    the fibre angles in degrees: a number, or an array that
               broadcasts with stress.shape[:-1] (an angle per ply, say, or
               many angles for one state). Converted to float32, then to
               radians as the programs convert a typed angle. A Python float
               is a double: its float32 can, rarely, differ from the float
               plyrupt reads from the same decimal text.
    stress     array-like with a last axis of 3: SIGxx, SIGyy, TAUxy.
               Converted to float32; a C-contiguous float32 array is used in
               place, without a copy, unless the angles broadcast it to more
               states.
    strengths  five positive finite numbers: SIG11(+), SIG11(-), SIG22(+),
               SIG22(-), TAU12.
    modes      True: return the pair (ratios, modes) instead, modes an int8
               array of the ratios' shape holding the failure mode of each
               ratio as its index in plyrupt.FAILURE_MODES (fibre-tension,
               fibre-compression, matrix-tension, matrix-compression,
               shear), -1 where the ratio is inf or NaN. Under maximum
               stress the fibre-axis component whose own ratio is the
               largest; under Tsai-Hill and Tsai-Wu the one whose own terms
               make the largest part of the criterion.
    threads    the most threads the loop over the states may use (large
               arrays only); None, the default, for the processors this
               process may run on (os.sched_getaffinity(0)). The results do
               not depend on it.

    The loop over the states runs in C++ without the GIL.

    Raises ValueError for an unknown criterion, bad strengths, a last axis
    other than 3, angles that do not broadcast or threads below 1;
    TypeError for arrays that do not hold numbers, a modes that is not a
    bool or a threads that is not a whole number.

    >>> plyrupt.strength_ratio('tsai-wu', 30, [[100, 20, 5], [0, 0, 0]],
    ...                        (1500, 1200, 40, 200, 70)).shape
    (2, 2)
    """
    if not isinstance(modes, (bool, np.bool_)):
        raise TypeError(f"modes must be True or False, not {modes!r}")
    return _core.strength_ratio(criterion, degrees, stress, strengths, bool(modes), threads)


def envelope(
    criterion: Criterion,
    load: LoadWord,
    strengths: Strengths,
    *,
    k: Optional[SupportsFloat] = None,
    k1: Optional[SupportsFloat] = None,
    k2: Optional[SupportsFloat] = None,
) -> Dict[str, npt.NDArray[np.float32]]:
    """The failure envelope of a load: 361 fibre angles, +90 to -90 degrees.

    Computed in single precision; every array returned is float32.

    Returns a dict of three float32 arrays, each entry bit for bit the value
    of plyrupt-calc's envelope CSV for the same arguments:
      'degrees'   the 361 nominal angles 90, 89.5, ..., -90;
      'positive'  the failure magnitude of the load;
      'negative'  that of the reversed load, with its minus sign.
    With criterion 'all', 'positive' and 'negative' are of shape (3, 361):
    max-stress, tsai-hill, tsai-wu.

    criterion  'max-stress', 'tsai-hill', 'tsai-wu' or 'all'.
    load       'uniaxial-x' (SIGxx alone), 'uniaxial-y' (SIGyy alone), 'shear'
               (TAUxy alone), 'biaxial' (SIGyy = k SIGxx; give k) or 'plane'
               (SIGyy = k1 SIGxx, TAUxy = k2 SIGxx; give k1 and k2).
    strengths  five positive finite numbers: SIG11(+), SIG11(-), SIG22(+),
               SIG22(-), TAU12.

    Raises ValueError for an unknown word, bad strengths, or a ratio missing,
    extra or not finite.
    """
    return _core.envelope(criterion, load, strengths, k, k1, k2)


def single_angle(
    criterion: Criterion, degrees: npt.ArrayLike, strengths: Strengths
) -> npt.NDArray[np.float32]:
    """The single-angle analysis at each of the fibre angles `degrees`.

    Computed in single precision; the array returned is float32.

    Returns a float32 array of shape degrees.shape + (3, 2) (so (3, 2) for
    one angle): rows SIGxx, SIGyy and TAUxy alone, columns the positive and
    the negative failure magnitude, both positive: the six numbers of
    plyrupt's Answer.txt at that angle. With criterion 'all' the shape is
    (3,) + degrees.shape + (3, 2): max-stress, tsai-hill, tsai-wu.

    criterion  'max-stress', 'tsai-hill', 'tsai-wu' or 'all'.
    degrees    a fibre angle in degrees or an array of them; converted to
               float32 and then to radians as the programs convert a typed
               angle (a Python float's float32 can, rarely, differ from the
               float plyrupt reads from the same decimal text).
    strengths  five positive finite numbers: SIG11(+), SIG11(-), SIG22(+),
               SIG22(-), TAU12.

    Raises ValueError for an unknown criterion or bad strengths, TypeError
    for angles that are not numbers.
    """
    return _core.single_angle(criterion, degrees, strengths)


def materials() -> Dict[str, Tuple[Tuple[float, float, float, float, float], str]]:
    """Published lamina strengths, by name.

    Returns a dict: name -> (strengths, source), where strengths is the tuple
    of five strengths in MPa in the order the other functions take them and
    source the publication they come from. The same table as plyrupt-calc's.
    The strengths are the single precision values the criteria use.

    >>> strengths, source = plyrupt.materials()['t300-5208']
    """
    return _core.materials()
