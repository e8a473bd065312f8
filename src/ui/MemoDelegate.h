#pragma once

#include <QFrame>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace korva::ui {

// A read-only memo column of a grid: the cell's text beside a button always
// shown at its right edge, which opens the whole text in a popup.
class MemoDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit MemoDelegate(QAbstractItemView* view);

    // The button's place in a cell.
    static QRect buttonRect(const QRect& cell);
    // The memo of the last popup opened (nullptr before any).
    QPlainTextEdit* memo() const { return m_memo; }

protected:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void abre(const QRect& cell, const QString& texto);

    QAbstractItemView* m_view;
    QPointer<QFrame> m_popup;
    QPointer<QPlainTextEdit> m_memo;
};

} // namespace korva::ui
