#pragma once

#include "framework/C_DetailGrid2.h"

#include <QWidget>

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBDateEdit;
class DBEdit;
class DBRadioGroup;
}

// The receivable titles browse form. For now it holds what the invoice
// detail form uses: the title being added or changed and its tie to the
// invoice; the browse itself comes with accounts receivable.
class TF_Titulo_Receber_Novo : public QWidget {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo(QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo() override;

    // False when the title belongs to an invoice.
    bool avulsa = true;
    // The invoice whose titles are edited, on its current row, handed by the
    // invoice form that opens this one; without it no title of origin "F"
    // can be added.
    db::Query* NotaOrigem = nullptr;
    db::Query* Q_Empresa;
    db::Query* Q_Titulo_Receber;
    ui::DataSource* DS_Titulo_Receber;
    db::Query* MainTable;

    void Q_Titulo_ReceberAfterPost();
    void Q_Titulo_ReceberBeforePost();

private:
    void Q_Titulo_ReceberAfterInsert();
};
extern TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo;

// The title detail edit form: edits and saves the current title of
// F_Titulo_Receber_Novo.
class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe(QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    // The title's origin.
    ui::DBRadioGroup* AdrockDBRadioGroup1;
    ui::DBEdit *DBEditNumero, *DBEditValor;
    ui::DBDateEdit *DBEditEmissao, *DBEditVencimento;

    void FormShow(QObject* Sender) override;
};
extern TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe;

} // namespace korva
