#include "rules/CodePartie.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// What each use of a code mixes into its seed, so that the draws, the
// opponent and the days never share one. These values, the mixing and the
// alphabet are what a code means: changing any of them changes every game.
constexpr quint64 SelTirage = 0x566f636164697831; // "Vocadix1"
constexpr quint64 SelAdversaire = 0x4164766572736169;
constexpr quint64 SelJour = 0x4a6f75726e656531;

// SplitMix64's step and finaliser.
constexpr quint64 Or = 0x9e3779b97f4a7c15;
quint64 Melanger(quint64 z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

constexpr int ChiffresValeur = CodePartie::Longueur - 1;

// The product of two characters in GF(32), the field of polynomials over
// GF(2) modulo x^5 + x^2 + 1.
int Produit(int a, int b) {
  int produit = 0;
  for (; b; b >>= 1) {
    if (b & 1)
      produit ^= a;
    a <<= 1;
    if (a & 32)
      a ^= 0b100101;
  }
  return produit;
}

// The check character: the sum in GF(32) of the characters weighted by
// x, x^2, ... x^7, which are all different and differ from the check's own
// weight 1. So any one character changed changes it, and so does any two
// different characters exchanged, wherever they stand.
int Controle(const int (&chiffres)[ChiffresValeur]) {
  int somme = 0, poids = 1;
  for (const int chiffre : chiffres) {
    poids = Produit(poids, 2);
    somme ^= Produit(poids, chiffre);
  }
  return somme;
}

// The check the first codes had: a sum weighted 1, 3, ... 13 modulo 32. It
// missed two characters 16 apart exchanged; the history still reads the
// codes written with it.
int ControleAncien(const int (&chiffres)[ChiffresValeur]) {
  int somme = 0;
  for (int i = 0; i < ChiffresValeur; ++i)
    somme += (2 * i + 1) * chiffres[i];
  return somme % 32;
}

// The value of a character as written, -1 for one that is in no code.
int ValeurEcrite(char32_t c) {
  if (c == 0 || c > 0x7f)
    return -1;
  const char *trouve = std::char_traits<char>::find(CodePartie::Alphabet, 32, char(c));
  return trouve ? int(trouve - CodePartie::Alphabet) : -1;
}

// The value of a character typed, -1 for one that is in no code.
int ValeurDe(char32_t c) {
  const char32_t u = QChar::toUpper(c);
  if (u == U'O')
    return 0;
  if (u == U'I' || u == U'L')
    return 1;
  return ValeurEcrite(u);
}

bool Separateur(char32_t c) {
  return QChar::isSpace(c) || c == U'-' || c == U'.' || c == U'\u2010' || c == U'\u2011' ||
         c == U'\u2013' || c == U'\u2212';
}

// The value of the first seven characters, which must be values.
quint64 Nombre(const int (&chiffres)[ChiffresValeur]) {
  quint64 valeur = 0;
  for (const int chiffre : chiffres)
    valeur = valeur * 32 + quint64(chiffre);
  return valeur;
}

// A code read strictly: only its characters, separators and look-alikes.
std::optional<CodePartie> LireCode(const QString &texte, QString &erreur) {
  QList<char32_t> caracteres;
  for (const char32_t c : texte.toUcs4())
    if (!Separateur(c))
      caracteres << c;
  if (caracteres.isEmpty()) {
    erreur = QStringLiteral("Tapez le code de la partie\u00a0: huit chiffres ou lettres, comme "
                            "K7QM-3XP2.");
    return std::nullopt;
  }
  for (const char32_t c : std::as_const(caracteres))
    if (ValeurDe(c) < 0) {
      erreur = QChar::toUpper(c) == U'U'
                   ? QStringLiteral("La lettre U ne figure dans aucun code\u00a0: était-ce un "
                                    "V\u00a0?")
                   : QStringLiteral("«\u00a0%1\u00a0» ne figure dans aucun code\u00a0: un code "
                                    "n'a que des chiffres et des lettres, sans accents.")
                         .arg(QString::fromUcs4(&c, 1));
      return std::nullopt;
    }
  if (caracteres.size() != CodePartie::Longueur) {
    erreur =
        QStringLiteral("Un code a huit caractères\u00a0; celui-ci en a %1.").arg(caracteres.size());
    return std::nullopt;
  }
  int chiffres[ChiffresValeur];
  for (int i = 0; i < ChiffresValeur; ++i)
    chiffres[i] = ValeurDe(caracteres.at(i));
  if (ValeurDe(caracteres.at(ChiffresValeur)) != Controle(chiffres)) {
    erreur = QStringLiteral("Ce code n'existe pas\u00a0: un caractère a dû être mal recopié.");
    return std::nullopt;
  }
  return CodePartie(Nombre(chiffres));
}

// A code as the game writes it, "K7QM-3XP2", inside a longer text: the
// text to share, pasted whole.
std::optional<CodePartie> CodeDans(const QString &texte) {
  static const QRegularExpression forme(
      QStringLiteral("(?<![0-9A-Za-z])[0-9A-HJKMNP-TV-Z]{4}[-\u2011][0-9A-HJKMNP-TV-Z]{4}"
                     "(?![0-9A-Za-z])"));
  for (QRegularExpressionMatchIterator i = forme.globalMatch(texte); i.hasNext();) {
    QString erreur;
    if (std::optional<CodePartie> code = LireCode(i.next().captured(), erreur))
      return code;
  }
  return std::nullopt;
}

} // namespace

