// The end of a game in the score-entry dialog, and the high-score dialog:
// the name field, the refusals, the grid, the reset, and the failures of the
// database along the way.

#include "platform/Bruitage.h"
#include "rules/Globales.h"
#include "tests/FenetreEssai.h"
#include "windows/Enregistre.h"
#include "windows/Scores.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using Icone = Plateforme::Icone;

namespace {

// Builds ten score rows named JOUEUR 0 to JOUEUR 9. plusBas sets the second row's score, and the
// default 12 is below the other nine (the next lowest is 18), so by default it is the tenth-best
// score that a new total must beat.
QList<BaseEssai::Score> Dix(int plusBas = 12) {
  QList<BaseEssai::Score> table;
  const QList<int> scores = {40, plusBas, 63, 25, 70, 33, 51, 18, 29, 44};
  // Each row's date is day i+1 of one month, padded to two digits, so the grid's date column can
  // be traced back to the row index; for example, JOUEUR 4 gets day 05.
  for (int i = 0; i < scores.size(); ++i)
    table.append({QStringLiteral("JOUEUR %1").arg(i), scores.at(i),
                  QStringLiteral("2026-03-%1").arg(i + 1, 2, 10, QLatin1Char('0'))});
  return table;
}

// Members are built in declaration order, so essai and G already exist when bruitage is built from
// them.
struct Jeu {
  FenetreEssai essai;
  Globales G;
  // This is the score handed to Enregistre; the constructor narrows it to qint16.
  qint16 total;
  QLabel message; // the main window's guidance line, as the dialog sets it
  Bruitage bruitage{essai.plateforme, G};

  // Passes the rows to FenetreEssai, loads the window and copies its state into G, so the dialogs
  // read the same globals the window does. The label starts as "ancien texte" so a test can tell
  // whether a dialog replaced it.
  explicit Jeu(const QList<BaseEssai::Score> &scores, int total = 30)
      : essai({}, scores), total(qint16(total)) {
    essai.Charger();
    G = essai.Fenetre().Etat();
    message.setText(QStringLiteral("ancien texte"));
  }
  // Routes the dialog's Guider signal into message, so after the dialog closes a test can read the
  // guidance it sent.
  void Guider(Enregistre &d) {
    QObject::connect(&d, &Enregistre::Guider, &message, &QLabel::setText);
  }
};

// Types as a keyboard would, accented letters included.
void Taper(QWidget *champ, const QString &texte) {
  // For each character, sends a press and a release that carry the character as event text;
  // QLineEdit inserts that text, and the key code only mimics a keyboard.
  for (const QChar c : texte) {
    // Letters map to Key_A plus their offset from 'A' after upper-casing. For example, 'p' becomes
    // 'P' at offset 15, which gives Key_P; other characters use their own code.
    const int touche = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - u'A') : c.unicode();
    // Characters beyond ASCII, such as 'é', get Key_unknown, so only the event text carries them.
    QKeyEvent appui(QEvent::KeyPress, c.unicode() < 128 ? touche : Qt::Key_unknown, Qt::NoModifier,
                    QString(c));
    // The release reuses whatever key the press chose, so the pair always matches.
    QKeyEvent relache(QEvent::KeyRelease, appui.key(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(champ, &appui);
    QApplication::sendEvent(champ, &relache);
  }
}

// Returns nullptr when no field has that name; callers dereference the result directly.
QLineEdit *Champ(QDialog &d) {
  return d.findChild<QLineEdit *>(QStringLiteral("SaisieNom"));
}
QPushButton *Bouton(QDialog &d, const char *nom) {
  return d.findChild<QPushButton *>(QLatin1String(nom));
}
// Dereferences the cell's item, so every cell a test reads must hold an item, blank cells
// included.
QString Cellule(QDialog &d, int ligne, int colonne) {
  return d.findChild<QTableWidget *>(QStringLiteral("Grille"))->item(ligne, colonne)->text();
}

} // namespace

class TestDialoguesScores : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Checks the entry dialog's fixed size, empty title, geometry, 15-character limit and tab order
  // from the field to Annuler to Valider. Neither button is default or autoDefault, which is what
  // lets Return in entreeEtEchapNeFontRien leave the dialog open.
  void leDialogueEstDisposeCommeSonImage() {
    Jeu jeu({});
    Enregistre d(jeu.essai.plateforme, jeu.G, jeu.total);
    jeu.Guider(d);
    QCOMPARE(d.size(), QSize(616, 440));
    QCOMPARE(d.windowTitle(), QString());
    QCOMPARE(Champ(d)->geometry(), QRect(64, 176, 313, 41));
    QCOMPARE(Champ(d)->maxLength(), 15);
    QCOMPARE(Bouton(d, "Valider")->geometry(), QRect(472, 408, 65, 25));
    QCOMPARE(Bouton(d, "Annuler")->geometry(), QRect(544, 408, 65, 25));
    QCOMPARE(Bouton(d, "Valider")->text(), QStringLiteral("&Valider"));
    QCOMPARE(Bouton(d, "Annuler")->text(), QStringLiteral("&Annuler"));
    QCOMPARE(Champ(d)->nextInFocusChain(), Bouton(d, "Annuler"));
    QCOMPARE(Bouton(d, "Annuler")->nextInFocusChain(), Bouton(d, "Valider"));
    QVERIFY(!Bouton(d, "Valider")->isDefault() && !Bouton(d, "Valider")->autoDefault());
    QVERIFY(!Bouton(d, "Annuler")->isDefault() && !Bouton(d, "Annuler")->autoDefault());
  }

