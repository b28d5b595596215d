// The commands the features add: after the game's nineteen positions, the
// further ones behind one button whose menu lists them, each with its
// shortcut, and each on or off as the game goes.

#include "rules/Partie.h"
#include "tests/FenetreEssai.h"
#include "windows/BarreCommandes.h"
#include "windows/CommandesAjoutees.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

struct Ajout {
  const char *cle;
  int image;
  const char *infobulle;
  QKeySequence raccourci;
};
const Ajout Ajouts[] = {
    {"Revisions", 16, "Révisions", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
    {"Defi", 17, "Relever un défi", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
    {"Atelier", 18, "Atelier", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)},
};

} // namespace

// Each test builds its own FenetreEssai, so commands added in one test never reach the bar of
// another.
class TestCommandesAjoutees : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Three commands added with enMenu set must cost the bar a single new position, and that
  // position must still fit when the window is shown 800 pixels wide.
  void troisCommandesDePlusTiennentDansHuitCentsPixels() {
    FenetreEssai essai;
    QVERIFY(essai.ChargerEtMontrer(800));
    BarreCommandes &barre = essai.Barre();
    QStringList avant;
    // The bar's keys are recorded first, so the checks below can prove that adding commands moved
    // none of them.
    for (int p = 1; p <= barre.Nombre(); ++p)
      avant << barre.Cle(p);
    // Each command's closure appends its key here. After each shortcut, the list's size and last
    // entry show that exactly one command ran, and which one.
    QStringList lances;
    for (const Ajout &ajout : Ajouts) {
      const QString cle = QString::fromLatin1(ajout.cle);
      // Each closure captures cle by value, so it records its own key. It captures lances by
      // reference, which holds because the list outlives every shortcut sent in this test.
      essai.jeu->Commandes().Ajouter({.cle = cle,
                                      .image = ajout.image,
                                      .infobulle = QString::fromUtf8(ajout.infobulle),
                                      .raccourci = ajout.raccourci,
                                      .enMenu = true,
                                      .executer = [&lances, cle] { lances << cle; }});
    }
    // The bar lays out a button added while it is shown only at the next turn of the event loop,
    // so the button's geometry below would otherwise be stale.
    QCoreApplication::processEvents();

    // The game's positions and those already added stay where they were;
    // one button more holds the three.
    QCOMPARE(barre.Nombre(), avant.size() + 1);
    for (int p = 1; p <= avant.size(); ++p)
      QCOMPARE(barre.Cle(p), avant.at(p - 1));
    const int position = barre.Nombre();
    QCOMPARE(barre.Cle(position), QLatin1String(CommandesAjoutees::CleMenu));
    // The menu button shows image 21, which no command in the Ajouts table uses.
    QCOMPARE(barre.Image(position), 21);
    QCOMPARE(barre.Bouton(position)->toolTip(), QStringLiteral("Autres commandes"));
    auto *bouton = qobject_cast<QToolButton *>(barre.widgetForAction(barre.Bouton(position)));
    QVERIFY(bouton && bouton->isVisible());
    QCOMPARE(bouton->accessibleName(), QStringLiteral("Autres commandes"));
    // The button's right edge is mapped into window coordinates and must not pass 800, the width
    // the window was shown at. On failure, the button's right edge is printed.
    QVERIFY2(bouton->mapTo(&essai.Fenetre(), QPoint(bouton->width(), 0)).x() <= 800,
             qPrintable(QString::number(bouton->geometry().right())));

    // The menu lists them in order, with their shortcuts, which work from
    // the window without opening it.
    QMenu *menu = essai.jeu->Commandes().Menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 3);
    // Actions are read by index, so the menu's order must match the Ajouts table. Each shortcut
    // goes to the window while the menu stays closed.
    for (int i = 0; i < 3; ++i) {
      QAction *action = menu->actions().at(i);
      QCOMPARE(action->text(), QString::fromUtf8(Ajouts[i].infobulle));
      QCOMPARE(action->shortcut(), Ajouts[i].raccourci);
      QVERIFY(!action->icon().isNull());
      QTest::keySequence(&essai.Fenetre(), Ajouts[i].raccourci);
      QCOMPARE(lances.size(), i + 1);
      QCOMPARE(lances.last(), QString::fromLatin1(Ajouts[i].cle));
      // The static lookup by key must return the same sequence that was registered through
      // Ajouter.
      QCOMPARE(BarreCommandes::Raccourci(QString::fromLatin1(Ajouts[i].cle)), Ajouts[i].raccourci);
    }
  }

  void laToucheF10OuvreLeMenu() {
    FenetreEssai essai;
    QVERIFY(essai.ChargerEtMontrer());
    essai.jeu->Commandes().Ajouter({.cle = QStringLiteral("Atelier"),
                                    .image = 18,
                                    .infobulle = QStringLiteral("Atelier"),
                                    .enMenu = true,
                                    .executer = [] {}});
    // The bar lays out a button added while it is shown at the next turn.
    QCoreApplication::processEvents();
    QMenu *menu = essai.jeu->Commandes().Menu();
    bool ouvert = false;
    // The menu runs its own loop while it is open.
    QTimer::singleShot(200, menu, [menu, &ouvert] {
      ouvert = menu->isVisible();
      menu->close();
    });
    QTest::keyClick(&essai.Fenetre(), Qt::Key_F10);
    // QTRY_VERIFY polls until the flag is set or its timeout passes.
    QTRY_VERIFY(ouvert);
  }

  // The active predicate is read again as the game moves on: the command is on only while no game
  // is running, and a disabled command's shortcut runs nothing.
  void uneCommandeSuitLaPartie() {
    FenetreEssai essai;
    QVERIFY(essai.ChargerEtMontrer());
    const Partie &partie = essai.jeu->Deroulement();
    int lancee = 0;
    QAction *action =
        essai.jeu->Commandes().Ajouter({.cle = QStringLiteral("HorsPartie"),
                                        .image = 16,
                                        .infobulle = QStringLiteral("Hors partie"),
                                        .raccourci = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y),
                                        .active = [&partie] { return !partie.EnCours(); },
                                        .executer = [&lancee] { ++lancee; }});
    // Before any game, EnCours is false, so the predicate enables the command at once.
    QVERIFY(action->isEnabled());
    essai.Clic(QStringLiteral("NouvellePartie"));
    QVERIFY(!action->isEnabled());
    // Off, its shortcut does nothing either.
    QTest::keySequence(&essai.Fenetre(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y));
    QCOMPARE(lancee, 0);
    // After eleven clicks on NouveauJeu the game is no longer running, which the next line
    // asserts.
    for (int i = 0; i < 11; ++i)
      essai.Clic(QStringLiteral("NouveauJeu"));
    QVERIFY(!partie.EnCours());
    QVERIFY(action->isEnabled());
    QTest::keySequence(&essai.Fenetre(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y));
    // The short wait gives the command time to run before the counter is read. Exactly one run is
    // expected.
    QTest::qWait(150);
    QCOMPARE(lancee, 1);
  }

  // A window over the tiles would hide a running countdown, and the box of
  // its expiry would then open over it: its command waits for the round to
  // stop, and says why.
  void lesFenetresNeCachentPasLeDecompte() {
    FenetreEssai essai({QStringLiteral("MAISON")});
    QVERIFY(essai.ChargerEtMontrer());
    // These three bar commands must wait for the countdown to end.
    const QStringList cles = {"Reglages", "Statistiques", "RejouerCode"};
    QMap<QString, QString> infobulles;
    // The normal tooltips are taken before any game starts. Both the blocked text and the restored
    // text are compared against them.
    for (const QString &cle : cles)
      infobulles[cle] = essai.Barre().Bouton(cle)->toolTip();
    auto *definitions = essai.Fenetre().findChild<QAction *>(QStringLiteral("Definitions"));
    QVERIFY(definitions);
    essai.Clic(QStringLiteral("NouvellePartie"));
    essai.Clic(QStringLiteral("NouveauJeu"));
    // Drawing the nine letters starts the countdown, which is the Arrangement phase checked next.
    essai.Tirer(QStringLiteral("MAISONRUE"));
    QCOMPARE(essai.Fenetre().Deroulement().PhaseCourante(), Partie::Phase::Arrangement);
    for (const QString &cle : cles) {
      QVERIFY2(!essai.Actif(cle), qPrintable(cle));
      QAction *action = essai.Barre().Bouton(cle);
      // The blocked tooltip is derived from the normal one. The button's accessible name keeps the
      // normal text, and its accessible description carries the reason.
      const QString pourquoi = CommandesAjoutees::PendantDecompte(infobulles[cle]);
      QCOMPARE(action->toolTip(), pourquoi);
      QVERIFY(pourquoi.contains(QStringLiteral("décompte")));
      QWidget *bouton = essai.Barre().widgetForAction(action);
      QCOMPARE(bouton->accessibleName(), infobulles[cle]);
      QCOMPARE(bouton->accessibleDescription(), pourquoi);
    }
    QVERIFY(!definitions->isEnabled());
    // Ctrl+R and Ctrl+D are sent while the commands are blocked. No dialogue may open from either
    // key.
    QTest::keyClick(&essai.Fenetre(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(&essai.Fenetre(), Qt::Key_D, Qt::ControlModifier);
    QTest::qWait(150);
    QVERIFY(essai.plateforme.dialogues.isEmpty());

    // A double click on tile 5 followed by Stop ends the round. Every blocked command then comes
    // back with its normal tooltip and an empty accessible description.
    essai.Fenetre().Lettre_DblClick(5);
    essai.Clic(QStringLiteral("Stop"));
    for (const QString &cle : cles) {
      QVERIFY2(essai.Actif(cle), qPrintable(cle));
      QCOMPARE(essai.Barre().Bouton(cle)->toolTip(), infobulles[cle]);
      QVERIFY(essai.Barre()
                  .widgetForAction(essai.Barre().Bouton(cle))
                  ->accessibleDescription()
                  .isEmpty());
    }
    QVERIFY(definitions->isEnabled());
  }
};

QTEST_MAIN(TestCommandesAjoutees)
#include "TestCommandesAjoutees.moc"