double FluxTirage::Suivant() {
  m_etat += Or;
  return std::ldexp(double(Melanger(m_etat) >> 11), -53);
}

std::optional<CodePartie> CodePartie::Lire(const QString &texte, QString &erreur) {
  std::optional<CodePartie> code = LireCode(texte, erreur);
  if (!code)
    if ((code = CodeDans(texte)))
      erreur.clear();
  return code;
}

std::optional<CodePartie> CodePartie::Relire(const QString &ecrit) {
  if (ecrit.size() != Longueur)
    return std::nullopt;
  int chiffres[ChiffresValeur];
  for (int i = 0; i < ChiffresValeur; ++i)
    if ((chiffres[i] = ValeurEcrite(ecrit.at(i).unicode())) < 0)
      return std::nullopt;
  const int controle = ValeurEcrite(ecrit.at(ChiffresValeur).unicode());
  if (controle != Controle(chiffres) && controle != ControleAncien(chiffres))
    return std::nullopt;
  return CodePartie(Nombre(chiffres));
}

CodePartie CodePartie::AuHasard(const std::function<double()> &aleatoire) {
  quint64 valeur = 0;
  for (int i = 0; i < ChiffresValeur; ++i)
    valeur = valeur * 32 + quint64(std::clamp(int(std::floor(aleatoire() * 32)), 0, 31));
  return CodePartie(valeur);
}

CodePartie CodePartie::DuJour(const QDate &jour) {
  return CodePartie(Melanger(SelJour ^ quint64(jour.toJulianDay())));
}

QDate CodePartie::Jour(const QDateTime &instant) {
  return instant.toLocalTime().date();
}

QDate CodePartie::Jour(const QDateTime &instant, const QTimeZone &zone) {
  return zone.isValid() ? instant.toTimeZone(zone).date() : Jour(instant);
}

QString CodePartie::Texte() const {
  int chiffres[ChiffresValeur];
  quint64 reste = m_valeur;
  for (int i = ChiffresValeur - 1; i >= 0; --i) {
    chiffres[i] = int(reste % 32);
    reste /= 32;
  }
  QString texte;
  for (const int chiffre : chiffres)
    texte += QLatin1Char(Alphabet[chiffre]);
  return texte + QLatin1Char(Alphabet[Controle(chiffres)]);
}

QString CodePartie::TexteLisible() const {
  const QString texte = Texte();
  return texte.left(4) + u'-' + texte.mid(4);
}

QString CodePartie::TexteEpele() const {
  const QString texte = Texte();
  QString epele;
  for (int i = 0; i < texte.size(); ++i) {
    if (i > 0)
      epele += i == 4 ? QStringLiteral(", ") : QStringLiteral(" ");
    epele += texte.at(i);
  }
  return epele;
}

FluxTirage CodePartie::Flux(int jeu, Tirage::Sorte sorte) const {
  const quint64 graine =
      m_valeur << 8 | quint64(jeu) << 1 | quint64(sorte == Tirage::Sorte::Voyelle ? 1 : 0);
  return FluxTirage(Melanger(SelTirage ^ graine));
}

quint64 CodePartie::GraineAdversaire() const {
  return Melanger(SelAdversaire ^ m_valeur);
}
