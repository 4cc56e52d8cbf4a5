#!/usr/bin/env python3
"""Runs two builds of lazopt.exe on the same inputs and compares what they leave.

  compara_lazopt.py realistas OLD NEW [--tambien OLD2 ...] [--problemas N] [--semilla S] [--generador G]
                                       [--trabajos J] [--peores K] [--ref REF] [--bytes]
      Generated realistic problems (30-400 kV, one or two circuits, bundles, 2-4 loop
      conductors, catalogue towers and conductors from database/, most with forbidden
      circles), compared by the largest field of each build's loop: how many are better,
      worse or equal (within 1e-9 relative) in NEW, the K (5) worst and the median ratio NEW/OLD,
      and every problem on which NEW is more than 0.1 % above OLD, with how many by more than 1 %.
      --tambien: NEW is also compared with OLD2 (repeatable), each problem run once by every
      build, so that a change is judged against the release before and an older one at once.
      The fields are those REF --evalua (build/tools/referencia/referencia_lazo) computes
      from each answer when --ref is given, else those lazopt.exe prints. --bytes: the answer
      bytes, the exit code and the reason must be the same instead.
      --generador 2: problems of another generator, of what the first leaves out: 20-400 kV
      with unbalanced phase currents, two lines of different voltages side by side, flat, delta
      and vertical layouts, duplex to quadruplex bundles written as the system writes them
      (equivalent phases, a circle round each sub-conductor), buildings and roads (forbidden
      rectangles from the ground up), raised obstacles, and a third of them without circles.
  compara_lazopt.py referencia EXE REF [--problemas N] [--semilla S] [--generador G] [--trabajos J]
                                       [--peores K] [--guarda DIR] [--esfuerzo E]
      The same problems, each solved by EXE and by the reference search REF, EXE's answer
      judged and its field computed by REF --evalua: by loop conductors, the ratio of the
      optimiser's field to the reference's (best, median, 90th percentile, worst, how many within
      1 % and 5 %), the K (5) worst cases, and EXE's times. --guarda: each worst case's problem,
      both answers and its kind kept in a folder of DIR, laid out like the tests' realistic
      problems. --esfuerzo: passed on to REF, which is otherwise run at its own default.
  compara_lazopt.py formas EXE [EXE ...] [--veces K]
      The widest and most crowded inputs accepted: median time of K runs of each, whole
      process, and the first line of the answer or of the reason.
  compara_lazopt.py avance EXE [FOLDER ...] [--paso MS]
      The progress the wait's bar shows: each problem folder (laid out as the tests' realistic
      problems, its loop conductors named by its first word; all of those by default) run alone
      while optimo.avance is read every MS (5) ms, the share read against the share of the
      run's time gone: the largest difference, the longest stretch without a change, the time
      at 0.95 or more (each as a share of the run), and whether it ever went back.
"""
import argparse
import collections
import math
import concurrent.futures
import os
import random
import shutil
import statistics
import struct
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


# A generated problem: the files' contents, the optimiser's first argument and what kind it is.
Problema = collections.namedtuple("Problema", "optimizar opt optpostes circulos tipo clase")

DISPOSICIONES = {"plana": "flat", "triangulo": "delta", "vertical": "vertical"}


def candidatos(azar):
    """The catalogue conductors and towers the user ticked: opt7.txt and optpostes.txt."""
    elegidos = azar.sample(CONDUCTORES, azar.randint(2, 6))
    postes = azar.sample(POSTES, azar.randint(2, 4))
    return "".join(f"{n};{r};{g};\r\n" for n, r, g in elegidos), "".join(f"{t};{h};{p};\r\n" for t, h, p in postes)


