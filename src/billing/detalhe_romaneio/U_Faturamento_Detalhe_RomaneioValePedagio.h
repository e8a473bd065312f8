#pragma once

#include "framework/C_DetailGrid5.h"

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBEdit;
class DBLookupComboBox;
class DataSource;
} // namespace ui

// "Detalhes CT-e Vale Pedagio": one toll voucher of a load list. Its main
// table is the closing screen's Q_CteValePedagio.
class TF_Faturamento_Detalhe_RomaneioValePedagio : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_RomaneioValePedagio(ui::DataSource* fonte, QWidget* parent = nullptr);
    ~TF_Faturamento_Detalhe_RomaneioValePedagio() override;

    db::Query *Q_TipoValePedagio, *Q_CombinacaoVeicular;
    ui::DBEdit *edtFornecedorCNPJ, *edtNumComprovante, *edtResponsavelCNPJ, *edtValor;
    ui::DBLookupComboBox *cmbTipo, *cmbCombinacao;

    void FormShow(QObject* Sender) override;
};
extern TF_Faturamento_Detalhe_RomaneioValePedagio* F_Faturamento_Detalhe_RomaneioValePedagio;

} // namespace korva
