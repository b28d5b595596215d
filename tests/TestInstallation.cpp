// An installed game: read-only data in the installed folder, the player's
// database and settings in his own folders, his scores kept there across a
// restart, and the installed files left as they were.

#include "app/Assemblage.h"
#include "data/MoteurBase.h"
#include "tests/BaseEssai.h"
#include "tests/PlateformeEssai.h"
#include "windows/Depart.h"

#include "Installation.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// bin/vocadix and the installed data folder beside it, as an install lays
// them out, and a player's home.
struct JeuInstalle {
  // Every path below lives under this temporary folder, so the fake install and home vanish with
  // the test.
  QTemporaryDir racine;
  BaseEssai modele{{QStringLiteral("RUE")}};
  PlateformeEssai plateforme;
  QString installe;

  JeuInstalle() {
    const QString bin = racine.filePath(QStringLiteral("bin"));
    // cleanPath folds any "." or ".." in the relative data path, so the installed folder is a
    // plain path that the later comparisons can match exactly.
    installe = QDir::cleanPath(bin + u'/' + QString::fromUtf8(Installation::DonneesRelatives));
    QDir().mkpath(bin);
    QDir().mkpath(installe);
    // The model database becomes the installed data; its bytes are read again at the end to prove
    // the game only copied it.
    QFile::copy(modele.Fichier(), installe + QStringLiteral("/Vocadix.dat"));
    // A help file must exist so that the Aide button has something to open.
    QFile aide(installe + QStringLiteral("/Vocadix.hlp"));
    aide.open(QIODevice::WriteOnly);
    aide.write("<html><body>Aide</body></html>");
    aide.close();
    // An empty file stands where an installed program would be.
    plateforme.fichierProgramme = bin + QStringLiteral("/vocadix");
    QFile programme(plateforme.fichierProgramme);
    programme.open(QIODevice::WriteOnly);
    programme.close();
    plateforme.donneesJoueur = racine.filePath(QStringLiteral("home/.local/share/vocadix"));
    plateforme.reglagesJoueur = racine.filePath(QStringLiteral("home/.config/vocadix"));
  }

  // "(absent)" stands in for an unreadable file so that a missing file can never compare equal to
  // expected contents.
  QByteArray Installe(const QString &nom) const {
    QFile f(installe + u'/' + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
  }
};

} // namespace

class TestInstallation : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void leJoueurGardeSesScoresEtSesOptionsChezLui() {
    JeuInstalle jeu;
    // Taken before any run, to compare with the installed file after two runs.
    const QByteArray modele = jeu.Installe(QStringLiteral("Vocadix.dat"));
    {
      // The first run lives in this block so it has ended before its settings and scores are read
      // back.
      Assemblage assemblage(jeu.plateforme);
      QVERIFY(assemblage.Charger());
      Depart &depart = assemblage.Fenetre();
      QCOMPARE(depart.Etat().CheminDonnees, jeu.plateforme.donneesJoueur + u'/');
      QCOMPARE(depart.Etat().CheminReglages, jeu.plateforme.reglagesJoueur + u'/');
      QCOMPARE(depart.Etat().CheminDocuments, jeu.installe + u'/');
      QVERIFY(QFile::exists(jeu.plateforme.donneesJoueur + QStringLiteral("/Vocadix.dat")));
      // The name dialog is filled in and validated by the test; "max" is later found stored as
      // "MAX".
      jeu.plateforme.pendantDialogue = [](QDialog &d) {
        QTest::keyClicks(d.findChild<QLineEdit *>(QStringLiteral("SaisieNom")),
                         QStringLiteral("max"));
        d.findChild<QPushButton *>(QStringLiteral("Valider"))->click();
        return d.result();
      };
      depart.BarreBoutons_ButtonClick(QStringLiteral("NouvellePartie"));
      // Eleven more clicks play the game through; the score entry must be the only dialogue shown.
      for (int i = 0; i < 11; ++i)
        depart.BarreBoutons_ButtonClick(QStringLiteral("NouveauJeu"));
      QCOMPARE(jeu.plateforme.dialogues, QStringList{QStringLiteral("Enregistre")});
      depart.BarreBoutons_ButtonClick(QStringLiteral("AvecSon"));
      depart.BarreBoutons_ButtonClick(QStringLiteral("Aide"));
      // Lets the help request be delivered before the list of opened help files is checked.
      QCoreApplication::processEvents();
      QCOMPARE(jeu.plateforme.aides, QStringList{jeu.installe + QStringLiteral("/Vocadix.hlp")});
      depart.BarreBoutons_ButtonClick(QStringLiteral("Quitter"));
    }
    QFile reglages(jeu.plateforme.reglagesJoueur + QStringLiteral("/Vocadix.ini"));
    QVERIFY(reglages.open(QIODevice::ReadOnly));
    QCOMPARE(reglages.readAll(), QByteArray("N\r\nO\r\n"));

    // A restart finds the score in the player's copy; the installed files
    // are as they were.
    Assemblage autre(jeu.plateforme);
    QVERIFY(autre.Charger());
    const auto copie =
        MoteurBase::OuvrirBase(jeu.plateforme.donneesJoueur + QStringLiteral("/Vocadix.dat"), false,
                               true, BaseEssai::Connexion, MoteurBase::Partage::Privee);
    const QList<QVariantList> scores =
        copie->Lire(QStringLiteral("SELECT NOM, SCORE FROM SCORES")).lignes;
    // No word was played, so the score kept is zero.
    QCOMPARE(scores, (QList<QVariantList>{{QStringLiteral("MAX"), 0}}));
    QCOMPARE(jeu.Installe(QStringLiteral("Vocadix.dat")), modele);
    // The player's settings and database must not be written beside the program.
    QVERIFY(!QFile::exists(jeu.racine.filePath(QStringLiteral("bin/Vocadix.ini"))));
    QVERIFY(!QFile::exists(jeu.racine.filePath(QStringLiteral("bin/Vocadix.dat"))));
  }
};

// QTEST_MAIN rather than the GUI-less form, since the game's window and dialogues need widgets.
QTEST_MAIN(TestInstallation)
#include "TestInstallation.moc"
