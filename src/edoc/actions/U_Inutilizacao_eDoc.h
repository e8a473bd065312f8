#pragma once

#include "framework/C_DetailGrid5.h"

#include <QString>

#include <memory>

class QComboBox;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBEdit;
class DBGrid;
class DataSource;
} // namespace ui
class ManagerEDoc;

// "Inutilização": voids a range of NF-e (or NFS-e) numbers of the current
// company at the authority through the document manager and keeps the
// accepted ranges.
class TF_Inutilizacao_eDoc : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Inutilizacao_eDoc(QWidget* parent = nullptr);
    ~TF_Inutilizacao_eDoc() override;

    // 1 voids NFS-e numbers (the centre's NFS-e tab), 0 NF-e.
    void setarTipoInutilizacao(double pnota_servico_eletronica);
    void inutiliza();
    void enviaInutilizacao(const QString& inicial, const QString& final_, const QString& motivo, const QString& serie,
                           double empresa);
    void validaException(const QString& Retorno);
    void validaRetornoInutilizacao(const QString& Retorno);
    void setarProtocolo(const QString& texto);
    void setarRetorno(const QString& texto);

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;

    // The screen's own client of the manager.
    ManagerEDoc& manager() { return *m_manager; }

    db::Query* Q_inutilizacaoEdoc;
    db::Query* Q_Inutilizacoes;
    ui::DataSource* DS_inutilizacaoEdoc;
    ui::DataSource* DS_Inutilizacoes;
    ui::DBEdit* edtSerie;
    ui::DBEdit* edtFaixaInicial;
    ui::DBEdit* edtFaixaFinal;
    ui::DBEdit* edtMotivo;
    QComboBox* cmbOperacao;
    ui::DBGrid* grdInutilizacoes;

    QString ServerURL;
    double NotaServicoEletronica = 0;
    QString ProtocoloInutilizacao;
    QString RetornoInutilizacao;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void abreLista();
    void abreRegistro();

    std::unique_ptr<ManagerEDoc> m_manager;
};

} // namespace korva
