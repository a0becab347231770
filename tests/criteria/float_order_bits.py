#!/usr/bin/python3
"""The bits strength_ratio() must give, worked out in exact rational
arithmetic: each criterion's definition evaluated in the order of its
brackets, every operation done exactly and then rounded to the nearest float
(ties to even), as IEEE single precision rounds it. The sine and cosine of
the angle are the floats nearest to the exact values (Taylor series in exact
arithmetic, far beyond the precision needed). Prints the rows of the table
in tests/criteria/strength_ratio_bits_test.cpp.

    python3 tests/criteria/float_order_bits.py
"""

from fractions import Fraction as Q
import math
import struct

INF = float("inf")


def f32(x):
    """The float nearest to the rational x (ties to even); INF past the
    largest float."""
    if x == 0:
        return Q(0)
    sign = -1 if x < 0 else 1
    a = abs(x)
    e = math.floor(math.log2(a.numerator) - math.log2(a.denominator))
    # Correct e so that 2^e <= a < 2^(e+1).
    while Q(2) ** e > a:
        e -= 1
    while Q(2) ** (e + 1) <= a:
        e += 1
    e = max(e, -126)  # subnormals share the smallest normal's spacing
    ulp = Q(2) ** (e - 23)
    n = a / ulp
    whole = n.numerator // n.denominator
    rest = n - whole
    if rest > Q(1, 2) or (rest == Q(1, 2) and whole % 2 == 1):
        whole += 1
    r = whole * ulp
    if r >= Q(2) ** 128 - Q(2) ** 103:  # at or past the rounding bound of FLT_MAX
        return sign * INF
    return sign * r


def bits(x):
    if x == INF:
        return 0x7F800000
    return struct.unpack("<I", struct.pack("<f", float(x)))[0]


def f(text):
    """A decimal literal as the compiler reads it into a float."""
    return f32(Q(text))


def add(a, b):
    return f32(a + b)


def sub(a, b):
    return f32(a - b)


def mul(a, b):
    return f32(a * b)


def div(a, b):
    return f32(a / b)


def fsqrt(v):
    """The float nearest to sqrt(v), for a float v > 0: the candidate from
    double arithmetic, moved until sqrt(v) lies between the midpoints on
    either side of it (compared squared, exactly)."""
    r = f32(Q(math.sqrt(float(v))))
    while True:
        up = nextafter(r, +1)
        down = nextafter(r, -1)
        if ((r + up) / 2) ** 2 <= v:
            r = up
        elif ((r + down) / 2) ** 2 >= v:
            r = down
        else:
            return r


def nextafter(r, direction):
    i = bits(r)
    return Q(struct.unpack("<f", struct.pack("<I", i + direction))[0])


def sin_cos(x):
    """The floats nearest to sin x and cos x, for a float |x| < 2."""
    s, c = Q(0), Q(0)
    term = Q(1)  # x^n / n!
    for n in range(0, 80):
        if n > 0:
            term = term * x / n
        if n % 4 == 0:
            c += term
        elif n % 4 == 1:
            s += term
        elif n % 4 == 2:
            c -= term
        else:
            s -= term
    # 80 terms leave an error below 2^-300, far inside any rounding margin.
    return f32(s), f32(c)


PI_F = Q(13176795, 2**22)  # 3.1415927f


def radians(degrees_text):
    return div(mul(f(degrees_text), PI_F), Q(180))


def fibre_stress(state, s, c):
    xx, yy, xy = state
    two_xy = mul(Q(2), xy)
    sig11 = add(add(mul(mul(c, c), xx), mul(mul(s, s), yy)), mul(s, mul(c, two_xy)))
    sig22 = sub(add(mul(mul(s, s), xx), mul(mul(c, c), yy)), mul(s, mul(c, two_xy)))
    tau12 = add(mul(mul(c, s), sub(yy, xx)), mul(sub(mul(c, c), mul(s, s)), xy))
    return sig11, sig22, tau12


def max_stress_factor(fibre, ply):
    x_plus, x_minus, y_plus, y_minus, shear = ply
    s11, s22, t12 = fibre
    largest = Q(0)
    for ratio in (div(abs(s11), x_minus if s11 < 0 else x_plus),
                  div(abs(s22), y_minus if s22 < 0 else y_plus),
                  div(abs(t12), shear)):
        if ratio > largest:
            largest = ratio
    return INF if largest == 0 else div(Q(1), largest)


def tsai_hill_factor(fibre, ply):
    x_plus, x_minus, y_plus, y_minus, shear = ply
    s11, s22, t12 = fibre
    x = x_plus if s11 >= 0 else x_minus
    y = y_plus if s22 >= 0 else y_minus
    fx = div(s11, x)
    tx = div(s22, x)
    ty = div(s22, y)
    ss = div(t12, shear)
    lhs = add(add(sub(mul(fx, fx), mul(fx, tx)), mul(ty, ty)), mul(ss, ss))
    return INF if lhs <= 0 else div(Q(1), fsqrt(lhs))


