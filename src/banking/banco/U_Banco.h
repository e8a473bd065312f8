#pragma once

#include "framework/C_EntryGrid2.h"

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBGrid;
class DataSource;
}

// The bank register: one row per bank code with its electronic-payment,
// cheque, bar-code, statement and product settings, edited in TF_Banco_Detalhe.
class TF_Banco : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco(QWidget* parent = nullptr);
    ~TF_Banco() override;

    db::Query* Q_Banco;
    ui::DataSource* DS_Banco;
    ui::DBGrid* DBGrid1;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;

private:
    void Q_BancoAfterInsert();
    void Q_BancoBeforePost();
};
extern TF_Banco* F_Banco;

// The columns of KORVA_FIN.BANCO the register writes, in the order of its statements.
const QStringList& ColunasBancoGravadas();

} // namespace korva
