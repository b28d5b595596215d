// Codes of games: the letters a code gives for given choices, fixed once
// and for all; the game of the day's code from the date, wherever the
// player is; codes as players type them; and the text a game is shared by.

#include "rules/CodePartie.h"
#include "rules/Duel.h"
#include "rules/Partage.h"
#include "tests/BancPartie.h"

#include <QTest>

Q_DECLARE_METATYPE(PartieJouee)

using namespace BancPartie;

namespace {

CodePartie Code(const QString &texte) {
  QString erreur;
  const std::optional<CodePartie> code = CodePartie::Lire(texte, erreur);
  if (!code)
    qFatal("%s : %s", qPrintable(texte), qPrintable(erreur));
  return *code;
}

// A game of ten rounds of `points` each out of `meilleur`.
PartieJouee Jouee(const QList<int> &points, const QList<int> &meilleurs) {
  PartieJouee partie;
  partie.finie = true;
  partie.meilleur = 0;
  for (int k = 0; k < points.size(); ++k) {
    JeuJoue jeu;
    jeu.numero = qint16(k + 1);
    jeu.points = qint16(points.at(k));
    jeu.meilleur = qint16(meilleurs.at(k));
    partie.jeux << jeu;
    partie.total = qint16(partie.total + jeu.points);
    *partie.meilleur += meilleurs.at(k);
  }
  return partie;
}

} // namespace

class TestCodePartie : public QObject {
  Q_OBJECT

  // What a code means. These letters were written down once, when codes
  // came in; a code shared must keep giving them in every version, so they
  // are never to be regenerated. Choices: C a consonant, V a vowel.
  static void Lettres() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("jeu");
    QTest::addColumn<QString>("choix");
    QTest::addColumn<QString>("lettres");
    QTest::newRow("jeu 1, en alternance") << "K7QM3XP2" << 1 << "CVCVCVCVC"
                                          << "MOLISANEW";
    QTest::newRow("jeu 2, mêmes choix") << "K7QM3XP2" << 2 << "CVCVCVCVC"
                                        << "TEGILERAB";
    QTest::newRow("jeu 10, neuf consonnes") << "K7QM3XP2" << 10 << "CCCCCCCCC"
                                            << "HCCTNNVGT";
    QTest::newRow("neuf voyelles") << "K7QM3XP2" << 1 << "VVVVVVVVV"
                                   << "OIAEEOEIO";
    // The n-th consonant of a round is the same whatever the vowels.
    QTest::newRow("consonnes d'abord") << "K7QM3XP2" << 1 << "CCCCCVVVV"
                                       << "MLSNWOIAE";
    QTest::newRow("voyelles d'abord") << "K7QM3XP2" << 1 << "VVVVCCCCC"
                                      << "OIAEMLSNW";
    QTest::newRow("code zéro") << "00000000" << 1 << "CCCVVVCCC"
                               << "RFBOEATRN";
    QTest::newRow("code le plus grand") << "ZZZZZZZC" << 5 << "VCVCVCVCV"
                                        << "ETYLINESE";
  }

