#!/usr/bin/python3
"""Games of a code in the real window, played by keyboard.

A code typed with a letter no code has is refused in the dialog, with its
reason, and no game starts; the same code typed right starts its game, and
its first two rounds, drawn consonant and vowel in turn, give the letters
the code has always given. The game of the day takes the code of today's
date, worked out here from the date by this script's own reckoning; its ten
rounds are played, and the text to share is read in its window, copied, and
read back from the X clipboard: the day, the total against the best the
draws allowed, and a sign a round, without a letter.

Usage: test_code.py VOCADIX VOCADIX.DAT MOTS.TXT
"""

import ctypes
import datetime
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bureau  # noqa: E402
from bureau import attendre, verifier  # noqa: E402
from test_manche import guide, plus_longs  # noqa: E402
from test_scores import vivant  # noqa: E402
from test_statistiques import Historique  # noqa: E402

# What the code K7QM-3XP2 gives, choosing a consonant, a vowel, and so on.
CODE = "K7QM-3XP2"
LETTRES = {1: "MOLISANEW", 2: "TEGILERAB"}
ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"
MOIS = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août",
        "septembre", "octobre", "novembre", "décembre"]


# ------------------------------------------- the game of the day, reckoned

def _melanger(z):
    masque = (1 << 64) - 1
    z = ((z ^ (z >> 30)) * 0xbf58476d1ce4e5b9) & masque
    z = ((z ^ (z >> 27)) * 0x94d049bb133111eb) & masque
    return z ^ (z >> 31)


def _produit(a, b):
    """The product of two characters in GF(32), modulo x^5 + x^2 + 1."""
    p = 0
    while b:
        if b & 1:
            p ^= a
        b >>= 1
        a <<= 1
        if a & 32:
            a ^= 0b100101
    return p


def _controle(chiffres):
    somme, poids = 0, 1
    for c in chiffres:
        poids = _produit(poids, 2)
        somme ^= _produit(poids, c)
    return somme


def code_du_jour(jour):
    """The code of a date's game of the day, as "XXXX-XXXX"."""
    julien = jour.toordinal() + 1721425
    valeur = _melanger(0x4a6f75726e656531 ^ julien) % (1 << 35)
    chiffres = [(valeur >> (5 * (6 - i))) & 31 for i in range(7)]
    texte = "".join(ALPHABET[c] for c in chiffres + [_controle(chiffres)])
    return f"{texte[:4]}-{texte[4:]}"


def date_francaise(jour):
    return f"{'1er' if jour.day == 1 else jour.day} {MOIS[jour.month - 1]} {jour.year}"


def epele(code):
    texte = code.replace("-", "")
    return " ".join(texte[:4]) + ", " + " ".join(texte[4:])


# ---------------------------------------------------------- the X clipboard

def presse_papiers(affichage, delai=5):
    """The text the clipboard holds on this display, asked of its owner."""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XConvertSelection.argtypes = [ctypes.c_void_p] + [ctypes.c_ulong] * 5
    x.XPending.argtypes = x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XFree.argtypes = [ctypes.c_void_p]
    d = x.XOpenDisplay(affichage.encode())
    verifier(d, f"cannot open display {affichage}")
    try:
        fenetre = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
        clip = x.XInternAtom(d, b"CLIPBOARD", 0)
        utf8 = x.XInternAtom(d, b"UTF8_STRING", 0)
        propriete = x.XInternAtom(d, b"VOCADIX_ESSAI", 0)
        x.XConvertSelection(d, clip, utf8, propriete, fenetre, 0)
        x.XFlush(d)
        evenement = (ctypes.c_long * 24)()
        fin = time.monotonic() + delai
        while True:
            while x.XPending(d):
                x.XNextEvent(d, evenement)
                if ctypes.c_int.from_buffer(evenement).value == 31:  # SelectionNotify
                    break
            else:
                verifier(time.monotonic() < fin, "the clipboard's owner never answered")
                time.sleep(0.05)
                continue
            break
        type_, format_ = ctypes.c_ulong(), ctypes.c_int()
        nombre, reste, donnees = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        x.XGetWindowProperty(d, fenetre, propriete, 0, 1 << 20, 1, 0, ctypes.byref(type_),
                             ctypes.byref(format_), ctypes.byref(nombre), ctypes.byref(reste),
                             ctypes.byref(donnees))
        verifier(donnees.value, "the clipboard holds no text")
        texte = ctypes.string_at(donnees, nombre.value).decode("utf-8")
        x.XFree(donnees)
        return texte
    finally:
        x.XCloseDisplay(d)


# ------------------------------------------------------------------ the test

