// One round on the main window: the draw, the countdown and its dial, the
// tiles' moves and marks, the stop and the verification, and the places
// where a queued click or tick could otherwise count twice.

#include "tests/FenetreEssai.h"
#include "windows/Surface.h"
#include "windows/Tuile.h"

#include <QTest>

namespace {
const QStringList Mots = {"MAISON", "RUE"};
}

class TestFenetreManche : public QObject {
  Q_OBJECT

  // A round drawn and under way, letters MAISONRUE.
  static void Ouvrir(FenetreEssai &essai) {
    // Charger must succeed before any click; QVERIFY returns from this helper only, so each caller
    // goes on to its own checks.
    QVERIFY(essai.Charger());
    // A new game first, then its first round, then the nine letters MAISONRUE; the countdown
    // starts with the ninth.
    essai.Clic(QStringLiteral("NouvellePartie"));
    essai.Clic(QStringLiteral("NouveauJeu"));
    essai.Tirer(QStringLiteral("MAISONRUE"));
  }
  // Looked up by object name on each call, so every check reads the window's own countdown timer.
  static QTimer *Chrono(FenetreEssai &essai) {
    return essai.Fenetre().findChild<QTimer *>(QStringLiteral("ChronoPartie"));
  }
  // The dial whose NombrePoints counts the dots drawn so far, one per tick.
  static Surface *Cadran(FenetreEssai &essai) {
    return essai.Fenetre().findChild<Surface *>(QStringLiteral("Surface"));
  }

private Q_SLOTS:
  void leTirageRemplitLesTuilesUneAUne() {
    FenetreEssai essai(Mots);
    QVERIFY(essai.Charger());
    essai.Clic(QStringLiteral("NouvellePartie"));
    essai.Clic(QStringLiteral("NouveauJeu"));
    // Taken before the draw, so the comparison after the ninth letter shows the draw itself
    // re-seeded nothing.
    const int reamorcages = essai.plateforme.reamorcages;
    essai.Tirer(QStringLiteral("RSAENTLI"));
    // After eight letters, only the ninth tile, index 8, is still hidden.
    for (int i = 0; i < 9; ++i)
      QCOMPARE(essai.Lettre(i)->isHidden(), i == 8);
    QCOMPARE(essai.Lettres(), QStringLiteral("RSAENTLI"));
    QVERIFY(essai.Texte(QStringLiteral("RecapTirages0")).isEmpty());
    // No countdown until the ninth letter is in.
    QVERIFY(!Chrono(essai)->isActive());
    essai.Tirer(QStringLiteral("O"));
    QCOMPARE(essai.Texte(QStringLiteral("RecapTirages0")), QStringLiteral("RSAENTLIO"));
    // The letters come from the game's code: the draw never reads the clock.
    QCOMPARE(essai.plateforme.reamorcages, reamorcages);
    QVERIFY(Chrono(essai)->isActive());
    // One tick a second.
    QCOMPARE(Chrono(essai)->interval(), 1000);
  }

