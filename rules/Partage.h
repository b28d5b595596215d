#pragma once

#include "rules/CodePartie.h"
#include "rules/PartieJouee.h"
#include "rules/Statistiques.h"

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

// "Partie du jour du 11 décembre 2026" or "Partie K7QM-3XP2": the game of
// this code, of this day when it was played as such, "rejouée" when that
// day's had been played to its end before.
QString Intitule(const PartieJouee &partie);
// The code of a game as the main window shows it, "Code de la partie :
// K7QM-3XP2" or "Partie du jour : PVQH-26DJ"; and as a screen reader says
// it, the day in full and the code spelt out.
QString CodeMontre(const CodePartie &code, const std::optional<QDate> &jour);
QString CodeDit(const CodePartie &code, const std::optional<QDate> &jour);
// A game's code in the list of the history: "PVQH-26DJ", "PVQH-26DJ, du
// jour" for its day's game of the day; nothing for a game without one.
QString CodeHistorique(const QString &code, bool duJour);
// "1er décembre 2026".
QString Date(const QDate &jour);

// A finished game of the history, with its rounds, as the text to share
// tells it: a game of the day that is not the one the history counts as
// that day's was played again. Only a finished game with a code has one.
bool Partageable(const ResumePartie &resume);
PartieJouee Partie(const ResumePartie &resume, const QList<JeuJoue> &jeux);

// The whole text, three lines:
//   Vocadix, partie du jour du 11 décembre 2026 (K7QM-3XP2)
//   52 points sur 61 possibles (85 %)
//   ●●◐●○●●◐●●
QString Texte(const PartieJouee &partie);
// The same for a screen reader, the signs counted in words:
//   "Vocadix, partie K7QM-3XP2. 52 points sur 61 possibles (85 %). 6 jeux
//   au plus long mot, 3 à un mot plus court, 1 sans mot."
QString TexteDit(const PartieJouee &partie);

} // namespace Partage
