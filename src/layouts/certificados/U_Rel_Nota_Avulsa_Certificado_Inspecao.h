#pragma once

#include "framework/C_Print_Form.h"

#include <QString>
#include <memory>

class QLabel;
class QTimeEdit;

namespace korva {

class TNumEdit;
class TRDprint;
namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class Edit;
class Memo;
class RadioGroup;
} // namespace ui

// The document the screen prints for: the invoice (key, number, company) and
// the e-document row's company name and city, which the caller hands over.
struct DocumentoCertificado {
    double SequencialNotaSaida = 0;
    double NotaSaida = 0;
    double CodigoEmpresa = 0;
    QString NomeEmpresa; // the issuing company's legal name
    QString Cidade;      // its city, " - ", its state
};

// The parameters of the sanitary certificate or transit guide of one invoice:
// the values the forms need that the database does not hold, the page set by
// the configured layout's name, and the layout called by that name.
class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(const DocumentoCertificado& Documento, QWidget* parent = nullptr);
    ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;

    ui::RadioGroup* rgTipoDocumento;
    ui::Edit* edSerie;
    ui::Edit* edGrau1;
    ui::Edit* edGrau2;
    TNumEdit* edVias;
    QTimeEdit* AdrockDateTimeEdit3;
    ui::Edit* edNumeroLacre;
    ui::Edit* edtEstabelecimentoOrigem;
    ui::Edit* edMeioTransporte;
    ui::Edit* edPlaca;
    ui::Memo* Memo1;
    ui::Edit* EdtSif;
    QLabel* LblSIF;

    db::Query* Q_Relatorio;
    db::Query* Q_RelatorioCavuro;
    db::Query* Q_Verifica_Imprime_Dados;
    db::Query* Q_Parametro_Impressao;
    std::unique_ptr<TRDprint> RDprint1;

    // Kept for the layouts and the totals blocks.
    QString Consignatario_Ini;
    QString Consignatario_Fim;
    QString Destino_Ini;
    QString Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
    double Total_Quantidade = 0;
    double Total_Peso = 0;
    int layout_comestivel = 0;

    const DocumentoCertificado& Documento() const { return m_documento; }

    void FormShow(QObject* Sender) override;
    // Both buttons: the preview button previews, the print button prints.
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;

    // Decides once whether several consignees and destinations are printed,
    // from the report's current row.
    void VerificaDiversos();
    // The same over any report dataset.
    void VerificaDiversosEm(db::Dataset& Relatorio);
    static QString RemoveChar(const QString& Line);
    // The kind of the invoice's products (1 edible); no product row shows
    // the message and stops.
    int VerificaProdutoComestivelNaoComestivel();

    // The foot blocks of some client forms.
    void ImprimeTotaisCertificadoSanitario();
    void ImprimeTotaisCertificadoSanitarioVirQuaso();
    void ImprimeTotaisGuiaTransitoCavuro();
    void ImprimeTotaisGuiaTransitoCavuroPerumbaleta();
    void ImprimeTotaisGuiaTransitoVirQuaso();
    void ImprimeTotaisGuiaTransitoMurtazela();

    // Company-data mode of the blocks and layouts.
    bool ImprimeDadosEmpresa();

private:
    void ImprimeGuiaTransito();
    void ImprimeCertificadoInspecao();
    void AplicaGeometria(bool Guia, const QString& Nome);

    DocumentoCertificado m_documento;
};

extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;

namespace certificado_sql {
// The report of the invoice (:NOTA_SAIDA its key); comProdutoSif: the
// alternative text, grouped by product code and inspection number as well,
// without the issue date.
QString Relatorio(bool comProdutoSif);
} // namespace certificado_sql

} // namespace korva
