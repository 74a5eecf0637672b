"""Walks the running Teclario's accessible tree as a screen reader does, through AT-SPI.

Signs a new learner in (the name box holds the keyboard), starts lesson 1 with the explanation's
"Iniciar" pressed through its accessible action, checks that every object that offers an action
has a role and a Spanish name, then types the lesson's first key and waits for the exercise text's
caret to move and for the live figures to change. Every wait ends at the one limit given in seconds.

Usage: arbolaccesible.py <seconds left>
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

limite = time.monotonic() + float(sys.argv[1])
# Texts Qt or a style would show when a name was left to them: English words a Spanish learner
# would hear.
ingles = re.compile(r"\b(OK|Cancel|Close|Open|Save|Apply|Help|Yes|Restore|Minimize|Maximize|Menu|Button)\b")


def fallar(mensaje):
    print("FALLO:", mensaje, file=sys.stderr)
    sys.exit(1)


def esperar(que, comprobar):
    while time.monotonic() < limite:
        hallado = comprobar()
        if hallado:
            return hallado
        time.sleep(0.05)
    fallar("se esperó en vano: " + que)


def programa():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Teclario":
            return app
    return None


def objetos(raiz):
    """Every object under raiz, raiz included, depth first."""
    pendientes = [raiz]
    while pendientes:
        o = pendientes.pop()
        if o is None:
            continue
        yield o
        pendientes.extend(o[i] for i in range(o.childCount - 1, -1, -1))


def ventana(app, titulo):
    for i in range(app.childCount):
        w = app[i]
        if w is not None and w.name == titulo:
            return w
    return None


def buscar(raiz, nombre, rol=None):
    for o in objetos(raiz):
        if o.name == nombre and (rol is None or o.getRole() == rol):
            return o
    return None


def acciones(o):
    try:
        a = o.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def pulsar(o):
    a = o.queryAction()
    nombres = [a.getName(i) for i in range(a.nActions)]
    a.doAction(nombres.index("Press") if "Press" in nombres else 0)


def texto(o):
    t = o.queryText()
    return t.getText(0, t.characterCount)


def xdotool(*argumentos):
    subprocess.run(["xdotool", *argumentos], check=True)


app = esperar("el programa en el bus de accesibilidad", programa)

# A new learner, from the keyboard and the button's action.
inicio = esperar("la ventana de inicio", lambda: ventana(app, "Inicio de Sesión"))
clave = buscar(inicio, "Contraseña de usuario")
if clave is None or clave.getRole() != pyatspi.ROLE_PASSWORD_TEXT:
    fallar("la caja de la contraseña no es un campo de contraseña")
xdotool("type", "--delay", "20", "luz")
xdotool("key", "Tab")
xdotool("type", "--delay", "20", "clave")
pulsar(esperar("el botón Nuevo usuario", lambda: buscar(inicio, "Nuevo usuario")))

ejercicios = esperar("la ventana de ejercicios", lambda: ventana(app, "Cuadro de Ejercicios"))
iniciar = esperar("el botón Iniciar", lambda: buscar(ejercicios, "Iniciar"))
pulsar(iniciar)
memo = esperar("el texto del ejercicio", lambda: buscar(ejercicios, "Texto del ejercicio"))
esperar("el texto de la lección 1", lambda: texto(memo).startswith("asdfgf "))

# Every object that can be acted on says what it is and what it is called, in Spanish.
faltan = []
vistos = 0
for o in objetos(app):
    if not acciones(o):
        continue
    vistos += 1
    nombre = o.name.strip()
    if o.getRole() in (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN) or not nombre or ingles.search(nombre) or "&" in nombre:
        faltan.append(f"{o.getRoleName()} «{o.name}» en {o.parent.name if o.parent else '?'}")
print(f"{vistos} objetos con acciones")
if faltan:
    fallar("sin rol o sin nombre en español:\n  " + "\n  ".join(faltan))

# The guide windows say what they mark.
for titulo in ("Teclado virtual", "Posición de los dedos"):
    w = ventana(app, titulo)
    if w is None or not w.description:
        fallar(f"la ventana «{titulo}» no describe lo que marca")

estadisticas = ventana(app, "Estadísticas")
aciertos = buscar(estadisticas, "Aciertos")
if aciertos is None:
    fallar("la cifra Aciertos no está")
antes = texto(aciertos)

# The lesson's first key moves the caret on to the second character.
cursores = []


def alcursor(evento):
    if evento.source.name == "Texto del ejercicio" and not cursores:
        cursores.append(evento.detail1)
        pyatspi.Registry.stop()


def teclear():
    xdotool("type", "a")
    return False


def agotado():
    pyatspi.Registry.stop()
    return False


pyatspi.Registry.registerEventListener(alcursor, "object:text-caret-moved")
GLib.idle_add(teclear)
plazo = GLib.timeout_add(int(max(0.0, limite - time.monotonic()) * 1000), agotado)
pyatspi.Registry.start()
pyatspi.Registry.deregisterEventListener(alcursor, "object:text-caret-moved")
GLib.source_remove(plazo)
if cursores != [1]:
    fallar(f"el cursor del texto no se movió a 1: {cursores}")
if memo.queryText().caretOffset != 1:
    fallar(f"el cursor del texto está en {memo.queryText().caretOffset}")
esperar("Aciertos a 1", lambda: texto(aciertos) == "1")
for titulo in ("Teclado virtual", "Posición de los dedos"):
    esperar(f"la descripción de «{titulo}»",
            lambda: ventana(app, titulo).description == "Tecla A, meñique izquierdo")
print(f"cursor en {cursores[0]}; Aciertos de «{antes}» a «{texto(aciertos)}»")

# A judged character is underlined, and an error says so as a misspelt word does.
xdotool("type", "x")
esperar("el error juzgado", lambda: memo.queryText().caretOffset == 2)
acierto, error = (str(memo.queryText().getAttributes(i)) for i in (0, 1))
print(f"atributos: {acierto} {error}")
if "underline" not in acierto or "invalid" in acierto or "invalid" not in error:
    fallar(f"atributos de un acierto y un error: {acierto} {error}")