  void leCompteAReboursDessineUnPointParSeconde() {
    FenetreEssai essai(Mots);
    Ouvrir(essai);
    QLabel *decompteur = essai.Etiquette(QStringLiteral("Decompteur"));
    QVERIFY(!decompteur->isHidden());
    QVERIFY(decompteur->text().isEmpty());
    // The panel and its frame are centred on the dial at (3180, 6400) twips.
    QCOMPARE(decompteur->geometry().center(), QPoint(212, 426));
    QCOMPARE(essai.Fenetre().findChild<QWidget *>(QStringLiteral("Haut"))->geometry(),
             QRect(129, 343, 166, 2));
    QCOMPARE(Cadran(essai)->NombrePoints(), 0);

    // The label shows 46 minus the ticks so far, and the dial one dot per tick: 1 tick gives "45"
    // and one dot, 45 ticks give "1" and 45 dots.
    essai.Tics(1);
    QCOMPARE(decompteur->text(), QStringLiteral("45"));
    QCOMPARE(Cadran(essai)->NombrePoints(), 1);
    essai.Tics(44);
    QCOMPARE(decompteur->text(), QStringLiteral("1"));
    QCOMPARE(Cadran(essai)->NombrePoints(), 45);
    // No box yet: the round has not expired at 45 ticks.
    QVERIFY(essai.plateforme.boites.isEmpty());

    // The dots stay on screen across a repaint.
    Cadran(essai)->repaint();
    QCOMPARE(Cadran(essai)->NombrePoints(), 45);

    // The 46th tick is the expiry: the label reaches "0", one box is shown, the timer stops and
    // Stop is disabled, while the dial keeps its 45 dots.
    essai.Tics(1);
    QCOMPARE(decompteur->text(), QStringLiteral("0"));
    QCOMPARE(essai.plateforme.boites.size(), 1);
    QVERIFY(!Chrono(essai)->isActive());
    QVERIFY(!essai.Actif(QStringLiteral("Stop")));

    // The next round starts with an empty dial, hidden until its ninth letter.
    essai.Clic(QStringLiteral("NouveauJeu"));
    QCOMPARE(Cadran(essai)->NombrePoints(), 0);
    QVERIFY(decompteur->isHidden());
    QVERIFY(essai.Fenetre().findChild<QWidget *>(QStringLiteral("Haut"))->isHidden());
  }

  void lExpirationNeSeProduitQuUneFois() {
    FenetreEssai essai(Mots);
    Ouvrir(essai);
    int ticsPendantLaBoite = 0;
    // Runs while the expiry box is up; the handler is called directly 300 times, as ticks already
    // queued would call it.
    essai.plateforme.pendantBoite = [&](const PlateformeEssai::Boite &) {
      // A box left open for minutes: the countdown is already stopped.
      QVERIFY(!Chrono(essai)->isActive());
      for (; ticsPendantLaBoite < 300; ++ticsPendantLaBoite)
        essai.Fenetre().ChronoPartie_Timer();
    };
    essai.Tics(46);
    QCOMPARE(ticsPendantLaBoite, 300);
    // Ten more ticks after the expiry add nothing.
    essai.Tics(10);
    QCOMPARE(essai.plateforme.boites.size(), 1);
    // Sound 5, the one heard at expiry in these tests, plays once, and the dial stays at 45 dots.
    QCOMPARE(essai.plateforme.sons.count(5), 1);
    QCOMPARE(Cadran(essai)->NombrePoints(), 45);
  }

  void unArretPendantLeSonDeLExpirationNeRendPasLeJeuVerifiable() {
    FenetreEssai essai(Mots);
    Ouvrir(essai);
    // Letters 0 to 5 are marked, so a Stop taken at this point would have a word.
    essai.Fenetre().Lettre_DblClick(5);
    essai.plateforme.pendantSon = [&](int son) {
      if (son == 5)
        essai.Clic(QStringLiteral("Stop"));
    };
    essai.Tics(46);
    QVERIFY(!essai.Actif(QStringLiteral("Stop")));
    QVERIFY(!essai.Actif(QStringLiteral("Verification")));
    QVERIFY(essai.Texte(QStringLiteral("RecapSolutions0")).isEmpty());
    // Sound 9 is the one the Stop click plays; it never sounds, so the click during the expiry was
    // not taken.
    QVERIFY(!essai.plateforme.sons.contains(9));
  }

  void unTicPendantLeSonDeLArretNArrivePas() {
    FenetreEssai essai(Mots);
    Ouvrir(essai);
    // At 45 ticks the label shows "1", one tick before expiry.
    essai.Tics(45);
    essai.Fenetre().Lettre_DblClick(5);
    essai.plateforme.pendantSon = [&](int son) {
      if (son == 9)
        essai.Tics(1); // the expiry's tick, queued behind the click
    };
    essai.Clic(QStringLiteral("Stop"));
    // The tick that arrives during the Stop sound neither expires the round nor moves the label
    // past "1".
    QVERIFY(essai.plateforme.boites.isEmpty());
    QVERIFY(essai.Actif(QStringLiteral("Verification")));
    QCOMPARE(essai.Texte(QStringLiteral("Decompteur")), QStringLiteral("1"));
  }

