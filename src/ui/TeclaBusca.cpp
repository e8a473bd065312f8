#include "ui/TeclaBusca.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace korva::ui {

namespace {

class TeclaBusca : public QObject {
public:
    TeclaBusca(QWidget* edit, QAbstractButton* botao) : QObject(edit), m_botao(botao) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3 && m_botao) {
            m_botao->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> m_botao;
};

} // namespace

void ligaTeclaBusca(QWidget* edit, QAbstractButton* botao)
{
    edit->installEventFilter(new TeclaBusca(edit, botao));
}

} // namespace korva::ui
