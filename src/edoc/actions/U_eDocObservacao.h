#pragma once

#include "framework/C_DetailGrid5.h"

#include <QVariantList>

class QLabel;

namespace korva {

namespace ui {
class DBMemo;
}
class TF_eDoc;

// The free-text observation of the centre's selected documents: the memo
// edits the current row of the centre's Q_Observacoes, and "Grava" writes its
// text to every selected document of the row's kind, all in one transaction.
class TF_eDocObservacao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_eDocObservacao(TF_eDoc* centro, QWidget* parent = nullptr);

    QLabel* Label1;
    ui::DBMemo* DBMemo1;

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;

    // Chooses the writer by the row's TIPO: "ne" inbound, "ct" CT-e, "mdf"
    // the manifest itself, otherwise (or with no row) outbound invoices.
    void gravaObservacoes();
    void gravarObservacaoSaida(db::Query& Q_Notas);
    void gravarObservacaoEntrada(db::Query& Q_Notas);
    void gravarObservacaoCTe(db::Query& Q_Notas);
    // The manifest's own text, never an invoice's.
    void gravarObservacaoMDFe(const QVariant& id_mdfe);

private:
    static QVariantList chaves(db::Query& Q_Notas, const QString& id);
    // One statement per document, after the question for several.
    void grava(const QVariantList& documentos, const QString& sql, const QString& pergunta);

    TF_eDoc* m_centro;
};

} // namespace korva
