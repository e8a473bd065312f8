#pragma once

#include "framework/C_Form.h"

#include <QString>
#include <memory>

namespace korva {

class TRDprint;
namespace db {
class Query;
}
namespace print {
class PageReport;
}

// The list of the invoiced documents of the current load list and the data
// container of the outbound layouts: they read its queries and public fields
// and print through its text printers.
class TF_Nota_Faturada : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada(QWidget* parent = nullptr);
    ~TF_Nota_Faturada() override;

    // ---- public fields ----
    bool Permite_Cancelar = false;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    int novo_registro = 0;
    QString sql_impressao;
    QString clausula_in;
    QString extenso, texto1, texto2, texto3;
    QString sql_impressao_duplicata;
    double numero_nota_inicial = 0;
    double controla_formulario = 0;
    double v_numero_aux = 0;
    QString v_aux;
    QString forma_faturamento;
    double numero_nota = 0;
    bool VerificouCondEspeciais = false;
    QString CondEspeciais;

    // ---- print data sets ----
    db::Query* Q_Imprime_Nota;
    db::Query* Q_Item_Nota;
    db::Query* Q_Item_Nota_MetodoC;
    db::Query* Q_Item_Nota_Frig;
    db::Query* Q_Observacao;
    db::Query* Q_Observacao_MetodoC;
    db::Query* Q_ObservacaoMarchant;
    db::Query* Q_Parametros;
    db::Query* Q_VerificaMarchant;
    db::Query* Q_VerificaDistribuicao;
    db::Query* Q_Frete;
    db::Query* Q_PesoNota;
    db::Query* Q_Atualiza_Nota;
    db::Query* Q_Item_Nota_TeboRuvi;
    db::Query* Q_Item_Nota_Geral;
    db::Query* Q_Item_Nota_Tolvereda;
    db::Query* Q_Item_Pedido;
    db::Query* Q_Nota_Farinha;
    db::Query* Q_Obs_Paqui;
    db::Query* Q_Fatura;
    db::Query* Q_TituloNota;
    db::Query* Q_Titulo_Observacao;
    db::Query* Q_Resumo;
    db::Query* Q_PesquisaEmpresa;
    db::Query* Q_VerificaPauta;
    db::Query* Q_VerificaReducao;
    db::Query* Q_Impressao_Duplicata;
    db::Query* Q_Impressao_Duplicata_MetodoC;
    db::Query* Q_Impressao_Duplicata_Paquimbeira;
    db::Query* Q_DuplicataSemTitulo;
    db::Query* Q_Duplicata_Marchant;
    db::Query* Q_Atualiza_NotaC;
    db::Query* Q_Atualiza_Titulo;

    // ---- text printers, as designed ----
    std::unique_ptr<TRDprint> RDprint, RDprint1, RDprint2, RDprint3, RDprint4, RDPrintDup;

    // Rec right-aligned in quant characters; a longer text whole.
    static QString RetRec(const QString& Rec, int quant);

    // ---- printing the selected invoices ----
    void b_imprime_notaClick();
    db::Query* Q_Doc = nullptr;
    db::Query* Q_Item = nullptr;
    db::Query* Q_Tit = nullptr;
    db::Query* Q_ConferePedido = nullptr;
    db::Query* Q_ConfereTitulo = nullptr;
    // The on-screen report of the documents without fiscal validity.
    print::PageReport* ppReport_Doc = nullptr;
    void ppReport_DocBeforePrint();
    // Marks the reported documents printed.
    void ppReport_DocAfterPrint();
    // Shows ppReport_Doc in the preview and marks what it generated.
    void MostraDocumentos();

private:
    void criaImpressao();
    struct RelatorioDocumentos;
    std::shared_ptr<RelatorioDocumentos> m_relatorioDoc;
};
extern TF_Nota_Faturada* F_Nota_Faturada;

} // namespace korva
