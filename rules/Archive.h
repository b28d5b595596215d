#pragma once

class QDate;
class QString;
struct PartieJouee;

// Where the games played are kept.
class Archive {
public:
  virtual ~Archive() = default;
  // Keeps the game whole, or not at all; a failure is kept for whoever
  // reads the history, never thrown at the game. False when the game could
  // not be written this time but may be later (the file held a moment by
  // another program, a full disk); true once it is written, or when it
  // never can be (a history this program must not touch).
  virtual bool Archiver(const PartieJouee &partie) = 0;
  // Whether a game of the day of `jour` was already played to its end;
  // false when the archive cannot tell.
  virtual bool PartieDuJourFinie(const QDate &jour) = 0;
  // Whether a game of the code `code` (as CodePartie::Texte writes it) was
  // kept: its letters have been seen. False when the archive cannot tell.
  virtual bool CodeJoue(const QString &code) = 0;
};
