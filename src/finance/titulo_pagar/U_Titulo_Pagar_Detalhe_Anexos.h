#pragma once

#include "framework/C_DetailGrid5.h"
#include "framework/C_Form.h"

#include <QVariant>

namespace korva {

class Form;
namespace db {
class Dataset;
class Query;
}
namespace ui {
class DBEdit;
class DBGrid;
class DBMemo;
class DataSource;
}

// "Título Pagar Detalhe Anexos": one attachment of the payable title, on the
// detail's Q_TituloPagarAnexos. The chosen file's bytes are written after the
// row, inside the save's transaction.
class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(ui::DataSource* Anexos);

    // Full path of the file chosen in this editing; empty when none was.
    QString arquivoAnexado;

    ui::DBEdit* DBEdit1;
    ui::SpeedButton* B_Anexo;
    ui::DBMemo* DBMemo1;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AnexoClick();
    // The chosen file into ARQUIVO of the current row (the save's commit step).
    void GravaArquivo();
};
extern TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos;

// "Titulo Pagar Detalhe Anexos Nota Entrada": the attachments of an inbound
// invoice and of the payable titles that belong to it, opened by a click.
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() override;

    db::Query* Q_NotaEntradaAnexos;
    ui::DBGrid* cxGridAnexos;
    // Reads the list for the invoice; false when it has no rows.
    bool Abre(double SequencialNotaEntrada);
};

namespace titulo_pagar {

// An inbound invoice's files (kind "N", the row's key in ID_NOTA_ENTRADA_ANEXOS)
// and those of its payable titles (kind "T"), ID_ANEXO the key in its own
// table; parameter SEQUENCIAL_NOTA_ENTRADA.
QString SqlAnexosNotaEntrada();

// The style of a grid's file column (its index colunaArquivo), drawn as a link.
QVariant EstiloLinkAnexo(int column, int role, int colunaArquivo);

// A name whose type the desktop runs as a program or script.
bool ArquivoExecutavel(const QString& Nome);

// The fields of an attachment's editor, put into Tela: the file name
// (read-only; F3 presses the button beside it) and the description (at most
// 250 characters), both on Anexos.
struct CamposAnexo {
    ui::DBEdit* Arquivo;
    ui::SpeedButton* Botao;
    ui::DBMemo* Descricao;
};
CamposAnexo MontaEditorAnexo(Form& Tela, ui::DataSource* Anexos, const char* NomeArquivo, const char* NomeDescricao);
// The file dialog (filter "*.*") of an editor: a choice puts the row in
// edit with its bare name in NOME_ARQUIVO and answers the full path; a
// cancel changes nothing and answers empty.
QString EscolheArquivoAnexo(db::Dataset& Anexo);
// The chosen file's bytes into ARQUIVO of the row's attachment, on the row's
// session (inside its save): Tipo "N" an inbound invoice's, "T" a title's.
void GravaConteudoAnexo(db::Dataset& Anexo, const QString& Tipo, const QString& Caminho);

// The stored file of a title attachment ("T") or of an inbound invoice's own
// ("N") written under its bare name into the session's private folder and
// handed to the desktop; answers the copy's path. A program or script is
// refused with a warning and answers empty.
QString AbreAnexo(const QString& Tipo, double Id);

} // namespace titulo_pagar

} // namespace korva
