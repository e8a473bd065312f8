#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QAction;
class QMenu;
class QWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class DBCheckBox;
class DBLookupComboBox;
class DBTableView;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Documentos_Novo;
class TF_Nota_Entrada_Detalhe_Novo;

enum class TTipo_Nota { tn_Entrada, tn_Saida };

// The detail's "Documentos Relacionados": the documents the invoice refers
// to (KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS), all of the header's kind, each
// typed on the referenced-documents screen and checked here before it is
// stored; with manual apportionment the invoice's value spread over them.
// Also the origin invoice of a complementary invoice ("NF Origem").
class TF_Nota_Entrada_Documentos : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_Documentos(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba);
    ~TF_Nota_Entrada_Documentos() override;

    db::Query* q_DocumentosRelacionados;
    ui::DataSource* ds_DocumentosRelacionados;
    db::Query* Q_TipoDocRelacionados;
    ui::DataSource* DS_TipoDocRelacionados;
    ui::DBLookupComboBox* dbcomboTipo;
    ui::DBCheckBox* checkRateioManual;
    ui::DBTableView* view_DocRelacionados;
    ui::SpeedButton* b_addDocumentosRelacionados;
    ui::SpeedButton* B_modificaRef;
    ui::SpeedButton* b_delDocumentosRelacionados;
    QMenu* PopupMenuDoc;
    QAction* AdicionaDoc;
    QAction* ModificaDoc;
    QAction* ExcluiDoc;
    ui::SpeedButton* b_NF_Origem;
    // The quick entry of related documents.
    TF_Nota_Entrada_Detalhe_Documentos_Novo* Rapida;

    void reabre();
    // The kind's controls: manual apportionment only for "NE", the freight
    // and date columns by the kind; both locked once the invoice has rows.
    void dbcomboTipoCloseUp();
    void checkRateioManualClick();
    void abaAtivada();
    void ativaDesativaTela(bool Ativa);
    void b_addDocumentosRelacionadosClick();
    void B_modificaRefClick();
    void b_delDocumentosRelacionadosClick();
    void b_NF_OrigemClick();

    double sequencial_nota(TTipo_Nota tipo_nota);
    bool verificaNotaRelacionada(const QVariant& nota_relacionada);
    bool verificaRomaneioRelacionado(const QVariant& nota_relacionada, const QVariant& romaneio);
    double retornaValorPendenteRel();
    void validaValorRateioDocRel();

private:
    void q_DocumentosRelacionadosAfterOpen(db::Dataset& d);
    void q_DocumentosRelacionadosAfterInsert(db::Dataset& d);
    void q_DocumentosRelacionadosBeforePost(db::Dataset& d);
    void insereNotasRomaneio(db::Dataset& d, double romaneio);
    void verificaProdutor(db::Dataset& d);
    void gravaCabecalho();
    void controlesDoTipo();
    QString tipo() const;
    QVariant nota() const;
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};

} // namespace korva