class Codes(Historique):
    def __init__(self, seance, executable, base, mots):
        super().__init__(seance, executable, base, mots, cle=None)
        self.jours = []  # each round of the game of the day: its draw and points
        self.jour = None

    def dialogue_code(self):
        self.touche("ctrl+o")
        return self.attendre(lambda r: r.trouver(role="text", nom="Code de la partie :"),
                             "the dialog of a code")

    def code_refuse(self):
        self.dialogue_code()
        self.ecran.xdotool("type", "--delay", 20, "k7qm 3xpu")
        self.touche("Return")
        raison = "La lettre U ne figure dans aucun code"
        self.attendre(lambda r: next((n for n in r.tous() if n.role == "label"
                                      and n.nom.startswith(raison)), None), "the reason")
        verifier(self.attendre(guide("Cliquez sur Nouvelle partie"), "the guidance") is not None,
                 "a game started")
        self.ecran.garder_capture("code-refuse")

    def code_accepte(self):
        self.touche("ctrl+a")
        self.ecran.xdotool("type", "--delay", 20, CODE.lower())
        self.touche("Return")
        self.attendre(lambda r: r.trouver(role="label", nom=f"Code de la partie : {epele(CODE)}"),
                      "the code shown and spelt out")
        self.attendre(guide("Cliquez sur Nouveau jeu"), "the new game's guidance")

    def lettres_du_code(self):
        for k, attendues in LETTRES.items():
            self.jeu(k, False)
            verifier("".join(self.tirage) == attendues,
                     f"round {k} of {CODE} drew {''.join(self.tirage)}, not {attendues}")
            print(f"  round {k}: {attendues}")

    def partie_du_jour(self):
        avant = datetime.date.today()
        self.touche("ctrl+shift+n")
        self.attendre(guide("Cliquez sur Nouveau jeu"), "the guidance after Ctrl+Shift+N")
        # The day the game took: today's, or tomorrow's should midnight fall between.
        for jour in (avant, datetime.date.today()):
            nom = f"Partie du jour du {date_francaise(jour)}, code {epele(code_du_jour(jour))}"
            if self.programme.arbre().trouver(role="label", nom=nom):
                self.jour = jour
        verifier(self.jour is not None, f"no game of the day shown as of {avant}: "
                 f"{[n.nom for n in self.programme.arbre().tous() if n.nom.startswith('Partie')]}")
        print(f"  {date_francaise(self.jour)}: {code_du_jour(self.jour)}")
        for k in range(1, 11):
            points = self.jeu(k, k == 1)
            self.jours.append(("".join(self.tirage), points))
        self.touche("ctrl+j")
        self.fin_de_partie(sum(p for _, p in self.jours))

    def attendu(self):
        """The text to share, from the rounds as this script saw them."""
        total = sum(p for _, p in self.jours)
        meilleurs = [plus_longs(self.mots, tirage)[0] for tirage, _ in self.jours]
        signes = "".join("○" if p == 0 else "●" if p >= m else "◐"
                         for (_, p), m in zip(self.jours, meilleurs))
        part = 100 * total / sum(meilleurs)
        parts = {f"{int(part + 0.5)}", f"{int(part)}"} if part % 1 == 0.5 else {f"{round(part)}"}
        titre = f"Vocadix, partie du jour du {date_francaise(self.jour)} ({code_du_jour(self.jour)})"
        return [f"{titre}\n{total} points sur {sum(meilleurs)} possibles ({p}\u00a0%)\n{signes}"
                for p in parts]

    def partage(self):
        self.ecran.activer(self.fenetre)
        self.touche("ctrl+shift+c")
        champ = attendre(lambda: vivant(self.programme, "text", "Texte à partager"),
                         "the window of the text to share")
        montre = champ.queryText().getText(0, -1).replace("\u00a0", " ")
        attendus = self.attendu()
        verifier(montre in [a.replace("\u00a0", " ") for a in attendus],
                 f"the window shows {montre!r}, expected {attendus[0]!r}")
        self.ecran.garder_capture("partage")
        self.touche("Return")
        self.attendre(lambda r: next((n for n in r.tous() if n.role == "label" and n.nom
                                      .startswith("Copié dans le presse-papiers")), None),
                      "the copy to be said")
        copie = presse_papiers(self.ecran.env["DISPLAY"])
        verifier(copie in attendus, f"the clipboard holds {copie!r}, expected {attendus[0]!r}")
        for ligne in copie.split("\n"):
            print(f"  {ligne}")
        self.touche("Escape")
        attendre(lambda: vivant(self.programme, "text", "Texte à partager") is None,
                 "Escape to close the window")

    def partage_colle(self):
        """The text copied, pasted whole into the dialog of a code, starts its game: on its
        day, the day's code is that day's game."""
        self.dialogue_code()
        self.touche("ctrl+a")
        self.touche("ctrl+v")
        self.touche("Return")
        code = code_du_jour(self.jour)
        noms = {f"Partie du jour du {date_francaise(self.jour)}, code {epele(code)}"}
        if self.jour != datetime.date.today():  # midnight fell since
            noms.add(f"Code de la partie : {epele(code)}")
        self.attendre(lambda r: next((n for n in r.tous() if n.role == "label" and n.nom in noms),
                                     None),
                      "the game of the code pasted, as the game of its day")
        self.attendre(guide("Cliquez sur Nouveau jeu"), "the new game's guidance")
        print(f"  pasted: {code}")


def main():
    if len(sys.argv) != 4:
        sys.exit(f"usage: {sys.argv[0]} VOCADIX VOCADIX.DAT MOTS.TXT")
    mots = os.path.abspath(sys.argv.pop())
    executable, base = bureau.arguments()
    # The reckoning of this script agrees with the codes the game was given.
    verifier(code_du_jour(datetime.date(2026, 12, 11)) == "PVQH-26DJ", "the day's code reckoning")
    with bureau.Seance(duree_max=150) as seance:
        essais = bureau.Essais(seance)
        c = Codes(seance, executable, base, mots)
        for nom, etape in (
                ("the game starts", c.demarrer),
                ("a code with a letter no code has is refused, no game starts", c.code_refuse),
                ("the code typed right starts its game", c.code_accepte),
                ("its rounds draw the letters the code gives", c.lettres_du_code),
                ("the game of the day takes today's code and is played", c.partie_du_jour),
                ("its text to share is shown, copied and read back", c.partage),
                ("that text pasted into the dialog of a code starts its game", c.partage_colle)):
            essais.cas(nom, etape)
        return essais.conclure()


if __name__ == "__main__":
    sys.exit(bureau.executer(main))
