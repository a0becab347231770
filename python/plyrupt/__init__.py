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

The single-ply functions work in single precision; every array of numbers
they return is float32. Arguments of any precision are taken (float64
included) and rounded to float32 first. The laminate (Material, material,
Laminate) works in double precision, as the C++ laminate library does.

Functions: strength_ratio, envelope, single_angle, materials.
FAILURE_MODES: the words of strength_ratio's failure-mode codes.
Laminates: Material, material, Laminate.
"""

# The annotations stay text at run time: help() and inspect.signature() show
# the aliases' names (Criterion, Strengths) rather than numpy's long unions.
from __future__ import annotations

import dataclasses as _dataclasses
import math as _math
from collections.abc import Iterable as _Iterable
from collections.abc import Sequence as _Sequence
from typing import Any, Dict, Literal, Optional, SupportsFloat, Tuple, Union, overload

import numpy as np
import numpy.typing as npt

from . import _core
from ._core import FAILURE_MODES, __version__

__all__ = [
    "FAILURE_MODES",
    "Axes",
    "Criterion",
    "Laminate",
    "LoadComponentWord",
    "LoadWord",
    "Material",
    "StopRule",
    "Strengths",
    "envelope",
    "material",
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
# The axes of ply stresses and strains: the ply's own (1, 2, 12) or the
# laminate's (x, y, xy).
Axes = Union[Literal["material"], Literal["laminate"]]
# When last-ply failure stops: at the first fibre failure, or once every
# ply's fibres have failed.
StopRule = Union[Literal["first-fibre"], Literal["all"]]
# The load components of a laminate envelope: resultants, or average
# stresses N/h.
LoadComponentWord = Union[
    Literal["nx"], Literal["ny"], Literal["nxy"], Literal["mx"], Literal["my"], Literal["mxy"],
    Literal["sx"], Literal["sy"], Literal["sxy"]
]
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


# ---------------------------------------------------------------------------
# Laminates


def _number(value: Any, what: str) -> float:
    """`value` as a float; TypeError for what is no real number (a string
    included, so that "30" is not quietly taken for 30)."""
    if isinstance(value, (str, bytes)) or not isinstance(value, (int, float, np.number)):
        if not (isinstance(value, np.ndarray) and value.ndim == 0 and value.dtype.kind in "biuf"):
            raise TypeError(f"{what} must be a real number, not {value!r}")
    return float(value)


def _numbers(values: Any, count: int, what: str) -> Tuple[float, ...]:
    if isinstance(values, (str, bytes)):
        raise TypeError(f"{what} must be {count} real numbers, not {values!r}")
    try:
        items = list(values)
    except TypeError:
        raise TypeError(f"{what} must be {count} real numbers, not {values!r}") from None
    if len(items) != count:
        raise ValueError(f"{what} must be {count} numbers, not {len(items)}: {values!r}")
    return tuple(_number(item, what) for item in items)


@_dataclasses.dataclass(frozen=True, init=False)
class Material:
    """A unidirectional ply's material, in double precision.

    Material(*, e1, e2, g12, nu12, strengths, alpha=(0, 0), beta=(0, 0),
    name=None): the moduli E1 (along the fibres), E2 (across) and G12 (in
    plane shear) and the major Poisson's ratio nu12; the five strengths
    SIG11(+), SIG11(-), SIG22(+), SIG22(-), TAU12 (compression as positive
    magnitudes) in the moduli's unit; the thermal expansion (alpha1, alpha2)
    per degree and the moisture swelling (beta1, beta2) per unit moisture
    change; a name for messages and repr. Checked as the laminate library
    checks a ply's material: ValueError naming the first bad value (moduli
    and strengths positive and finite, nu12 squared below E1/E2, the
    coefficients finite). Frozen, comparable, hashable and picklable.
    """

    e1: float
    e2: float
    g12: float
    nu12: float
    strengths: Tuple[float, float, float, float, float]
    alpha: Tuple[float, float]
    beta: Tuple[float, float]
    name: Optional[str]

    def __init__(
        self,
        *,
        e1: SupportsFloat,
        e2: SupportsFloat,
        g12: SupportsFloat,
        nu12: SupportsFloat,
        strengths: Strengths,
        alpha: Tuple[SupportsFloat, SupportsFloat] = (0, 0),
        beta: Tuple[SupportsFloat, SupportsFloat] = (0, 0),
        name: Optional[str] = None,
    ) -> None:
        if name is not None and not isinstance(name, str):
            raise TypeError(f"name must be a str or None, not {name!r}")
        fields = {
            "e1": _number(e1, "e1"),
            "e2": _number(e2, "e2"),
            "g12": _number(g12, "g12"),
            "nu12": _number(nu12, "nu12"),
            "strengths": _numbers(strengths, 5, "strengths"),
            "alpha": _numbers(alpha, 2, "alpha"),
            "beta": _numbers(beta, 2, "beta"),
            "name": name,
        }
        for field, value in fields.items():
            object.__setattr__(self, field, value)
        _core.check_material(self._numbers())

    def _numbers(self) -> Tuple[float, ...]:
        """The 13 numbers the compiled module takes."""
        return (self.e1, self.e2, self.g12, self.nu12, *self.strengths, *self.alpha, *self.beta)


def material(name: str) -> Material:
    """The ply material of that name in the material table (the names of
    materials() and plyrupt-calc --list-materials), with its stiffness,
    strengths and expansion in double precision: MPa and per degree
    Celsius. ValueError for a name not in the table.

    >>> plyrupt.material('as4-3501-6').e1
    126000.0
    """
    if not isinstance(name, str):
        raise TypeError(f"name must be a str, not {name!r}")
    e1, e2, g12, nu12, strengths, alpha, beta = _core.table_material(name)
    return Material(e1=e1, e2=e2, g12=g12, nu12=nu12, strengths=strengths, alpha=alpha, beta=beta,
                    name=name)


# A ply of Laminate.from_plies: its angle in degrees, its thickness and its
# material.
Ply = Tuple[SupportsFloat, SupportsFloat, Material]
# The plies of Laminate.from_plies, from the bottom.
Plies = _Iterable[Ply]
del _Iterable
# Dicts of arrays, as the laminate's failure functions return them.
Arrays = Dict[str, npt.NDArray[Any]]


class Laminate:
    """A laminate: bonded plies, the first listed at the bottom (z = -h/2).

    Laminate(layup, material, ply_thickness): `layup` the stacking shorthand
    of plyrupt-calc ('[0/±45/90]s', '[0_10/45_10]', '0/90/0') or a sequence
    of angles in degrees, first ply first; every ply of `material` and
    `ply_thickness`. Laminate.from_plies([(angle, thickness, material),
    ...]) for plies that differ.

    The stiffness and its inverse are worked out once, when the laminate is
    made; every method is the C++ laminate library's, in double precision,
    the same bits plyrupt-calc prints. Units: any consistent stress and
    length unit (MPa and mm: N in N/mm, M in N·mm/mm, A in N/mm, B in N,
    D in N·mm). Angles from x to the fibres, counter-clockwise positive.

    Loads are arrays of last axis 6: nx, ny, nxy, mx, my, mxy; the leading
    axes are load cases, and temperature_change and moisture_change (a
    number or an array) broadcast with them as numpy broadcasts.

    Faces are coded 0 bottom, 1 middle, 2 top; plies are numbered from 1;
    modes are indices into plyrupt.FAILURE_MODES. Where a face never fails:
    ratio inf, ply 0, face -1, mode -1 (a load that is not finite: ratio
    NaN). With criterion 'all' every array gains a leading axis of 3:
    max-stress, tsai-hill, tsai-wu.

    ValueError: a layup that does not parse (with the column and the
    character), a bad thickness or material (with the ply's number), a
    stiffness that cannot be inverted. Laminates compare equal when their
    plies are equal, and pickle.
    """

    def __init__(
        self,
        layup: Union[str, npt.ArrayLike],
        material: Material,
        ply_thickness: SupportsFloat,
    ) -> None:
        if not isinstance(material, Material):
            raise TypeError(f"material must be a plyrupt.Material, not {material!r}")
        thickness = _number(ply_thickness, "ply_thickness")
        if isinstance(layup, str):
            angles = _core.layup_angles(layup)
        else:
            numbers = np.asarray(layup)
            if numbers.dtype.kind not in "biuf":
                raise TypeError(f"layup must be a str or real numbers, not {numbers.dtype} values")
            if numbers.ndim != 1:
                raise ValueError(f"layup must be a str or a sequence of angles, not an array of "
                                 f"shape {numbers.shape}")
            angles = numbers.astype(np.float64)
        self._set_plies(tuple((float(a), thickness, material) for a in angles.tolist()))
        self._spelling: Optional[Tuple[Any, Material, float]] = (
            layup if isinstance(layup, str) else tuple(float(a) for a in angles.tolist()),
            material, thickness)

    @classmethod
    def from_plies(cls, plies: Plies) -> Laminate:
        """The laminate of these plies, each (angle in degrees, thickness,
        Material), the first at the bottom."""
        made = []
        for n, ply in enumerate(plies, start=1):
            try:
                angle, thickness, ply_material = ply
            except (TypeError, ValueError):
                raise ValueError(f"ply {n} must be (angle, thickness, material), not {ply!r}") \
                    from None
            if not isinstance(ply_material, Material):
                raise TypeError(f"ply {n}: the material must be a plyrupt.Material, not "
                                f"{ply_material!r}")
            made.append((_number(angle, f"ply {n}: the angle"),
                         _number(thickness, f"ply {n}: the thickness"), ply_material))
        laminate = cls.__new__(cls)
        laminate._set_plies(tuple(made))
        laminate._spelling = None
        return laminate

    def _set_plies(self, plies: Tuple[Tuple[float, float, Material], ...]) -> None:
        self._plies = plies
        distinct: Dict[Material, int] = {}
        for _, _, ply_material in plies:
            distinct.setdefault(ply_material, len(distinct))
        self._core = _core.make_laminate(
            [p[0] for p in plies], [p[1] for p in plies], [m._numbers() for m in distinct],
            [distinct[p[2]] for p in plies])
        self._angles = np.array([p[0] for p in plies], dtype=np.float64)
        self._thicknesses = np.array([p[1] for p in plies], dtype=np.float64)
        self._z = self._core.interfaces()
        for array in (self._angles, self._thicknesses, self._z):
            array.setflags(write=False)

    @property
    def plies(self) -> Tuple[Tuple[float, float, Material], ...]:
        """The plies, each (angle, thickness, material), from the bottom."""
        return self._plies

    @property
    def angles(self) -> npt.NDArray[np.float64]:
        """The plies' angles in degrees, from the bottom (read-only)."""
        return self._angles

    @property
    def thicknesses(self) -> npt.NDArray[np.float64]:
        """The plies' thicknesses, from the bottom (read-only)."""
        return self._thicknesses

    @property
    def z(self) -> npt.NDArray[np.float64]:
        """The n + 1 interfaces from -h/2 to +h/2: ply k (from 0) lies
        between z[k] and z[k + 1] (read-only)."""
        return self._z

    @property
    def thickness(self) -> float:
        """h, the correctly rounded sum of the ply thicknesses."""
        return float(self._core.thickness)

    def abd(self) -> npt.NDArray[np.float64]:
        """The 6×6 stiffness [[A, B], [B, D]]."""
        return self._core.abd()

    def compliance(self) -> npt.NDArray[np.float64]:
        """The 6×6 inverse of abd()."""
        return self._core.compliance()

    def engineering_constants(self) -> Dict[str, float]:
        """The in-plane engineering constants ex, ey, gxy, nuxy, nuyx of the
        laminate free to bend and twist."""
        constants: Dict[str, float] = self._core.engineering_constants()
        return constants

    def response(
        self,
        loads: npt.ArrayLike,
        *,
        temperature_change: npt.ArrayLike = 0,
        moisture_change: npt.ArrayLike = 0,
    ) -> npt.NDArray[np.float64]:
        """Mid-plane strains and curvatures: an array of shape B + (6,), B
        the load cases' shape, holding eps0x, eps0y, gamma0xy, kx, ky, kxy.
        ValueError for loads whose last axis is not 6."""
        return self._core.response(loads, temperature_change, moisture_change)

    def ply_stresses(
        self,
        loads: npt.ArrayLike,
        *,
        axes: Axes = "material",
        temperature_change: npt.ArrayLike = 0,
        moisture_change: npt.ArrayLike = 0,
    ) -> npt.NDArray[np.float64]:
        """The stresses of every ply face: shape B + (n_plies, 3, 3), ply
        (from the bottom), face (bottom, middle, top), component (sigma1,
        sigma2, tau12 in 'material' axes; sigmax, sigmay, tauxy in
        'laminate' axes). They include the residual stresses of the
        temperature and moisture change."""
        return self._core.ply_states(loads, temperature_change, moisture_change, False, axes)

    def ply_strains(
        self,
        loads: npt.ArrayLike,
        *,
        axes: Axes = "material",
        temperature_change: npt.ArrayLike = 0,
        moisture_change: npt.ArrayLike = 0,
    ) -> npt.NDArray[np.float64]:
        """The total strains of every ply face (what a gauge reads),
        engineering shear strains: laid out as ply_stresses()."""
        return self._core.ply_states(loads, temperature_change, moisture_change, True, axes)

    def first_ply_failure(
        self,
        loads: npt.ArrayLike,
        criterion: Criterion,
        *,
        temperature_change: npt.ArrayLike = 0,
        moisture_change: npt.ArrayLike = 0,
        factor_of_safety: Optional[SupportsFloat] = None,
        threads: Optional[int] = None,
    ) -> Arrays:
        """First-ply failure of every load case: a dict of arrays of the
        cases' shape B ((3,) + B for 'all'): 'ratio' (float64, the factor on
        the six resultants at failure, the temperature and moisture change
        held), 'ply' (int32, from 1), 'face' (int8, 0 bottom or 2 top),
        'mode' (int8, index into FAILURE_MODES), and 'margin' (ratio/FoS -
        1) when a factor_of_safety is given. The loop runs in C++ without
        the GIL, on up to `threads` threads for large inputs (None: the
        processors this process may run on)."""
        if factor_of_safety is not None:
            factor_of_safety = _number(factor_of_safety, "factor_of_safety")
        return self._core.first_ply_failure(loads, criterion, temperature_change, moisture_change,
                                            factor_of_safety, threads)

    def last_ply_failure(
        self,
        load: npt.ArrayLike,
        criterion: Criterion,
        *,
        discount: SupportsFloat = 1e-6,
        stop: StopRule = "first-fibre",
    ) -> Arrays:
        """Last-ply failure by ply discount of one load (6 resultants; no
        temperature or moisture change): a dict of 'level', 'ply', 'face',
        'mode', one entry per event in order, and 'ultimate', the level of
        the last event (inf when there is none). With 'all' the events of
        each criterion are padded to the longest list with inf, 0, -1, -1.
        ValueError for a discount outside (0, 1) or an unknown stop rule."""
        return self._core.last_ply_failure(load, criterion, _number(discount, "discount"), stop)

    def envelope(
        self,
        x: LoadComponentWord,
        y: LoadComponentWord,
        criterion: Criterion,
        *,
        directions: int = 360,
        last_ply: bool = False,
    ) -> Arrays:
        """The failure envelope in the plane of two load components (nx, ny,
        nxy, mx, my, mxy, or the average stresses sx, sy, sxy): for each of
        `directions` directions at 360·k/n degrees, 'direction', the point
        'x', 'y' on the envelope, 'ratio', 'ply', 'face' and 'mode'. With
        last_ply=True the first-ply rows, then the last-ply rows, told apart
        by 'kind' (0 first-ply, 1 last-ply)."""
        if not isinstance(last_ply, (bool, np.bool_)):
            raise TypeError(f"last_ply must be True or False, not {last_ply!r}")
        return self._core.envelope(x, y, criterion, directions, bool(last_ply))

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, Laminate):
            return NotImplemented
        return self._plies == other._plies

    def __hash__(self) -> int:
        return hash(self._plies)

    def __reduce__(self) -> Tuple[Any, ...]:
        return (_laminate_from_state, (self._plies, self._spelling))

    def __repr__(self) -> str:
        if self._spelling is not None:
            layup, ply_material, thickness = self._spelling
            return f"Laminate({layup!r}, {ply_material!r}, {thickness!r})"
        return f"Laminate.from_plies({list(self._plies)!r})"


def _laminate_from_state(plies: Tuple[Tuple[float, float, Material], ...],
                         spelling: Optional[Tuple[Any, Material, float]]) -> Laminate:
    """A pickled laminate made again."""
    laminate = Laminate.from_plies(plies)
    laminate._spelling = spelling
    return laminate
