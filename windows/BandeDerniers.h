#pragma once

#include "rules/Revelation.h"

#include <QObject>
#include <QString>

class ColonnesRecap;
class Partie;
class QLabel;
class QWidget;

// Under the recap, while the column of the longest words has no room: the
// last round's longest words, as many as the band holds, each a link that
// opens its definition.
class BandeDerniers : public QObject {
  Q_OBJECT

public:
  BandeDerniers(QWidget &surface, const Partie &partie, const ColonnesRecap &colonnes,
                Revelation::Graphie graphie);

  QLabel *Bande() const { return DerniersMots; }

Q_SIGNALS:
  // The band came or went.
  void Visible(bool visible);
  // A word's link was followed: `mot` of the last round revealed.
  void MotChoisi(const QString &mot);

private:
  void Montrer();

  const Partie &m_partie;
  const ColonnesRecap &m_colonnes;
  Revelation::Graphie m_graphie;
  QLabel *DerniersMots = nullptr;
};
