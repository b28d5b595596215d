#pragma once

#include <QObject>

class Duel;
class QWidget;

// The room right of the recap, which the column of the longest words takes
// when there is enough of it, and the opponent's column, when there is an
// opponent, right of that if there is room for both. It is measured again
// as the window changes size and as a game changes its opponent.
class ColonnesRecap : public QObject {
  Q_OBJECT

public:
  // In twips.
  struct Place {
    bool meilleurs = false; // the column of the longest words is shown
    double largeurMeilleurs = 0;
    bool adversaire = false; // the opponent's column is shown
    double gaucheAdversaire = 0;
    double largeurAdversaire = 0;
    bool operator==(const Place &) const = default;
  };
  static constexpr double GaucheMeilleurs = 11880;
  static constexpr double LargeurMinMeilleurs = 2400;
  static constexpr double LargeurMaxMeilleurs = 6000;
  static constexpr double LargeurAdversaire = 1680;
  static constexpr double EcartAdversaire = 60;

  ColonnesRecap(QWidget &surface, const Duel &duel);

  const Place &Actuelle() const { return m_place; }
  // The place for a surface `largeur` twips wide, with an opponent or not;
  // `largeurMot`: the twips the widest word of an opponent's cell takes.
  static Place Calculer(double largeur, bool adversaire, double largeurMot);

Q_SIGNALS:
  // The columns are to be laid out again: the window changed size, or the
  // opponent came or went.
  void Changee();

protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
  // Measures again; true when the place changed.
  bool Mesurer();

  QWidget &m_surface;
  const Duel &m_duel;
  Place m_place;
};
