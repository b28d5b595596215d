// A code of a game as typed or pasted, any text: it is refused with a
// reason, or read as a code that writes back as itself, and the text it was
// read from holds, separators and look-alikes aside, just those characters,
// or holds the code as the game writes it.

#include "Exiger.h"
#include "rules/CodePartie.h"

#include <cstdint>

namespace {

bool Tape(const QString &texte, const QString &ecrit) {
  int n = 0;
  for (const QChar c : texte) {
    if (c.isSpace() || c == u'-' || c == u'.' || c.unicode() > 0x7f)
      continue;
    if (n == ecrit.size())
      return false;
    const QChar attendu = ecrit.at(n++);
    const QChar u = c.toUpper();
    if (!(u == attendu || (u == u'O' && attendu == u'0') ||
          ((u == u'I' || u == u'L') && attendu == u'1')))
      return false;
  }
  return n == ecrit.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille) {
  const QString texte =
      QString::fromUtf8(reinterpret_cast<const char *>(donnees), qsizetype(taille));
  QString erreur;
  const std::optional<CodePartie> code = CodePartie::Lire(texte, erreur);
  if (!code) {
    EXIGER(!erreur.isEmpty());
    return 0;
  }
  EXIGER(erreur.isEmpty());
  EXIGER(code->Valeur() < CodePartie::Valeurs);
  const QString ecrit = code->Texte();
  EXIGER(ecrit.size() == CodePartie::Longueur);
  for (const QChar c : ecrit)
    EXIGER(QByteArrayView(CodePartie::Alphabet).contains(char(c.unicode())));
  QString relu;
  EXIGER(CodePartie::Lire(ecrit, relu) == code);
  EXIGER(CodePartie::Lire(code->TexteLisible(), relu) == code);
  // Typed: eight characters of the text, each its own or a look-alike of
  // it. Pasted with the text it was shared in: as the game writes it.
  if (!Tape(texte, ecrit)) {
    const QString lisible = code->TexteLisible();
    EXIGER(texte.contains(lisible) || texte.contains(QString(lisible).replace(u'-', u'\u2011')));
  }
  return 0;
}
