#pragma once

#include <QObject>

class Depart;
class Partie;
class QLabel;
class QToolButton;

// What a finished game leaves beside the dial: two buttons with the command
// bar's own pictures, the history a click away and the text that tells the
// game to others. Above the dial, from a game's start on: its code, which
// gives its letters again.
class PanneauFinPartie : public QObject {
  Q_OBJECT

public:
  explicit PanneauFinPartie(Depart &fenetre);

private:
  // A button for once a game is over, with the picture and the shortcut of
  // the bar's command `cle`, which it clicks.
  QToolButton *Bouton(const QString &nom, int image, const QString &texte, const QString &cle,
                      const QString &action, const QString &raccourci, int haut);
  void MontrerCode();

  Depart &m_fenetre;
  const Partie &m_partie;
  QToolButton *VoirStatistiques = nullptr;
  QToolButton *PartagerResultat = nullptr;
  QLabel *CodeEnCours = nullptr;
};
