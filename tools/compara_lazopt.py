#!/usr/bin/env python3
"""Runs two builds of lazopt.exe on the same inputs and compares what they leave.

  compara_lazopt.py realistas OLD NEW [--problemas N] [--semilla S] [--trabajos J] [--ref REF] [--bytes]
      Generated realistic problems (30-400 kV, one or two circuits, bundles, 2-4 loop
      conductors, catalogue towers and conductors from database/, most with forbidden
      circles), compared by the largest field of each build's loop: how many are better,
      worse or equal (within 1e-9 relative) in NEW, and the worst and median ratio NEW/OLD.
      The fields are those REF --evalua (build/tools/referencia/referencia_lazo) computes
      from each answer when --ref is given, else those lazopt.exe prints. --bytes: the answer
      bytes, the exit code and the reason must be the same instead.
  compara_lazopt.py referencia EXE REF [--problemas N] [--semilla S] [--trabajos J]
      The same problems, each solved by EXE and by the reference search REF, EXE's answer
      judged and its field computed by REF --evalua: by loop conductors, the ratio of the
      optimiser's field to the reference's (best, median, 90th percentile, worst, how many within
      1 % and 5 %), the worst cases, and EXE's times.
  compara_lazopt.py formas EXE [EXE ...] [--veces K]
      The widest and most crowded inputs accepted: median time of K runs of each, whole
      process, and the first line of the answer or of the reason.
"""
import argparse
import math
import concurrent.futures
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def coma(v, decimales=3):
    """A number as the system writes optimizar.txt: decimal comma, no needless zeros."""
    s = f"{v:.{decimales}f}".rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    return s.replace(".", ",")


def catalogo(nombre, columnas):
    with open(os.path.join(RAIZ, "database", nombre), "rb") as f:
        filas = f.read().decode("cp1252").splitlines()[1:]
    return [[fila.split(";")[c] for c in columnas] for fila in filas if fila.strip()]


CONDUCTORES = catalogo("conductores.txt", (0, 1, 3))  # name, R' (ohm/km), GMR (m)
POSTES = catalogo("postes.txt", (0, 1, 4))            # type, height (m), price

# kV: (phase-to-phase spacing m, lowest phase height m, current A, sub-conductors, forbidden diameter m)
TENSIONES = {
    30: (1.5, 8, (150, 400), (1,), 1.2),
    66: (2.5, 10, (250, 600), (1,), 1.6),
    132: (4.0, 12, (400, 900), (1, 2), 2.4),
    220: (5.5, 14, (600, 1400), (2,), 3.2),
    400: (8.0, 16, (900, 2200), (2, 3, 4), 4.6),
}


