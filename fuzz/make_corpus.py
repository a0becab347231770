#!/usr/bin/env python3
"""Writes the seed corpus of each fuzz target from the edge cases of the
free-form reader, the dialogue, plyrupt-plot's readers and plyrupt-calc's
command line. Run it from this folder; the files are committed."""
import os

REC = "   1500.000       1200.000       40.00000       200.0000       70.00000    \r\n"

freeform = {
    "one_int": "2\n",
    "real_forms": "45\n45.\n+45 4.5E1\n4.5d1 .5\n",
    "two_values_lines": "100\n200\n",
    "commas": "100,200\n,200\n100 , 200\n",
    "repeat": "2*150\n3*\n2*,5\n",
    "slash": "/\n1 /\n",
    "truth": "T\nF\n.true.\nfalse\n",
    "bad_tokens": "1.2.3\n1E5E3\nE5\n+\n.\n12abc\n1-2\n1E\n",
    "quoted": "'abc'\n\"x\"\n",
    "crlf": "1500 1200\r\n40 200\r\n70\r\n",
    "huge": "1E39\n1E-50\n99999999999\n3E9\n",
    "five_lines": "1500\n1200\n40\n200\n70\n",
    "odd_bytes": "\x00\x01\xff 5\n\t\t7,\n",
}

def dialogue(seed, console):
    body = seed.encode("latin-1") if seed is not None else b""
    head = bytes([1 if seed is not None else 0, len(body)])
    return head + body + console.encode("latin-1")

dialogues = {
    "file_single_angle": dialogue(REC, "S\nS\n1\n30\nS\n2\n\n"),
    "typed_envelope_5": dialogue(None, "N\n1500 1200\n40 200\n70\nS\n2\n5\n0.5\n-0.25\n3\n\n"),
    "missing_file": dialogue(None, "S\n1500,1200\n40\n200\n70\nsi\n2\n4\n0.5\n1\n\n"),
    "errors_everywhere": dialogue("1 2 3 abc", "x\n\nS\n0 100\n100 200\n100 abc\n1 1\n1 1\n-1\n5\nNO\n/\n1 1\n1\n\nS\n3\n1.5\n10000\nx\nN\n-30\nS\n4\n1\n"),
    "envelope_errors": dialogue(REC, "S\nS\n2\n9\n4\nabc\n5\n1\nabc\n5\n150\n-20\n7\n3\n"),
    "end_of_input": dialogue(REC, "S\nS\n2\n"),
    "zero_from_file": dialogue("0 -5 T F 1e-40", "S\nS\n1\n0\nS\n1\n\n"),
    "six_values": dialogue("1 2 3 4 5 6\n", "S\nN\n10 20\n30 40\n50\ns\n1\n400\nS\n3\n"),
}

def envelope_file(header, criterion, columns, value="0.100000E+03", newline="\r\n", rows=361):
    lines = ["            ***  PROGRAM PLYRUPT  ***", "",
             " LOS DATOS QUE APARECEN MAS ABAJO PUEDEN UTILIZARSE PARA GENERAR UN FALLO",
             header, "", criterion, "", ""] + columns
    for i in range(rows):
        lines.append(" %5.1f  %s     -%s" % (90 - 0.5 * i, value, value[1:]))
    return newline.join(lines) + newline

SIGXX = ["  FIBRA     TRACCION        COMPRESION", "  ANGULO     SIGxx            SIGxx"]
TAUXY = ["  FIBRA     POSITIVO         NEGATIVO", "  ANGULO     TAUxy            TAUxy"]
MAX = " EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO"
envelope_files = {
    "uniaxial_max_stress": envelope_file(
        " ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)", MAX, SIGXX),
    "shear_tsai_wu_lf": envelope_file(
        " ENVOLVENTE PARA LA TENSION DE CORTANTE TAUxy (SIGxx = SIGyy = 0)",
        " EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO", TAUXY, newline="\n"),
    "plane_asterisks": envelope_file(
        " ENVOLVENTE PARA SIGyy =  0.500SIGxx, TAUxy = ******SIGxx",
        " EL CRITERIO DE FALLO DE TSAI-HILL HA SIDO UTILIZADO", SIGXX, value="0.Infinity  "),
    "truncated": envelope_file(
        " ENVOLVENTE PARA LA TENSION SIGyy = -0.250SIGxx (TAUxy = 0)", MAX, SIGXX, rows=12),
}

