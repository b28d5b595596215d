#include "windows/GardeFocus.h"

#include <QFocusEvent>
#include <QWidget>

void GardeFocus::Surveiller(QWidget *controle) {
  controle->installEventFilter(this);
}

bool GardeFocus::eventFilter(QObject *objet, QEvent *evenement) {
  const QEvent::Type type = evenement->type();
  if (type != QEvent::FocusIn && type != QEvent::FocusOut)
    return false;
  auto *controle = static_cast<QWidget *>(objet);
  switch (static_cast<QFocusEvent *>(evenement)->reason()) {
  case Qt::MouseFocusReason:
  case Qt::TabFocusReason:
  case Qt::BacktabFocusReason:
  case Qt::ShortcutFocusReason:
    // The player's own move, to it or away from it.
    if (type == QEvent::FocusIn)
      m_choisi = controle;
    else if (m_choisi == controle)
      m_choisi = nullptr;
    return false;
  default:
    if (type != QEvent::FocusIn || controle == m_choisi)
      return false;
    // Nobody else hears of a focus it does not keep.
    controle->clearFocus();
    return true;
  }
}
