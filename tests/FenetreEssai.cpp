/*
 * Drives the real main window in tests. The constructor makes a program file in BaseEssai's
 * throw-away folder, and Charger builds the Assemblage on the recording platform; Charger must run
 * before any accessor, since they all go through jeu. The helpers find controls by object name and
 * trigger the command bar's actions. Tirer queues each scripted number on the platform before
 * clicking, so the draw takes it.
 */
#include "tests/FenetreEssai.h"

#include "tests/TirageEssai.h"
#include "windows/BarreCommandes.h"
#include "windows/Tuile.h"

#include <QAction>
#include <QFile>
#include <QTest>

FenetreEssai::FenetreEssai(const QStringList &mots, const QList<BaseEssai::Score> &scores)
    : base(mots, scores) {
  // The program file gets a fixed modification time, the same on every run.
  plateforme.fichierProgramme = base.Dossier() + QStringLiteral("/vocadix");
  QFile programme(plateforme.fichierProgramme);
  programme.open(QIODevice::WriteOnly);
  programme.setFileTime(QDateTime(QDate(2000, 4, 16), QTime(13, 46)),
                        QFileDevice::FileModificationTime);
  programme.close();
}

bool FenetreEssai::Charger() {
  // Each call builds a new Assemblage, replacing any earlier window.
  jeu = std::make_unique<Assemblage>(plateforme);
  Fenetre().resize(1024, 740);
  return jeu->Charger();
}

bool FenetreEssai::ChargerEtMontrer(int largeur) {
  if (!Charger())
    return false;
  Fenetre().resize(largeur, 740);
  Fenetre().show();
  // False when the window does not become active within QTest's wait.
  return QTest::qWaitForWindowActive(&Fenetre());
}

void FenetreEssai::EcrireReglages(const QByteArray &octets) {
  QFile f(Dossier() + QStringLiteral("/Vocadix.ini"));
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(octets);
}

QByteArray FenetreEssai::Reglages() const {
  QFile f(Dossier() + QStringLiteral("/Vocadix.ini"));
  // The "(absent)" marker tells a missing file apart from an empty one in a comparison.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

BarreCommandes &FenetreEssai::Barre() const {
  // The bar must exist under this object name; the pointer is not checked.
  return *Fenetre().findChild<BarreCommandes *>(QStringLiteral("BarreBoutons"));
}

void FenetreEssai::Clic(const QString &cle) {
  // A disabled button takes no click, as on screen.
  if (QAction *bouton = Barre().Bouton(cle))
    bouton->trigger();
}

bool FenetreEssai::Actif(const QString &cle) const {
  return Barre().Actif(cle);
}

QLabel *FenetreEssai::Etiquette(const QString &nom) const {
  QLabel *etiquette = Fenetre().findChild<QLabel *>(nom);
  // An unknown name stops the whole run, naming the control.
  if (!etiquette)
    qFatal("contrôle introuvable : %s", qPrintable(nom));
  return etiquette;
}

Tuile *FenetreEssai::Lettre(int i) const {
  return Fenetre().findChild<Tuile *>(QStringLiteral("Lettre%1").arg(i));
}

QString FenetreEssai::Lettres() const {
  QString lettres;
  for (int i = 0; i < 9; ++i)
    lettres += Lettre(i)->text();
  return lettres;
}

bool FenetreEssai::Marquee(int i) const {
  // A marked tile is white on its background with red text. One colour changed without the other
  // is treated as an error and stops the run.
  const bool fond = Lettre(i)->Fond() == QColor(255, 255, 255);
  const bool texte = Lettre(i)->Texte() == QColor(255, 0, 0);
  if (fond != texte)
    qFatal("tuile %d : couleurs incohérentes", i);
  return fond;
}

bool FenetreEssai::TableauVierge() const {
  for (int k = 0; k < 10; ++k)
    for (const char *colonne : {"RecapTirages", "RecapSolutions", "RecapPoints"})
      if (!Texte(QStringLiteral("%1%2").arg(QLatin1String(colonne)).arg(k)).isEmpty())
        return false;
  for (int i = 0; i < 9; ++i)
    if (!Lettre(i)->isHidden())
      return false;
  return Etiquette(QStringLiteral("Decompteur"))->isHidden();
}

void FenetreEssai::Tirer(const QString &lettres) {
  TirageEssai tirage;
  for (const QChar lettre : lettres) {
    const TirageEssai::Coup coup = tirage.Suivant(lettre);
    // Queued before the click, so this draw takes this number.
    plateforme.aleatoires << coup.aleatoire;
    Clic(coup.consonne ? QStringLiteral("Consonnes") : QStringLiteral("Voyelles"));
  }
}

void FenetreEssai::JouerJusquALArret(const QString &lettres, int longueur) {
  Clic(QStringLiteral("NouveauJeu"));
  Tirer(lettres);
  // A double-click on the letter at index longueur - 1 marks the first longueur letters.
  Fenetre().Lettre_DblClick(longueur - 1);
  Clic(QStringLiteral("Stop"));
}

void FenetreEssai::Tics(int nombre) {
  for (int i = 0; i < nombre; ++i)
    Fenetre().ChronoPartie_Timer();
}