def problema(azar):
    """One realistic problem: balanced circuits of one voltage, single phases, circles round bundles."""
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
    clase = [f"{kv} kV {('single', 'double')[circuitos - 1]} {DISPOSICIONES[disposicion]}"]
    if azar.random() < 0.4:
        lineas.append("Horizontal;" + coma(azar.uniform(1, 5), 2) + ":")
        clase.append("restriction")
    elevados = 0
    obstaculos = azar.choice((0, 0, 1, 2, 3))
    for _ in range(obstaculos):
        izquierda = azar.uniform(min(xs) - 25, max(xs) + 15)
        ancho, alto = azar.uniform(3, 12), azar.uniform(3, 10)
        if azar.random() < 0.3:
            abajo = azar.uniform(2, 6)
            lineas.append(f"{coma(izquierda, 2)};{coma(izquierda + ancho, 2)};{coma(abajo, 2)};{coma(abajo + alto, 2)}:")
            elevados += 1
        else:
            lineas.append(f"{coma(izquierda, 2)};{coma(izquierda + ancho, 2)};0;{coma(alto, 2)}:")
    for n, nombre in ((obstaculos - elevados, "on the ground"), (elevados, "raised")):
        if n:
            clase.append(f"{n} {nombre}")
    optimizar = "\r\n".join(lineas) + "\r\n"

    opt, optpostes = candidatos(azar)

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
        clase.append(f"circles of {('simplex', 'duplex', 'triplex', 'quadruplex')[n - 1]} phases")
    else:
        clase.append("no circles")
    tipo = str(azar.choice((2, 3, 4)))
    return Problema(optimizar, opt, optpostes, circulos, tipo, ", ".join(clase))


def f32(v):
    """v as the system keeps it: a 32-bit float."""
    return struct.unpack("<f", struct.pack("<f", v))[0]


def suma32(*valores):
    """A sum of record fields as the system makes it: 32-bit floats, left to right."""
    total = f32(valores[0])
    for v in valores[1:]:
        total = f32(total + f32(v))
    return total


def texto32(v):
    """A 32-bit float as the system writes optimizar.txt and the circles file on a Spanish system."""
    v = f32(v)
    if v == 0:
        return "0"
    mantisa, _, exponente = f"{v:.7g}".partition("e")
    if "." in mantisa:
        mantisa = mantisa.rstrip("0").rstrip(".")
    mantisa = "0" if mantisa == "-0" else mantisa.replace(".", ",")
    if exponente:
        exponente = "E" + exponente[0] + exponente[1:].lstrip("0").rjust(2, "0")
    return mantisa + exponente


def cm(v):
    """A length typed into a dialog to the centimetre."""
    return f32(round(v, 2))


# The phase kinds in the order the system lists the equivalent phases and the circles.
HACES = ("simplex", "duplex", "triplex", "cuadruplex")


def haz(tipo, cx, cy, azar):
    """A phase of that kind entered round (cx, cy): its equivalent phase and its sub-conductors,
    as the system computes them from the fields the dialog keeps."""
    if tipo == "simplex":
        x, y = cm(cx), cm(cy)
        return (x, y), [(x, y)]
    d = f32(azar.choice((0.4, 0.45)))
    if tipo == "duplex":
        if azar.random() < 0.75:
            x, y = cm(cx - d / 2), cm(cy)
            return (f32(x + d / 2), y), [(x, y), (suma32(x, d), y)]
        x, y = cm(cx), cm(cy - d / 2)
        return (x, f32(y + d / 2)), [(x, y), (x, suma32(y, d))]
    if tipo == "triplex":
        h = cm(d * 0.866)
        if azar.random() < 0.5:  # type II: two sub-conductors at the base
            x, y = cm(cx - d / 2), cm(cy - h / 3)
            return (f32(x + d / 2), f32(y + h / 3)), [(x, y), (suma32(x, d), y), (suma32(x, d / 2), suma32(y, h))]
        x, y = cm(cx), cm(cy - 2 * h / 3)
        return (x, f32(y + 2 * h / 3)), [(x, y), (suma32(x, -d / 2), suma32(y, h)), (suma32(x, d / 2), suma32(y, h))]
    h = d
    x, y = cm(cx - d / 2), cm(cy - h / 2)
    return (f32(x + d / 2), f32(y + h / 2)), [(x, y), (suma32(x, d), y), (x, suma32(y, h)), (suma32(x, d), suma32(y, h))]


# kV: (phase-to-phase spacing m, lowest phase height m, current A, phase kinds, forbidden diameter m)
TENSIONES_2 = {
    20: (1.2, 7, (60, 250), ("simplex",), 0.8),
    30: (1.5, 8, (100, 350), ("simplex",), 1.0),
    45: (2.0, 9, (150, 450), ("simplex",), 1.3),
    66: (2.5, 10, (200, 600), ("simplex", "duplex"), 1.6),
    132: (4.0, 12, (300, 900), ("simplex", "duplex"), 2.4),
    220: (5.5, 14, (500, 1400), ("duplex", "triplex"), 3.2),
    400: (8.0, 16, (800, 2200), ("duplex", "triplex", "cuadruplex", "cuadruplex"), 4.6),
}


