#pragma once

#include <QDate>
#include <QObject>
#include <optional>

class Annonceur;
class CodePartie;
class CommandesAjoutees;
class Partie;
class Plateforme;
class QWidget;

// The games of a code: "Partie du jour", the same letters for everyone on a
// day, and "Rejouer une partie par son code", a game given again by its code.
// A screen reader is told the code once the game has begun.
class CommandesCodes : public QObject {
  Q_OBJECT

public:
  CommandesCodes(CommandesAjoutees &commandes, QWidget &fenetre, Plateforme &plateforme,
                 Partie &partie, Annonceur *annonceur);

  // A new game of this code, the game of `jour` if there is one; the
  // day's code on its day is the day's game.
  void JouerCode(const CodePartie &code, std::optional<QDate> jour = std::nullopt);

private:
  void ProcPartieDuJour();
  void ProcRejouerCode();

  QWidget &m_fenetre;
  Plateforme &m_plateforme;
  Partie &m_partie;
  Annonceur *m_annonceur;
  bool m_codeConnu = false; // a game has taken its code since the start
};