  // Each row pairs the typed text with the expected field content. The last row types sixteen
  // letters and expects only fifteen, because maxLength is 15.
  void lesTouchesTapeesSontMisesEnCapitales_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("lu");
    QTest::newRow("minuscules") << "paul"
                                << "PAUL";
    QTest::newRow("accents") << "élodie ça"
                             << "ÉLODIE ÇA";
    QTest::newRow("chiffres et signes") << "a-1 b'2"
                                        << "A-1 B'2";
    QTest::newRow("seize caractères") << "abcdefghijklmnop"
                                      << "ABCDEFGHIJKLMNO";
  }
  // After typing, one Backspace must remove exactly the last character; for example, PAUL becomes
  // PAU.
  void lesTouchesTapeesSontMisesEnCapitales() {
    QFETCH(QString, tape);
    QFETCH(QString, lu);
    Jeu jeu({});
    Enregistre d(jeu.essai.plateforme, jeu.G, jeu.total);
    jeu.Guider(d);
    d.show();
    Taper(Champ(d), tape);
    QCOMPARE(Champ(d)->text(), lu);
    QTest::keyClick(Champ(d), Qt::Key_Backspace);
    QCOMPARE(Champ(d)->text(), lu.chopped(1));
  }

  // keyClicks types lowercase, yet the field shows "LEA". Return and Escape must neither close the
  // dialog nor store a score.
  void entreeEtEchapNeFontRien() {
    Jeu jeu({});
    Enregistre d(jeu.essai.plateforme, jeu.G, jeu.total);
    jeu.Guider(d);
    d.show();
    QTest::keyClicks(Champ(d), QStringLiteral("lea"));
    QTest::keyClick(Champ(d), Qt::Key_Return);
    QTest::keyClick(Champ(d), Qt::Key_Escape);
    QVERIFY(d.isVisible());
    QCOMPARE(Champ(d)->text(), QStringLiteral("LEA"));
    QVERIFY(jeu.essai.base.Scores().isEmpty());
  }

  // Pasting keeps the case and cuts the text to fifteen characters: "Jean-Édouard de la Fontaine"
  // becomes "Jean-Édouard de", with its two spaces counted.
  void unNomCollEGardeSaCasseMaisPasPlusDeQuinzeCaracteres() {
    Jeu jeu({});
    Enregistre d(jeu.essai.plateforme, jeu.G, jeu.total);
    jeu.Guider(d);
    d.show();
    QApplication::clipboard()->setText(QStringLiteral("Jean-Édouard de la Fontaine"));
    Champ(d)->paste();
    QCOMPARE(Champ(d)->text(), QStringLiteral("Jean-Édouard de"));
  }

  // Valider with an empty field shows a stop-icon box titled with the game name. The dialog stays
  // open, the guidance text is untouched and no score is written.
  void unNomVideEstRefuseEtLeDialogueResteOuvert() {
    Jeu jeu({});
    Enregistre d(jeu.essai.plateforme, jeu.G, jeu.total);
    jeu.Guider(d);
    d.show();
    Bouton(d, "Valider")->click();
    QVERIFY(d.isVisible());
    const auto boite = jeu.essai.plateforme.DerniereBoite();
    QCOMPARE(boite.texte,
             QStringLiteral("Saisissez au moins une lettre ou cliquez sur Annuler !!!"));
    QCOMPARE(boite.icone, Icone::Arret);
    QCOMPARE(boite.titre, QStringLiteral("Vocadix 2.1"));
    QCOMPARE(jeu.message.text(), QStringLiteral("ancien texte"));
    QVERIFY(jeu.essai.base.Scores().isEmpty());
  }

  // Three rows from Dix and a total of 27. The pasted name, with its outer spaces and quotes, must
  // be stored exactly as pasted as a fourth row, with the total and the platform's current day. No
  // box may appear.
  void unNomEstEnregistreTelQuelAvecLaDateDuJour() {
    Jeu jeu(Dix().mid(0, 3), 27);
    Enregistre d(jeu.essai.plateforme, jeu.G, jeu.total);
    jeu.Guider(d);
    d.show();
    QApplication::clipboard()->setText(QStringLiteral("  O'Brien \"X\" "));
    Champ(d)->paste();
    Bouton(d, "Valider")->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(jeu.message.text(), QStringLiteral("Cliquez sur Nouvelle partie"));
    const auto lignes = jeu.essai.base.Scores();
    QCOMPARE(lignes.size(), 4);
    QCOMPARE(lignes.last(),
             (QVariantList{QStringLiteral("  O'Brien \"X\" "), 27, QStringLiteral("2026-12-09")}));
    QVERIFY(jeu.essai.plateforme.boites.isEmpty());
  }

  // A total of 12 equals Dix's lowest score and 3 is below it; mot is the word the refusal message
  // inserts for each case.
  void unScoreQuiNeBatPasLeDixiemeEstRefuse_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("mot");
    QTest::newRow("égal") << 12 << "égal";
    QTest::newRow("inférieur") << 3 << "inférieur";
  }
  void unScoreQuiNeBatPasLeDixiemeEstRefuse() {
    QFETCH(int, total);
    QFETCH(QString, mot);
    Jeu jeu(Dix(), total);
    const auto avant = jeu.essai.base.Scores();
    Enregistre d(jeu.essai.plateforme, jeu.G, jeu.total);
    jeu.Guider(d);
    d.show();
    // Typed as "léa", the name appears upper-cased as "LÉA" in the refusal, because typing
    // capitalises it.
    Taper(Champ(d), QStringLiteral("léa"));
    Bouton(d, "Valider")->click();
    // A refusal shows exactly one box, closes the dialog, sets the guidance and leaves the table
    // exactly as it was.
    QCOMPARE(jeu.essai.plateforme.boites.size(), 1);
    QCOMPARE(jeu.essai.plateforme.DerniereBoite().texte,
             QStringLiteral("Désolé, LÉA,\n\nvotre score est %1 au plus petit score enregistré "
                            "!!!\n\nVous ne pouvez être classé.")
                 .arg(mot));
    QVERIFY(!d.isVisible());
    QCOMPARE(jeu.message.text(), QStringLiteral("Cliquez sur Nouvelle partie"));
    QCOMPARE(jeu.essai.base.Scores(), avant);
  }

  // The guidance label is hidden beforehand. Annuler still sets its text but must not show it, and
  // nothing is written.
  void annulerNEnregistreRienMemeMessagesCoupes() {
    Jeu jeu({});
    jeu.message.hide();
    Enregistre d(jeu.essai.plateforme, jeu.G, jeu.total);
    jeu.Guider(d);
    d.show();
    QTest::keyClicks(Champ(d), QStringLiteral("paul"));
    Bouton(d, "Annuler")->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(jeu.message.text(), QStringLiteral("Cliquez sur Nouvelle partie"));
    QVERIFY(jeu.message.isHidden());
    QVERIFY(jeu.essai.base.Scores().isEmpty());
  }

  // Dropping SCORES makes the save fail. The dialog still closes and sets the guidance, and the
  // box names the data file inside the test's folder.
  void uneBaseEnPanneALEnregistrementLeDitEtFermeLeDialogue() {
    Jeu jeu({});
    jeu.essai.base.Executer("DROP TABLE SCORES");
    Enregistre d(jeu.essai.plateforme, jeu.G, jeu.total);
    jeu.Guider(d);
    d.show();
    QTest::keyClicks(Champ(d), QStringLiteral("paul"));
    Bouton(d, "Valider")->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(jeu.message.text(), QStringLiteral("Cliquez sur Nouvelle partie"));
    QCOMPARE(jeu.essai.plateforme.DerniereBoite().texte,
             QStringLiteral("Votre score n'a pas pu être enregistré.\n\nImpossible de lire la base "
                            "de jeu « %1/Vocadix.dat » : la table SCORES n'existe pas.")
                 .arg(jeu.essai.Dossier()));
  }

  // Row 3 (score 25) loses its total, leaving nine scored games: 70, 63, 51, 44, 40, 33, 29, 18
  // and 12. These fill grid rows 1 to 9 in that order, so row 2 holds 63 and row 9 holds 12. Row 0
  // and row 11 stay blank.
  void laGrilleMontreLesMeilleursDAbord() {
    auto table = Dix();
    table[3].score = QVariant(); // a game without a total
    Jeu jeu(table);
    Scores d(jeu.essai.plateforme, jeu.G, jeu.bruitage);
    QCOMPARE(d.windowTitle(), QStringLiteral("Liste des 10 meilleurs scores"));
    QCOMPARE(d.size(), QSize(285, 263));
    for (int c = 0; c < 3; ++c)
      QVERIFY(Cellule(d, 0, c).isEmpty());
    QCOMPARE(Cellule(d, 1, 0), QStringLiteral("JOUEUR 4"));
    QCOMPARE(Cellule(d, 1, 1), QStringLiteral("70"));
    // Stored dates appear as day/month/year.
    QCOMPARE(Cellule(d, 1, 2), QStringLiteral("05/03/2026"));
    QCOMPARE(Cellule(d, 2, 1), QStringLiteral("63"));
    QCOMPARE(Cellule(d, 9, 1), QStringLiteral("12"));
    // The game without a total sorts last and leaves its score cell blank.
    QCOMPARE(Cellule(d, 10, 0), QStringLiteral("JOUEUR 3"));
    QCOMPARE(Cellule(d, 10, 1), QString());
    QCOMPARE(Cellule(d, 10, 2), QStringLiteral("04/03/2026"));
    for (int c = 0; c < 3; ++c)
      QVERIFY(Cellule(d, 11, c).isEmpty());
    // Column widths are checked, along with left alignment for names and centring for scores.
    auto *grille = d.findChild<QTableWidget *>(QStringLiteral("Grille"));
    QCOMPARE(grille->columnWidth(0), 153);
    QCOMPARE(grille->columnWidth(1), 27);
    QCOMPARE(grille->columnWidth(2), 87);
    QCOMPARE(grille->item(1, 0)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
    QCOMPARE(grille->item(1, 1)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
    QCOMPARE(grille->x(), 9);
  }

  // Sorted, the thirteen totals are 70, 63, 51, 44, 40, 33, 29, 25, 18, 12, 5, 4 and 3. Rows 1 to
  // 11 take the first eleven, so ONZE with 5 lands in row 11 and DOUZE and TREIZE are not shown.
  // No error box may appear.
  void uneTableDePlusDeOnzeJeuxMontreLesOnzePremiers() {
    auto table = Dix();
    table += {{QStringLiteral("ONZE"), 5, QStringLiteral("2026-04-01")},
              {QStringLiteral("DOUZE"), 4, QStringLiteral("2026-04-02")},
              {QStringLiteral("TREIZE"), 3, QStringLiteral("2026-04-03")}};
    Jeu jeu(table);
    Scores d(jeu.essai.plateforme, jeu.G, jeu.bruitage);
    QCOMPARE(Cellule(d, 11, 0), QStringLiteral("ONZE"));
    QVERIFY(jeu.essai.plateforme.boites.isEmpty());
  }

  // RAZ must blank every cell across Scores::Lignes rows and empty the table. The inner scope
  // destroys that dialog before a second one is built, and the second must read the now-empty
  // table.
  void laRemiseAZeroVideTableEtGrille() {
    Jeu jeu(Dix());
    {
      Scores d(jeu.essai.plateforme, jeu.G, jeu.bruitage);
      d.findChild<QPushButton *>(QStringLiteral("RAZ"))->click();
      for (int l = 0; l < Scores::Lignes; ++l)
        for (int c = 0; c < 3; ++c)
          QVERIFY(Cellule(d, l, c).isEmpty());
      QVERIFY(jeu.essai.base.Scores().isEmpty());
    }
    Scores rouvert(jeu.essai.plateforme, jeu.G, jeu.bruitage);
    QVERIFY(Cellule(rouvert, 1, 0).isEmpty());
  }

  // With OptionSon "O", Ok plays sound 11 once; with "N", no sound is recorded.
  void okCoupeLaMusiqueQuandLeSonEstActif_data() {
    QTest::addColumn<QString>("son");
    QTest::addColumn<QList<int>>("joues");
    QTest::newRow("son actif") << "O" << QList<int>{11};
    QTest::newRow("son coupé") << "N" << QList<int>{};
  }
  void okCoupeLaMusiqueQuandLeSonEstActif() {
    QFETCH(QString, son);
    QFETCH(QList<int>, joues);
    Jeu jeu({});
    jeu.G.OptionSon = son;
    // sons is a reference, so reading it after the click sees every sound recorded during the
    // click.
    const QList<int> &sons = jeu.essai.plateforme.sons;
    Scores d(jeu.essai.plateforme, jeu.G, jeu.bruitage);
    d.show();
    d.findChild<QPushButton *>(QStringLiteral("Valider"))->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(sons, joues);
  }

  // Enter as the dialog opens, Escape and the frame's close box all close it
  // as Ok does: the music stops and the table is left as it was.
  void chaqueFermetureAgitCommeOk_data() {
    QTest::addColumn<QString>("maniere");
    QTest::newRow("Ok") << "ok";
    QTest::newRow("Entrée dès l'ouverture") << "entree";
    QTest::newRow("Échap") << "echap";
    QTest::newRow("case de fermeture") << "fermeture";
  }
  // The window must be active before keys reach the focused widget. Ok holds the focus and is
  // default, while RAZ is neither default nor autoDefault, so Return presses Ok. Every way of
  // closing must leave sound 11 and all ten rows.
  void chaqueFermetureAgitCommeOk() {
    QFETCH(QString, maniere);
    Jeu jeu(Dix());
    const QList<int> &sons = jeu.essai.plateforme.sons;
    Scores d(jeu.essai.plateforme, jeu.G, jeu.bruitage);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto *ok = d.findChild<QPushButton *>(QStringLiteral("Valider"));
    auto *raz = d.findChild<QPushButton *>(QStringLiteral("RAZ"));
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY(ok->isDefault());
    QVERIFY(!raz->isDefault() && !raz->autoDefault());
    if (maniere == QLatin1String("ok"))
      ok->click();
    else if (maniere == QLatin1String("entree"))
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else if (maniere == QLatin1String("echap"))
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
      d.close();
    QVERIFY(!d.isVisible());
    QCOMPARE(sons, QList<int>{11});
    QCOMPARE(jeu.essai.base.Scores().size(), 10);
  }

  // Space on a focused RAZ button empties the table without closing the dialog.
  void laRemiseAZeroAgitAuClavierQuandElleALeFocus() {
    Jeu jeu(Dix());
    Scores d(jeu.essai.plateforme, jeu.G, jeu.bruitage);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto *raz = d.findChild<QPushButton *>(QStringLiteral("RAZ"));
    raz->setFocus();
    QTest::keyClick(raz, Qt::Key_Space);
    QVERIFY(jeu.essai.base.Scores().isEmpty());
    QVERIFY(d.isVisible());
  }

  // After narrowing the dialog by 40 pixels, Form_Load runs again to lay it out.
  // geometry().right() is inclusive, hence the -1. A gap of one pixel is allowed for an odd
  // leftover.
  void laGrilleEtOkSontCentresDansLaZoneCliente() {
    Jeu jeu(Dix());
    Scores d(jeu.essai.plateforme, jeu.G, jeu.bruitage);
    // Whatever room the platform leaves inside the frame.
    d.setFixedSize(d.width() - 40, d.height());
    d.Form_Load();
    for (const char *nom : {"Grille", "Valider"}) {
      const QWidget *controle = d.findChild<QWidget *>(QLatin1String(nom));
      const int gauche = controle->x(), droite = d.width() - controle->geometry().right() - 1;
      QVERIFY2(qAbs(gauche - droite) <= 1, nom);
    }
  }

  // Building the dialog over a dropped table shows a read error naming the data file; Ok must
  // still close the dialog.
  void uneTableIlisibleLeDitEtLaisseLeDialogueUtilisable() {
    Jeu jeu({});
    jeu.essai.base.Executer("DROP TABLE SCORES");
    Scores d(jeu.essai.plateforme, jeu.G, jeu.bruitage);
    QCOMPARE(jeu.essai.plateforme.DerniereBoite().texte,
             QStringLiteral("Le tableau des scores n'a pas pu être lu.\n\nImpossible de lire la "
                            "base de jeu « %1/Vocadix.dat » : la table SCORES n'existe pas.")
                 .arg(jeu.essai.Dossier()));
    d.show();
    d.findChild<QPushButton *>(QStringLiteral("Valider"))->click();
    QVERIFY(!d.isVisible());
  }

  // The inner scope ends the first program and its platform before the test returns.
  void laFinDeLaPartieOuvreLEnregistrementEtLeScoreSurvitAuRedemarrage() {
    QString dossier;
    {
      FenetreEssai essai({QStringLiteral("RUE")});
      dossier = essai.Dossier();
      QVERIFY(essai.Charger());
      // pendantDialogue scripts every modal dialog: it types "max", clicks Valider and returns the
      // dialog's result to the caller.
      essai.plateforme.pendantDialogue = [](QDialog &d) {
        QTest::keyClicks(Champ(d), QStringLiteral("max"));
        Bouton(d, "Valider")->click();
        return d.result();
      };
      essai.Clic(QStringLiteral("NouvellePartie"));
      for (int jeu = 1; jeu <= 9; ++jeu)
        essai.Clic(QStringLiteral("NouveauJeu"));
      essai.JouerJusquALArret(QStringLiteral("RUEMAISON"), 3);
      essai.Clic(QStringLiteral("Verification"));
      // The end of the game must open only the Enregistre dialog, and MAX with total 3 must be the
      // only stored row.
      QCOMPARE(essai.plateforme.dialogues, QStringList{QStringLiteral("Enregistre")});
      QCOMPARE(essai.Texte(QStringLiteral("Message")),
               QStringLiteral("Cliquez sur Nouvelle partie"));
      QCOMPARE(essai.base.Scores(),
               (QList<QVariantList>{{QStringLiteral("MAX"), 3, QStringLiteral("2026-12-09")}}));
      essai.Clic(QStringLiteral("Quitter"));

      // The program starts again on the same folder and shows the table.
      Assemblage autre(essai.plateforme);
      // A second Assemblage shares the same platform and folder; the first window's game is
      // released before the second one loads.
      essai.jeu.reset();
      QVERIFY(autre.Charger());
      QStringList premiereLigne;
      // This script reads the first scored grid row and returns 1 without pressing any button.
      essai.plateforme.pendantDialogue = [&premiereLigne](QDialog &d) {
        premiereLigne = {Cellule(d, 1, 0), Cellule(d, 1, 1), Cellule(d, 1, 2)};
        return 1;
      };
      // Opening the scores must show MAX, 3 and the saved day in day/month/year order, and must
      // record Scores as the last dialog and 8 as the last sound.
      autre.Fenetre().BarreBoutons_ButtonClick(QStringLiteral("Scores"));
      QCOMPARE(premiereLigne, (QStringList{"MAX", "3", "09/12/2026"}));
      QCOMPARE(essai.plateforme.dialogues.last(), QStringLiteral("Scores"));
      QCOMPARE(essai.plateforme.sons.last(), 8);
    }
  }
};

// QTEST_MAIN creates the QApplication that the clipboard and key events need, and runs each
// private slot as a test; the .moc include supplies the Q_OBJECT meta-object code.
QTEST_MAIN(TestDialoguesScores)
#include "TestDialoguesScores.moc"