def circuito(disposicion, d, bajo, lado, azar):
    """The centres of one circuit's three phases round x = 0; lado -1 or 1 for a side of a
    double-circuit tower, 0 for a circuit of its own."""
    if disposicion == "plana":
        if lado:
            return [(lado * (0.5 + k) * d, bajo) for k in range(3)]
        return [((k - 1) * d, bajo) for k in range(3)]
    if disposicion == "triangulo":
        if lado:  # two phases on the lower arm, one on the upper
            return [(lado * 0.7 * d, bajo), (lado * 1.7 * d, bajo), (lado * 1.1 * d, bajo + 0.9 * d)]
        if azar.random() < 0.3:  # one below, two above
            return [(0, bajo), (-d / 2, bajo + 0.87 * d), (d / 2, bajo + 0.87 * d)]
        return [(-d / 2, bajo), (d / 2, bajo), (0, bajo + 0.87 * d)]
    if lado:
        anchos = azar.choice(((1, 1, 1), (1, 1.4, 1), (1.3, 1, 0.8)))
        return [(lado * 0.7 * d * anchos[k], bajo + k * 0.9 * d) for k in range(3)]
    lados = azar.choice(((1, 1, 1), (1, -1, 1)))
    return [(0.7 * d * lados[k], bajo + k * 0.9 * d) for k in range(3)]


