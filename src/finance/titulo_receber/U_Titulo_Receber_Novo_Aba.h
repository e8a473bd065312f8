/*
 * Lays out a tab page from the top down: the constructor places an empty button row, botao fills
 * it from left to right, and grade closes it with a stretch and gives the grid the remaining
 * height. Add the buttons before calling grade, or they end up to the right of the stretch.
 */
#pragma once

// A tab of the receivable title detail made of a row of buttons over one grid.
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"
#include "ui/SpeedButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace korva::titulo_receber {

class AbaGrade {
public:
    explicit AbaGrade(QWidget* aba) : m_aba(aba), m_v(new QVBoxLayout(aba)), m_botoes(new QHBoxLayout)
    {
        m_v->setContentsMargins(2, 2, 2, 2);
        m_v->addLayout(m_botoes);
    }

    ui::SpeedButton* botao(const char* nome, const char* texto)
    {
        // The tab is the parent of the button and the grid, so they outlive this helper, which may
        // be a local variable.
        auto* b = new ui::SpeedButton(QString::fromUtf8(texto), m_aba);
        b->setObjectName(QString::fromLatin1(nome));
        m_botoes->addWidget(b);
        return b;
    }

    ui::DBGrid* grade(const char* nome, ui::DataSource* ds, const QList<ui::DatasetModel::Column>& colunas,
                      bool somenteLeitura = true)
    {
        m_botoes->addStretch(1);
        auto* g = new ui::DBGrid(m_aba);
        g->setObjectName(QString::fromLatin1(nome));
        g->setDataSource(ds);
        g->setReadOnly(somenteLeitura);
        g->setColumns(colunas);
        m_v->addWidget(g, 1);
        return g;
    }

private:
    QWidget* m_aba;
    QVBoxLayout* m_v;
    QHBoxLayout* m_botoes;
};

} // namespace korva::titulo_receber
