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
    QCOMPARE(code->text(), QStringLiteral("Partie du jour : PVQH-26DE"));
    QCOMPARE(code->accessibleName(),
             QStringLiteral("Partie du jour du 11 décembre 2026, code P V Q H, 2 6 D E"));
    // A normal game next: a code of its own, shown as such.
    essai.Clic(QStringLiteral("NouvellePartie"));
    QVERIFY(!essai.Fenetre().Deroulement().Jour());
    QCOMPARE(code->text(), QStringLiteral("Code de la partie : %1")
                               .arg(essai.Fenetre().Deroulement().Code().TexteLisible()));
  }

  void unCodeTapeDonneSesLettres_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("erreur"); // empty: the game starts
    QTest::newRow("minuscules et espace") << "k7qm 3xpz"
                                          << "";
    QTest::newRow("o pour zéro") << "oooo-oooo"
                                 << "";
    QTest::newRow("lettre absente des codes") << "K7QM-3XPU"
                                              << "« U » ne figure dans aucun code";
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
    if (attendu.Texte() == QLatin1String("K7QM3XPZ")) {
      essai.Clic(QStringLiteral("NouveauJeu"));
      for (int i = 0; i < 9; ++i)
        essai.Clic(i % 2 ? QStringLiteral("Voyelles") : QStringLiteral("Consonnes"));
      QCOMPARE(essai.Texte(QStringLiteral("RecapTirages0")), QStringLiteral("MOLISANEW"));
    }
  }

  // The dialog offers the code of the game under way, ready to be played
  // again or typed over.
  void leDialogueProposeLeCodeEnCours() {
    FenetreEssai essai;
    QVERIFY(essai.Charger());
    QString propose;
    essai.plateforme.pendantDialogue = [&propose](QDialog &d) {
      propose = d.findChild<QLineEdit *>(QStringLiteral("Code"))->text();
      return int(QDialog::Rejected);
    };
    essai.Clic(QStringLiteral("RejouerCode"));
    QCOMPARE(propose, QString());
    essai.Clic(QStringLiteral("NouvellePartie"));
    const CodePartie code = essai.Fenetre().Deroulement().Code();
    essai.Clic(QStringLiteral("RejouerCode"));
    QCOMPARE(propose, code.TexteLisible());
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
    bool copie = false;
    essai.plateforme.pendantDialogue = [&](QDialog &d) {
      if (qobject_cast<FenetrePartage *>(&d)) {
        auto *texte = d.findChild<QTextEdit *>(QStringLiteral("TextePartage"));
        montre = texte->toPlainText();
        nom = texte->accessibleName();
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
    QCOMPARE(bouton->accessibleName(), QStringLiteral("Copier le résultat à partager"));
    QGuiApplication::clipboard()->clear();
    bouton->click();
    const QString texte = QStringLiteral("Vocadix, partie du jour du 11 décembre 2026 (PVQH-26DE)\n"
                                         "48 points sur 60 possibles (80\u00a0%)\n"
                                         "●●○●●●○●●●");
    // Shown with a plain space where the text has a non-breaking one.
    QCOMPARE(montre, QString(texte).replace(QChar(0xa0), u' '));
    QCOMPARE(nom, QStringLiteral("Texte à partager"));
    QVERIFY(copie);
    QCOMPARE(QGuiApplication::clipboard()->text(), texte);
    // The next game hides the button; the last game over can still be shared.
    essai.Clic(QStringLiteral("NouvellePartie"));
    QVERIFY(bouton->isHidden());
    QVERIFY(essai.Actif(QStringLiteral("Partager")));
  }

  // The history shows each game's code, marks the day's, and plays a past
  // game again from it: the same code, as a game of no day.
  void unePartieDeLHistoriqueSeRejoue() {
    FenetreEssai essai({QStringLiteral("MAISON")});
    essai.plateforme.maintenant = QDateTime(QDate(2026, 12, 11), QTime(20, 0));
    QVERIFY(essai.Charger());
    QStringList codes;
    essai.plateforme.pendantDialogue = [&codes](QDialog &d) {
      auto *fenetre = qobject_cast<FenetreStatistiques *>(&d);
      if (!fenetre)
        return int(QDialog::Rejected);
      auto *table = d.findChild<QTableView *>(QStringLiteral("TableParties"));
      for (int r = 0; r < table->model()->rowCount(); ++r)
        codes << table->model()->index(r, 6).data().toString();
      auto *rejouer = d.findChild<QPushButton *>(QStringLiteral("RejouerPartie"));
      if (!rejouer->isEnabled())
        return int(QDialog::Rejected);
      rejouer->click();
      return d.result();
    };
    essai.Clic(QStringLiteral("PartieDuJour"));
    for (int jeu = 1; jeu <= 10; ++jeu) {
      essai.Clic(QStringLiteral("NouveauJeu"));
      for (int i = 0; i < 9; ++i)
        essai.Clic(QStringLiteral("Voyelles"));
    }
    essai.Clic(QStringLiteral("NouveauJeu"));
    essai.Clic(QStringLiteral("Statistiques"));
    QCOMPARE(codes, QStringList{QStringLiteral("PVQH-26DE, du jour")});
    QCOMPARE(essai.Fenetre().Deroulement().Code(), CodePartie::DuJour(QDate(2026, 12, 11)));
    QVERIFY(!essai.Fenetre().Deroulement().Jour());
    QCOMPARE(essai.Fenetre().Deroulement().PhaseCourante(), Partie::Phase::PartieOuverte);
  }
};

QTEST_MAIN(TestFenetreCode)
#include "TestFenetreCode.moc"
