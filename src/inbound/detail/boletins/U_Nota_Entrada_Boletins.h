#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace korva {

namespace db {
class Query;
} // namespace db
namespace ui {
class DBRadioGroup;
class DBTableView;
class DataSource;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

// The return bulletins of the customer that a return invoice takes
// ("Boletim Ocorrência"): their products value, customer and emission date
// go to the header, and the financial rule of the return ("Regra
// Financeira"), a refund whenever a bulletin's order was paid by card.
class TF_Nota_Entrada_Boletins : public QObject {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Boletins(TF_Nota_Entrada_Detalhe_Novo& detalhe);

    db::Query* Q_BO;
    ui::DataSource* DS_BO;
    ui::DBTableView* view_BoletimOcorrencia;
    ui::DBRadioGroup* cxDB_RegraFinanceira;

    // The free bulletins of the header's customer and of the customers whose
    // head office it is (:EMPRESA, :CLIENTE, :CGC).
    static QString SqlBoletinsLivres();

    void abre();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void PreencherDados(double BO, bool Adiciona);
    bool PossuiBOPedidoCartao(double sequencial_nota_entrada);
    // Closing with bulletins and the rule's group shown needs a rule.
    void VerificaRegraFinanceira();
    // The rule: editable, or a refund and locked for a card-paid order.
    void ajustaRegra();

private:
    void DBEdit7Enter();
    void DBEdit9Enter();
    void travaData(QWidget* edicao, const char* nome);
    void DBDateEdit1Exit();
    // Refuses a bulletin that another live invoice holds.
    void PesquisaBO(double BO);
    // Takes the bulletin in one transaction, its row locked: what another
    // workstation took meanwhile is refused as PesquisaBO refuses.
    void liga(double BO);
    void desliga(double BO, bool soDestaNota);
    void totais();
    QVariant chaveNota() const;
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};

} // namespace korva