CSV_HEADER = "criterion,load,k1,k2,angle,positive,negative\n"
envelope_csvs = {
    "uniaxial": CSV_HEADER + "max-stress,uniaxial-x,,,90,40,-200\nmax-stress,uniaxial-x,,,89.5,40.01,-200.1\n",
    "plane_three": CSV_HEADER + "".join(
        "%s,plane,0.5,-0.25,%s,1.5e+02,-inf\r\n" % (c, a)
        for c in ("max-stress", "tsai-hill", "tsai-wu") for a in ("90", "0", "-90")),
    "quoted_fields": CSV_HEADER + '"tsai-wu","biaxial","0.3",,"-45","nan","-1E+03"\n\n\n',
    "bad_records": CSV_HEADER + "tsai-wu,shear,1,,0,1,1\nx,y\n\"open\n",
    "header_only": CSV_HEADER,
}

os.makedirs("corpus/freeform", exist_ok=True)
os.makedirs("corpus/dialogue", exist_ok=True)
for name, text in freeform.items():
    with open(os.path.join("corpus/freeform", name), "wb") as f:
        f.write(text.encode("latin-1"))
for name, data in dialogues.items():
    with open(os.path.join("corpus/dialogue", name), "wb") as f:
        f.write(data)
for folder, corpus in (("envelope_file", envelope_files), ("envelope_csv", envelope_csvs)):
    os.makedirs(os.path.join("corpus", folder), exist_ok=True)
    for name, text in corpus.items():
        with open(os.path.join("corpus", folder, name), "wb") as f:
            f.write(text.encode("latin-1"))

# plyrupt-calc's command line: the arguments joined with NUL bytes.
calc_command_lines = {
    "angle_list": ["--strengths", "1500,1200,40,200,70", "--angle", "0,-30,90", "--criterion",
                   "tsai-wu,max-stress", "--format", "csv"],
    "stress_negative": ["--strengths=1500 1200 40 200 70", "--stress", "-50,20,30", "--angle=-30",
                        "--format", "json"],
    "envelope_plane": ["--material", "t300-5208", "--envelope", "plane", "--k1", "-.5", "--k2",
                       "2.5E-1", "--criterion", "all"],
    "biaxial_text": ["--material=as4-3501-6", "--envelope", "biaxial", "--k", "0.3"],
    "missing_values": ["--angle", "--k", "3", "--angle="],
    "unknown": ["--ang", "30", "--bogus", "-hx", "--", "extra"],
    "repeated": ["--criterion", "tsai-wu,tsai-wu,all", "--angle", "0,,30", "--angle", "1"],
    "flags": ["--list-materials", "--version", "-h", "--help=1"],
    "conflict": ["--material", "b4-5505", "--strengths", "0,0", "--angle", "1e40"],
}

# A number option's text: a byte for how many values, then the text.
calc_numbers = {
    "one": b"\x00-30",
    "five": b"\x045*70",
    "list": b"\x00 0, -45.5 ,+.5E1,2.5D-1",
    "list_gaps": b"\x00,0,,30 60,",
    "words": b"\x02thirty,.t.,'x',2*F",
    "huge": b"\x011e39,-1E40,99999999999",
    "slash": b"\x0230/,1 /",
}

os.makedirs("corpus/calc_command_line", exist_ok=True)
os.makedirs("corpus/calc_numbers", exist_ok=True)
for name, arguments in calc_command_lines.items():
    with open(os.path.join("corpus/calc_command_line", name), "wb") as f:
        f.write(b"\0".join(a.encode("ascii") for a in arguments))
for name, data in calc_numbers.items():
    with open(os.path.join("corpus/calc_numbers", name), "wb") as f:
        f.write(data)
