#pragma once

#include <QObject>

class Bruitage;
class QLabel;
class QWidget;

// In the band the layout leaves free under the dial and the recap: that the
// game is mute and why, should it be.
class AvisSon : public QObject {
  Q_OBJECT

public:
  AvisSon(QWidget &surface, Bruitage &bruitage);

public Q_SLOTS:
  // The band's right half shows the last round's words, or not.
  void Partager(bool moitie);

private:
  QLabel *m_avis = nullptr;
};