def problema_2(azar):
    """One realistic problem of what the first generator leaves out: unbalanced currents, two lines
    of different voltages side by side, bundles entered as bundles, buildings, roads, raised
    obstacles and problems without circles."""
    plan = azar.choice(("simple", "doble", "paralelas"))
    if plan == "paralelas":
        kvs = azar.sample(list(TENSIONES_2), 2)
    else:
        kvs = [azar.choice(list(TENSIONES_2))] * (2 if plan == "doble" else 1)
    desequilibrio = azar.choice((0.03, 0.1, 0.2, 0.35))
    disposicion_doble = azar.choice(("vertical", "vertical", "triangulo", "plana"))
    fases, descripcion = [], []  # (kind, line, current, angle, equivalent point, sub-conductors, diameter)
    desplazamiento = 0
    for linea, kv in enumerate(kvs, 1):
        d, bajo, corriente, tipos, diametro = TENSIONES_2[kv]
        lado = 0 if plan != "doble" else (-1, 1)[linea - 1]
        disposicion = disposicion_doble if lado else azar.choice(("plana", "triangulo", "vertical"))
        tipo = fases[-1][0] if lado and linea == 2 else azar.choice(tipos)
        centros = circuito(disposicion, d, bajo + azar.uniform(0, 3), lado, azar)
        if plan == "paralelas" and linea == 2:
            primera = [f[4][0] for f in fases]
            ancho = max(x for x, _ in centros) - min(x for x, _ in centros)
            hueco = azar.uniform(8, 25)
            if azar.random() < 0.5:
                desplazamiento = max(primera) + hueco - min(x for x, _ in centros)
            else:
                desplazamiento = min(primera) - hueco - ancho - min(x for x, _ in centros)
        orden = [0, -120, 120] if linea == 1 else azar.choice(
            ([0, -120, 120], [0, 120, -120], [120, -120, 0], [-120, 0, 120], [120, 0, -120], [-120, 120, 0]))
        giro = azar.choice((0, 0, 30, -30)) if plan == "paralelas" and linea == 2 else 0
        i = azar.uniform(*corriente)
        circulo = f32(round(diametro * azar.uniform(0.9, 1.15), 1))
        for k, (cx, cy) in enumerate(centros):
            punto, subs = haz(tipo, cx + desplazamiento + azar.uniform(-0.1, 0.1), cy, azar)
            fases.append((tipo, linea, f32(round(i * (1 + azar.uniform(-desequilibrio, desequilibrio)), 1)),
                          f32(round(orden[k] + giro + azar.uniform(-15, 15) * desequilibrio, 1)), punto, subs, circulo))
        descripcion.append(f"{kv} kV {DISPOSICIONES[disposicion]} {tipo}")
    fases.sort(key=lambda f: HACES.index(f[0]))  # stable: in each kind, the order they were entered
    clase = [" + ".join(descripcion) if plan == "paralelas" else
             f"{kvs[0]} kV {('single', 'double')[len(kvs) - 1]} " + descripcion[0].split(" ", 2)[2],
             f"unbalance {round(desequilibrio * 100)} %"]

    lineas = ["f=" + str(azar.choice((50, 50, 50, 60))) + ":", "Conductores:"]
    lineas += [f"{texto32(x)};{texto32(y)};{texto32(i)};{texto32(g)};{linea}:"
               for _t, linea, i, g, (x, y), _s, _c in fases]
    lineas.append("Obstaculos:")
    if azar.random() < 0.25:
        lineas.append("Horizontal;" + texto32(round(azar.uniform(1, 5), 1)) + ":")
        clase.append("restriction")
    xs = [f[4][0] for f in fases]
    normales = []
    edificios = azar.choice((0, 0, 1, 1, 2, 3))
    for _ in range(edificios):  # beside the line, its forbidden zone from the ground up
        anchura, altura = cm(azar.uniform(6, 18)), f32(round(azar.uniform(3, 12), 1))
        if azar.random() < 0.5:
            x = cm(max(xs) + azar.uniform(2, 20))
        else:
            x = cm(min(xs) - azar.uniform(2, 20) - anchura)
        normales.append((x, anchura, altura, f32(azar.choice((1, 2, 3))),
                         f32(azar.choice((0, 1, 2, 3))), f32(azar.choice((0, 1, 2, 3)))))
    carreteras = azar.choice((0, 0, 1, 1, 2))
    for _ in range(carreteras):  # anywhere, under the line too: the carriageway and the vehicles' clearance
        anchura = cm(azar.uniform(6, 14))
        x = cm(azar.uniform(min(xs) - 20, max(xs) + 20) - anchura / 2)
        margen = f32(round(azar.uniform(0.5, 2), 1))
        normales.append((x, anchura, f32(0), f32(round(azar.uniform(4.5, 7), 1)), margen, margen))
    azar.shuffle(normales)
    for x, anchura, altura, prohibida, izda, dcha in normales:
        lineas.append(f"{texto32(suma32(x, -izda))};{texto32(suma32(x, anchura, dcha))};0;"
                      f"{texto32(suma32(altura, prohibida))}:")
    elevados = azar.choice((0, 0, 0, 1, 1, 2))
    for _ in range(elevados):
        x, anchura = cm(azar.uniform(min(xs) - 25, max(xs) + 20)), cm(azar.uniform(1, 10))
        suelo = f32(0) if azar.random() < 0.25 else f32(round(azar.uniform(2, 8), 1))
        inferior, altura = f32(round(azar.uniform(0, 2), 1)), f32(round(azar.uniform(0.5, 4), 1))
        prohibida, izda, dcha = (f32(azar.choice((0, 1, 2, 3))) for _ in range(3))
        lineas.append(f"{texto32(suma32(x, -izda))};{texto32(suma32(x, anchura, dcha))};{texto32(suelo)};"
                      f"{texto32(suma32(suelo, inferior, altura, prohibida))}:")
    for n, nombre in ((edificios, "building"), (carreteras, "road"), (elevados, "raised")):
        if n:
            clase.append(f"{n} {nombre}" + ("s" if n > 1 and nombre != "raised" else ""))
    optimizar = "\r\n".join(lineas) + "\r\n"

    opt, optpostes = candidatos(azar)
    circulos = None
    if azar.random() < 0.65:
        circulos = "".join(f"{texto32(x)};{texto32(y)};{texto32(c)};\r\n" for *_r, subs, c in fases for x, y in subs)
    else:
        clase.append("no circles")
    return Problema(optimizar, opt, optpostes, circulos, str(azar.choice((2, 3, 4))), ", ".join(clase))


GENERADORES = {"1": problema, "2": problema_2}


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