  void unDoubleClicSurVerificationNeCompteQuUneFois() {
    FenetreEssai essai(Mots);
    Ouvrir(essai);
    essai.Fenetre().Lettre_DblClick(5);
    essai.Clic(QStringLiteral("Stop"));
    // Second and third clicks arrive during sound 4 and during the box; only one box and 6 points
    // must result.
    essai.plateforme.pendantSon = [&](int son) {
      if (son == 4)
        essai.Clic(QStringLiteral("Verification"));
    };
    essai.plateforme.pendantBoite = [&](const PlateformeEssai::Boite &) {
      essai.Clic(QStringLiteral("Verification"));
    };
    essai.Clic(QStringLiteral("Verification"));
    essai.Clic(QStringLiteral("Verification"));
    QCOMPARE(essai.plateforme.boites.size(), 1);
    QCOMPARE(essai.Fenetre().Deroulement().ScorePartie(), 6);
    QCOMPARE(essai.Texte(QStringLiteral("Score")), QStringLiteral("6 points"));
  }

  void unNouveauJeuEnAttenteDerriereLaFinNeFaitPasDeOnziemeJeu() {
    FenetreEssai essai(Mots);
    QVERIFY(essai.Charger());
    essai.Clic(QStringLiteral("NouvellePartie"));
    // Ten clicks reach round 10; the next click ends the game with sound 6 and a box, and the
    // clicks made during these must not open round 11.
    for (int jeu = 1; jeu <= 10; ++jeu)
      essai.Clic(QStringLiteral("NouveauJeu"));
    essai.plateforme.pendantSon = [&](int son) {
      if (son == 6)
        essai.Clic(QStringLiteral("NouveauJeu"));
    };
    essai.plateforme.pendantBoite = [&](const PlateformeEssai::Boite &) {
      essai.Clic(QStringLiteral("NouveauJeu"));
    };
    essai.Clic(QStringLiteral("NouveauJeu"));
    essai.Clic(QStringLiteral("NouveauJeu"));
    QCOMPARE(essai.plateforme.boites.size(), 1);
    QCOMPARE(essai.Fenetre().Modele().NumeroJeu(), 10);
    QCOMPARE(essai.Texte(QStringLiteral("ComptePartie")), QStringLiteral("Jeu n° 10"));
  }

  // A Stop with no letter marked only says so: no sound, the timer and Stop stay active.
  void unArretSansLettreMarqueeLaisseLeJeuContinuer() {
    FenetreEssai essai(Mots);
    Ouvrir(essai);
    essai.Tics(3);
    const int sons = int(essai.plateforme.sons.size());
    essai.Clic(QStringLiteral("Stop"));
    QCOMPARE(essai.Texte(QStringLiteral("Message")),
             QStringLiteral("Vous devez double-cliquer sur la dernière lettre du mot créé !!!"));
    QCOMPARE(essai.plateforme.sons.size(), sons);
    QVERIFY(Chrono(essai)->isActive());
    QVERIFY(essai.Actif(QStringLiteral("Stop")));
    // After 3 ticks and one more, the label reads 46 − 4 = 42, so the refused Stop cost no time.
    essai.Tics(1);
    QCOMPARE(essai.Texte(QStringLiteral("Decompteur")), QStringLiteral("42"));
  }

  void lArretFigeLeCadranEtPrendLesLettresMarquees() {
    FenetreEssai essai(Mots);
    Ouvrir(essai);
    essai.Tics(7);
    // Double-clicking tile 4 marks tiles 0 to 4, MAISO.
    essai.Fenetre().Lettre_DblClick(4);
    essai.Clic(QStringLiteral("Stop"));
    QCOMPARE(essai.Fenetre().Modele().Mot(), QStringLiteral("MAISO"));
    QCOMPARE(essai.Texte(QStringLiteral("RecapSolutions0")), QStringLiteral("MAISO"));
    QVERIFY(!Chrono(essai)->isActive());
    // Ticks after Stop change nothing: the label stays at 46 − 7 = 39 and the dial at 7 dots.
    essai.Tics(5);
    QCOMPARE(essai.Texte(QStringLiteral("Decompteur")), QStringLiteral("39"));
    QCOMPARE(Cadran(essai)->NombrePoints(), 7);
  }

