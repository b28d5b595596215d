/*
 * Records what the game asks of the platform: each override appends the request to a public list
 * and, where a real box, dialog or sound would let events run, calls the test's hook. Sounds are
 * identified by matching their bytes against the resource files.
 */
#include "tests/PlateformeEssai.h"

#include <QDialog>
#include <QFile>

PlateformeEssai::PlateformeEssai() {
  // Maps each resource sound's bytes to its number; a file that cannot be opened is left out.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
    QFile son(QStringLiteral(":/sons/%1.wav").arg(n));
    if (son.open(QIODevice::ReadOnly))
      m_sonsConnus.insert(son.readAll(), n);
  }
  maintenant = QDateTime(QDate(2026, 12, 9), QTime(20, 30));
}

void PlateformeEssai::AfficherMessage(QWidget *, const QString &titre, const QString &texte,
                                      Icone icone) {
  boites.append({titre, texte, icone});
  if (pendantBoite)
    pendantBoite(boites.last());
}

int PlateformeEssai::ExecuterDialogue(QDialog &dialogue) {
  dialogues << dialogue.objectName();
  // With no hook, every dialog counts as rejected.
  return pendantDialogue ? pendantDialogue(dialogue) : QDialog::Rejected;
}

void PlateformeEssai::Ouvrir(QWidget *, const QString &document) {
  documents << document;
}

void PlateformeEssai::AfficherAide(QWidget *, const QString &fichier) {
  aides << fichier;
}

void PlateformeEssai::JouerSon(const QByteArray &image) {
  // Bytes matching no known sound are recorded as -1.
  const int n = m_sonsConnus.value(image, -1);
  sons << n;
  if (pendantSon)
    pendantSon(n);
}

double PlateformeEssai::AleatoireTirage(FluxTirage &flux) {
  // Queued numbers come first, then the flux's own.
  return aleatoires.isEmpty() ? flux.Suivant() : aleatoires.takeFirst();
}
