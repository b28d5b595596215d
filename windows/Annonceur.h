#pragma once

#include <QObject>
#include <QString>

class Annonce;
class Commentaire;
class Depart;

// What a screen reader is told as the game goes: the commentary of the game,
// the guidance line while it is shown, and what the added features have to
// say. Ctrl+L reads the tiles and the word on demand.
class Annonceur : public QObject {
  Q_OBJECT

public:
  Annonceur(Depart &fenetre, Commentaire &commentaire);

  void Dire(const QString &texte);

private:
  Annonce *m_annonce = nullptr;
  QString m_guidageDit;
};