def wu_coefficients(ply):
    x_plus, x_minus, y_plus, y_minus, shear = ply
    f1 = sub(div(Q(1), x_plus), div(Q(1), x_minus))
    f11 = div(Q(1), mul(x_plus, x_minus))
    f2 = sub(div(Q(1), y_plus), div(Q(1), y_minus))
    f22 = div(Q(1), mul(y_plus, y_minus))
    f66 = mul(div(Q(1), shear), div(Q(1), shear))
    f12 = div(-fsqrt(mul(f11, f22)), Q(2))
    return f1, f11, f2, f22, f66, f12


def tsai_wu_pair(fibre, ply):
    f1, f11, f2, f22, f66, f12 = wu_coefficients(ply)
    s11, s22, t12 = fibre
    a = add(add(add(mul(f11, mul(s11, s11)), mul(f22, mul(s22, s22))), mul(f66, mul(t12, t12))),
            mul(mul(Q(2), f12), mul(s11, s22)))
    b = add(mul(f1, s11), mul(f2, s22))
    q = add(fsqrt(add(mul(b, b), mul(Q(4), a))), abs(b))
    near = div(Q(2), q)
    far = div(q, mul(Q(2), a))
    return (near, far) if b >= 0 else (far, near)


def scaled_pair(state, s, c, ply, of_unit):
    scale = max(abs(v) for v in state)
    unit = tuple(div(v, scale) for v in state)
    positive, negative = of_unit(fibre_stress(unit, s, c), ply)
    return (INF if positive == INF else div(positive, scale),
            INF if negative == INF else div(negative, scale))


def negated(fibre):
    return tuple(-v for v in fibre)


def ratios(degrees_text, state_text, ply_text):
    s, c = sin_cos(radians(degrees_text))
    state = tuple(f(v) for v in state_text)
    ply = tuple(f(v) for v in ply_text)
    fibre = fibre_stress(state, s, c)
    max_stress = (max_stress_factor(fibre, ply), max_stress_factor(negated(fibre), ply))
    hill = scaled_pair(state, s, c, ply, lambda u, p: (tsai_hill_factor(u, p),
                                                       tsai_hill_factor(negated(u), p)))
    wu = scaled_pair(state, s, c, ply, tsai_wu_pair)
    return [bits(v) for pair in (max_stress, hill, wu) for v in pair]


REFERENCE = ("1500", "1200", "40", "200", "70")
GLASS = ("1062", "610", "31", "118", "72")
STIFF_MATRIX = ("900", "700", "380", "420", "110")
WEAK_FIBRE = ("10", "1200", "40", "200", "70")

ROWS = [
    (REFERENCE, "0", ("1", "0", "0")),
    (REFERENCE, "30", ("1", "0", "0")),
    (REFERENCE, "30", ("0", "1", "0")),
    (REFERENCE, "30", ("0", "0", "1")),
    (REFERENCE, "-45", ("0", "0", "1")),
    (REFERENCE, "30", ("1", "0.5", "-0.25")),
    (REFERENCE, "30", ("100", "20", "5")),
    (REFERENCE, "30", ("-50", "20", "30")),
    (REFERENCE, "17.3", ("0", "1", "0.5")),
    (REFERENCE, "-85.32", ("-7.25", "310", "-42.5")),
    (REFERENCE, "89.5", ("3e30", "-1e30", "2e29")),
    (REFERENCE, "-60", ("1e-30", "4e-31", "-2.5e-31")),
    (GLASS, "12.5", ("250", "-80", "40")),
    (GLASS, "-30", ("-400", "-15", "-60")),
    (STIFF_MATRIX, "45", ("120", "300", "-75")),
    (WEAK_FIBRE, "70", ("1", "0", "0")),
    (REFERENCE, "5.25", ("-1250.5", "37.125", "-18.75")),
    (REFERENCE, "-22.75", ("640", "-95.5", "210.25")),
    (REFERENCE, "63.4", ("-3.5", "-41", "12")),
    (GLASS, "-71.1", ("18.5", "-250", "-33.3")),
    (GLASS, "38.65", ("-0.75", "2.5", "1.125")),
    (STIFF_MATRIX, "-8", ("-512", "77.7", "301")),
    (STIFF_MATRIX, "81.2", ("6.5e3", "-2.25e3", "-9.5e2")),
    (WEAK_FIBRE, "-33.3", ("45", "15", "-5")),
]


PLY_NAMES = {REFERENCE: "kReference", GLASS: "kGlassEpoxy", STIFF_MATRIX: "kStiffMatrix",
             WEAK_FIBRE: "kWeakFibre"}


def literal(text):
    """A number's text as a C++ float literal."""
    return (text if "." in text or "e" in text else text + ".0") + "f"


def main():
    for ply, degrees, state in ROWS:
        values = ratios(degrees, state, ply)
        print(f"    {{{PLY_NAMES[ply]}, {literal(degrees)}, "
              f"{{{', '.join(literal(v) for v in state)}}},")
        print("     {" + ", ".join(f"0x{v:08x}" for v in values) + "}},")


if __name__ == "__main__":
    main()
