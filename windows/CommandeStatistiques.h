#pragma once

#include <QObject>

class Chronique;
class CodePartie;
class CommandesAjoutees;
class HistoriqueBase;
class Plateforme;
class QWidget;

// "Statistiques de vos parties": the history of the games played, its
// summary, charts and records, and a past game to play again by its code.
class CommandeStatistiques : public QObject {
  Q_OBJECT

public:
  CommandeStatistiques(CommandesAjoutees &commandes, QWidget &fenetre, Plateforme &plateforme,
                       Chronique &chronique, HistoriqueBase &historique);

Q_SIGNALS:
  // A past game the player chose to play again.
  void Rejouer(const CodePartie &code);

private:
  void ProcStatistiques();

  QWidget &m_fenetre;
  Plateforme &m_plateforme;
  Chronique &m_chronique;
  HistoriqueBase &m_historique;
};