def generado(generador, semilla, indice):
    """The problem of that index: the same seeds in every mode."""
    return GENERADORES[generador](random.Random(semilla * 100003 + indice))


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
    """Each build's run of one problem, in the order of exes."""
    indice, fuente, exes, ref = args
    optimizar, opt, optpostes, circulos, tipo, _clase = generado(*fuente, indice)
    salidas = []
    with tempfile.TemporaryDirectory() as tmp:
        for n, exe in enumerate(exes):
            carpeta = os.path.join(tmp, str(n))
            prepara(carpeta, exe, optimizar, opt, optpostes, circulos)
            salida = ejecuta(carpeta, tipo, circulos is not None)
            if ref:
                salida += evalua(ref, carpeta, tipo, circulos is not None)
            salidas.append(salida)
    return indice, salidas


def realistas(a):
    """NEW against each old build: every problem run once by every build, the old ones first."""
    viejos = [a.viejo] + a.tambien
    trabajos = [(i, (a.generador, a.semilla), viejos + [a.nuevo], a.ref if not a.bytes else None)
                for i in range(a.problemas)]
    # Processes, not threads: a copy open for writing in one thread would be inherited by the
    # child another thread starts, and the program could not be run ("text file busy").
    with concurrent.futures.ProcessPoolExecutor(a.trabajos) as ex:
        corridas = list(ex.map(uno, trabajos))
    codigo = 0
    for j, viejo in enumerate(viejos):
        if len(viejos) > 1:
            print(("\n" if j else "") + f"against {viejo}:")
        pares = [(indice, (s[j], s[-1])) for indice, s in corridas]
        codigo = max(codigo, por_bytes(a, pares) if a.bytes else por_campos(a, pares))
    return codigo


def por_bytes(a, corridas):
    iguales, tiempos, distintos, codigos = 0, ([], []), [], {}
    for indice, (v, n) in corridas:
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


def por_campos(a, corridas):
    mejores = peores = iguales = 0
    cocientes, sin_campo, peor_lista = [], [], []
    for indice, (v, n) in corridas:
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
    for r, indice, viejo, nuevo in sorted(peor_lista, reverse=True)[:a.peores]:
        print(f"problem {indice}: worse, old {viejo:.6g} uT, new {nuevo:.6g} uT (x{r:.4f})")
    # A search's answers move by a few ten-thousandths between builds; past a thousandth a
    # change has lost a loop.
    lejos = sorted((c for c in peor_lista if c[0] > 1.001), key=lambda c: c[1])
    print(f"new more than 0.1 % above old in {len(lejos)}" + (":" if lejos else ""))
    for r, indice, viejo, nuevo in lejos:
        print(f"  problem {indice}: old {viejo:.6g} uT, new {nuevo:.6g} uT (x{r:.4f})")
    print(f"new more than 1 % above old in {sum(c[0] > 1.01 for c in peor_lista)}")
    fuente = "REF --evalua" if a.ref else "lazopt.exe's output"
    print(f"{len(cocientes)} of {a.problemas} problems with both fields ({fuente}): new better in {mejores}, "
          f"worse in {peores}, equal in {iguales}")
    if cocientes:
        print(f"new / old field: median {statistics.median(cocientes):.4f}, best {min(cocientes):.4f}, "
              f"worst {max(cocientes):.4f}")
    return 0 if not peores and not sin_campo else 1


def contra_referencia(args):
    indice, fuente, exe, ref, ajuste = args
    optimizar, opt, optpostes, circulos, tipo, _clase = generado(*fuente, indice)
    con_circulos = circulos is not None
    with tempfile.TemporaryDirectory() as tmp:
        prepara(tmp, exe, optimizar, opt, optpostes, circulos)
        codigo, respuesta, error, _salida, segundos = ejecuta(tmp, tipo, con_circulos)
        campo, faltas = evalua(ref, tmp, tipo, con_circulos)
        r = subprocess.run([ref] + argumentos(tipo, con_circulos) + ajuste, cwd=tmp,
                           capture_output=True, text=True, errors="replace")
    lineas = r.stdout.splitlines()
    referencia = float(lineas[0].split()[1]) if r.returncode == 0 and lineas else None
    motivo = error.decode("cp1252", "replace").strip() if codigo else r.stderr.strip()
    linea_ref = lineas[1] if referencia is not None and len(lineas) > 1 else None
    return indice, int(tipo), codigo, campo, faltas, referencia, segundos, motivo, respuesta, linea_ref


