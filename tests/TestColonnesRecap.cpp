// The room beside the recap, shared by the column of the longest words and
// the opponent's, and the order a screen reader reads a round's cells in
// once the features have added theirs.

#include "tests/FenetreEssai.h"
#include "windows/ColonnesRecap.h"

#include <QFile>
#include <QLabel>
#include <QTest>

using Place = ColonnesRecap::Place;
Q_DECLARE_METATYPE(Place)

class TestColonnesRecap : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void laPlaceSePartageEntreLesDeuxColonnes_data() {
    QTest::addColumn<double>("largeur");
    QTest::addColumn<bool>("adversaire");
    QTest::addColumn<double>("largeurMot");
    QTest::addColumn<Place>("attendue");
    // Surfaces in twips: 1024, 960 and 959 pixels, 1280 and 1600 at 96 dpi.
    QTest::newRow("1024 px, seuls les plus longs")
        << 15360.0 << false << 1500.0 << Place{true, 3360, false, 15300, 1680};
    QTest::newRow("1024 px, pas de place pour l'adversaire")
        << 15360.0 << true << 1500.0 << Place{true, 3360, false, 15300, 1680};
    QTest::newRow("960 px, tout juste")
        << 14400.0 << false << 1500.0 << Place{true, 2400, false, 14340, 1680};
    QTest::newRow("959 px, aucune colonne")
        << 14385.0 << true << 1500.0 << Place{false, 2385, false, 14325, 1680};
    QTest::newRow("1280 px, les deux")
        << 19200.0 << true << 1500.0 << Place{true, 5460, true, 17400, 1680};
    QTest::newRow("1280 px, mot plus large que la colonne")
        << 19200.0 << true << 2000.0 << Place{true, 5140, true, 17080, 2000};
    QTest::newRow("1600 px, largeur plafonnée")
        << 24000.0 << true << 1500.0 << Place{true, 6000, true, 17940, 1680};
  }
  void laPlaceSePartageEntreLesDeuxColonnes() {
    QFETCH(double, largeur);
    QFETCH(bool, adversaire);
    QFETCH(double, largeurMot);
    QFETCH(Place, attendue);
    const Place place = ColonnesRecap::Calculer(largeur, adversaire, largeurMot);
    QCOMPARE(place.meilleurs, attendue.meilleurs);
    QCOMPARE(place.adversaire, attendue.adversaire);
    QCOMPARE(place.largeurAdversaire, attendue.largeurAdversaire);
    if (place.meilleurs) {
      QCOMPARE(place.largeurMeilleurs, attendue.largeurMeilleurs);
      QCOMPARE(place.gaucheAdversaire, attendue.gaucheAdversaire);
    }
  }

  // A screen reader reads the surface's controls in the order of its
  // children: each round's cells together, the headings before the rows.
  void lesCellulesDUnJeuSeLisentEnsemble() {
    FenetreEssai essai;
    QFile preferences(essai.Dossier() + QStringLiteral("/Preferences.ini"));
    QVERIFY(preferences.open(QIODevice::WriteOnly));
    preferences.write("temps=45\nadversaire=2\n");
    preferences.close();
    QVERIFY(essai.ChargerEtMontrer(1600));
    QWidget *surface = essai.Etiquette(QStringLiteral("Message"))->parentWidget();
    QStringList ordre;
    for (const QObject *enfant : surface->children())
      ordre << enfant->objectName();
    const auto suivent = [&ordre](const QStringList &noms) {
      const qsizetype premier = ordre.indexOf(noms.first());
      return premier >= 0 && ordre.mid(premier, noms.size()) == noms;
    };
    QVERIFY2(suivent({"TitreTirages", "SSPanel2", "SSPanel3", "TitreMeilleurs", "TitreAdversaire",
                      "RecapTirages0"}),
             qPrintable(ordre.join(u' ')));
    for (int k = 0; k < 10; ++k) {
      QStringList ligne;
      for (const char *colonne :
           {"RecapTirages", "RecapSolutions", "RecapPoints", "RecapMeilleurs", "RecapAdversaire"})
        ligne << QStringLiteral("%1%2").arg(QLatin1String(colonne)).arg(k);
      if (k < 9)
        ligne << QStringLiteral("RecapTirages%1").arg(k + 1);
      QVERIFY2(suivent(ligne), qPrintable(ordre.join(u' ')));
    }
  }

  // After the verdict's box, the window gives the focus back to the first
  // control it finds: a revealed row would take it, and a second Return
  // would open the definitions. A row the player put the focus on keeps it
  // when a window over it closes.
  void unJeuReveleNePrendLeFocusQueDuJoueur() {
    FenetreEssai essai({QStringLiteral("MAISON")});
    QVERIFY(essai.ChargerEtMontrer(1600));
    essai.Clic(QStringLiteral("NouvellePartie"));
    for (int jeu = 0; jeu < 2; ++jeu) {
      essai.JouerJusquALArret(QStringLiteral("MAISONRUE"), 6);
      essai.Clic(QStringLiteral("Verification"));
    }
    QLabel *cellule = essai.Etiquette(QStringLiteral("RecapMeilleurs0"));
    QCOMPARE(cellule->focusPolicy(), Qt::TabFocus);

    cellule->setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(!cellule->hasFocus());
    QCOMPARE(cellule->frameStyle(), int(QFrame::NoFrame));
    cellule->setFocus(Qt::OtherFocusReason);
    QVERIFY(!cellule->hasFocus());

    cellule->setFocus(Qt::TabFocusReason);
    QVERIFY(cellule->hasFocus());
    QCOMPARE(cellule->frameStyle(), int(QFrame::Box | QFrame::Plain));
    // A box comes and goes: the row gets its focus back.
    cellule->clearFocus();
    cellule->setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(cellule->hasFocus());
    // Once the player moved on, it is the first control found again.
    QLabel *suivante = essai.Etiquette(QStringLiteral("RecapMeilleurs1"));
    suivante->setFocus(Qt::TabFocusReason);
    QVERIFY(suivante->hasFocus());
    suivante->clearFocus();
    cellule->setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(!cellule->hasFocus());
  }
};

QTEST_MAIN(TestColonnesRecap)
#include "TestColonnesRecap.moc"