def problema(azar):
    """One realistic problem: the files' contents and the command line."""
    kv = azar.choice(list(TENSIONES))
    espacio, bajo, corriente, haces, diametro = TENSIONES[kv]
    circuitos = azar.choice((1, 1, 2))
    disposicion = azar.choice(("plana", "triangulo", "vertical") if circuitos == 1 else ("vertical", "plana"))
    i = azar.uniform(*corriente)
    fases = []  # x, y, current, angle, circuit
    for c in range(circuitos):
        lado = -1 if c == 0 else 1
        orden = [0, -120, 120] if c == 0 else azar.choice(([0, -120, 120], [120, -120, 0], [-120, 0, 120]))
        for k in range(3):
            if disposicion == "plana":
                x = (k - 1) * espacio + (lado * 1.5 * espacio * 1.5 if circuitos == 2 else 0)
                y = bajo + 2
            elif disposicion == "triangulo":
                x, y = ((-espacio / 2, bajo), (espacio / 2, bajo), (0, bajo + espacio * 0.9))[k]
            else:
                x = lado * espacio * 0.7 if circuitos == 2 else espacio * 0.7 * (-1 if k == 1 else 1)
                y = bajo + k * espacio * 0.9
            fases.append((round(x + azar.uniform(-0.2, 0.2), 2), round(y, 2), i * azar.uniform(0.97, 1.0),
                          orden[k] + azar.choice((0, 0, 0, 30)), c + 1))
    lineas = ["f=" + str(azar.choice((50, 50, 60))) + ":", "Conductores:"]
    lineas += [f"{coma(x)};{coma(y)};{coma(a, 1)};{coma(g)};{c}:" for x, y, a, g, c in fases]
    lineas.append("Obstaculos:")
    xs = [f[0] for f in fases]
    if azar.random() < 0.4:
        lineas.append("Horizontal;" + coma(azar.uniform(1, 5), 2) + ":")
    for _ in range(azar.choice((0, 0, 1, 2, 3))):
        izquierda = azar.uniform(min(xs) - 25, max(xs) + 15)
        ancho, alto = azar.uniform(3, 12), azar.uniform(3, 10)
        if azar.random() < 0.3:
            abajo = azar.uniform(2, 6)
            lineas.append(f"{coma(izquierda, 2)};{coma(izquierda + ancho, 2)};{coma(abajo, 2)};{coma(abajo + alto, 2)}:")
        else:
            lineas.append(f"{coma(izquierda, 2)};{coma(izquierda + ancho, 2)};0;{coma(alto, 2)}:")
    optimizar = "\r\n".join(lineas) + "\r\n"

    candidatos = azar.sample(CONDUCTORES, azar.randint(2, 6))
    opt = "".join(f"{n};{r};{g};\r\n" for n, r, g in candidatos)
    postes = azar.sample(POSTES, azar.randint(2, 4))
    optpostes = "".join(f"{t};{h};{p};\r\n" for t, h, p in postes)

    circulos = None
    if azar.random() < 0.8:
        filas = []
        n = azar.choice(haces)
        separacion = 0.4
        for x, y, _a, _g, _c in fases:
            for s in range(n):
                dx = (s - (n - 1) / 2) * separacion if n < 4 else (-0.2, 0.2)[s % 2]
                dy = 0 if n < 4 else (-0.2, 0.2)[s // 2]
                filas.append(f"{coma(x + dx, 2)};{coma(y + dy, 2)};{coma(diametro * azar.uniform(0.9, 1.1), 2)};")
        circulos = "\r\n".join(filas) + "\r\n"
    tipo = str(azar.choice((2, 3, 4)))
    return optimizar, opt, optpostes, circulos, tipo


def prepara(carpeta, exe, optimizar, opt, optpostes, circulos):
    os.makedirs(os.path.join(carpeta, "calculos"), exist_ok=True)
    os.makedirs(os.path.join(carpeta, "optimiza"), exist_ok=True)
    shutil.copy(exe, os.path.join(carpeta, "calculos", "lazopt.exe"))
    for nombre, texto in (("optimizar.txt", optimizar), ("optimiza/opt7.txt", opt),
                          ("optimiza/optpostes.txt", optpostes), ("optimiza/circulos.txt", circulos)):
        if texto is not None:
            datos = texto if isinstance(texto, bytes) else texto.encode("cp1252")
            with open(os.path.join(carpeta, nombre), "wb") as f:
                f.write(datos)


def ejecuta(carpeta, tipo, con_circulos):
    args = [os.path.join(carpeta, "calculos", "lazopt.exe"), tipo, "optimiza/opt7.txt", "optimiza/optpostes.txt"]
    if con_circulos:
        args.append("optimiza/circulos.txt")
    inicio = time.monotonic()
    r = subprocess.run(args, cwd=carpeta, capture_output=True)
    segundos = time.monotonic() - inicio
    respuesta = None
    ruta = os.path.join(carpeta, "optimo.txt")
    if os.path.exists(ruta):
        with open(ruta, "rb") as f:
            respuesta = f.read()
    return r.returncode, respuesta, r.stderr, r.stdout, segundos


def generado(semilla, indice):
    """The problem of that index: the same seeds in every mode."""
    return problema(random.Random(semilla * 100003 + indice))


def argumentos(tipo, con_circulos):
    return [tipo, "optimiza/opt7.txt", "optimiza/optpostes.txt"] + (["optimiza/circulos.txt"] if con_circulos else [])


def evalua(ref, carpeta, tipo, con_circulos):
    """The field of the answer in carpeta by REF --evalua, and the judge's faults; None without an answer."""
    if not os.path.exists(os.path.join(carpeta, "optimo.txt")):
        return None, []
    r = subprocess.run([ref, "--evalua", "optimo.txt"] + argumentos(tipo, con_circulos), cwd=carpeta,
                       capture_output=True, text=True, errors="replace")
    campo, faltas = None, []
    for linea in r.stdout.splitlines():
        if linea.startswith("campo "):
            campo = float(linea.split()[1])
        elif linea.startswith("falta: "):
            faltas.append(linea[7:])
    if campo is None:
        faltas.append("not evaluated: " + r.stderr.strip())
    return campo, faltas


def campo_impreso(salida):
    """Y of lazopt's "largest field: line X uT, with the loop Y uT"."""
    texto = salida.decode("cp1252", "replace")
    if "with the loop" not in texto:
        return None
    return float(texto.split("with the loop")[1].split()[0])


def uno(args):
    indice, semilla, viejo, nuevo, ref = args
    optimizar, opt, optpostes, circulos, tipo = generado(semilla, indice)
    salidas = []
    with tempfile.TemporaryDirectory() as tmp:
        for n, exe in enumerate((viejo, nuevo)):
            carpeta = os.path.join(tmp, str(n))
            prepara(carpeta, exe, optimizar, opt, optpostes, circulos)
            salida = ejecuta(carpeta, tipo, circulos is not None)
            if ref:
                salida += evalua(ref, carpeta, tipo, circulos is not None)
            salidas.append(salida)
    return indice, salidas


def realistas(a):
    return por_bytes(a) if a.bytes else por_campos(a)


def por_bytes(a):
    trabajos = [(i, a.semilla, a.viejo, a.nuevo, None) for i in range(a.problemas)]
    iguales, tiempos, distintos, codigos = 0, ([], []), [], {}
    # Processes, not threads: a copy open for writing in one thread would be inherited by the
    # child another thread starts, and the program could not be run ("text file busy").
    with concurrent.futures.ProcessPoolExecutor(a.trabajos) as ex:
        for indice, (v, n) in ex.map(uno, trabajos):
            tiempos[0].append(v[4])
            tiempos[1].append(n[4])
            codigos[v[0]] = codigos.get(v[0], 0) + 1
            if v[:3] == n[:3]:
                iguales += 1
            else:
                distintos.append((indice, v[:4], n[:4]))
    for indice, v, n in distintos:
        print(f"problem {indice}: old {v} / new {n}")
    print(f"{iguales} of {a.problemas} problems give the same bytes (old exit codes: "
          + ", ".join(f"{c}: {n}" for c, n in sorted(codigos.items())) + ")")
    print(f"median time: old {statistics.median(tiempos[0]):.3f} s, new {statistics.median(tiempos[1]):.3f} s; "
          f"longest: old {max(tiempos[0]):.3f} s, new {max(tiempos[1]):.3f} s")
    return 0 if not distintos else 1


def percentil(valores, p):
    """Nearest rank."""
    orden = sorted(valores)
    return orden[max(0, math.ceil(p / 100 * len(orden)) - 1)]


def cociente(a, b):
    if a == b:
        return 1.0
    return a / b if b > 0 else math.inf


def por_campos(a):
    trabajos = [(i, a.semilla, a.viejo, a.nuevo, a.ref) for i in range(a.problemas)]
    mejores = peores = iguales = 0
    cocientes, sin_campo, peor_lista = [], [], []
    with concurrent.futures.ProcessPoolExecutor(a.trabajos) as ex:
        for indice, (v, n) in ex.map(uno, trabajos):
            campos = [(s[5] if a.ref else campo_impreso(s[3])) for s in (v, n)]
            faltas = [s[6] for s in (v, n)] if a.ref else [[], []]
            for nombre, s, faltas_s in (("old", v, faltas[0]), ("new", n, faltas[1])):
                for f in faltas_s:
                    print(f"problem {indice}: {nombre} answer breaks a bound: {f}")
            if None in campos:
                sin_campo.append((indice, v[0], n[0]))
                continue
            viejo, nuevo = campos
            r = cociente(nuevo, viejo)
            cocientes.append(r)
            if abs(nuevo - viejo) <= 1e-9 * max(abs(viejo), abs(nuevo)):
                iguales += 1
            elif nuevo < viejo:
                mejores += 1
            else:
                peores += 1
                peor_lista.append((r, indice, viejo, nuevo))
    for indice, cv, cn in sin_campo:
        print(f"problem {indice}: no field (old exit {cv}, new exit {cn})")
    for r, indice, viejo, nuevo in sorted(peor_lista, reverse=True)[:5]:
        print(f"problem {indice}: worse, old {viejo:.6g} uT, new {nuevo:.6g} uT (x{r:.4f})")
    fuente = "REF --evalua" if a.ref else "lazopt.exe's output"
    print(f"{len(cocientes)} of {a.problemas} problems with both fields ({fuente}): new better in {mejores}, "
          f"worse in {peores}, equal in {iguales}")
    if cocientes:
        print(f"new / old field: median {statistics.median(cocientes):.4f}, best {min(cocientes):.4f}, "
              f"worst {max(cocientes):.4f}")
    return 0 if not peores and not sin_campo else 1


def contra_referencia(args):
    indice, semilla, exe, ref, hilos = args
    optimizar, opt, optpostes, circulos, tipo = generado(semilla, indice)
    con_circulos = circulos is not None
    with tempfile.TemporaryDirectory() as tmp:
        prepara(tmp, exe, optimizar, opt, optpostes, circulos)
        codigo, _respuesta, error, _salida, segundos = ejecuta(tmp, tipo, con_circulos)
        campo, faltas = evalua(ref, tmp, tipo, con_circulos)
        r = subprocess.run([ref] + argumentos(tipo, con_circulos) + ["--hilos", str(hilos)], cwd=tmp,
                           capture_output=True, text=True, errors="replace")
    lineas = r.stdout.splitlines()
    referencia = float(lineas[0].split()[1]) if r.returncode == 0 and lineas else None
    motivo = error.decode("cp1252", "replace").strip() if codigo else r.stderr.strip()
    return indice, int(tipo), codigo, campo, faltas, referencia, segundos, motivo


def referencia(a):
    hilos = max(1, (os.cpu_count() or 1) // a.trabajos)
    trabajos = [(i, a.semilla, a.exe, a.ref, hilos) for i in range(a.problemas)]
    casos, tiempos, fallos = [], [], []
    with concurrent.futures.ProcessPoolExecutor(a.trabajos) as ex:
        for indice, n, codigo, campo, faltas, ref, segundos, motivo in ex.map(contra_referencia, trabajos):
            tiempos.append(segundos)
            for f in faltas:
                print(f"problem {indice}: the optimiser's answer breaks a bound: {f}")
            if campo is None or ref is None:
                fallos.append((indice, n, codigo, motivo))
            else:
                casos.append((cociente(campo, ref), indice, n, campo, ref))
    for indice, n, codigo, motivo in fallos:
        print(f"problem {indice} ({n} conductors): no comparison (optimiser exit {codigo}): {motivo}")
    print("optimiser / reference field, by loop conductors:")
    print("  n  count  best    median  p90     worst   within 1 %  within 5 %")
    for n in (2, 3, 4):
        rs = [c[0] for c in casos if c[2] == n]
        if not rs:
            print(f"  {n}  0")
            continue
        print(f"  {n}  {len(rs):5d}  {min(rs):.4f}  {statistics.median(rs):.4f}  {percentil(rs, 90):.4f}  {max(rs):.4f}"
              f"  {sum(r <= 1.01 for r in rs):10d}  {sum(r <= 1.05 for r in rs):10d}")
    print("worst cases:")
    for r, indice, n, campo, ref in sorted(casos, reverse=True)[:5]:
        print(f"  problem {indice}, {n} conductors: optimiser {campo:.6g} uT, reference {ref:.6g} uT (x{r:.3f})")
    print(f"optimiser time: median {statistics.median(tiempos):.3f} s, longest {max(tiempos):.3f} s")
    return 0


def ancha(extra=""):
    """Two phases 333 km apart: 666,665 points on the calculation line."""
    return "f=50:\r\nConductores:\r\n-166636;12;500;0;1:\r\n166636;12;500;120;1:\r\nObstaculos:\r\n" + extra


def formas():
    azar = random.Random(7)
    candidatos = "".join(f"C{k};0,{1000 + k};0,00{5 + k % 5};\r\n" for k in range(1000))
    postes = "P1;12;1;\r\nP2;18;2;\r\n"
    obstaculos = "Horizontal;0,5:\r\n" * 32767
    for _ in range(1000):
        x, y = azar.uniform(-166000, 166000), azar.uniform(2, 18)
        obstaculos += f"{coma(x, 2)};{coma(x + 0.5, 2)};{coma(y, 2)};{coma(y + 0.5, 2)}:\r\n"
    circulos = "".join(f"{coma(azar.uniform(-166000, 166000), 2)};{coma(azar.uniform(6, 18), 2)};0,1;\r\n"
                       for _ in range(4000))
    # 1000 slivers stacked within 1 cm over an ordinary 400 kV corridor, and 4000 circles crowding one ring.
    corredor = ("f=50:\r\nConductores:\r\n-8;20;1500;0;1:\r\n0;20;1500;-120;1:\r\n8;20;1500;120;1:\r\n"
                "Obstaculos:\r\n")
    laminas = "".join(f"-38;38;{coma(8 + 1e-5 * k, 5)};{coma(8.02 + 1e-5 * k, 5)}:\r\n" for k in range(1000))
    anillo = "".join(f"{coma(0.002 * math.cos(2 * math.pi * k / 4000), 4)};"
                     f"{coma(20 + 0.002 * math.sin(2 * math.pi * k / 4000), 4)};{coma(2 * (6 + 0.001 * (k % 7)), 4)};\r\n"
                     for k in range(4000))
    catalogo = "LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n"
    # The widest line at the field model's bounds, 100 km up: its field nearly flat along the whole line.
    plana = ancha().replace("f=50:", "f=1000000:").replace(";12;500;", ";100000;1000000;")
    torre = "P;1000000;1;\r\n"
    # Wires all along the line, so that every stretch of it could hold the largest field.
    def repartidas(n, paso):
        return ("f=50:\r\nConductores:\r\n" + "".join(
            f"{coma(paso * (k - (n - 1) / 2), 2)};{10 + k % 7};300;{(120 * k) % 360};1:\r\n" for k in range(n))
            + "Obstaculos:\r\n")
    return [
        ("wide, 1000 candidates, 4 conductors", ancha(), candidatos, postes, None, "4"),
        ("wide, 1000 candidates, 3 conductors", ancha(), candidatos, postes, None, "3"),
        ("wide, every area count at its bound", ancha(obstaculos), candidatos, postes, circulos, "4"),
        ("wide, one candidate, 1e-300 Hz", ancha().replace("f=50:", "f=1e-300:"), "C;0,1;0,01;\r\n", postes, None, "4"),
        ("wide, one candidate, 50 Hz", ancha(), "C;0,1;0,01;\r\n", postes, None, "4"),
        ("wide, phase currents 1e-150 A", ancha().replace(";500;", ";1e-150;"), "C;0,1;0,01;\r\n", postes, None, "4"),
        ("wide, phase currents 1e-310 A", ancha().replace(";500;", ";1e-310;"), "C;0,1;0,01;\r\n", postes, None, "4"),
        # Every field's square below the smallest normal double: the field is 0 all along.
        ("wide, phase currents 1e-200 A, 1000 candidates, 4 conductors", ancha().replace(";500;", ";1e-200;"),
         candidatos, postes, None, "4"),
        ("wide, phase currents 1e-154 A, 1000 candidates, 3 conductors", ancha().replace(";500;", ";1e-154;"),
         candidatos, postes, None, "3"),
        ("wide, phase currents 1e-300 A, 1000 candidates, 2 conductors", ancha().replace(";500;", ";1e-300;"),
         candidatos, postes, None, "2"),
        ("wide, phase currents 0 A, 1000 candidates, 4 conductors", ancha().replace(";500;", ";0;"),
         candidatos, postes, None, "4"),
        # Fields of about 1e-150 uT at the currents' own size, that of the end bound's absolute room.
        *((f"wide, 100 km up, phase currents {i} A, 1e6 m tower, 1000 candidates, {n} conductors",
           ancha().replace(";12;500;", f";100000;{i};"), candidatos, torre, None, n)
          for i in ("1e-148", "1e-146", "1e-144") for n in ("2", "3", "4")),
        ("wide, 100 km up, 1e6 A, 1e6 Hz, 1e6 m tower, 1000 candidates, 4 conductors", plana, candidatos, torre, None, "4"),
        ("wide, 100 km up, 1e6 A, 1e6 Hz, 1e6 m tower, 1000 candidates, 2 conductors", plana, candidatos, torre, None, "2"),
        ("1000 phases 1.9 m apart, 1000 candidates", repartidas(1000, 1.9), candidatos, postes, None, "4"),
        ("96 phases 200 m apart, 1000 candidates", repartidas(96, 200), candidatos, postes, None, "4"),
        ("400 kV with 1000 slivers within 1 cm", corredor + laminas, catalogo, postes, None, "4"),
        ("400 kV with 4000 circles on one ring", corredor, catalogo, postes, anillo, "4"),
    ]


def mide(a):
    for nombre, optimizar, opt, optpostes, circulos, tipo in formas():
        fila = [nombre]
        for exe in a.exes:
            veces, texto = [], ""
            with tempfile.TemporaryDirectory() as tmp:
                prepara(tmp, exe, optimizar, opt, optpostes, circulos)
                for _ in range(a.veces):
                    codigo, respuesta, error, salida, s = ejecuta(tmp, tipo, circulos is not None)
                    veces.append(s)
                texto = (salida or error).decode("cp1252", "replace").strip().splitlines()
                texto = texto[0] if texto else f"exit {codigo}"
            fila.append(f"{statistics.median(veces):.2f} s ({texto})")
        print(" | ".join(fila), flush=True)
    return 0


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="orden", required=True)
    def generados(nombre, posicionales, problemas, trabajos):
        """A mode on generated realistic problems."""
        g = sub.add_parser(nombre)
        for n in posicionales:
            g.add_argument(n)
        g.add_argument("--problemas", type=int, default=problemas)
        g.add_argument("--semilla", type=int, default=1)
        g.add_argument("--trabajos", type=int, default=trabajos)
        return g

    r = generados("realistas", ("viejo", "nuevo"), 300, 4)
    r.add_argument("--ref", help="the reference program, whose --evalua gives each answer's field")
    r.add_argument("--bytes", action="store_true", help="compare the answer bytes instead of the fields")
    generados("referencia", ("exe", "ref"), 60, 2)
    f = sub.add_parser("formas")
    f.add_argument("exes", nargs="+")
    f.add_argument("--veces", type=int, default=3)
    a = p.parse_args()
    a.viejo = os.path.abspath(a.viejo) if hasattr(a, "viejo") else None
    a.nuevo = os.path.abspath(a.nuevo) if hasattr(a, "nuevo") else None
    if hasattr(a, "exes"):
        a.exes = [os.path.abspath(e) for e in a.exes]
    for campo in ("exe", "ref"):
        if getattr(a, campo, None):
            setattr(a, campo, os.path.abspath(getattr(a, campo)))
    return {"realistas": realistas, "referencia": referencia, "formas": mide}[a.orden](a)


if __name__ == "__main__":
    sys.exit(main())
