/*
 * Keeps one label of the last revealed round's longest words in step with the game and the recap
 * layout. Montrer runs again on every result change and every column layout change. It shows the
 * band only when a round is revealed and the recap has no longest-words column, and emits Visible
 * only when that changes. Each word is a link, and following one emits MotChoisi.
 */
#include "windows/BandeDerniers.h"

#include "rules/MotsJoues.h"
#include "rules/Partie.h"
#include "windows/ColonnesRecap.h"
#include "windows/Disposition.h"
#include "windows/GardeFocus.h"

#include <QLabel>

BandeDerniers::BandeDerniers(QWidget &surface, const Partie &partie, const ColonnesRecap &colonnes,
                             Revelation::Graphie graphie)
    : QObject(&surface), m_partie(partie), m_colonnes(colonnes), m_graphie(std::move(graphie)) {
  DerniersMots =
      Disposition::Etiquette(&surface, QStringLiteral("DerniersMots"), 6360, 7620, 5535, 330);
  DerniersMots->setFont(Disposition::Police(9.75));
  DerniersMots->setTextFormat(Qt::RichText);
  DerniersMots->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  DerniersMots->setFocusPolicy(Qt::TabFocus);
  DerniersMots->hide();
  // Return follows its link: the focus comes to it by the player's own move only.
  (new GardeFocus(this))->Surveiller(DerniersMots);
  connect(DerniersMots, &QLabel::linkActivated, this, &BandeDerniers::MotChoisi);
  connect(&partie, &Partie::ResultatChange, this, &BandeDerniers::Montrer);
  connect(&colonnes, &ColonnesRecap::Changee, this, &BandeDerniers::Montrer);
}

void BandeDerniers::Montrer() {
  const int dernier = MotsJoues::DernierRevele(m_partie.Modele());
  const bool visible = dernier >= 0 && !m_colonnes.Actuelle().meilleurs;
  if (visible) {
    const Manche::Resultat &resultat = m_partie.Modele().ResultatJeu(dernier);
    const QFontMetrics mesure = DerniersMots->fontMetrics();
    const int place = DerniersMots->contentsRect().width();
    // texte holds the plain text as it will appear, used only to measure width; html holds the
    // same words, escaped, with each word wrapped in a link.
    QString texte = QStringLiteral("Jeu %1, les plus longs : ").arg(dernier + 1);
    QString html = texte.toHtmlEscaped();
    if (resultat.plusLongs->isEmpty()) {
      html += QStringLiteral("aucun mot");
    } else {
      const QStringList mots = Revelation::Montres(*resultat.plusLongs, resultat.mot);
      for (qsizetype i = 0; i < mots.size(); ++i) {
        const QString ecrit = Revelation::Ecrire(m_graphie, mots.at(i));
        const QString suite = (i ? QStringLiteral(", ") : QString()) + ecrit;
        // The first word is always taken. A later word is taken only if the text, that word and a
        // trailing ", …" all fit, so the ellipsis always has room once words are dropped.
        if (i && mesure.horizontalAdvance(texte + suite + QStringLiteral(", …")) > place) {
          html += QStringLiteral(", …");
          break;
        }
        texte += suite;
        html += (i ? QStringLiteral(", ") : QString()) +
                QStringLiteral("<a href=\"%1\">%2</a>").arg(mots.at(i), ecrit.toHtmlEscaped());
      }
    }
    if (DerniersMots->text() != html)
      DerniersMots->setText(html);
    // The accessible description carries the complete list even when the visible band was cut.
    Disposition::Decrire(
        DerniersMots, Revelation::TexteComplet(*resultat.plusLongs, resultat.mot, m_graphie) +
                          QStringLiteral("\nUn clic sur un mot, ou Ctrl+D, ouvre sa définition."));
  }
  // isHidden() equal to visible means the state must flip, so Visible is emitted once for each
  // real change.
  if (DerniersMots->isHidden() == visible) {
    DerniersMots->setVisible(visible);
    Q_EMIT Visible(visible);
  }
}
