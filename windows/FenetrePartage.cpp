#include "windows/FenetrePartage.h"

#include "windows/Annonce.h"
#include "windows/Disposition.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

FenetrePartage::FenetrePartage(const QString &texte, const QString &dit, QWidget *parent)
    : QDialog(parent), m_texte(texte) {
  setObjectName(QStringLiteral("Partage"));
  setWindowTitle(QStringLiteral("Résultat à partager"));
  setFont(Disposition::Police(9.75));

  auto *explication = new QLabel(
      QStringLiteral("Votre partie, sans aucune de ses lettres\u00a0: un rond plein pour un jeu où "
                     "vous avez trouvé le plus long mot possible, un demi-rond pour un mot plus "
                     "court, un rond vide pour aucun mot."),
      this);
  explication->setObjectName(QStringLiteral("NotePartage"));
  explication->setWordWrap(true);
  explication->setFont(Disposition::Police(8.25, false));

  // As it will read once pasted; the line of signs larger, since the
  // fonts draw them small.
  QStringList lignes = texte.split(u'\n');
  // A paragraph a line, so that it reads as lines.
  for (qsizetype i = 0; i < lignes.size(); ++i)
    lignes[i] =
        QStringLiteral("<p style=\"margin:0%1\">%2</p>")
            .arg(i > 0 && i == lignes.size() - 1 ? QStringLiteral("; font-size:22pt") : QString(),
                 lignes.at(i).toHtmlEscaped());
  m_vue = new QTextEdit(this);
  m_vue->setHtml(lignes.join(QString()));
  m_vue->setObjectName(QStringLiteral("TextePartage"));
  m_vue->setReadOnly(true);
  // Read line by line, and selected, by keyboard as well as by mouse.
  m_vue->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_vue->setAccessibleName(QStringLiteral("Texte à partager"));
  m_vue->setAccessibleDescription(dit);
  m_vue->setFont(Disposition::Police(14.25, false));
  m_vue->setTabChangesFocus(true);
  m_vue->setLineWrapMode(QTextEdit::NoWrap);
  // Tall and wide enough for its lines, without a scroll bar.
  m_vue->document()->setDocumentMargin(8);
  const QSizeF place = m_vue->document()->size();
  m_vue->setFixedSize(std::max(int(place.width()) + 8, 360), int(place.height()) + 8);
  m_vue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  m_copie = new QLabel(this);
  m_copie->setObjectName(QStringLiteral("Copie"));
  m_copie->setFont(Disposition::Police(8.25, false));
  m_annonce = new Annonce(this);

  auto *boutons = new QDialogButtonBox(this);
  QPushButton *copier = boutons->addButton(QStringLiteral("&Copier dans le presse-papiers"),
                                           QDialogButtonBox::ActionRole);
  copier->setObjectName(QStringLiteral("Copier"));
  copier->setDefault(true);
  QPushButton *fermer = boutons->addButton(QDialogButtonBox::Close);
  fermer->setText(QStringLiteral("&Fermer"));
  connect(copier, &QPushButton::clicked, this, &FenetrePartage::Copier);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *mise = new QVBoxLayout(this);
  mise->addWidget(explication);
  mise->addWidget(m_vue);
  mise->addWidget(m_copie);
  mise->addWidget(boutons);
  mise->setSizeConstraint(QLayout::SetFixedSize);
  explication->setFixedWidth(m_vue->width());
  copier->setFocus();
  // Said once the window is up, as a screen reader reads no button's
  // description on its own.
  m_annonce->Dire(dit);
}

void FenetrePartage::Copier() {
  QClipboard *presse = QGuiApplication::clipboard();
  presse->setText(m_texte);
  // A clipboard that did not take it says so, and leaves the text to be
  // copied by hand.
  const bool copie = presse->text() == m_texte;
  const QString dit =
      copie ? QStringLiteral("Copié dans le presse-papiers\u00a0: collez-le où vous voulez avec "
                             "Ctrl+V.")
            : QStringLiteral("Le presse-papiers n'a pas pris le texte\u00a0: il est "
                             "sélectionné, copiez-le avec Ctrl+C.");
  if (!copie) {
    m_vue->selectAll();
    m_vue->setFocus();
  }
  m_copie->setText(dit);
  m_annonce->Dire(dit);
}