def referencia(a):
    ajuste = ["--hilos", str(max(1, (os.cpu_count() or 1) // a.trabajos))]
    if a.esfuerzo:
        ajuste += ["--esfuerzo", a.esfuerzo]
    trabajos = [(i, (a.generador, a.semilla), a.exe, a.ref, ajuste) for i in range(a.problemas)]
    casos, tiempos, fallos, respuestas = [], [], [], {}
    with concurrent.futures.ProcessPoolExecutor(a.trabajos) as ex:
        for (indice, n, codigo, campo, faltas, ref, segundos, motivo, respuesta,
             linea_ref) in ex.map(contra_referencia, trabajos):
            respuestas[indice] = respuesta, linea_ref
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
    peores = sorted(casos, reverse=True)[:a.peores]
    for r, indice, n, campo, ref in peores:
        print(f"  problem {indice}, {n} conductors: optimiser {campo:.6g} uT, reference {ref:.6g} uT (x{r:.3f})")
    print(f"optimiser time: median {statistics.median(tiempos):.3f} s, longest {max(tiempos):.3f} s")
    if a.guarda:
        for r, indice, n, campo, ref in peores:
            guarda(a, indice, campo, ref, *respuestas[indice])
    return 0


def guarda(a, indice, campo, ref, respuesta, linea_ref):
    """A worst case's folder as the tests' realistic problems keep theirs, with the optimiser's answer
    (optimo-medido.txt: lazopt.exe removes an optimo.txt when it starts) and what it is (clase.txt)
    beside it, to be run again."""
    p = generado(a.generador, a.semilla, indice)
    carpeta = os.path.join(a.guarda, f"generador{a.generador}-semilla{a.semilla}-{indice:03d}")
    os.makedirs(os.path.join(carpeta, "optimiza"), exist_ok=True)
    for nombre, texto in (("optimizar.txt", p.optimizar), ("optimiza/opt7.txt", p.opt),
                          ("optimiza/optpostes.txt", p.optpostes), ("optimiza/circulos.txt", p.circulos)):
        if texto is not None:
            with open(os.path.join(carpeta, nombre), "wb") as f:
                f.write(texto.encode("cp1252"))
    with open(os.path.join(carpeta, "optimo-medido.txt"), "wb") as f:
        f.write(respuesta)
    with open(os.path.join(carpeta, "referencia.txt"), "w", encoding="cp1252", newline="\n") as f:
        f.write(f"{p.tipo}\ncampo {ref:.9g}\n{linea_ref}\n")
    orden = " ".join(argumentos(p.tipo, p.circulos is not None))
    with open(os.path.join(carpeta, "clase.txt"), "w", encoding="utf-8") as f:
        f.write(f"{p.clase}\noptimiser {campo:.9g} uT, reference {ref:.9g} uT (x{campo / ref:.4f})\n"
                f"run in this folder: calculos/lazopt.exe {orden}\n")
    print(f"  problem {indice} ({p.clase}) kept in {carpeta}")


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


REALISTAS = os.path.join(RAIZ, "tests", "engines", "data", "realistas")
CONDUCTORES_LAZO = {"dos": "2", "tres": "3", "cuatro": "4"}


def lecturas_avance(carpeta, paso):
    """(seconds since the start, the share read or None) every `paso` s until the run ends, and its time."""
    ruta = os.path.join(carpeta, "optimo.avance")
    tipo = CONDUCTORES_LAZO[os.path.basename(carpeta).split("-")[0]]
    con_circulos = os.path.exists(os.path.join(carpeta, "optimiza", "circulos.txt"))
    lecturas = []
    inicio = time.monotonic()
    proceso = subprocess.Popen([os.path.join(carpeta, "calculos", "lazopt.exe")] + argumentos(tipo, con_circulos),
                               cwd=carpeta, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while proceso.poll() is None and not os.path.exists(os.path.join(carpeta, "lazocond.txt")):
        try:
            with open(ruta, "rb") as f:
                lecturas.append((time.monotonic() - inicio, float(f.read().decode().strip())))
        except (OSError, ValueError):
            lecturas.append((time.monotonic() - inicio, None))
        time.sleep(paso)
    total = time.monotonic() - inicio
    proceso.wait()
    return lecturas, total


def mide_avance(lecturas, total):
    """The bar's worst difference from the time's share, longest still stretch and time at >= 0.95 (shares
    of the run), and how many reads went back. The bar is empty until the first share and then holds
    the last one read; it is full at the end."""
    mostrado, desde, quieto, alto, peor, atras = 0.0, 0.0, 0.0, 0.0, 0.0, 0
    anterior_t = 0.0
    for t, v in lecturas + [(total, 1.0)]:
        if mostrado >= 0.95:
            alto += t - anterior_t
        anterior_t = t
        if v is None:
            continue
        if v < mostrado:
            atras += 1
        if v != mostrado:
            quieto = max(quieto, t - desde)
            desde = t
            mostrado = v
        if t < total:
            peor = max(peor, abs(mostrado - t / total))
    return peor, quieto / total, alto / total, atras


def avance(a):
    peores = [0.0, 0.0, 0.0, 0]
    for carpeta in a.carpetas:
        with tempfile.TemporaryDirectory() as tmp:
            copia = os.path.join(tmp, os.path.basename(carpeta))
            shutil.copytree(carpeta, copia)
            os.makedirs(os.path.join(copia, "calculos"))
            shutil.copy(a.exe, os.path.join(copia, "calculos", "lazopt.exe"))
            lecturas, total = lecturas_avance(copia, a.paso / 1000)
        medidas = mide_avance(lecturas, total)
        peores = [max(x, y) for x, y in zip(peores, medidas)]
        print(f"{os.path.basename(carpeta)}: {total:.2f} s, {len(lecturas)} reads, largest difference "
              f"{medidas[0]:.3f}, still for {medidas[1]:.1%}, at 0.95 or more for {medidas[2]:.1%}, "
              f"{medidas[3]} reads back", flush=True)
    print(f"worst: largest difference {peores[0]:.3f}, still for {peores[1]:.1%}, at 0.95 or more for "
          f"{peores[2]:.1%}, {peores[3]} reads back")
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
        g.add_argument("--generador", choices=sorted(GENERADORES), default="1",
                       help="1: balanced circuits of one voltage; 2: what 1 leaves out (unbalanced currents, "
                            "lines of two voltages, bundles, buildings, roads, raised obstacles, no circles)")
        g.add_argument("--peores", type=int, default=5, help="how many of the worst cases to list")
        g.add_argument("--trabajos", type=int, default=trabajos)
        return g

    r = generados("realistas", ("viejo", "nuevo"), 300, 4)
    r.add_argument("--ref", help="the reference program, whose --evalua gives each answer's field")
    r.add_argument("--bytes", action="store_true", help="compare the answer bytes instead of the fields")
    r.add_argument("--tambien", action="append", default=[], metavar="OLD2",
                   help="another old build NEW is compared with, on the same runs (repeatable)")
    g = generados("referencia", ("exe", "ref"), 60, 2)
    g.add_argument("--guarda", help="a folder to keep the worst cases' problems and answers in")
    g.add_argument("--esfuerzo", help="the reference's --esfuerzo (its own default when not given)")
    v = sub.add_parser("avance")
    v.add_argument("exe")
    v.add_argument("carpetas", nargs="*")
    v.add_argument("--paso", type=float, default=5, help="ms between reads of optimo.avance")
    f = sub.add_parser("formas")
    f.add_argument("exes", nargs="+")
    f.add_argument("--veces", type=int, default=3)
    a = p.parse_args()
    a.viejo = os.path.abspath(a.viejo) if hasattr(a, "viejo") else None
    a.nuevo = os.path.abspath(a.nuevo) if hasattr(a, "nuevo") else None
    if hasattr(a, "tambien"):
        a.tambien = [os.path.abspath(e) for e in a.tambien]
    if hasattr(a, "exes"):
        a.exes = [os.path.abspath(e) for e in a.exes]
    if hasattr(a, "carpetas"):
        a.carpetas = [os.path.abspath(c) for c in a.carpetas] or sorted(
            os.path.join(REALISTAS, n) for n in os.listdir(REALISTAS) if os.path.isdir(os.path.join(REALISTAS, n)))
    for campo in ("exe", "ref", "guarda"):
        if getattr(a, campo, None):
            setattr(a, campo, os.path.abspath(getattr(a, campo)))
    return {"realistas": realistas, "referencia": referencia, "formas": mide, "avance": avance}[a.orden](a)


if __name__ == "__main__":
    sys.exit(main())
