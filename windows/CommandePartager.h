#pragma once

#include <QObject>

class Chronique;
class CommandesAjoutees;
class Partie;
class Plateforme;
class QWidget;

// "Partager le résultat de la partie": the text that tells the last game
// finished to others, its code and a sign a round, giving away no letter.
// Off while a game is under way, so that its window never hides a countdown.
class CommandePartager : public QObject {
  Q_OBJECT

public:
  CommandePartager(CommandesAjoutees &commandes, QWidget &fenetre, Plateforme &plateforme,
                   const Partie &partie, const Chronique &chronique);

private:
  void ProcPartager();

  QWidget &m_fenetre;
  Plateforme &m_plateforme;
  const Chronique &m_chronique;
};
