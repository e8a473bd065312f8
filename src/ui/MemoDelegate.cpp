/*
 * Draws a grid cell as its text plus a "..." button, and opens the whole text in a popup when that
 * button is clicked. Painting and mouse handling both take the button's place from buttonRect, so
 * the spot that reacts is the spot drawn. A hit in editorEvent passes the display text to abre,
 * which builds one popup on first use and refills it afterwards.
 */
#include "ui/MemoDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace korva::ui {

namespace {
const int kLarguraBotao = 18;
} // namespace

MemoDelegate::MemoDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_view(view) {}

QRect MemoDelegate::buttonRect(const QRect& cell)
{
    // QRect::right() is the last pixel inside, hence the + 1: a cell covering 0 to 99 gets its
    // button at 82 to 99, and paint ends the text at 81.
    return QRect(cell.right() - kLarguraBotao + 1, cell.top(), kLarguraBotao, cell.height());
}

void MemoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem texto(option);
    texto.rect.setRight(option.rect.right() - kLarguraBotao);
    QStyledItemDelegate::paint(painter, texto, index);
    QStyleOptionButton botao;
    botao.rect = buttonRect(option.rect);
    botao.text = QStringLiteral("...");
    botao.state = QStyle::State_Enabled | QStyle::State_Raised;
    const QStyle* estilo = option.widget ? option.widget->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_PushButton, &botao, painter, option.widget);
}

bool MemoDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::LeftButton && buttonRect(option.rect).contains(m->position().toPoint())) {
            abre(option.rect, index.data(Qt::DisplayRole).toString());
            // The release counts as handled, so the base delegate does not see it.
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void MemoDelegate::abre(const QRect& cell, const QString& texto)
{
    // The QPointer turns null if the popup is destroyed, in which case it is built again.
    if (!m_popup) {
        m_popup = new QFrame(m_view, Qt::Popup);
        m_popup->setObjectName(QStringLiteral("MemoPopup"));
        m_popup->setFrameShape(QFrame::Box);
        auto* v = new QVBoxLayout(m_popup);
        v->setContentsMargins(1, 1, 1, 1);
        m_memo = new QPlainTextEdit(m_popup);
        m_memo->setObjectName(QStringLiteral("Memo"));
        m_memo->setReadOnly(true);
        v->addWidget(m_memo);
    }
    // The lines as the system's texts break them (CR LF or CR alone).
    m_memo->setPlainText(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
    m_popup->resize(qMax(cell.width(), 300), 140);
    // The cell is in viewport coordinates, while a Qt::Popup window is placed in screen
    // coordinates.
    m_popup->move(m_view->viewport()->mapToGlobal(cell.bottomLeft()));
    m_popup->show();
}

} // namespace korva::ui
