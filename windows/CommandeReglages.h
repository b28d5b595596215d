#pragma once

#include <QObject>
#include <functional>

class CommandesAjoutees;
class Duel;
class Partie;
class Plateforme;
struct Globales;
class Preferences;
class QWidget;

// "Réglages de la partie": the time of the rounds and the opponent, in their
// own settings file, read at start-up and changed in one dialog. They take
// effect at the next new game.
class CommandeReglages : public QObject {
  Q_OBJECT

public:
  // `installe`: whether the game is installed, its settings folder the
  // player's own, which a first save makes.
  CommandeReglages(CommandesAjoutees &commandes, QWidget &fenetre, Plateforme &plateforme,
                   const Globales &globales, Partie &partie, Duel &duel,
                   std::function<bool()> installe);

  // Once the folders are known.
  void Lire();

private:
  void Appliquer(const Preferences &preferences);
  void Regler();

  QWidget &m_fenetre;
  Plateforme &m_plateforme;
  const Globales &G;
  Partie &m_partie;
  Duel &m_duel;
  std::function<bool()> m_installe;
};
