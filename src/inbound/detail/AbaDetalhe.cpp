// What the detail's line tabs share: the header saved first, their buttons
// and their grids' popup menus.
#include "inbound/detail/AbaDetalhe.h"

#include "db/Query.h"
#include "framework/FormKeyboard.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeySequence>
#include <QMenu>

namespace korva::nota_entrada {

void GravaCabecalhoAntes(TF_Nota_Entrada_Detalhe_Novo& Detalhe, bool Sempre)
{
    db::Query& n = *Detalhe.Lista->Q_Nota_Entrada;
    // A lambda because the state is asked twice, before and after Grava, which can change it.
    const auto editando = [&n] {
        return n.state() == db::DatasetState::Edit || n.state() == db::DatasetState::Insert;
    };
    if (!editando()) {
        // Without Sempre, a header that is not being edited is left untouched: neither saved nor
        // put into edit.
        if (!Sempre)
            return;
        n.edit();
    }
    Detalhe.Grava();
    // Returns to edit only if the save left that state, so an edit still in progress isn't started
    // again.
    if (!editando())
        n.edit();
}

ui::SpeedButton* BotaoDaAba(QWidget* Painel, const char* Nome, const char* Texto, const char* Dica)
{
    auto* b = new ui::SpeedButton(QString::fromUtf8(Texto), Painel);
    b->setObjectName(QLatin1String(Nome));
    b->setToolTip(QString::fromUtf8(Dica ? Dica : Texto));
    return b;
}

QHBoxLayout* GradeComBotoes(QWidget* Pai, QWidget* Grade, std::initializer_list<const char*> Nomes,
                            std::initializer_list<ui::SpeedButton**> Botoes)
{
    static const char* const textos[] = {"Adiciona registro ", "Modifica registro ", "Exclui registro "};
    auto* linha = new QHBoxLayout;
    linha->addWidget(Grade, 1);
    auto* coluna = new QVBoxLayout;
    auto botao = Botoes.begin();
    int i = 0;
    for (const char* nome : Nomes) {
        // Captions repeat in threes, so a fourth name would get "Adiciona registro " again.
        ui::SpeedButton* b = BotaoDaAba(Pai, nome, textos[i++ % 3]);
        coluna->addWidget(b);
        // Botoes may be shorter than Nomes: the extra buttons are still created and laid out, just
        // not handed back. Each entry given must point to a real variable, as it is written
        // through.
        if (botao != Botoes.end())
            **botao++ = b;
    }
    coluna->addStretch(1);
    linha->addLayout(coluna);
    return linha;
}

QMenu* MenuDaGrade(ui::DBGrid* Grade, std::initializer_list<ItemMenu> Itens, std::initializer_list<QAction**> Acoes)
{
    auto* menu = new QMenu(Grade);
    auto acao = Acoes.begin();
    for (const ItemMenu& item : Itens) {
        QAction* a = menu->addAction(QString::fromUtf8(item.texto));
        a->setObjectName(QLatin1String(item.nome));
        a->setShortcut(QKeySequence(item.atalho));
        // As with the buttons, items beyond the end of Acoes still enter the menu.
        if (acao != Acoes.end())
            **acao++ = a;
    }
    FormKeyboard::setPopupMenu(Grade, menu);
    // Qt emits customContextMenuRequested only under this policy.
    Grade->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, so it is the viewport that maps it to the
    // screen. The menu is the connection's context and the grid's child, so the connection ends
    // with either.
    QObject::connect(Grade, &QWidget::customContextMenuRequested, menu,
                     [Grade, menu](const QPoint& p) { menu->popup(Grade->viewport()->mapToGlobal(p)); });
    return menu;
}

} // namespace korva::nota_entrada