private Q_SLOTS:
  void unCodeDonneToujoursLesMemesLettres_data() { Lettres(); }
  void unCodeDonneToujoursLesMemesLettres() {
    QFETCH(QString, code);
    QFETCH(int, jeu);
    QFETCH(QString, choix);
    QFETCH(QString, lettres);
    const CodePartie lu = Code(code);
    Tirage tirage;
    tirage.NouveauJeu();
    FluxTirage consonnes = lu.Flux(jeu, Tirage::Sorte::Consonne);
    FluxTirage voyelles = lu.Flux(jeu, Tirage::Sorte::Voyelle);
    QString tirees;
    for (const QChar c : std::as_const(choix)) {
      FluxTirage &flux = c == u'C' ? consonnes : voyelles;
      tirees += tirage.Tirer(c == u'C' ? Tirage::Sorte::Consonne : Tirage::Sorte::Voyelle,
                             [&flux] { return flux.Suivant(); });
    }
    QCOMPARE(tirees, lettres);
  }

  // The game itself draws them: a game of the code, played round by round
  // up to the round of the row, with the row's choices in it.
  void unePartieDeCodeTireCesLettres_data() { Lettres(); }
  void unePartieDeCodeTireCesLettres() {
    QFETCH(QString, code);
    QFETCH(int, jeu);
    QFETCH(QString, choix);
    QFETCH(QString, lettres);
    Banc banc;
    banc.partie.NouvellePartieDeCode(Code(code), QDate(2026, 12, 11));
    QCOMPARE(banc.partie.Code(), Code(code));
    QCOMPARE(banc.partie.Jour(), std::optional<QDate>(QDate(2026, 12, 11)));
    // The clock is not read for a game whose code is given.
    QCOMPARE(banc.hasard.reamorcages, 1);
    for (int n = 1; n <= jeu; ++n) {
      banc.partie.ProcNouveauJeu();
      // Earlier rounds drawn otherwise change nothing in this one.
      const QString choixJeu = n == jeu ? choix : QStringLiteral("VVCCVVCCV");
      for (const QChar c : choixJeu)
        c == u'C' ? banc.partie.ProcTirageConsonnes() : banc.partie.ProcTirageVoyelles();
    }
    QCOMPARE(banc.partie.Modele().ResultatJeu(jeu - 1).tirage, lettres);
  }

  // A game the player did not give a code to takes one from the
  // clock-seeded generator, and its letters are that code's.
  void unePartieOrdinaireTireLesLettresDeSonCode() {
    Banc banc;
    banc.partie.ProcNouvellePartie();
    // Every number 0.5: each character is the 17th of the alphabet.
    QCOMPARE(banc.partie.Code().Texte(), QStringLiteral("GGGGGGGT"));
    QVERIFY(!banc.partie.Jour());
    banc.partie.ProcNouveauJeu();
    for (int i = 0; i < 9; ++i)
      banc.partie.ProcTirageConsonnes();
    Banc autre;
    autre.partie.NouvellePartieDeCode(Code(QStringLiteral("GGGG-GGGT")));
    autre.partie.ProcNouveauJeu();
    for (int i = 0; i < 9; ++i)
      autre.partie.ProcTirageConsonnes();
    QCOMPARE(autre.partie.Modele().ResultatJeu(0).tirage,
             banc.partie.Modele().ResultatJeu(0).tirage);
    // A new game asked for during a procedure takes its code once it runs.
    banc.pendantSon = [&banc](Son son) {
      if (son == Son::NouvellePartie && banc.partie.Code() != Code(QStringLiteral("00000000")))
        banc.partie.NouvellePartieDeCode(Code(QStringLiteral("00000000")));
    };
    banc.partie.ProcNouvellePartie();
    QCOMPARE(banc.partie.Code().Texte(), QStringLiteral("00000000"));
  }

  void leCodeAuHasardVientDesNombresDuGenerateur() {
    const QList<double> nombres = {0.0, 0.999999, 0.03125, 0.5, 0.25, 0.75, 0.96875};
    int i = 0;
    QCOMPARE(CodePartie::AuHasard([&] { return nombres.at(i++); }).Texte(),
             QStringLiteral("0Z1G8RZ5"));
    QCOMPARE(i, 7);
  }

  // The game of the day follows the calendar date alone; these codes are
  // fixed as the letters above are.
  void lesJoursOntChacunLeurCode_data() {
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QString>("code");
    QTest::newRow("10 décembre 2026") << QDate(2026, 12, 10) << "DT3M-22PC";
    QTest::newRow("11 décembre 2026") << QDate(2026, 12, 11) << "PVQH-26DJ";
    QTest::newRow("1er janvier 2027") << QDate(2027, 1, 1) << "MSYW-PZQ6";
    QTest::newRow("29 février 2028") << QDate(2028, 2, 29) << "A00E-YZZB";
    QTest::newRow("1er janvier 2000") << QDate(2000, 1, 1) << "GZ47-7B49";
    QTest::newRow("1er mars 2100") << QDate(2100, 3, 1) << "4SEY-A5EC";
  }
  void lesJoursOntChacunLeurCode() {
    QFETCH(QDate, jour);
    QFETCH(QString, code);
    QCOMPARE(CodePartie::DuJour(jour).TexteLisible(), code);
  }

  // The day is the player's: the same instant is the 10th in New York and
  // already the 11th in Paris and Tokyo; the same date gives the same code
  // in every zone.
  void leJourSuitLeCalendrierDuJoueur_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("jour");
    const QDateTime soir(QDate(2026, 12, 10), QTime(23, 30), QTimeZone::utc());
    QTest::newRow("New York, le soir")
        << soir << QByteArray("America/New_York") << QDate(2026, 12, 10);
    QTest::newRow("Paris, après minuit")
        << soir << QByteArray("Europe/Paris") << QDate(2026, 12, 11);
    QTest::newRow("Tokyo, le matin") << soir << QByteArray("Asia/Tokyo") << QDate(2026, 12, 11);
    QTest::newRow("Paris, 23 h 59")
        << QDateTime(QDate(2026, 12, 10), QTime(22, 59), QTimeZone::utc())
        << QByteArray("Europe/Paris") << QDate(2026, 12, 10);
    QTest::newRow("Nouméa, 11 h plus tôt")
        << QDateTime(QDate(2026, 12, 10), QTime(13, 0), QTimeZone::utc())
        << QByteArray("Pacific/Noumea") << QDate(2026, 12, 11);
  }
  void leJourSuitLeCalendrierDuJoueur() {
    QFETCH(QDateTime, instant);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, jour);
    const QTimeZone fuseau(zone);
    QVERIFY2(fuseau.isValid(), zone.constData());
    QCOMPARE(CodePartie::Jour(instant, fuseau), jour);
    QCOMPARE(CodePartie::DuJour(CodePartie::Jour(instant, fuseau)), CodePartie::DuJour(jour));
  }

  void unCodeSeTapeCommeOnLeLit_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("code");   // empty: refused
    QTest::addColumn<QString>("erreur"); // part of the reason
    QTest::newRow("majuscules") << "K7QM3XP2"
                                << "K7QM3XP2"
                                << "";
    QTest::newRow("minuscules") << "k7qm3xp2"
                                << "K7QM3XP2"
                                << "";
    QTest::newRow("tiret") << "K7QM-3XP2"
                           << "K7QM3XP2"
                           << "";
    QTest::newRow("espaces") << "  k7qm 3xp 2 "
                             << "K7QM3XP2"
                             << "";
    QTest::newRow("points") << "K7.QM.3X.P2"
                            << "K7QM3XP2"
                            << "";
    QTest::newRow("O pour zéro, I et L pour un") << "oOoo-OOOo"
                                                 << "00000000"
                                                 << "";
    QTest::newRow("I et l") << "0Z1G8RZ5"
                            << "0Z1G8RZ5"
                            << "";
    QTest::newRow("i minuscule") << "0ZiG8RZ5"
                                 << "0Z1G8RZ5"
                                 << "";
    QTest::newRow("L minuscule") << "0ZlG8RZ5"
                                 << "0Z1G8RZ5"
                                 << "";
    QTest::newRow("vide") << ""
                          << ""
                          << "Tapez le code";
    QTest::newRow("rien que des espaces") << " - "
                                          << ""
                                          << "Tapez le code";
    QTest::newRow("trop court") << "K7QM3XP"
                                << ""
                                << "celui-ci en a 7";
    QTest::newRow("trop long") << "K7QM3XP20"
                               << ""
                               << "celui-ci en a 9";
    QTest::newRow("U") << "K7QM3XPu"
                       << ""
                       << "La lettre U ne figure dans aucun code\u00a0: était-ce un V\u00a0?";
    QTest::newRow("accent") << "K7QM3XPÉ"
                            << ""
                            << "«\u00a0É\u00a0» ne figure";
    QTest::newRow("signe") << "K7QM#XPZ"
                           << ""
                           << "«\u00a0#\u00a0»";
    // A character beyond the first plane is named whole.
    QTest::newRow("émoji") << "K7QM3XP\U0001F600"
                           << ""
                           << "«\u00a0\U0001F600\u00a0»";
    QTest::newRow("tiret insécable") << "K7QM\u20113XP2"
                                     << "K7QM3XP2"
                                     << "";
    // The text to share pasted whole, or its first line: its code is read.
    QTest::newRow("texte à partager collé")
        << "Vocadix, partie du jour du 11 décembre 2026 (PVQH-26DJ)\n55 points sur 73 possibles "
           "(75\u00a0%)\n●◐○●◐●○●●◐"
        << "PVQH26DJ"
        << "";
    QTest::newRow("première ligne collée") << "Vocadix, partie K7QM-3XP2"
                                           << "K7QM3XP2"
                                           << "";
    QTest::newRow("texte sans code") << "Vocadix, partie du jour"
                                     << ""
                                     << "«\u00a0,\u00a0»";
    QTest::newRow("code faux dans un texte") << "Vocadix, partie K7QM-3XP3"
                                             << ""
                                             << "«\u00a0,\u00a0»";
    QTest::newRow("mal recopié") << "K7QN3XPZ"
                                 << ""
                                 << "mal recopié";
    // 7 and Q are 16 apart in the alphabet, which a weighted sum modulo 32
    // would not see exchanged.
    QTest::newRow("deux voisins échangés") << "KQ7M3XP2"
                                           << ""
                                           << "mal recopié";
  }
  void unCodeSeTapeCommeOnLeLit() {
    QFETCH(QString, tape);
    QFETCH(QString, code);
    QFETCH(QString, erreur);
    QString raison;
    const std::optional<CodePartie> lu = CodePartie::Lire(tape, raison);
    if (code.isEmpty()) {
      QVERIFY(!lu);
      QVERIFY2(raison.contains(erreur), qPrintable(raison));
    } else {
      QVERIFY2(lu, qPrintable(raison));
      QCOMPARE(lu->Texte(), code);
    }
  }

  // The check character catches any one character copied wrong and any two
  // different characters exchanged, and every code reads back as itself.
  void unCaractereMalRecopieEstToujoursVu() {
    for (const quint64 valeur : {quint64(0), quint64(123456789), CodePartie::Valeurs - 1,
                                 CodePartie(quint64(0x1ab2c3d4e)).Valeur()}) {
      const QString texte = CodePartie(valeur).Texte();
      QString erreur;
      QCOMPARE(CodePartie::Lire(texte, erreur)->Valeur(), valeur);
      QCOMPARE(CodePartie::Lire(CodePartie(valeur).TexteLisible(), erreur)->Valeur(), valeur);
      for (int i = 0; i < CodePartie::Longueur; ++i) {
        for (const char c : QByteArray(CodePartie::Alphabet)) {
          if (QLatin1Char(c) == texte.at(i))
            continue;
          QString faux = texte;
          faux[i] = QLatin1Char(c);
          QVERIFY2(!CodePartie::Lire(faux, erreur), qPrintable(faux));
        }
        for (int j = i + 1; j < CodePartie::Longueur; ++j) {
          if (texte.at(i) == texte.at(j))
            continue;
          QString echange = texte;
          std::swap(echange[i], echange[j]);
          QVERIFY2(!CodePartie::Lire(echange, erreur), qPrintable(echange));
        }
      }
    }
    // Every pair of different characters, exchanged side by side at every
    // place, the check character's included.
    const QByteArray alphabet(CodePartie::Alphabet);
    for (int i = 0; i + 1 < CodePartie::Longueur; ++i)
      for (const char a : alphabet)
        for (const char b : alphabet) {
          if (a == b)
            continue;
          QString texte = CodePartie(quint64(0x2f0e1d2c3)).Texte();
          texte[i] = QLatin1Char(a);
          texte[i + 1] = QLatin1Char(b);
          QString erreur;
          QString echange = texte;
          std::swap(echange[i], echange[i + 1]);
          QVERIFY2(!(CodePartie::Lire(texte, erreur) && CodePartie::Lire(echange, erreur)),
                   qPrintable(texte + u' ' + echange));
        }
    QCOMPARE(CodePartie(quint64(123456789)).TexteEpele(), QStringLiteral("0 3 N Q, K 8 N 1"));
  }

  // What the history wrote is read back as written, the first codes'
  // check character included; nothing typed-looking is.
  void unCodeEcritSeRelit_data() {
    QTest::addColumn<QString>("ecrit");
    QTest::addColumn<QString>("code"); // empty: not one
    QTest::newRow("tel qu'écrit") << "K7QM3XP2"
                                  << "K7QM3XP2";
    QTest::newRow("premier contrôle") << "K7QM3XPZ"
                                      << "K7QM3XP2";
    QTest::newRow("contrôle faux") << "K7QM3XP6"
                                   << "";
    QTest::newRow("minuscules") << "k7qm3xp2"
                                << "";
    QTest::newRow("sosie") << "K7QM3XPO"
                           << "";
    QTest::newRow("tiret") << "K7QM-3XP2"
                           << "";
    QTest::newRow("vide") << ""
                          << "";
  }
  void unCodeEcritSeRelit() {
    QFETCH(QString, ecrit);
    QFETCH(QString, code);
    const std::optional<CodePartie> lu = CodePartie::Relire(ecrit);
    QCOMPARE(lu ? lu->Texte() : QString(), code);
  }

  // The opponent plays the same words under the same code.
  void lAdversaireSuitLeCode() {
    Banc banc;
    Duel duel(banc.partie, banc.resolveur);
    duel.DefinirNiveau(Adversaire::Niveau::Amateur);
    banc.partie.NouvellePartieDeCode(Code(QStringLiteral("K7QM3XP2")));
    QCOMPARE(duel.Graine(), Code(QStringLiteral("K7QM3XP2")).GraineAdversaire());
    banc.partie.NouvellePartieDeCode(Code(QStringLiteral("00000000")));
    QCOMPARE(duel.Graine(), Code(QStringLiteral("00000000")).GraineAdversaire());
    QVERIFY(duel.Graine() != Code(QStringLiteral("K7QM3XP2")).GraineAdversaire());
  }

  void leTexteAPartagerNeDonneAucuneLettre_data() {
    QTest::addColumn<PartieJouee>("partie");
    QTest::addColumn<QString>("texte");
    PartieJouee duJour = Jouee({7, 6, 0, 8, 5, 7, 0, 9, 6, 7}, {7, 8, 6, 8, 7, 7, 7, 9, 6, 8});
    duJour.code = QStringLiteral("PVQH26DJ");
    duJour.jour = QDate(2026, 12, 11);
    QTest::newRow("partie du jour") << duJour
                                    << "Vocadix, partie du jour du 11 décembre 2026 (PVQH-26DJ)\n"
                                       "55 points sur 73 possibles (75\u00a0%)\n"
                                       "●◐○●◐●○●●◐";
    // Played again after that day's was done: the history does not count
    // it, and the text does not hide it.
    PartieJouee rejouee = duJour;
    rejouee.rejouee = true;
    QTest::newRow("partie du jour rejouée")
        << rejouee
        << "Vocadix, partie du jour du 11 décembre 2026, rejouée (PVQH-26DJ)\n"
           "55 points sur 73 possibles (75\u00a0%)\n●◐○●◐●○●●◐";
    PartieJouee ordinaire = Jouee({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {5, 6, 5, 6, 5, 6, 5, 6, 5, 6});
    ordinaire.code = QStringLiteral("K7QM3XP2");
    ordinaire.jour = QDate(2026, 12, 1);
    ordinaire.temps = 60;
    ordinaire.jour.reset();
    QTest::newRow("partie d'un code, en 60 secondes")
        << ordinaire
        << "Vocadix, partie K7QM-3XP2\n50 points sur 55 possibles (91\u00a0%), en 60 secondes "
           "par jeu\n●◐●◐●◐●◐●◐";
    // A draw that allowed no word: nothing found, as nothing could be.
    PartieJouee vide = Jouee({0, 9, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 9, 0, 0, 0, 0, 0, 0, 0, 0});
    vide.code = QStringLiteral("00000000");
    QTest::newRow("jeux sans mot possible")
        << vide << "Vocadix, partie 0000-0000\n9 points sur 9 possibles (100\u00a0%)\n○●○○○○○○○○";
    PartieJouee premier = duJour;
    premier.jour = QDate(2027, 1, 1);
    premier.temps = 0;
    premier.meilleur.reset();
    premier.jeux.removeLast(); // a round left before its draw was done
    QTest::newRow("1er janvier, sans limite, meilleur inconnu")
        << premier
        << "Vocadix, partie du jour du 1er janvier 2027 (PVQH-26DJ)\n55 points, sans limite "
           "de temps\n●◐○●◐●○●●○";
  }
  void leTexteAPartagerNeDonneAucuneLettre() {
    QFETCH(PartieJouee, partie);
    QFETCH(QString, texte);
    QCOMPARE(Partage::Texte(partie), texte);
  }

  // For a screen reader, the signs are counted in words.
  void leTexteAPartagerSeDit() {
    PartieJouee partie = Jouee({7, 6, 0, 8, 5, 7, 0, 9, 6, 7}, {7, 8, 6, 8, 7, 7, 7, 9, 6, 8});
    partie.code = QStringLiteral("K7QM3XP2");
    QCOMPARE(Partage::TexteDit(partie),
             QStringLiteral("Vocadix, partie K7QM-3XP2. 55 points sur 73 possibles (75\u00a0%). "
                            "5 jeux au plus long mot, 3 jeux à un mot plus court, 2 jeux sans "
                            "mot."));
    partie = Jouee({0, 9, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 9, 5, 5, 5, 5, 5, 5, 5, 5});
    partie.code = QStringLiteral("K7QM3XP2");
    QVERIFY(Partage::TexteDit(partie).endsWith(
        QStringLiteral("1 jeu au plus long mot, aucun à un mot plus court, 9 jeux sans mot.")));
  }
};

QTEST_GUILESS_MAIN(TestCodePartie)
#include "TestCodePartie.moc"
