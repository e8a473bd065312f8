#pragma once

#include "framework/C_Print_Form5.h"

#include <QDate>
#include <QString>

#include <functional>

class QDateEdit;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class Memo;
class RadioGroup;
}
class TF_eDocImpressaoBoleto;

// The boleto of one open receivable title: viewed, printed or e-mailed with
// a base date, a justification and the value it carries; by the boleto
// service, or by the web service for accounts of remittance type "PM"/"PA".
class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;

    QDateEdit* edtDataBase;
    ui::Memo* mmJustificativa;
    ui::RadioGroup* rdgValorDocumento;

    db::Query* qryParametrosFinanceiro;
    db::Query* Q_Obs_Banco;
    db::Query* Q_SolicitaPlugBoleto;
    db::Query* Q_ParametrosPlugBoleto;
    QString FSQLPlugBoleto;
    // The caller's list of the title's stored boletos (the title detail's),
    // reopened once the web service stored one; nothing when unset.
    std::function<void()> ReabreBoletosTitulo;

    void setSequencialTitulo(double vSequencialTitulo);
    void habilitaOpcaoValorDocumento(bool habilitar);
    bool getNovoBoletoGerado() const { return NovoBoletoGerado; }

    void FormShow(QObject* Sender) override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;
    void B_EnviaClick(QObject* Sender);
    void rdgValorDocumentoClick();

    // An empty base date.
    bool dataBaseVazia() const;
    QDate dataBase() const;
    void setDataBase(const QDate& d);

private:
    void visualizaOuImprime(bool visualizar);
    void ValidaDataBase();
    QString TipoRemessaTitulo();
    QDate vencimentoOriginal();
    void ReabreConsultasPlugBoleto();
    void RestauraSQLPlugBoleto();
    void GeraNossoNumeroTitulo(qint64 Titulo);

    bool NovoBoletoGerado = false;
    double SequencialTitulo = 0;
    TF_eDocImpressaoBoleto* m_boleto;
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto;

namespace boleto_sql {
// The web service's title row of the dialog's title (:TITULO_RECEBER, with
// :DATA_BASE and :OPCAO_VALOR).
QString ParametrosPlugBoleto();
}

} // namespace korva
