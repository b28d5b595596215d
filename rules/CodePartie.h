#pragma once

#include "rules/Tirage.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QtGlobal>
#include <functional>
#include <optional>

// The numbers a draw takes, one after the other, from a seed: the same seed
// gives the same numbers on every machine and in every version.
class FluxTirage {
public:
  explicit FluxTirage(quint64 graine = 0) : m_etat(graine) {}
  // Uniform in [0, 1), never 1: 53 bits of the next number.
  double Suivant();

private:
  quint64 m_etat;
};

// The code of a game: eight characters that say which letters its draws
// give. Seven carry a number of 35 bits, the eighth checks them, so that a
// character copied wrong, or two exchanged, is caught rather than played. The characters are
// the digits and the letters but I, L, O and U, which look like others:
// typed, I and L are read as 1 and O as 0; U is in no code.
class CodePartie {
public:
  static constexpr int Longueur = 8;
  static constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  static constexpr quint64 Valeurs = quint64(1) << 35;

  // The code of the number `valeur`, below Valeurs.
  explicit CodePartie(quint64 valeur = 0) : m_valeur(valeur % Valeurs) {}

  // A code as the player types or reads it: in either case, with spaces,
  // hyphens or dots anywhere, I and L for 1, O for 0; or as the game writes
  // it inside a longer text, the text to share pasted whole. Nothing, with
  // the reason in French, when it is not a code.
  static std::optional<CodePartie> Lire(const QString &texte, QString &erreur);
  // A code as Texte() wrote it, into a file or a game kept, the first codes' check
  // character included.
  static std::optional<CodePartie> Relire(const QString &ecrit);
  // A code drawn from `aleatoire`, uniform in [0, 1): a character from each
  // of seven numbers.
  static CodePartie AuHasard(const std::function<double()> &aleatoire);
  // The game of the day: the same code for the same calendar date,
  // wherever and whenever it is asked for.
  static CodePartie DuJour(const QDate &jour);
  // The day of `instant` on the player's calendar, his local time: the game
  // of the day changes at his own midnight. And on the calendar of `zone`,
  // the local one when that zone is not known.
  static QDate Jour(const QDateTime &instant);
  static QDate Jour(const QDateTime &instant, const QTimeZone &zone);

  quint64 Valeur() const { return m_valeur; }
  // "K7QM3XP2".
  QString Texte() const;
  // "K7QM-3XP2", as the game shows it.
  QString TexteLisible() const;
  // Its characters one by one, for a screen reader: "K 7 Q M, 3 X P A".
  QString TexteEpele() const;

  // The numbers of round `jeu` (1 to 10) from one pool: each pool of each
  // round has its own, so that the n-th consonant of a round is the same
  // whatever the vowels drawn before it.
  FluxTirage Flux(int jeu, Tirage::Sorte sorte) const;
  // The seed of the opponent's play in a game of this code.
  quint64 GraineAdversaire() const;

  friend bool operator==(const CodePartie &a, const CodePartie &b) {
    return a.m_valeur == b.m_valeur;
  }
  friend bool operator!=(const CodePartie &a, const CodePartie &b) { return !(a == b); }

private:
  quint64 m_valeur;
};
