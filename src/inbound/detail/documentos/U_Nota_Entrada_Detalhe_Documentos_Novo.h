#pragma once

#include "framework/C_Form5.h"

#include <QString>
#include <QVariant>

#include <functional>

class QLabel;
class QTabWidget;

namespace korva {

namespace ui {
class Edit;
class SpeedButton;
} // namespace ui

// "Detalhes Documentos Relacionados", the quick entry: the invoices an
// inbound invoice is related to, another inbound invoice, one outbound
// invoice or every outbound invoice of a load list, each written at once as
// a row of KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS.
class TF_Nota_Entrada_Detalhe_Documentos_Novo : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Documentos_Novo(QWidget* parent = nullptr);
    ~TF_Nota_Entrada_Detalhe_Documentos_Novo() override;

    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Grava;
    QTabWidget* pc_Notas;
    QWidget* ts_nota_entrada;
    QWidget* ts_nota_saida;
    QLabel* txt_empresa_ne;
    ui::Edit* edt_fornecedor_cliente_ne;
    ui::SpeedButton* b_fornecedor_cliente_ne;
    QLabel* txt_fornecedor_cliente_ne;
    ui::Edit* edt_numero_nota_ne;
    ui::SpeedButton* b_numero_nota_ne;
    ui::Edit* edt_serie_ne;
    ui::Edit* edt_especie_ne;
    QLabel* txt_empresa_ns;
    ui::Edit* edt_romaneio_ns;
    ui::SpeedButton* b_romaneio_ns;
    ui::Edit* edt_numero_nota_ns;
    ui::SpeedButton* b_numero_nota_ns;
    QLabel* txt_numero_documento_ns;
    ui::Edit* edt_serie_ns;
    ui::Edit* edt_especie_ns;

    // The invoice the rows belong to and its category (set by the caller).
    double SequencialNotaEntrada = 0;
    double SequencialCategoria = 0;
    // Reopens the caller's list of related documents after "&Novo".
    std::function<void()> ReabreDocumentos;

    QString sql_busca, seq_anterior, seq_atual, cgc_anterior, cgc_atual, rom_anterior, rom_atual;
    QVariant result, nota_entrada_relacionada, nota_saida_relacionada;

    void FormShow(QObject* Sender) override;
    void FormClose();
    void B_NovoClick();
    void B_GravaClick();
    void pc_NotasChange();
    void PesquisaDocumento(ui::Edit* Edit, const QString& SQL, int ResultField);
    double ResolveNotaRelacionada(bool Saida);
    bool DocumentoJaRelacionado(const QVariant& Nota);
    bool PermiteRelacionarSaida(const QVariant& NotaSaida, const QVariant& Romaneio);
    void InsereDocumento(bool Fechar, double NotaSaida, double NotaEntrada, double SequencialNotaEntrada);
    void GravaDocumento(bool Fechar);
    void LimpaCamposDocumento();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void edt_fornecedor_cliente_neExit();
    void edt_numero_nota_neExit();
    void edt_romaneio_nsExit();
    void edt_numero_nota_nsExit();
    void focaPrimeira();
    QString chave() const;
};
extern TF_Nota_Entrada_Detalhe_Documentos_Novo* F_Nota_Entrada_Detalhe_Documentos_Novo;

} // namespace korva
