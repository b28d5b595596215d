#pragma once

#include "rules/CodePartie.h"
#include "rules/PartieJouee.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <optional>

// What a player may tell of a game without giving away its letters: which
// game it was, its total against the best possible, and a sign a round.
namespace Partage {

// A round as its sign tells it: the longest word its draw allowed, a
// shorter one, or none that scored (and none when the draw allowed none).
enum class Signe { Meilleur, PlusCourt, Aucun };
Signe SigneDe(const JeuJoue &jeu);
QChar Caractere(Signe signe);
// The ten signs of a game, in the order of its rounds; a round it did not
// play has none.
QString Signes(const PartieJouee &partie);

// "Partie du jour du 11 décembre 2026" or "Partie K7QM-3XPZ": the game of
// this code, of this day when it was played as such.
QString Intitule(const QString &code, const std::optional<QDate> &jour);
// The code of a game as the main window shows it, "Code de la partie :
// K7QM-3XPZ" or "Partie du jour : PVQH-26DE"; and as a screen reader says
// it, the day in full and the code spelt out.
QString CodeMontre(const CodePartie &code, const std::optional<QDate> &jour);
QString CodeDit(const CodePartie &code, const std::optional<QDate> &jour);
// A game's code in the list of the history: "PVQH-26DE", "PVQH-26DE, du
// jour" for its day's game of the day; nothing for a game without one.
QString CodeHistorique(const QString &code, bool duJour);
// "1er décembre 2026".
QString Date(const QDate &jour);

// The whole text, three lines:
//   Vocadix, partie du jour du 11 décembre 2026 (K7QM-3XPZ)
//   52 points sur 61 possibles (85 %)
//   ●●◐●○●●◐●●
QString Texte(const PartieJouee &partie);
// The same for a screen reader, the signs counted in words:
//   "Vocadix, partie K7QM-3XPZ. 52 points sur 61 possibles (85 %). 6 jeux
//   au plus long mot, 3 à un mot plus court, 1 sans mot."
QString TexteDit(const PartieJouee &partie);

} // namespace Partage
