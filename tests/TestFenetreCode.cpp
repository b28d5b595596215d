// The games of a code in the main window: the game of the day from the
// player's date, a code typed in (or refused, with its reason), the code
// shown and read out, and the text a finished game is shared by.

#include "rules/Partage.h"
#include "tests/FenetreEssai.h"
#include "windows/FenetrePartage.h"
#include "windows/FenetreStatistiques.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Types `tape` into the dialog of a code and presses Jouer; what the dialog
// said, if it stayed open.
struct Saisie {
  QString tape;
  bool ouverte = false;
  QString erreur;
  int Executer(QDialog &dialogue) {
    auto *champ = dialogue.findChild<QLineEdit *>(QStringLiteral("Code"));
    // The code proposed typed over, as a player does.
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, tape);
    dialogue.findChild<QPushButton *>(QStringLiteral("Jouer"))->click();
    ouverte = !dialogue.isHidden() || dialogue.result() != QDialog::Accepted;
    if (auto *raison = dialogue.findChild<QLabel *>(QStringLiteral("Erreur"));
        raison && !raison->isHidden())
      erreur = raison->text();
    return dialogue.result();
  }
};

} // namespace

class TestFenetreCode : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void laPartieDuJourVientDeLaDateDuJoueur() {
    FenetreEssai essai;
    essai.plateforme.maintenant = QDateTime(QDate(2026, 12, 11), QTime(0, 5));
    QVERIFY(essai.Charger());
    QVERIFY(essai.Etiquette(QStringLiteral("CodePartie"))->isHidden());
    essai.Clic(QStringLiteral("PartieDuJour"));
    QCOMPARE(essai.Fenetre().Deroulement().Code(), CodePartie::DuJour(QDate(2026, 12, 11)));
    QCOMPARE(essai.Fenetre().Deroulement().Jour(), std::optional<QDate>(QDate(2026, 12, 11)));
    QCOMPARE(essai.Texte(QStringLiteral("Message")), QStringLiteral("Cliquez sur Nouveau jeu"));
    QLabel *code = essai.Etiquette(QStringLiteral("CodePartie"));
    QVERIFY(!code->isHidden());
    QCOMPARE(code->text(), QStringLiteral("Partie du jour : PVQH-26DJ"));
    QCOMPARE(code->accessibleName(),
             QStringLiteral("Partie du jour du 11 décembre 2026, code P V Q H, 2 6 D J"));
    // A normal game next: a code of its own, shown as such.
    essai.Clic(QStringLiteral("NouvellePartie"));
    QVERIFY(!essai.Fenetre().Deroulement().Jour());
    QCOMPARE(code->text(), QStringLiteral("Code de la partie : %1")
                               .arg(essai.Fenetre().Deroulement().Code().TexteLisible()));
  }

  void unCodeTapeDonneSesLettres_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("erreur"); // empty: the game starts
    QTest::newRow("minuscules et espace") << "k7qm 3xp2"
                                          << "";
    QTest::newRow("texte partagé collé") << "Vocadix, partie K7QM-3XP2 55 points sur 73 possibles"
                                         << "";
    QTest::newRow("o pour zéro") << "oooo-oooo"
                                 << "";
    QTest::newRow("lettre absente des codes") << "K7QM-3XPU"
                                              << "La lettre U ne figure dans aucun code";
    QTest::newRow("trop court") << "K7QM"
                                << "celui-ci en a 4";
    QTest::newRow("mal recopié") << "K7QM-3XPY"
                                 << "mal recopié";
    QTest::newRow("vide") << ""
                          << "Tapez le code";
  }
  void unCodeTapeDonneSesLettres() {
    QFETCH(QString, tape);
    QFETCH(QString, erreur);
    FenetreEssai essai;
    QVERIFY(essai.Charger());
    essai.Clic(QStringLiteral("NouvellePartie"));
    essai.Clic(QStringLiteral("NouveauJeu"));
    essai.Clic(QStringLiteral("Consonnes"));
    const CodePartie avant = essai.Fenetre().Deroulement().Code();
    Saisie saisie;
    saisie.tape = tape;
    essai.plateforme.pendantDialogue = [&saisie](QDialog &d) { return saisie.Executer(d); };
    essai.Clic(QStringLiteral("RejouerCode"));
    QCOMPARE(essai.plateforme.dialogues, QStringList{QStringLiteral("RejouerCode")});
    if (!erreur.isEmpty()) {
      // Refused: the reason in the dialog, and the round under way goes on.
      QVERIFY(saisie.ouverte);
      QVERIFY2(saisie.erreur.contains(erreur), qPrintable(saisie.erreur));
      QCOMPARE(essai.Fenetre().Deroulement().Code(), avant);
      QCOMPARE(essai.Fenetre().Deroulement().PhaseCourante(), Partie::Phase::Tirage);
      return;
    }
    QString raison;
    const CodePartie attendu = *CodePartie::Lire(tape, raison);
    QCOMPARE(essai.Fenetre().Deroulement().Code(), attendu);
    QCOMPARE(essai.Fenetre().Deroulement().PhaseCourante(), Partie::Phase::PartieOuverte);
    QCOMPARE(essai.Texte(QStringLiteral("CodePartie")),
             QStringLiteral("Code de la partie : %1").arg(attendu.TexteLisible()));
    // The letters of the code, as its table gives them.
    if (attendu.Texte() == QLatin1String("K7QM3XP2")) {
      essai.Clic(QStringLiteral("NouveauJeu"));
      for (int i = 0; i < 9; ++i)
        essai.Clic(i % 2 ? QStringLiteral("Voyelles") : QStringLiteral("Consonnes"));
      QCOMPARE(essai.Texte(QStringLiteral("RecapTirages0")), QStringLiteral("MOLISANEW"));
    }
  }

  // The day's code typed on its day is the day's game, as its command
  // would start it; typed another day, a game of no day.
  void leCodeDuJourTapeSonJourEstLaPartieDuJour_data() {
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<bool>("duJour");
    QTest::newRow("son jour") << QDate(2026, 12, 11) << true;
    QTest::newRow("le lendemain") << QDate(2026, 12, 12) << false;
  }
  void leCodeDuJourTapeSonJourEstLaPartieDuJour() {
    QFETCH(QDate, aujourdhui);
    QFETCH(bool, duJour);
    FenetreEssai essai;
    essai.plateforme.maintenant = QDateTime(aujourdhui, QTime(20, 0));
    QVERIFY(essai.Charger());
    Saisie saisie;
    const QDate jour(2026, 12, 11);
    saisie.tape = CodePartie::DuJour(jour).TexteLisible().toLower();
    essai.plateforme.pendantDialogue = [&saisie](QDialog &d) { return saisie.Executer(d); };
    essai.Clic(QStringLiteral("RejouerCode"));
    QCOMPARE(essai.Fenetre().Deroulement().Code(), CodePartie::DuJour(jour));
    QCOMPARE(essai.Fenetre().Deroulement().Jour(),
             duJour ? std::optional<QDate>(jour) : std::nullopt);
    QCOMPARE(essai.Texte(QStringLiteral("CodePartie")).startsWith(QStringLiteral("Partie du jour")),
             duJour);
  }

  // A game whose letters were seen already, given again by its code, does
  // not enter the table of the ten best, and says so at its end; a fresh
  // game does.
  void desLettresDejaJoueesNEntrentPasAuTableau() {
    FenetreEssai essai;
    QVERIFY(essai.Charger());
    const auto finir = [&essai] {
      for (int i = 0; i < 11; ++i)
        essai.Clic(QStringLiteral("NouveauJeu"));
    };
    essai.Clic(QStringLiteral("NouvellePartie"));
    finir();
    QCOMPARE(essai.plateforme.dialogues, QStringList{QStringLiteral("Enregistre")});
    const CodePartie code = essai.Fenetre().Deroulement().Code();

    // The dialog offers that code: played as it is.
    essai.plateforme.pendantDialogue = [](QDialog &d) {
      d.findChild<QPushButton *>(QStringLiteral("Jouer"))->click();
      return d.result();
    };
    essai.Clic(QStringLiteral("RejouerCode"));
    QCOMPARE(essai.Fenetre().Deroulement().Code(), code);
    QVERIFY(!essai.Fenetre().Deroulement().Classable());
    const qsizetype boites = essai.plateforme.boites.size();
    finir();
    QCOMPARE(essai.plateforme.dialogues,
             (QStringList{QStringLiteral("Enregistre"), QStringLiteral("RejouerCode")}));
    QStringList dites;
    for (const auto &boite : essai.plateforme.boites.mid(boites))
      dites << boite.texte;
    QVERIFY2(dites.contains(QStringLiteral("Cette partie n'entre pas au tableau des scores\u00a0: "
                                           "ses lettres, celles du code %1, avaient déjà été "
                                           "jouées.")
                                .arg(code.TexteLisible())),
             qPrintable(dites.join(u'|')));

    // A new game of its own is a fresh draw again.
    essai.Clic(QStringLiteral("NouvellePartie"));
    QVERIFY(essai.Fenetre().Deroulement().Classable());
  }

  // The dialog offers the code of the game under way, ready to be played
  // again or typed over, and says that game would end.
  void leDialogueProposeLeCodeEnCours() {
    FenetreEssai essai;
    QVERIFY(essai.Charger());
    QString propose, note;
    essai.plateforme.pendantDialogue = [&](QDialog &d) {
      propose = d.findChild<QLineEdit *>(QStringLiteral("Code"))->text();
      note = d.findChild<QLabel *>(QStringLiteral("NoteCode"))->text();
      return int(QDialog::Rejected);
    };
    const QString abandon = QStringLiteral("La partie en cours est abandonnée.");
    essai.Clic(QStringLiteral("RejouerCode"));
    QCOMPARE(propose, QString());
    QVERIFY2(!note.contains(abandon), qPrintable(note));
    essai.Clic(QStringLiteral("NouvellePartie"));
    const CodePartie code = essai.Fenetre().Deroulement().Code();
    essai.Clic(QStringLiteral("RejouerCode"));
    QCOMPARE(propose, code.TexteLisible());
    QVERIFY2(note.endsWith(abandon), qPrintable(note));
    // Cancelled: the same game goes on.
    QCOMPARE(essai.Fenetre().Deroulement().Code(), code);
  }

  // Once a game is over, its text is offered, and copied on request.
  void lePartageDUnePartieFinie() {
    FenetreEssai essai({QStringLiteral("MAISON")});
    essai.plateforme.maintenant = QDateTime(QDate(2026, 12, 11), QTime(20, 0));
    QVERIFY(essai.Charger());
    QVERIFY(!essai.Actif(QStringLiteral("Partager")));
    QString montre, nom;
    bool copie = false, selectionClavier = false;
    essai.plateforme.pendantDialogue = [&](QDialog &d) {
      if (qobject_cast<FenetrePartage *>(&d)) {
        auto *texte = d.findChild<QTextEdit *>(QStringLiteral("TextePartage"));
        montre = texte->toPlainText();
        nom = texte->accessibleName();
        // Its lines are selected by keyboard too, to be copied by hand.
        QTest::keyClick(texte, Qt::Key_Down, Qt::ShiftModifier);
        selectionClavier = texte->textCursor().hasSelection();
        d.findChild<QPushButton *>(QStringLiteral("Copier"))->click();
        copie = d.findChild<QLabel *>(QStringLiteral("Copie"))
                    ->text()
                    .startsWith(QStringLiteral("Copié dans le presse-papiers"));
      }
      return int(QDialog::Rejected);
    };
    essai.Clic(QStringLiteral("PartieDuJour"));
    for (int jeu = 1; jeu <= 10; ++jeu) {
      // Rounds 3 and 7 score nothing: the word is refused.
      essai.JouerJusquALArret(QStringLiteral("MAISONRUE"), jeu % 4 == 3 ? 5 : 6);
      essai.Clic(QStringLiteral("Verification"));
    }
    QVERIFY(essai.Actif(QStringLiteral("Partager")));
    auto *bouton = essai.Fenetre().findChild<QToolButton *>(QStringLiteral("PartagerResultat"));
    QVERIFY(!bouton->isHidden());
    QCOMPARE(bouton->accessibleName(), QStringLiteral("Partager le résultat de la partie"));
    QGuiApplication::clipboard()->clear();
    bouton->click();
    const QString texte = QStringLiteral("Vocadix, partie du jour du 11 décembre 2026 (PVQH-26DJ)\n"
                                         "48 points sur 60 possibles (80\u00a0%)\n"
                                         "●●○●●●○●●●");
    // Shown with a plain space where the text has a non-breaking one.
    QCOMPARE(montre, QString(texte).replace(QChar(0xa0), u' '));
    QCOMPARE(nom, QStringLiteral("Texte à partager"));
    QVERIFY(copie);
    QVERIFY(selectionClavier);
    QCOMPARE(QGuiApplication::clipboard()->text(), texte);
    // The next game hides the button and the command: no window over its
    // tiles while its countdown runs.
    essai.Clic(QStringLiteral("NouvellePartie"));
    QVERIFY(bouton->isHidden());
    QVERIFY(!essai.Actif(QStringLiteral("Partager")));
  }

  // The history shows each game's code and marks the day's; the game chosen
  // is shared as it was played, or played again from its code as a game of
  // no day. Enter on a row does neither.
  void unePartieDeLHistoriqueSeRejoueOuSePartage() {
    FenetreEssai essai({QStringLiteral("MAISON")});
    essai.plateforme.maintenant = QDateTime(QDate(2026, 12, 11), QTime(20, 0));
    QVERIFY(essai.Charger());
    const auto jouer = [&essai](const QString &commande) {
      essai.Clic(commande);
      for (int jeu = 1; jeu <= 10; ++jeu) {
        essai.Clic(QStringLiteral("NouveauJeu"));
        for (int i = 0; i < 9; ++i)
          essai.Clic(QStringLiteral("Voyelles"));
      }
      essai.Clic(QStringLiteral("NouveauJeu"));
      return essai.Fenetre().Deroulement().Code();
    };
    jouer(QStringLiteral("PartieDuJour"));
    jouer(QStringLiteral("PartieDuJour"));
    const CodePartie ordinaire = jouer(QStringLiteral("NouvellePartie"));

    QStringList codes, partages;
    bool entreeRejoue = true;
    essai.plateforme.pendantDialogue = [&](QDialog &d) {
      if (auto *partage = qobject_cast<FenetrePartage *>(&d)) {
        partages << partage->findChild<QTextEdit *>(QStringLiteral("TextePartage"))
                        ->toPlainText()
                        .section(u'\n', 0, 0);
        return int(QDialog::Rejected);
      }
      if (!qobject_cast<FenetreStatistiques *>(&d))
        return int(QDialog::Rejected);
      auto *table = d.findChild<QTableView *>(QStringLiteral("TableParties"));
      for (int r = 0; r < table->model()->rowCount(); ++r)
        codes << table->model()->index(r, 6).data().toString();
      auto *onglets = d.findChild<QTabWidget *>(QStringLiteral("Onglets"));
      onglets->setCurrentWidget(d.findChild<QWidget *>(QStringLiteral("PageParties")));
      d.show();
      table->setFocus();
      QTest::keyClick(table, Qt::Key_Return);
      entreeRejoue = !d.isVisible();
      auto *partager = d.findChild<QPushButton *>(QStringLiteral("PartagerPartie"));
      for (int r : {1, 2}) {
        table->setCurrentIndex(table->model()->index(r, 0));
        partager->click();
      }
      table->setCurrentIndex(table->model()->index(0, 0));
      d.findChild<QPushButton *>(QStringLiteral("RejouerPartie"))->click();
      return d.result();
    };
    essai.Clic(QStringLiteral("Statistiques"));
    QCOMPARE(codes, (QStringList{ordinaire.TexteLisible(), QStringLiteral("PVQH-26DJ"),
                                 QStringLiteral("PVQH-26DJ, du jour")}));
    QVERIFY(!entreeRejoue);
    QCOMPARE(partages,
             (QStringList{QStringLiteral("Vocadix, partie du jour du 11 décembre 2026, rejouée "
                                         "(PVQH-26DJ)"),
                          QStringLiteral("Vocadix, partie du jour du 11 décembre 2026 "
                                         "(PVQH-26DJ)")}));
    QCOMPARE(essai.Fenetre().Deroulement().Code(), ordinaire);
    QVERIFY(!essai.Fenetre().Deroulement().Jour());
    QCOMPARE(essai.Fenetre().Deroulement().PhaseCourante(), Partie::Phase::PartieOuverte);
  }
};

QTEST_MAIN(TestFenetreCode)
#include "TestFenetreCode.moc"