  // A double-click or a drop queued behind the click on Stop runs while its
  // sound lets events run: the word is still the one marked at the click.
  void leMotPrisEstCeluiMarqueAuClicSurStop_data() {
    QTest::addColumn<QString>("geste");
    QTest::newRow("double-clic qui allonge") << "allonge";
    QTest::newRow("double-clic qui coupe") << "coupe";
    QTest::newRow("lettre glissée") << "glisse";
  }
  void leMotPrisEstCeluiMarqueAuClicSurStop() {
    QFETCH(QString, geste);
    FenetreEssai essai(Mots);
    Ouvrir(essai);
    essai.Fenetre().Lettre_DblClick(5);
    // Sound 9 plays at the Stop click; each gesture here runs during it and must change neither
    // the word taken nor the tiles.
    essai.plateforme.pendantSon = [&](int son) {
      if (son != 9)
        return;
      if (geste == QLatin1String("allonge"))
        essai.Fenetre().Lettre_DblClick(8);
      else if (geste == QLatin1String("coupe"))
        essai.Fenetre().Lettre_DblClick(2);
      else {
        essai.Fenetre().Lettre_MouseDown(0);
        essai.Fenetre().Lettre_DragDrop(8);
      }
    };
    essai.Clic(QStringLiteral("Stop"));
    QCOMPARE(essai.Fenetre().Modele().Mot(), QStringLiteral("MAISON"));
    QCOMPARE(essai.Texte(QStringLiteral("RecapSolutions0")), QStringLiteral("MAISON"));
    QCOMPARE(essai.Lettres(), QStringLiteral("MAISONRUE"));
    for (int i = 0; i < 9; ++i)
      QCOMPARE(essai.Marquee(i), i <= 5);
  }

  void lesTuilesSeDeplacentEtSeMarquent() {
    FenetreEssai essai(Mots);
    Ouvrir(essai);
    Depart &f = essai.Fenetre();
    f.Lettre_MouseDown(1);
    f.Lettre_DragDrop(4);
    // Letter 1 (A) taken out gives MISONRUE; dropped at place 4 it gives MISOANRUE.
    QCOMPARE(essai.Lettres(), QStringLiteral("MISOANRUE"));
    f.Lettre_MouseDown(3);
    // Dropped on its own place, a letter stays where it was.
    f.Lettre_DragDrop(3);
    QCOMPARE(essai.Lettres(), QStringLiteral("MISOANRUE"));

    f.Lettre_DblClick(4);
    QCOMPARE(essai.Texte(QStringLiteral("Message")),
             QStringLiteral("Cliquez sur Stop pour terminer"));
    // The marks are positions 0 to 4, up to the tile double-clicked.
    for (int i = 0; i < 9; ++i)
      QCOMPARE(essai.Marquee(i), i <= 4);
    // Letters move, colours stay with the places.
    f.Lettre_MouseDown(8);
    // Moving E from place 8 to place 0 shifts the others right, giving EMISOANRU, while marks 0 to
    // 4 stay on the same places.
    f.Lettre_DragDrop(0);
    QCOMPARE(essai.Lettres(), QStringLiteral("EMISOANRU"));
    for (int i = 0; i < 9; ++i)
      QCOMPARE(essai.Marquee(i), i <= 4);
    // Double-clicking place 0 here leaves no tile marked.
    f.Lettre_DblClick(0);
    for (int i = 0; i < 9; ++i)
      QVERIFY(!essai.Marquee(i));
    QCOMPARE(essai.Texte(QStringLiteral("Message")),
             QStringLiteral("Cliquez sur Stop pour terminer"));
  }

