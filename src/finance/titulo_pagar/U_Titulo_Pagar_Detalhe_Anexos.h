#pragma once

#include "framework/C_DetailGrid5.h"
#include "framework/C_Form.h"

namespace korva {

namespace db {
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

// A name whose type the desktop runs as a program or script.
bool ArquivoExecutavel(const QString& Nome);

// The stored file of a title attachment ("T") or of an inbound invoice's own
// ("N") written under its bare name into the session's private folder and
// handed to the desktop; answers the copy's path. A program or script is
// refused with a warning and answers empty.
QString AbreAnexo(const QString& Tipo, double Id);

} // namespace titulo_pagar

} // namespace korva