  void unGlisserEnCoursQuandLeJeuFinitNeDeplaceRien_data() {
    QTest::addColumn<bool>("expiration");
    QTest::newRow("arrêt") << false;
    QTest::newRow("temps écoulé") << true;
  }
  void unGlisserEnCoursQuandLeJeuFinitNeDeplaceRien() {
    QFETCH(bool, expiration);
    FenetreEssai essai(Mots);
    Ouvrir(essai);
    // The drag starts on tile 1 before the round ends, and the drop comes after.
    essai.Fenetre().Lettre_MouseDown(1);
    if (expiration) {
      essai.Tics(46);
    } else {
      // All nine tiles are marked so that Stop is taken.
      essai.Fenetre().Lettre_DblClick(8);
      essai.Clic(QStringLiteral("Stop"));
    }
    essai.Fenetre().Lettre_DragDrop(4);
    QCOMPARE(essai.Lettres(), QStringLiteral("MAISONRUE"));
    // A press after the end starts no drag, and a double-click marks nothing.
    essai.Fenetre().Lettre_MouseDown(2);
    essai.Fenetre().Lettre_DragDrop(6);
    QCOMPARE(essai.Lettres(), QStringLiteral("MAISONRUE"));
    const bool marquee = essai.Marquee(0);
    essai.Fenetre().Lettre_DblClick(0);
    QCOMPARE(essai.Marquee(0), marquee);
  }

  void pendantLeTirageUnDoubleClicNeMarqueRien() {
    FenetreEssai essai(Mots);
    QVERIFY(essai.Charger());
    essai.Clic(QStringLiteral("NouvellePartie"));
    essai.Clic(QStringLiteral("NouveauJeu"));
    // Only four letters drawn: the round has not started.
    essai.Tirer(QStringLiteral("MAIS"));
    essai.Fenetre().Lettre_DblClick(2);
    QVERIFY(!essai.Marquee(2));
    // The double-click during the draw only plays sound 2.
    QCOMPARE(essai.plateforme.sons.last(), 2);
    essai.Fenetre().Lettre_MouseDown(0);
    essai.Fenetre().Lettre_DragDrop(3);
    QCOMPARE(essai.Lettres().left(4), QStringLiteral("MAIS"));
  }

  void uneBaseEnPanneALaVerificationLeDitEtLaisseReessayer() {
    FenetreEssai essai(Mots);
    Ouvrir(essai);
    essai.Fenetre().Lettre_DblClick(5);
    essai.Clic(QStringLiteral("Stop"));
    // Another program damages the file under the running game.
    essai.base.Executer("ALTER TABLE DICO RENAME TO MOTS");
    essai.Clic(QStringLiteral("Verification"));
    QCOMPARE(essai.plateforme.boites.size(), 1);
    const auto boite = essai.plateforme.DerniereBoite();
    QCOMPARE(boite.icone, Plateforme::Icone::Arret);
    QCOMPARE(boite.texte, QStringLiteral("Le mot MAISON n'a pas pu être vérifié.\n\n"
                                         "Impossible de lire la base de jeu « %1/Vocadix.dat » : "
                                         "la table DICO n'existe pas.")
                              .arg(essai.Dossier()));
    // Verification stays enabled and no points are counted, so the player can try again.
    QVERIFY(essai.Actif(QStringLiteral("Verification")));
    QCOMPARE(essai.Fenetre().Deroulement().ScorePartie(), 0);

    // With the table back under its name, the same click scores MAISON's 6 points and disables
    // Verification.
    essai.base.Executer("ALTER TABLE MOTS RENAME TO DICO");
    essai.Clic(QStringLiteral("Verification"));
    QCOMPARE(essai.Fenetre().Deroulement().ScorePartie(), 6);
    QVERIFY(!essai.Actif(QStringLiteral("Verification")));
  }
};

QTEST_MAIN(TestFenetreManche)
#include "TestFenetreManche.moc"
